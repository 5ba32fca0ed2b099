import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property string name: Movie.slot("bu", remote.selected)
    readonly property string logo: Movie.slot("fl", remote.selected)
    readonly property string channel: Movie.slot("no", remote.selected)
    readonly property bool inUse: Movie.get(name) !== "" || Movie.get(logo) !== ""

    title: "Your favorite channels"
    instruction: "Click a place on the display, then give it a logo or a name, and its channel number."
    tall: true

    RowLayout {
        spacing: Style.gap

        Label { text: "The device that changes channels" }
        DropDown {
            objectName: "sources"
            entries: Movie.list("ls_dlst")
            onPicked: (index, entry) => {
                current = index
                Movie.send("li_sele", entry)
            }
        }
    }
    IconGrid {
        names: ["ls_nati", "ls_prem", "ls_loca"].reduce((all, group) => all.concat(Movie.list(group)), [])
        current: Movie.get(step.logo)
        urlOf: name => Movie.logoUrl(name)
        onPicked: name => {
            if (Movie.get(step.name) === Movie.get(step.logo) || !Movie.get(step.name))
                Movie.set(step.name, name)
            Movie.set(step.logo, name)
        }
    }
    GridLayout {
        columns: 3
        columnSpacing: Style.gap
        rowSpacing: Style.gap

        Caption { text: "Name" }
        Caption { text: "Channel number"; Layout.columnSpan: 2 }
        // Enter ends a place's name or number and goes back to the display, for the next place.
        component PlaceBox: TextBox { finishedByEnter: true; onFinished: remote.forceActiveFocus() }

        PlaceBox { variable: step.name; maximumLength: 24 }
        PlaceBox {
            variable: step.channel
            enabled: step.inUse
            placeholderText: step.inUse ? "e.g. 12 or 7-1" : "First a logo or a name"
            validator: RegularExpressionValidator { regularExpression: /[0-9\/-]{0,8}/ }
        }
        PushButton {
            text: "Remove"
            enabled: step.inUse
            onClicked: ["bu", "fl", "no", "po"].forEach(family => Movie.set(Movie.slot(family, remote.selected), ""))
        }
    }

    aside: MenuPreview {
        id: remote
        interactive: true
        selected: 0
        lcd { title: step.device; names: "bu"; count: 48; menu: false; logos: true; showEmpty: true }
        onClicked: number => selected = number
    }
}
