import QtQuick

// A remote's display as it may look once it is set up.
RemoteKeys {
    readonly property string theme: "Winter"

    implicitWidth: 256
    implicitHeight: 323
    interactive: false

    Image {
        anchors.centerIn: parent
        scale: 1.25
        source: Movie.elementUrl(theme, "Background")

        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: 2
            rowSpacing: 14

            Repeater {
                model: ["TV/TV", "DVD/DVD", "Audio/Receiver", "Cable/Cable Box", "CD/CD", "Lights/Lights"]

                Image {
                    required property string modelData

                    source: Movie.iconUrl(theme, modelData)

                    Label {
                        y: 36
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.split("/")[1]
                        color: "white"
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
            }
        }
    }
}
