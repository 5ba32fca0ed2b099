import QtQuick
import QtQuick.Layouts

// Numbered text boxes for a family of names. Enter goes down a row; on an empty row it is left to the screen.
GridLayout {
    id: names

    property string family: "de"
    property int count: 24
    property int maximumLength: 16
    // Shown in the first rows while they are empty.
    property var examples: []
    // Buttons for the row that is being worked on: [{ text, name, action: index => ... }].
    property var actions: []

    function focusRow(index) { boxes.itemAt(index)?.box.forceActiveFocus() }

    Layout.fillWidth: true
    Layout.fillHeight: false
    flow: GridLayout.TopToBottom
    rows: 8
    rowSpacing: 10
    columnSpacing: 20

    Repeater {
        id: boxes
        model: names.count

        FocusScope {
            id: row

            required property int index
            property alias box: box

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Style.controlHeight
            focus: index === 0

            HoverHandler { id: pointer }

            RowLayout {
                anchors.fill: parent
                spacing: 4

                Label {
                    Layout.preferredWidth: 22
                    text: row.index + 1
                    color: Style.softInk
                    font.pixelSize: Style.smallTextSize
                }

                TextBox {
                    id: box

                    function advance(event) {
                        event.accepted = text !== "" && row.index + 1 < names.count
                        if (event.accepted)
                            names.focusRow(row.index + 1)
                    }

                    variable: Movie.slot(names.family, row.index)
                    maximumLength: names.maximumLength
                    placeholderText: names.examples[row.index] ?? ""
                    focus: true
                    Keys.onReturnPressed: event => advance(event)
                    Keys.onEnterPressed: event => advance(event)
                    Keys.onUpPressed: names.focusRow(row.index - 1)
                    Keys.onDownPressed: names.focusRow(row.index + 1)
                }

                Repeater {
                    model: row.activeFocus || pointer.hovered ? names.actions.length : 0

                    PushButton {
                        required property int index

                        objectName: `${names.actions[index].name} ${row.index + 1}`
                        implicitWidth: implicitContentWidth + 2 * horizontalPadding
                        horizontalPadding: 10
                        text: names.actions[index].text
                        Accessible.name: objectName
                        onClicked: names.actions[index].action(row.index)
                    }
                }
            }
        }
    }
}
