import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts

// The whole remote: the display with buttons 0 to 47 and the hard keys 50 to 90. `clicked` gives a key's number.
RemoteKeys {
    id: picture

    // A click puts the bad mark on a key, or takes it off.
    property bool marking
    // While the remote learns, the key that it listens for is drawn as chosen.
    property bool learning
    property alias lcd: lcd

    readonly property int firstHardKey: 50
    readonly property var labels: [
        "ON", "OFF", "PAGE-", "PAGE+", "DEVICES", "ACTIVITIES", "VOL+", "VOL-", "CH+", "CH-", "PREV CH",
        "MUTE", "MENU", "INFO", "GUIDE", "EXIT", "SEL", "UP", "DOWN", "LEFT", "RIGHT",
        "REW", "PLAY", "FF", "REC", "STOP", "PAUSE", "SKIP+", "SKIP-",
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "10+", "ENT"
    ]

    // The name that the program knows a key by.
    function nameOf(number) { return Movie.get(Movie.slot("bu", number)) }

    // What to call a key when speaking of it.
    function labelOf(number) { return labels[number - firstHardKey] ?? Movie.oneLine(nameOf(number)) }

    component KeyBlock: GridLayout {
        property alias legends: repeater.model

        Layout.fillHeight: false
        columns: 3
        rowSpacing: 5
        columnSpacing: 5

        Repeater {
            id: repeater

            RemoteKey {
                id: key

                required property string modelData

                remote: picture
                number: picture.firstHardKey + picture.labels.indexOf(modelData)
                text: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 26

                background: RoundBox { radius: Style.radius; color: key.down ? "#7d8ba0" : key.hovered ? "#626f82" : "#4c5767" }
                contentItem: Label {
                    text: key.text
                    color: picture.nameOf(key.number) ? "white" : "#aab3c0"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 11
                    font.bold: true
                }
            }
        }
    }

    implicitWidth: halves.implicitWidth + 36
    implicitHeight: halves.implicitHeight + 36
    badMark: marking ? "1" : ""
    selected: learning && Movie.get("ls_lbtn") !== "" ? parseInt(Movie.get("ls_lbtn")) : -1

    onClicked: number => {
        const label = labels[number - firstHardKey]
        const mark = Movie.slot("ba", number)
        if (label === "PAGE-" || label === "PAGE+")
            lcd.turn(label === "PAGE-" ? -1 : 1)
        else if (marking)
            Movie.set(mark, Movie.flag(mark) ? 0 : 1)
    }

    RowLayout {
        id: halves
        anchors.centerIn: parent
        spacing: 18

        ColumnLayout {
            Layout.preferredWidth: lcd.width
            spacing: 14

            KeyBlock { columns: 2; legends: ["ON", "OFF"] }
            Lcd {
                id: lcd
                Layout.preferredWidth: 176
                Layout.preferredHeight: 220
                remote: picture
                title: Movie.get("ls_devi")
            }
            KeyBlock { columns: 2; legends: ["PAGE-", "PAGE+", "DEVICES", "ACTIVITIES"] }
        }

        ColumnLayout {
            Layout.preferredWidth: 176
            spacing: 12

            KeyBlock { legends: ["VOL+", "MUTE", "CH+", "VOL-", "PREV CH", "CH-"] }
            KeyBlock { legends: ["MENU", "UP", "GUIDE", "LEFT", "SEL", "RIGHT", "INFO", "DOWN", "EXIT"] }
            KeyBlock { columns: 4; legends: ["REW", "PLAY", "PAUSE", "FF", "SKIP-", "STOP", "REC", "SKIP+"] }
            KeyBlock { legends: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10+", "0", "ENT"] }
        }
    }
}
