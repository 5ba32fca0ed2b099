import "../components"

// The same test, for a device that is tried once the remote has its test file.
TestButtonsStep {}
