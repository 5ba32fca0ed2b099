import QtQuick
import Setupmate.Drawing

// The badge on a key of the remote: a cross for one that does not work, a tick for one that does. It sits in the key's
// top corner, clear of the label and of the keys around it, so that it is read as this key's and no other's.
RoundBox {
    property bool bad
    property bool good

    objectName: bad ? "bad mark" : good ? "good mark" : ""
    anchors { top: parent.top; right: parent.right; topMargin: -3; rightMargin: 1 }
    z: 2
    width: 12
    height: 12
    radius: 6
    visible: bad || good
    color: bad ? Style.bad : Style.good

    Label { anchors.centerIn: parent; text: parent.bad ? "✕" : "✓"; color: "white"; font.pixelSize: 9 }
}
