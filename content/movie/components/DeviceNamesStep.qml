import QtQuick

Step {
    property alias actions: names.actions

    title: "Name your devices"
    instruction: "Type a short name for each device whose remote you want to replace, "
                 + `of up to ${names.maximumLength} characters. The names appear on the remote.`

    NameList { id: names; examples: ["e.g. TV", "e.g. DVD", "e.g. Receiver"] }
}
