import "../components"

ThemeStep {}
