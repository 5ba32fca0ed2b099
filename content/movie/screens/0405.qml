import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    title: `How long does your ${device} take to start?`
    instruction: "After switching it on, the remote waits this long before it sends the next command."
    answer: Movie.get("ls_dely")

    onShown: Movie.set("ls_dely", Movie.get("ls_dely").trim())

    Caption { text: "Seconds, up to 60" }
    TextBox {
        Layout.fillWidth: false
        variable: "ls_dely"
        validator: RegularExpressionValidator { regularExpression: /\d{0,2}(\.\d{0,3})?/ }
    }
}
