import QtQuick
import QtQuick.Layouts

// Learning the buttons that did not work, from the device's own remote control.
Step {
    title: `Teach the remote your ${device}'s buttons`
    instruction: "Hold the old remote control a few centimetres from the plugged-in remote, end to end. Press on it the button that is outlined on the picture, until it says GOOD. Click a button on the picture to teach that one instead."

    Card {
        Layout.fillWidth: true
        implicitHeight: 56

        Label {
            objectName: "learning text"
            anchors.centerIn: parent
            text: Movie.get("ls_text").trim() || "Waiting for the remote"
            font.pixelSize: 18
            font.bold: true
            color: Movie.flag("ls_flag") ? Style.accent : Style.ink
        }
    }
    Paragraph { text: "Buttons with a cross still have to be learned. Click Next when all of them work." }

    aside: RemotePicture {
        learning: true
        badMark: "0"
        onClicked: number => {
            if (Movie.get(Movie.slot("ba", number)) !== "2")
                Movie.send("", number)
        }
    }
}
