import QtQuick
import QtQuick.Layouts

// A report on all devices, from "ls_text", and a device to set up again picked from "ls_dlst".
Step {
    tall: true

    RowLayout {
        spacing: Style.gap

        Label { text: "Device" }
        DropDown {
            objectName: "devices"
            entries: Movie.list("ls_dlst")
            current: 0
            onPicked: (index, entry) => {
                current = index
                Movie.send("li_sele", entry)
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph {
            objectName: "report"
            anchors.fill: parent
            anchors.margins: Style.gap
            text: Movie.get("ls_text").replace(/\r/g, "\n").trim()
            color: Style.ink
        }
    }
}
