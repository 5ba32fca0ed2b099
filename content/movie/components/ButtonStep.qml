import QtQuick
import QtQuick.Layouts

// A step that asks for one button of the device, in "ls_bunm".
Step {
    id: step

    property string caption
    // Where the chosen button's name goes.
    property alias variable: picker.variable
    // Questions that come before the button.
    property alias questions: questions.data

    ColumnLayout { id: questions; visible: children.length > 0; spacing: Style.gap }
    Caption { text: step.caption }
    Card {
        Layout.fillWidth: true
        implicitHeight: 48

        Label {
            objectName: "chosen button"
            anchors.centerIn: parent
            text: picker.selected < 0 ? "Click a button on the remote" : Movie.oneLine(picker.nameOf(picker.selected))
            color: picker.selected < 0 ? Style.softInk : Style.ink
            font.bold: picker.selected >= 0
        }
    }
    Paragraph { text: "The arrows at the foot of the display show more buttons."; visible: picker.lcd.pageCount > 1 }

    aside: ButtonPicker { id: picker }
}
