import QtQuick
import QtQuick.Layouts

// Keeps "1" or "0" in its variable. Without one, bind `ticked` and answer `clicked`.
Pressable {
    id: box

    property string variable
    property bool ticked: variable !== "" && Movie.flag(variable)

    Layout.fillWidth: true
    implicitHeight: Style.controlHeight
    leftPadding: 42
    pressedByEnter: false
    Accessible.role: Accessible.CheckBox
    Accessible.checked: ticked

    onClicked: if (variable) Movie.set(variable, ticked ? 0 : 1)

    contentItem: Label { text: box.text; verticalAlignment: Text.AlignVCenter }

    indicator: Card {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 3
        color: box.ticked ? Style.accent : Style.card
        border.color: box.ticked ? Style.accent : Style.softInk

        Label { anchors.centerIn: parent; visible: box.ticked; text: "✓"; color: "white" }
    }
}
