import "../components"

Step {
    id: step

    // "ls_devi" comes with the name of what is being set up, and goes back with the device picked.
    property string subject

    title: `Which device plays the sound for ${subject}?`
    instruction: "The volume and mute keys will go to the device that you pick."
    answer: devices.entries[devices.current] ?? ""

    onShown: {
        subject = device
        devices.current = Math.max(0, devices.entries.findIndex(entry => entry.startsWith(`${Movie.get("ls_deac")} - `)))
    }

    Caption { text: "Device" }
    DropDown {
        id: devices
        objectName: "devices"
        entries: Movie.list("ls_dlst")
        onPicked: (index, entry) => {
            current = index
            Movie.set("ls_devi", entry)
        }
    }
}
