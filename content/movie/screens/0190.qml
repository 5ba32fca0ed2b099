import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    title: `Teach the remote five buttons of your ${device}`
    // A title of the demonstration's own leaves out the device.
    instruction: (givenTitle && device ? `For your ${device}: ` : "") + "Plug the remote in. Hold the device's own remote control a few centimetres from it, end to end, and press each button below in turn, until it is ticked. Then click Next to look for its codes."

    Card {
        Layout.fillWidth: true
        implicitHeight: 48

        Label {
            objectName: "learning text"
            anchors.centerIn: parent
            text: Movie.get("ls_text").trim() || "Waiting for the remote"
            font.pixelSize: 18
            font.bold: true
            color: Movie.flag("ls_flag") ? Style.accent : Style.ink
        }
    }

    Repeater {
        model: Movie.list("ls_blst")

        ListRow {
            required property int index
            required property string modelData
            readonly property bool learned: (Movie.get("ls_rlst").split("|")[index] ?? "") === "1"
            readonly property bool listening: Movie.flag("ls_flag") && Movie.get("ls_lbtn") === String(index)

            Layout.fillWidth: true
            entry: (learned ? "\u2713  " : "     ") + modelData + (listening ? "  \u2190 press it now" : "")
            selected: listening
        }
    }
}
