import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts
import "../components"

// Stays until the program closes it.
Popup {
    id: download

    readonly property int percent: Math.max(0, Math.min(100, parseInt(Movie.get("ls_numb")) || 0))

    dismissible: false

    Component.onCompleted: Movie.set("ls_numb", 0)

    RoundBox {
        Layout.fillWidth: true
        implicitHeight: 10
        radius: 5
        color: Style.accentWash

        RoundBox { width: parent.width * download.percent / 100; height: parent.height; radius: 5; color: Style.accent }
    }

    Paragraph { text: `${download.percent}%` }
}
