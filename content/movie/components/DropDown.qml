import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A pick list that takes one line. Bind `current` to the entry to show and answer `picked`.
T.ComboBox {
    id: box

    property var entries: []
    property int current

    signal picked(int index, string entry)

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: Style.controlHeight
    leftPadding: 10
    rightPadding: 30
    model: entries

    // A new model puts the index back, so a plain binding would not do.
    onModelChanged: currentIndex = Qt.binding(() => current)
    onActivated: index => picked(index, entries[index])

    background: Card {}
    contentItem: Label { text: box.displayText; verticalAlignment: Text.AlignVCenter }
    indicator: Label { x: box.width - 22; anchors.verticalCenter: parent.verticalCenter; text: "▾" }

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        implicitHeight: implicitContentHeight
        contentItem: ListRow { enabled: false; entry: option.modelData; selected: box.highlightedIndex === option.index }
        hoverEnabled: true
    }

    popup: T.Popup {
        y: box.height + 2
        width: box.width
        height: Math.min(implicitContentHeight + 2 * padding, 260)
        padding: 4
        // Popups live outside the stage.
        scale: Style.zoom
        transformOrigin: T.Popup.TopLeft
        background: Card {}
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            T.ScrollBar.vertical: ScrollBar {}
        }
    }

    FocusRing {}
}
