import QtQuick
import QtQuick.Layouts

// One step of the wizard: a title, a sentence saying what to do, a column of controls, and perhaps a picture beside it.
FocusScope {
    id: step

    property string title
    property string instruction
    // Goes with "cb_next".
    property string answer: Movie.get("ls_rbtn")
    // Buttons that stand in the place of Next, the usual one first: [{ text, verb }].
    property var exits: []
    // Whether the controls take all the height, as a list does. Otherwise they gather at the top.
    property bool tall
    default property alias content: column.data
    property alias aside: aside.data
    readonly property string device: Movie.oneLine(Movie.get("ls_devi"))
    // The demonstration gives its screens up to three title lines of their own.
    readonly property string givenTitle: ["ls_tit1", "ls_tit2", "ls_tit3"].map(name => Movie.get(name)).filter(line => line).join(" ")

    // The program has filled the variables; it has sent some of them anew.
    signal shown
    signal refreshed

    RowLayout {
        anchors.fill: parent
        spacing: Style.margin

        ColumnLayout {
            spacing: 6

            Paragraph { objectName: "title"; text: step.givenTitle || step.title; color: Style.ink; lineHeight: 1; font.pixelSize: 25; font.bold: true }
            Paragraph { text: step.instruction; Layout.bottomMargin: Style.gap }
            ColumnLayout { id: column; Layout.fillHeight: step.tall; spacing: Style.gap }
            Item { Layout.fillHeight: true; visible: !step.tall }
        }

        ColumnLayout {
            id: aside
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignTop
            visible: children.length > 0
            spacing: Style.gap
        }
    }
}
