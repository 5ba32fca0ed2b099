import "../components"

MainMenuStep {}
