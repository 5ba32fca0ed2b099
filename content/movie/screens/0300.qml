import "../components"

ActivityLookStep {}
