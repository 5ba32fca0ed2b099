import QtQuick

// The remote's display with the menu of devices or of activities, from the families "de" and "fl".
RemoteKeys {
    id: preview

    property bool activities
    property alias lcd: lcd
    property alias theme: lcd.theme
    property alias largeText: lcd.largeText

    implicitWidth: lcd.width * lcd.scale + 36
    implicitHeight: lcd.height * lcd.scale + 48
    interactive: false

    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            lcd.turn(event.key === Qt.Key_PageUp ? -1 : 1)
    }

    Lcd {
        id: lcd
        anchors.centerIn: parent
        scale: 1.25
        remote: preview
        title: preview.activities ? "Activities" : "Devices"
        names: "de"
        count: 24
        menu: true
    }
}
