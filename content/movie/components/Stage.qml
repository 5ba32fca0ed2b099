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
        // Not by way of the zoom, which lags during a resize: texts would wrap for a width that never shows.
        width: Math.max(960, 640 * window.width / Math.max(1, window.height))
        height: Math.max(640, 960 * window.height / Math.max(1, window.width))
        scale: window.zoom
        transformOrigin: Item.TopLeft
    }
}
