import QtQuick.Layouts
import "../components"

ThemeStep {
    aside: PushButton { Layout.fillWidth: true; text: "Create a photo slideshow"; verb: "cb_crea" }
}
