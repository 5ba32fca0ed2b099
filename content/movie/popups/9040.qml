import "../components"

Popup {
    firstControl: name

    TextBox { id: name; variable: "ls_name"; onActiveFocusChanged: if (activeFocus) selectAll() }
}
