import "../components"

Step {
    title: "Your activities are ready"
    instruction: "Plug the remote in and send the setup to it. Save it too, so that you can change it another day. "
                 + "Next leads to the main menu."

    MenuTile { text: "Send my setup"; detail: "Put the devices and activities on the remote."; picture: "input"; verb: "cb_send" }

    aside: DeviceProgress { title: "Your activities" }
}
