import QtQuick

// Drawn around whatever has the keyboard.
Rectangle {
    anchors.fill: parent
    visible: parent.activeFocus
    z: 1
    color: "transparent"
    radius: Style.radius
    border.width: 2
    border.color: Style.focus
}
