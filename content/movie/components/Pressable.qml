import QtQuick
import QtQuick.Templates as T

// What all buttons share: they answer Enter as well as the space bar, and send their verb if they have one.
T.AbstractButton {
    property string verb
    property string argument

    objectName: text
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button

    onClicked: if (verb) Movie.send(verb, argument)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusRing {}
}
