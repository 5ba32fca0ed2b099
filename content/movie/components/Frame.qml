import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts

// What surrounds every screen: the header with the connection state, and the navigation buttons.
FocusScope {
    id: frame

    readonly property Step screen: loader.item as Step
    property bool revealed

    // A screen is made afresh even when it is the one on show.
    function load(url) {
        revealed = false
        loader.source = ""
        loader.source = url
    }

    // Gives the keyboard to the control that asks for it, else to the screen's first, else to Next.
    function reveal() {
        if (!screen)
            return
        screen.shown()
        if (revealed)
            return
        revealed = true
        const target = find(screen, item => item.activeFocusOnTab && item.focus)
                       ?? find(screen, item => item.activeFocusOnTab) ?? next
        target.forceActiveFocus()
    }

    function find(root, test) {
        for (let index = 0; index < root.children.length; ++index) {
            const child = root.children[index]
            const found = !child.visible || !child.enabled ? null : test(child) ? child : find(child, test)
            if (found)
                return found
        }
        return null
    }

    function toggleMaximized() { Movie.send("cb_resi", host.isMaximized() ? 1 : 0) }

    function press(button) {
        if (button.enabled)
            button.clicked()
    }

    focus: true

    Keys.onPressed: event => {
        const shortcuts = event.modifiers & Qt.ControlModifier ? {
            [Qt.Key_S]: () => press(save),
            [Qt.Key_M]: () => Movie.send("cb_mini"),
            [Qt.Key_Q]: () => press(exit)
        } : {
            [Qt.Key_Return]: () => press(next),
            [Qt.Key_Enter]: () => press(next),
            [Qt.Key_Escape]: () => press(back),
            [Qt.Key_F1]: () => press(help),
            [Qt.Key_F11]: toggleMaximized
        }
        event.accepted = event.key in shortcuts
        if (event.accepted && !event.isAutoRepeat)
            shortcuts[event.key]()
    }

    Loader {
        id: loader
        anchors { top: header.bottom; bottom: footer.top; horizontalCenter: parent.horizontalCenter; margins: 22 }
        width: Math.min(parent.width - 2 * Style.margin, 1040)
        focus: true
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        color: Style.card

        Rectangle { width: parent.width; height: 1; color: Style.line; antialiasing: true }

        RowLayout {
            anchors.centerIn: parent
            width: loader.width
            spacing: 8
            // Laid out in the tab order: after the screen, from left to right, with Next or the first exit last.

            PushButton { text: "Main menu"; verb: "cb_main"; enabled: Movie.flag("ls_fmai") && Movie.get("ls_fmok") !== "0" }
            PushButton { id: save; text: "Save"; verb: "cb_save"; enabled: Movie.flag("ls_fsav") }
            PushButton { text: "Send to remote"; verb: "cb_send"; enabled: Movie.flag("ls_fsen") }
            Item { Layout.fillWidth: true }
            PushButton {
                id: back
                text: "Back"
                verb: "cb_prev"
                // The demonstration leaves a screen either way only with its answer.
                argument: Movie.flag("ls_demo") ? next.argument : ""
                enabled: Movie.flag("ls_fpre")
            }
            Repeater {
                id: exits
                model: (frame.screen?.exits ?? []).slice().reverse()

                PushButton {
                    required property int index
                    required property var modelData

                    text: modelData.text
                    verb: modelData.verb
                    primary: index === exits.count - 1
                }
            }
            PushButton {
                id: next
                text: "Next"
                primary: exits.count === 0
                verb: "cb_next"
                argument: frame.screen?.answer ?? ""
                // The demonstration's trial screens also lead on with Next.
                visible: exits.count === 0 || Movie.flag("ls_demo")
                enabled: visible && Movie.flag("ls_fnex")
            }
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: 50
        color: Style.header

        MouseArea {
            anchors.fill: parent
            onPressed: host.command("ls_msdn", "")
            onDoubleClicked: frame.toggleMaximized()
        }

        RowLayout {
            anchors.centerIn: parent
            width: loader.width
            spacing: 4

            Label { text: Movie.get("ls_prod") || "Setupmate"; color: "white"; font.pixelSize: 19; font.bold: true }
            // The file that Save writes to, once there is one.
            Label {
                objectName: "file"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: Movie.get("ls_file")
                color: "#d3dce8"
                font.pixelSize: Style.smallTextSize
            }

            Label {
                objectName: "demonstration"
                Layout.rightMargin: 20
                visible: Movie.flag("ls_demo")
                text: "Demonstration: nothing is saved"
                color: "#f5c451"
                font.pixelSize: Style.smallTextSize
                font.bold: true
            }
            RoundBox {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: Movie.flag("ls_stat") ? "#46d07f" : Style.faintInk
            }
            Label {
                objectName: "connection"
                Layout.leftMargin: 4
                Layout.rightMargin: 20
                text: `${Movie.flag("ls_simu") ? "Simulated remote" : "Remote"} ${Movie.flag("ls_stat") ? "connected" : "not connected"}`
                color: "#d3dce8"
                font.pixelSize: Style.smallTextSize
            }

            PushButton { id: help; flat: true; text: "Help"; verb: "cb_help" }
            // Only the wizard answers it.
            PushButton { flat: true; text: "About"; verb: "cb_mark"; visible: !Movie.flag("ls_demo") }
            PushButton { id: exit; flat: true; text: "Exit"; verb: "cb_exit"; Layout.rightMargin: -horizontalPadding }
        }
    }
}
