import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    title: `Teach the remote five buttons of your ${device}`
    // A title of the demonstration's own leaves out the device.
    instruction: (givenTitle && device ? `For your ${device}: ` : "") + "Plug the remote in. Hold the device's own remote control a few centimetres from it, end to end, and press each button below in turn, until it is ticked. Then click Next to look for its codes."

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
                readonly property string name: Movie.list("ls_blst")[parseInt(Movie.get("ls_lbtn"))] ?? ""
                // The button just done with, named while its result is shown.
                property string last: ""
                readonly property string shown: name || (/^(GOOD|FAILED)!$/.test(Movie.get("ls_text").trim()) ? last : "")

                onNameChanged: if (name) last = name
                objectName: "learning button"
                anchors.horizontalCenter: parent.horizontalCenter
                text: shown ? `For the button ${shown}` : " "
                color: Style.softInk
            }
        }
    }

    Repeater {
        model: Movie.list("ls_blst")

        ListRow {
            required property int index
            required property string modelData
            readonly property string result: Movie.get("ls_rlst").split("|")[index] ?? ""
            // Also while a failure or a time-out is shown, which are the same button's.
            readonly property bool current: Movie.get("ls_lbtn") === String(index)

            Layout.fillWidth: true
            entry: (result === "1" ? "\u2713  " : result === "2" ? "\u2717  " : "     ") + modelData
                   + (current && Movie.flag("ls_flag") ? "  \u2190 press it now"
                      : result === "2" ? "  given up: the search goes on without it" : "")
            selected: current
        }
    }
}
