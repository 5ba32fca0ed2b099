import "../components"

LearnButtonsStep {}
