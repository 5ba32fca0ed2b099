import "../components"

Step {
    title: "Find the codes for your devices"
    instruction: "Click Next to give the brand and the model of each device that is still to do."

    aside: DeviceProgress {}
}
