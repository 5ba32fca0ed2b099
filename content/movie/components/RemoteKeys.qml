import QtQuick
import Setupmate.Drawing

// The body of a pictured remote: one tab stop, within which the arrow keys move from key to key.
FocusScope {
    id: remote

    property bool interactive: true
    // The key drawn as chosen, or -1.
    property int selected: -1
    // The values in the family "ba" that stand for a key that does not work, and for one that does.
    property string badMark
    property string goodMark
    property var keys: []
    // The key that has the keyboard, or null while the remote as a whole has it.
    property Item focusedKey: null

    signal clicked(int number)

    // Goes to the nearest key in the direction, preferring those straight ahead. From the remote as a whole, the arrows
    // go to its first key.
    function move(right, down) {
        if (!focusedKey) {
            keys.filter(key => key.visible).sort((a, b) => a.number - b.number)[0]?.forceActiveFocus()
            return
        }
        const centre = key => key.mapToItem(remote, key.width / 2, key.height / 2)
        const from = centre(focusedKey)
        const ahead = keys.filter(key => key.visible).map(key => {
            const x = centre(key).x - from.x
            const y = centre(key).y - from.y
            return { key, along: x * right + y * down, aside: Math.abs(x * down + y * right) }
        }).filter(candidate => candidate.along > 8)
        ahead.sort((a, b) => a.along + 2 * a.aside - b.along - 2 * b.aside)[0]?.key.forceActiveFocus()
    }

    // The keyboard starts on the key drawn as chosen and follows it, so that there is only one mark to look for. While
    // none is chosen it stays on the remote as a whole: a ring on a key would read as a choice made.
    function focusSelected() {
        const chosen = keys.find(key => key.number === selected && key.visible)
        if (chosen && activeFocus)
            chosen.forceActiveFocus()
        else if (selected < 0)
            keys.filter(key => key.focus).forEach(key => key.focus = false)
    }

    objectName: "remote picture"
    activeFocusOnTab: interactive

    onActiveFocusChanged: focusSelected()
    // After the display has turned to the key's page.
    onSelectedChanged: Qt.callLater(focusSelected)

    Keys.onLeftPressed: move(-1, 0)
    Keys.onRightPressed: move(1, 0)
    Keys.onUpPressed: move(0, -1)
    Keys.onDownPressed: move(0, 1)

    RoundBox {
        anchors.fill: parent
        radius: 22
        color: "#39424f"
        bottomColor: "#1c222b"
        border.width: 0
    }
    FocusRing { visible: remote.activeFocus && !remote.focusedKey; radius: 22 }
}
