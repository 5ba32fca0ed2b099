import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts
import QtQuick.Templates as T

// Icons to pick one from. Bind `current` to the name to show as chosen.
Card {
    id: icons

    property var names: []
    property string current
    // The picture for a name.
    property var urlOf: name => Movie.iconUrl(Movie.get("ls_dvth"), name)

    readonly property int columns: Math.max(1, Math.floor((view.width - 12) / 96))
    readonly property int currentIndex: names.findIndex(name => bare(name) === bare(current))

    signal picked(string name)

    // An icon outside any sub-folder is named with or without a leading separator.
    function bare(name) { return name.replace(/\\/g, "/").replace(/^\//, "") }

    // What an icon is called under its picture. The plain icon keeps its file name, which stored setups use.
    function labelOf(name) {
        const last = name.split("/").pop()
        return last === "auxillary" ? "Auxiliary" : last
    }

    function step(distance) {
        const index = currentIndex < 0 ? 0 : currentIndex + distance
        if (index >= 0 && index < names.length)
            picked(names[index])
    }

    function showCurrent() {
        if (currentIndex >= 0)
            view.positionViewAtIndex(currentIndex, GridView.Contain)
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    activeFocusOnTab: true

    onCurrentIndexChanged: Qt.callLater(showCurrent)
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onUpPressed: step(-columns)
    Keys.onDownPressed: step(columns)

    GridView {
        id: view
        anchors.fill: parent
        anchors.margins: 4
        cellWidth: Math.floor((width - 12) / icons.columns)
        cellHeight: 66
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: icons.names
        T.ScrollBar.vertical: ScrollBar {}

        delegate: RoundBox {
            id: cell

            required property int index
            required property string modelData

            objectName: icons.bare(modelData)
            width: view.cellWidth
            height: view.cellHeight
            radius: Style.radius
            color: index === icons.currentIndex ? "#ffd84a" : mouse.containsMouse ? Style.accentWash : "transparent"

            Image {
                anchors.centerIn: parent
                width: 84
                height: 54
                source: icons.urlOf(cell.modelData)

                Label {
                    x: 3
                    y: 37
                    width: parent.width - 6
                    text: icons.labelOf(cell.objectName)
                    // A name without a picture, as in an unknown theme, is all there is to see.
                    color: parent.status === Image.Ready ? "white" : Style.ink
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 11
                    // A long name shrinks rather than lose its end.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
            }

            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    icons.forceActiveFocus()
                    icons.picked(cell.modelData)
                }
            }
        }
    }

    FocusRing {}
}
