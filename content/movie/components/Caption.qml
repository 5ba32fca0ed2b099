import QtQuick
import QtQuick.Layouts

// Names the control below it.
Label {
    Layout.fillWidth: true
    Layout.bottomMargin: -Style.gap / 2
    color: Style.softInk
    font.pixelSize: Style.smallTextSize
    font.bold: true
}
