import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A list to pick one entry from. Give it a variable to keep the entry's text in, or bind `current` yourself.
Card {
    id: list

    property var entries: []
    property string variable
    property string emptyText
    property int current: variable ? entries.indexOf(Movie.get(variable)) : -1

    signal picked(int index, string entry)

    function pick(index) {
        if (index < 0 || index >= entries.length)
            return
        const entry = entries[index]
        if (variable)
            Movie.set(variable, entry)
        picked(index, entry)
    }

    function step(distance) { pick(Math.max(0, Math.min(entries.length - 1, current + distance))) }

    function showCurrent() {
        if (current >= 0)
            view.positionViewAtIndex(current, ListView.Contain)
    }

    objectName: variable
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    activeFocusOnTab: true
    Accessible.role: Accessible.List

    onCurrentChanged: Qt.callLater(showCurrent)
    onHeightChanged: Qt.callLater(showCurrent)
    Keys.onPressed: event => {
        const distance = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -8, [Qt.Key_PageDown]: 8,
                           [Qt.Key_Home]: -entries.length, [Qt.Key_End]: entries.length }[event.key]
        event.accepted = distance !== undefined
        if (event.accepted)
            step(distance)
    }

    ListView {
        id: view
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        // By count, so that the list stays where it is scrolled to when only a text changes.
        model: list.entries.length
        T.ScrollBar.vertical: ScrollBar {}

        delegate: ListRow {
            required property int index

            width: view.width
            entry: list.entries[index] ?? ""
            selected: index === list.current
            onClicked: {
                if (list.activeFocusOnTab)
                    list.forceActiveFocus()
                list.pick(index)
            }
        }
    }

    Paragraph {
        anchors.fill: parent
        anchors.margins: 14
        visible: list.entries.length === 0
        text: list.emptyText
    }

    FocusRing {}
}
