import QtQuick

Rectangle {
    color: Style.card
    radius: Style.radius
    border.color: Style.line
}
