import "../components"

TestButtonsStep {}
