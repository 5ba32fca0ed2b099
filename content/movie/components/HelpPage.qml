import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Shows a page of plain text: its first line is the title, blank lines part the paragraphs, and a line that begins
// with "# " is a heading. Any command closes the help window.
Rectangle {
    id: page

    property string source
    readonly property var blocks: source.trim().split(/\n\s*\n/)

    function close() { host.command("cb_exit", "") }

    color: Style.card
    border.color: Style.header

    Keys.onUpPressed: bar.decrease()
    Keys.onDownPressed: bar.increase()

    Rectangle {
        id: header
        width: parent.width
        height: 64
        color: Style.header

        Label {
            objectName: "help title"
            anchors { fill: parent; leftMargin: 48; rightMargin: 48 }
            verticalAlignment: Text.AlignVCenter
            text: page.blocks[0]
            color: "white"
            font.pixelSize: 24
            font.bold: true
        }
    }

    Flickable {
        anchors { top: header.bottom; bottom: closeButton.top; left: parent.left; right: parent.right; margins: 24 }
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ScrollBar { id: bar }

        ColumnLayout {
            id: column
            x: 24
            width: parent.width - 48
            spacing: 16

            Repeater {
                model: page.blocks.slice(1)

                Paragraph {
                    required property string modelData
                    readonly property bool heading: modelData.startsWith("# ")

                    Layout.topMargin: heading ? 8 : 0
                    Layout.bottomMargin: heading ? -10 : 0
                    text: modelData.replace(/^# /, "").replace(/\n/g, " ")
                    color: heading ? Style.accent : Style.ink
                    lineHeight: 1.25
                    font.pixelSize: 18
                    font.bold: heading
                }
            }
        }
    }

    // At the foot of the page; the window's own frame moves it.
    PushButton {
        id: closeButton
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 48; bottomMargin: 52 }
        text: "Close"
        primary: true
        focus: true
        onClicked: page.close()
    }

    Label {
        anchors { left: parent.left; leftMargin: 48; verticalCenter: closeButton.verticalCenter }
        text: "Esc closes this window."
        color: Style.softInk
        font.pixelSize: Style.smallTextSize
    }
}
