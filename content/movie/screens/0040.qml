import "../components"

Step {
    title: "Name your setup"
    instruction: "Type a name for the setup file. Next asks where to keep it."
    answer: Movie.get("ls_fnam")

    Caption { text: "File name" }
    TextBox { variable: "ls_fnam" }
}
