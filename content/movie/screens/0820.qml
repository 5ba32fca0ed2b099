import "../components"

Step {
    title: "The delays are set"
    instruction: "Click Next to go on."
}
