import QtQuick
import QtQuick.Layouts

// Running text across its column.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.15
    color: Style.softInk
}
