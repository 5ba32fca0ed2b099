import "../components"

Step {
    title: `Test your ${device} by download`
    // A title of the demonstration's own leaves out the device.
    instruction: (givenTitle && device ? `The test is for your ${device}. ` : "") + "Plug the remote in, then click Next. The buttons that you changed are tried once the test is on the remote."
}
