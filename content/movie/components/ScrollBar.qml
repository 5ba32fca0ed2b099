import QtQuick
import Setupmate.Drawing
import QtQuick.Templates as T

T.ScrollBar {
    id: bar

    implicitWidth: 12
    padding: 3
    minimumSize: 0.08
    visible: size < 1

    contentItem: RoundBox { radius: 3; color: bar.pressed ? Style.softInk : Style.faintInk }
}
