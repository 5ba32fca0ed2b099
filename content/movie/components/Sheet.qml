import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts

// A box over the dimmed screen, with a title, a text, perhaps some controls, and a row of buttons.
FocusScope {
    id: sheet

    property string title
    property string text
    default property alias content: controls.data
    property alias buttons: buttonRow.data

    // Escape was pressed.
    signal dismissed

    function takeFocus() { forceActiveFocus() }

    Keys.onEscapePressed: dismissed()

    RoundBox {
        anchors.fill: parent
        color: "#8c101a28"

        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }

    Card {
        anchors.centerIn: parent
        width: Math.max(480, buttonRow.implicitWidth + 2 * column.x)
        height: column.implicitHeight + 2 * column.y
        radius: 10

        ColumnLayout {
            id: column
            x: 26
            y: 24
            width: parent.width - 2 * x
            spacing: 14

            Paragraph { objectName: "popup title"; text: sheet.title; color: Style.ink; font.pixelSize: 19; font.bold: true }
            Paragraph {
                objectName: "popup text"
                text: sheet.text.trim().replace(/\r/g, "").replace(/^ +/gm, "")
                color: Style.ink
                maximumLineCount: 20
            }
            ColumnLayout { id: controls; visible: children.length > 0 }
            RowLayout { id: buttonRow; Layout.alignment: Qt.AlignRight; Layout.topMargin: 6; spacing: 8 }
        }
    }
}
