import QtQuick
import QtQuick.Layouts

Step {
    title: "Main menu"
    instruction: "Choose what to work on. When you are happy with the setup, save it and send it to the remote."

    GridLayout {
        id: grid

        // The arrow keys move between the tiles as they are laid out.
        function move(event) {
            const steps = { [Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -columns, [Qt.Key_Down]: columns }
            const tiles = Array.from(children).filter(child => child.visible)
            const from = tiles.findIndex(tile => tile.activeFocus)
            event.accepted = event.key in steps && from >= 0
            if (!event.accepted)
                return
            const to = from + steps[event.key]
            if (to >= 0 && to < tiles.length)
                tiles[to].forceActiveFocus(Qt.TabFocusReason)
        }

        Keys.onPressed: event => move(event)
        columns: 2
        rowSpacing: Style.gap
        columnSpacing: Style.gap

        MenuTile { text: "Devices"; detail: "Add, rename or remove devices and find their codes."; picture: "tv"; verb: "cb_devi" }
        MenuTile { text: "Activities"; detail: "One touch to watch a film or listen to music."; picture: "film"; verb: "cb_acti" }
        MenuTile { text: "Themes and icons"; detail: "Choose how the remote's display looks."; picture: "photo"; verb: "cb_cust" }
        MenuTile { text: "Tune up"; detail: "Test, learn and rearrange buttons; correct activities."; picture: "sliders"; verb: "cb_tune" }
        MenuTile { text: "RF setup"; detail: "Reach hidden devices through a base station."; picture: "dish"; verb: "cb_rfse" }
        MenuTile { text: "Browser"; detail: "Take buttons and codes from other remotes' files."; picture: "zoom"; verb: "cb_brow" }
        MenuTile { text: "Remote settings"; detail: "Brightness, beep, and when the lights go off."; picture: "sun"; verb: "cb_sett" }
    }
}
