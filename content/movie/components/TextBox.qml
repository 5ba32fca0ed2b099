import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A line of text that edits a variable.
T.TextField {
    id: box

    required property string variable
    // Enter then ends the typing and stays on the screen, instead of going on.
    property bool finishedByEnter

    // Enter was pressed, with finishedByEnter.
    signal finished

    objectName: variable
    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Style.controlHeight
    leftPadding: 10
    rightPadding: 10
    verticalAlignment: Text.AlignVCenter
    selectByMouse: true
    color: Style.ink
    selectionColor: Style.accent
    selectedTextColor: "white"
    font.family: Style.fontFamily
    font.pixelSize: Style.textSize
    font.hintingPreference: Font.PreferNoHinting

    text: Movie.get(variable)
    onTextEdited: Movie.set(variable, text)
    Keys.onReturnPressed: event => finish(event)
    Keys.onEnterPressed: event => finish(event)

    function finish(event) {
        event.accepted = finishedByEnter
        if (finishedByEnter)
            finished()
    }

    background: Card {}

    Label {
        anchors.fill: parent
        anchors.leftMargin: box.leftPadding
        verticalAlignment: Text.AlignVCenter
        visible: !box.text
        text: box.placeholderText
        color: Style.faintInk
    }

    FocusRing {}
}
