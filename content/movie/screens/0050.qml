import "../components"

DeviceNamesStep {}
