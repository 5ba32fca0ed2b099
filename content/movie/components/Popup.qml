import QtQuick

// A message box of the program: it supplies the title, the text and up to three buttons.
Sheet {
    id: popup

    required property string number
    property bool dismissible: true
    // Takes the keyboard in place of the default button.
    property Item firstControl

    readonly property var shownButtons: [1, 2, 3].filter(position => Movie.flag(`ls_b${position}fl`))
    readonly property int defaultButton: shownButtons.find(position => Movie.get(`ls_b${position}cl`) === "2")
                                         ?? shownButtons[0] ?? 0

    function send(verb) { host.command(`${number}_${verb}`, "") }

    function takeFocus() { (firstControl ?? row.itemAt(defaultButton - 1) ?? popup).forceActiveFocus() }

    function pressDefault() {
        if (defaultButton)
            send(`cb_but${defaultButton}`)
    }

    title: Movie.get("ls_titl")
    text: Movie.get("ls_desc")

    onDismissed: if (dismissible) send("cb_psex")
    Keys.onReturnPressed: pressDefault()
    Keys.onEnterPressed: pressDefault()

    buttons: Repeater {
        id: row
        model: 3

        PushButton {
            required property int index

            visible: popup.shownButtons.includes(index + 1)
            text: Movie.get(`ls_b${index + 1}tx`)
            primary: index + 1 === popup.defaultButton
            onClicked: popup.send(`cb_but${index + 1}`)
        }
    }
}
