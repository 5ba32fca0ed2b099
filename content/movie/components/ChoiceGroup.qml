import QtQuick
import QtQuick.Layouts

// One choice among a few. The variable holds its number, counted from 1.
FocusScope {
    id: group

    property string variable: "ls_rbtn"
    // Each is a text, or a text and a line of explanation after a "\n".
    property var choices: []
    property bool horizontal
    property int columns: horizontal ? choices.length : 1
    readonly property int current: parseInt(Movie.get(variable)) || 0
    // The number of each choice in the order shown, for choices not shown in the order of their numbers.
    property var numbers: choices.map((_, index) => index + 1)
    readonly property int position: numbers.indexOf(current)

    signal chosen(int number)

    function choose(number) {
        if (number < 1 || number > choices.length || number === current)
            return
        Movie.set(variable, number)
        chosen(number)
    }

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight
    objectName: variable
    activeFocusOnTab: true

    function step(distance) {
        const to = position < 0 ? (distance > 0 ? 0 : -1) : position + distance
        if (to >= 0 && to < numbers.length)
            choose(numbers[to])
    }

    Keys.onUpPressed: step(-1)
    Keys.onLeftPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onRightPressed: step(1)

    // Until a choice is made, the ring goes round them all: on the first one it would read as chosen.
    FocusRing { visible: group.activeFocus && group.position < 0 }

    GridLayout {
        id: grid
        width: parent.width
        columns: group.columns
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: group.choices

            Card {
                id: choice

                required property int index
                required property string modelData
                readonly property var lines: modelData.split("\n")
                readonly property bool selected: group.current === group.numbers[index]

                objectName: lines[0]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: Math.max(Style.controlHeight, texts.implicitHeight + (lines.length > 1 ? 24 : 16))
                color: selected ? Style.accentWash : mouse.containsMouse ? Style.hover : Style.card
                border.color: selected ? Style.accent : Style.line
                Accessible.role: Accessible.RadioButton
                Accessible.name: lines[0]
                Accessible.checked: selected

                Card {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 9
                    border.width: choice.selected ? 5 : 1
                    border.color: choice.selected ? Style.accent : Style.softInk
                }

                ColumnLayout {
                    id: texts
                    x: 42
                    width: parent.width - x - 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Paragraph { text: choice.lines[0]; color: Style.ink; lineHeight: 1; font.bold: choice.lines.length > 1 }
                    Paragraph { text: choice.lines[1] ?? ""; visible: text; font.pixelSize: Style.smallTextSize }
                }

                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        group.forceActiveFocus()
                        group.choose(group.numbers[choice.index])
                    }
                }

                FocusRing { visible: group.activeFocus && choice.index === group.position }
            }
        }
    }
}
