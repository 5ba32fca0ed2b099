import "../components"

Step {
    title: `Test your ${device} by download`
    instruction: "Plug the remote in, then click Next. The buttons that you changed are tried once the test is on the remote."
}
