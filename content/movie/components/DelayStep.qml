import QtQuick
import QtQuick.Layouts

// The first input and the timing of the TV and of the audio device.
Step {
    id: step

    function seconds(name) { return Movie.get(name).trim() ? `${Movie.get(name).trim()} seconds` : "not set" }

    GridLayout {
        columns: 3
        rowSpacing: Style.gap
        columnSpacing: Style.margin

        Label { text: "" }
        Caption { text: "First input" }
        Caption { text: "Waits" }
        Label { text: "TV"; font.bold: true }
        Label { objectName: "tv input"; text: Movie.get("ls_inp1") }
        Label { objectName: "tv delay"; text: `${step.seconds("ls_del1")} after switching on` }
        Label { text: "Sound"; font.bold: true }
        Label { objectName: "sound input"; text: Movie.get("ls_inp2") }
        Label { objectName: "sound delay"; text: `${step.seconds("ls_del2")} between presses` }
    }
}
