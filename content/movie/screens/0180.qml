import "../components"

Step {
    title: "All your devices are set up"
    instruction: "Click Next for the main menu, where you can add activities and send the setup to the remote."

    aside: DeviceProgress {}
}
