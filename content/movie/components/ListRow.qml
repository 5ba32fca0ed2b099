import QtQuick
import Setupmate.Drawing

// One entry of a list. A second line after a "\n" is shown smaller.
RoundBox {
    id: row

    property string entry
    property bool selected
    readonly property var lines: Movie.oneLine(entry).split("\n")

    signal clicked

    objectName: lines[0]
    implicitHeight: texts.height + 11
    radius: 4
    color: selected ? Style.accent : mouse.containsMouse ? Style.hover : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: lines[0]

    Column {
        id: texts
        x: 10
        y: 6
        width: parent.width - 22
        spacing: 1

        Label { width: parent.width; text: row.lines[0]; color: row.selected ? "white" : Style.ink }
        Label {
            width: parent.width
            visible: text
            text: row.lines[1] ?? ""
            color: row.selected ? Style.accentWash : Style.softInk
            font.pixelSize: Style.smallTextSize
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.clicked()
    }
}
