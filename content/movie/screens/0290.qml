import "../components"

Step {
    title: "Start your activities afresh"
    instruction: "An activity is one button that switches the right devices on and selects their inputs. "
                 + "The list of activities is empty now. Click Next to go on."
}
