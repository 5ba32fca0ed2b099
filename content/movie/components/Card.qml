import QtQuick
import Setupmate.Drawing

// A box with round corners and a thin frame; what it holds lies on top. An Item, so that all of an Item's
// properties are there for the controls that are built on it.
Item {
    property alias color: box.color
    property alias radius: box.radius
    property alias border: box.border

    RoundBox {
        id: box
        anchors.fill: parent
        color: Style.card
        radius: Style.radius
        border.color: Style.line
    }
}
