import "../components"

ActivityPowerStep {}
