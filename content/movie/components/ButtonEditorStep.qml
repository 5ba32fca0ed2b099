import QtQuick
import QtQuick.Layouts

// The buttons of one device, to rename, mark, move, copy and clear. A key is named to the program by its number.
Step {
    id: step

    // The tools that this screen puts first: "edit", "copy" or "move".
    property string tools: "edit"
    readonly property int key: remote.selected
    readonly property bool onDisplay: key >= 0 && key < 48
    // A move waits for the place to go to.
    property int moving: -1
    property bool copied
    // The demonstration names a button of its own before any is clicked.
    readonly property bool demonstration: Movie.flag("ls_demo")

    function moveTo(target) {
        Movie.set("ls_sour", moving)
        Movie.set("ls_targ", target)
        moving = -1
        Movie.send("li_swit")
    }

    RowLayout {
        spacing: Style.gap

        Label { text: "Device" }
        DropDown {
            objectName: "devices"
            entries: Movie.list("ls_dlst")
            current: 0
            onPicked: (index, entry) => {
                current = index
                remote.selected = -1
                Movie.send("li_sele", entry)
            }
        }
    }
    Caption { text: step.key < 0 ? "Click a button on the remote" : `Button ${remote.labelOf(step.key) || "without a name"}` }
    // These keep their places while no button is chosen, so that the buttons below do not move under the mouse.
    RowLayout {
        spacing: Style.gap
        opacity: step.key >= 0 || step.demonstration ? 1 : 0
        enabled: opacity > 0

        Label { text: "Name" }
        TextBox {
            objectName: "button name"
            variable: step.key < 0 && step.demonstration ? "ls_bunm" : Movie.slot("bu", Math.max(0, step.key))
            maximumLength: 24
            finishedByEnter: true
            onFinished: remote.forceActiveFocus()
        }
    }
    CheckBox {
        text: "This button does not work"
        opacity: step.key >= 0 ? 1 : 0
        enabled: opacity > 0
        variable: Movie.slot("ba", Math.max(0, step.key))
    }
    GridLayout {
        Layout.fillWidth: false
        columns: 2
        rowSpacing: Style.gap
        columnSpacing: Style.gap
        enabled: step.key >= 0

        // All as wide as their column.
        component Tool: PushButton { Layout.fillWidth: true }

        Tool {
            id: move
            text: step.moving < 0 ? "Move…" : "Cancel the move"
            // As wide as the longer of its texts, so that Clear beside it stays put.
            Layout.preferredWidth: longer.implicitWidth + 2 * horizontalPadding
            primary: step.tools === "move"
            enabled: step.onDisplay
            onClicked: step.moving = step.moving < 0 ? step.key : -1

            Label { id: longer; visible: false; text: "Cancel the move"; font: move.contentItem.font }
        }
        Tool { text: "Clear"; verb: "cb_dele"; argument: step.key }
        Tool {
            text: "Copy"
            primary: step.tools === "copy"
            onClicked: {
                step.copied = true
                Movie.send("cb_copy", step.key)
            }
        }
        Tool { text: "Paste"; primary: step.tools === "copy"; enabled: step.copied; verb: "cb_past"; argument: step.key }
    }
    Paragraph {
        text: step.moving >= 0 ? "Now click the place on the display to move it to." : "The arrows at the foot of the display show more buttons."
    }

    aside: RemotePicture {
        id: remote
        selected: -1
        interactive: true
        lcd.showEmpty: true
        // The keys ticked as not working wear their cross here already, as on the screen that follows.
        badMark: "1"
        onClicked: number => {
            if (step.moving >= 0 && number < 48 && number !== step.moving)
                step.moveTo(number)
            selected = number
        }
    }
}
