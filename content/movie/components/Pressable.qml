import QtQuick
import QtQuick.Templates as T

// What all buttons share: they answer Enter as well as the space bar, and send their verb if they have one.
T.AbstractButton {
    property string verb
    property string argument
    // A check box toggles with the space bar only, and leaves Enter to the screen, which goes on.
    property bool pressedByEnter: true

    objectName: text
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button

    onClicked: if (verb) Movie.send(verb, argument)
    Keys.onReturnPressed: event => enter(event)
    Keys.onEnterPressed: event => enter(event)

    function enter(event) {
        event.accepted = pressedByEnter
        if (pressedByEnter)
            clicked()
    }

    FocusRing {}
}
