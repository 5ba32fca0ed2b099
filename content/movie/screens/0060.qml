import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property var devices: Movie.used("de", 24)
    readonly property var groups: Movie.used("dv", 24)
    property int device
    property int group: -1
    readonly property string choice: Movie.slot("sl", devices[device] ?? 0)

    function kindsOf(index) { return index < 0 ? [] : Movie.list(Movie.slot("li", groups[index])) }

    function turnTo(index) {
        device = index
        group = groups.findIndex((_, candidate) => kindsOf(candidate).includes(Movie.get(choice)))
    }

    title: "What kind of device is each?"
    instruction: "Pick a device, then its category and its kind. Click Next when every device has one."
    tall: true

    onShown: turnTo(Math.max(0, devices.findIndex(row => !Movie.get(Movie.slot("sl", row)))))

    GridLayout {
        columns: 3
        columnSpacing: Style.gap
        rowSpacing: Style.gap

        Caption { text: "Device"; Layout.preferredWidth: 5 }
        Caption { text: "Category"; Layout.preferredWidth: 9 }
        Caption { text: "Kind"; Layout.preferredWidth: 7 }

        PickList {
            objectName: "devices"
            entries: step.devices.map(row => `${Movie.get(Movie.slot("de", row))}\n${Movie.get(Movie.slot("sl", row)) || "Not chosen yet"}`)
            current: step.device
            onPicked: index => step.turnTo(index)
        }
        PickList {
            objectName: "categories"
            entries: step.groups.map(row => Movie.get(Movie.slot("dv", row)).replace("|", "\n"))
            current: step.group
            onPicked: index => step.group = index
        }
        PickList {
            objectName: "kinds"
            entries: step.kindsOf(step.group)
            variable: step.choice
            emptyText: "Pick a category first."
        }
    }
}
