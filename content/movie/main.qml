import QtQuick
import "components"

// The wizard's movie: loads the screens and popups that the program names, and tells it when each is there.
Stage {
    id: stage

    // While a popup is open the program hears only the popup, so screens wait for it to close.
    property var waitingScreens: []

    function loadScreen(number) {
        if (popup.item) {
            waitingScreens.push(number)
            return
        }
        Movie.screen = number
        const file = `screens/${number}.qml`
        frame.load(Qt.resolvedUrl(Movie.fileUrl("Movie", file) ? file : "screens/Missing.qml"))
        Movie.send("fl_comp")
    }

    function openPopup(number) {
        if (popup.item || !Movie.fileUrl("Movie", `popups/${number}.qml`))
            return
        popup.setSource(`popups/${number}.qml`, { number })
        popup.item.send("fl_comp")
    }

    function closePopup() {
        popup.source = ""
        frame.forceActiveFocus()
        waitingScreens.splice(0).forEach(loadScreen)
    }

    function showNotice(text) {
        notice.active = true
        notice.item.text = text
        notice.item.takeFocus()
    }

    Connections {
        target: host

        function onWritten(name, value) {
            switch (name) {
            case "flob.ls_next":
            case "flob.ls_prev": return stage.loadScreen(value)
            case "flob.ls_comp": return frame.reveal()
            case "flob.ls_midl": return frame.screen?.refreshed()
            case "flob.ls_popu": return stage.openPopup(value)
            case "flob.ls_pcmp": return popup.item?.takeFocus()
            case "flob.ls_exit": return stage.closePopup()
            case "msg.OK!": return stage.showNotice(value)
            }
        }
    }

    Frame {
        id: frame
        anchors.fill: parent
        enabled: !popup.item && !notice.active
    }

    Loader {
        id: popup
        anchors.fill: parent
    }

    Loader {
        id: notice
        anchors.fill: parent
        active: false
        sourceComponent: Sheet {
            title: "Setupmate"
            buttons: PushButton { text: "OK"; primary: true; focus: true; onClicked: dismissed() }
            onDismissed: Qt.callLater(() => {
                notice.active = false
                frame.forceActiveFocus()
            })
        }
    }
}
