import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property var entries: Movie.list("ls_clst").map(entry => Movie.oneLine(entry))

    function choose(index) {
        Movie.set("ls_work", step.entries.map((_, other) => other === index ? 1 : 0).join("|"))
        if (index >= 0)
            Movie.send("rb_sele", index)
    }

    title: `Which code set works your ${device}?`
    instruction: "These code sets send what the remote learned, the likeliest first. Click buttons on the picture to try the chosen set on the device."
    tall: true

    PickList {
        entries: step.entries
        current: Movie.get("ls_work").split("|").indexOf("1")
        emptyText: "No code set sends what the remote learned."
        onPicked: index => step.choose(index)
    }
    PushButton {
        text: "None of them works: set up the buttons one by one"
        onClicked: { step.choose(-1); Movie.send("cb_next") }
    }

    aside: RemotePicture {
        onClicked: number => {
            if (!["PAGE-", "PAGE+"].includes(labels[number - firstHardKey]))
                Movie.send("cb_butn", number)
        }
    }
}
