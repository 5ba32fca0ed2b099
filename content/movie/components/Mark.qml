import QtQuick
import Setupmate.Drawing

// The badge on a key of the remote: a cross for one that does not work, a tick for one that does. It sits on the
// key's corner, clear of the label.
RoundBox {
    property bool bad
    property bool good

    objectName: bad ? "bad mark" : good ? "good mark" : ""
    anchors { top: parent.top; right: parent.right; margins: -8 }
    z: 2
    width: 14
    height: 14
    radius: 7
    visible: bad || good
    color: bad ? Style.bad : Style.good

    Label { anchors.centerIn: parent; text: parent.bad ? "✕" : "✓"; color: "white"; font.pixelSize: 10 }
}
