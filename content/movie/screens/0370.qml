import "../components"

// The program moves on from here by itself.
Step {
    title: "One moment"
    instruction: "Looking for devices whose power or inputs are still to be set up."
}
