import QtQuick

// Fills the window. What it holds is laid out for at least 960 by 640 and grows or shrinks with the window.
Rectangle {
    id: window

    default property alias content: stage.data
    readonly property real zoom: Math.max(0.1, Math.min(width / 960, height / 640))

    color: Style.page

    Binding { target: Style; property: "zoom"; value: window.zoom }

    Item {
        id: stage
        width: window.width / window.zoom
        height: window.height / window.zoom
        scale: window.zoom
        transformOrigin: Item.TopLeft
    }
}
