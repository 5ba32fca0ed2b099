import QtQuick
import QtQuick.Layouts

// Learning the buttons that did not work, from the device's own remote control.
Step {
    title: `Teach the remote your ${device}'s buttons`
    instruction: "Hold the old remote control a few centimetres from the plugged-in remote, end to end. Press on it the button that is outlined on the picture, until it says GOOD. Click a button on the picture to teach that one instead."

    Card {
        Layout.fillWidth: true
        implicitHeight: 80

        Column {
            anchors.centerIn: parent
            spacing: 6

            Label {
                objectName: "learning text"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Movie.get("ls_text").trim() || "Waiting for the remote"
                font.pixelSize: 18
                font.bold: true
                color: Movie.flag("ls_flag") ? Style.accent : Style.ink
            }
            Label {
                readonly property string number: Movie.get("ls_lbtn")
                readonly property string name: number !== "" ? picture.labelOf(parseInt(number)) || number : ""
                // The button just done with, named while its result is shown.
                property string last: ""
                readonly property string shown: name || (/^(GOOD|FAILED|NOT LEARNED)!$/.test(Movie.get("ls_text").trim()) ? last : "")

                onNameChanged: if (name) last = name
                objectName: "learning button"
                anchors.horizontalCenter: parent.horizontalCenter
                text: shown ? `For the button ${shown}` : " "
                color: Style.softInk
            }
        }
    }
    Paragraph { text: "Buttons with a cross have not been learned yet. Click Next when you are done." }

    aside: RemotePicture {
        id: picture
        learning: true
        badMark: "0"
        onClicked: number => {
            if (Movie.get(Movie.slot("ba", number)) !== "2")
                Movie.send("", number)
        }
    }
}
