import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    id: step

    property int place: 0
    readonly property string slot: `ls_pic${place + 1}`
    // What the file dialog chose lands here, and goes to the place picked.
    readonly property string chosen: Movie.get("ls_pict")

    onChosenChanged: if (chosen) {
        Movie.copy("ls_pict", slot)
        Movie.set("ls_pict", "")
    }

    title: "Your photos on the remote"
    instruction: "Up to eight pictures, each on a page of the activity \"My Photos\". Pick a place, then choose a picture."

    GridLayout {
        columns: 4
        rowSpacing: Style.gap
        columnSpacing: Style.gap

        Repeater {
            model: 8

            Card {
                id: frame

                required property int index
                readonly property string path: Movie.get(`ls_pic${index + 1}`)

                objectName: `Photo ${index + 1}`
                Layout.preferredWidth: 132
                Layout.preferredHeight: 165
                border.color: step.place === index ? Style.accent : Style.line
                border.width: step.place === index ? 3 : 1
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: objectName
                Keys.onSpacePressed: step.place = index

                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    fillMode: Image.PreserveAspectCrop
                    source: frame.path ? "file:" + frame.path : ""
                    sourceSize.width: 264
                }
                Label {
                    anchors.centerIn: parent
                    visible: !frame.path
                    text: `Photo ${frame.index + 1}`
                    color: Style.softInk
                }
                MouseArea { anchors.fill: parent; onClicked: step.place = frame.index }
                FocusRing {}
            }
        }
    }
    RowLayout {
        spacing: Style.gap

        PushButton { text: "Choose a picture…"; verb: "cb_brow" }
        PushButton { text: "Remove"; enabled: Movie.get(step.slot) !== ""; onClicked: Movie.set(step.slot, "") }
    }
}
