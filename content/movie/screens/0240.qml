import QtQuick.Layouts
import "../components"

Step {
    title: `Which buttons does your ${device} need?`
    instruction: "Name a button of the display for each function of the old remote control that you want. The hard keys keep their names. Next, the remote learns each button from the old remote control."

    NameList { family: "bu"; count: 24; maximumLength: 24; examples: ["Netflix", "Subtitles", "Sleep"] }
}
