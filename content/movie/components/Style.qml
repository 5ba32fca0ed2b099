pragma Singleton
import QtQuick

// The colours and measures that all screens share.
QtObject {
    readonly property color page: "#f3f5f8"
    readonly property color card: "#ffffff"
    readonly property color line: "#ccd4de"
    readonly property color ink: "#1b2633"
    readonly property color softInk: "#566475"
    readonly property color faintInk: "#9aa5b2"
    readonly property color header: "#1d2f47"
    readonly property color accent: "#1f66c1"
    readonly property color accentWash: "#e3eefb"
    readonly property color hover: "#edf2f8"
    readonly property color focus: "#e88b00"
    readonly property color good: "#23924f"
    readonly property color bad: "#d43a3a"

    readonly property int gap: 12
    readonly property int margin: 28
    readonly property int radius: 6
    readonly property int controlHeight: 36

    readonly property string fontFamily: "Liberation Sans"
    readonly property int textSize: 15
    readonly property int smallTextSize: 13

    // How much the stage is enlarged to fill the window.
    property real zoom: 1
}
