import QtQuick
import Setupmate.Drawing

// Drawn around whatever has the keyboard.
RoundBox {
    anchors.fill: parent
    visible: parent.activeFocus
    z: 1
    color: "transparent"
    radius: Style.radius
    border.width: 2
    border.color: Style.focus
}
