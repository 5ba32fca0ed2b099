import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts

// A large button with an icon and a line of explanation.
Pressable {
    id: tile

    property string detail
    property string picture

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 88
    padding: 16

    background: Card { color: tile.down ? Style.accentWash : tile.hovered ? Style.hover : Style.card }

    contentItem: RowLayout {
        spacing: 16

        RoundBox {
            implicitWidth: 52
            implicitHeight: 52
            radius: 12
            color: Style.accent

            Image {
                anchors.centerIn: parent
                width: 32
                height: 32
                source: Movie.fileUrl("Graphics", `Glyphs/${tile.picture}.png`)
            }
        }

        ColumnLayout {
            spacing: 3

            Label { Layout.fillWidth: true; text: tile.text; font.pixelSize: 17; font.bold: true }
            Paragraph { text: tile.detail; font.pixelSize: Style.smallTextSize }
        }
    }
}
