import "../components"

Popup {}
