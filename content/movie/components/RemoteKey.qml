import QtQuick
import Setupmate.Drawing

// What the hard keys and the display's buttons share. `number` counts as the families "bu" and "ba" do.
Pressable {
    id: key

    required property int number
    required property RemoteKeys remote
    readonly property string mark: remote.badMark ? Movie.get(Movie.slot("ba", number)) : ""

    objectName: `key ${number}`
    // Above its neighbours, which its badge overlaps.
    z: mark !== "" ? 1 : 0
    enabled: remote.interactive
    focusPolicy: Qt.ClickFocus

    onClicked: remote.clicked(number)
    onActiveFocusChanged: {
        if (activeFocus)
            remote.focusedKey = key
        else if (remote.focusedKey === key)
            remote.focusedKey = null
    }
    Component.onCompleted: remote.keys.push(key)

    // The chosen key is filled green, so that it does not look like the orange ring of the keyboard focus.
    RoundBox {
        anchors.fill: parent
        anchors.margins: -3
        visible: key.remote.selected === key.number
        color: "#5523924f"
        radius: Style.radius + 3
        border.width: 3
        border.color: "#46d07f"
    }

    Mark { bad: key.mark !== "" && key.mark === key.remote.badMark; good: key.mark !== "" && key.mark === key.remote.goodMark }
}
