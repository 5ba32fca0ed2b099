import QtQuick

Pressable {
    id: button

    property bool primary
    // For the dark header.
    property bool flat

    implicitWidth: Math.max(flat ? 0 : 96, implicitContentWidth + 2 * horizontalPadding)
    implicitHeight: Style.controlHeight
    horizontalPadding: flat ? 12 : 18

    contentItem: Label {
        text: button.text
        color: !button.enabled ? Style.faintInk : button.primary || button.flat ? "white" : Style.ink
        font.bold: button.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Card {
        readonly property color face: button.flat ? Style.header
                                    : !button.enabled ? Style.page : button.primary ? Style.accent : Style.card
        readonly property real shade: button.down ? 0.2 : button.hovered && button.enabled ? 0.08 : 0

        color: Qt.tint(face, button.flat ? Qt.rgba(1, 1, 1, shade) : Qt.rgba(0, 0.1, 0.3, shade))
        border.width: button.flat || button.primary && button.enabled ? 0 : 1
    }
}
