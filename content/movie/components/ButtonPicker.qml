import QtQuick

// The pictured remote as a way to name one button: a click puts the button's name into the variable.
RemotePicture {
    id: picker

    property string variable: "ls_bunm"
    // These work the remote itself and send nothing to a device.
    readonly property var ownKeys: ["PAGE-", "PAGE+", "DEVICES", "ACTIVITIES"]

    signal picked

    selected: Movie.get(variable) ? Movie.family("bu", 91).indexOf(Movie.get(variable)) : -1

    onClicked: number => {
        if (!nameOf(number) || ownKeys.includes(labels[number - firstHardKey]))
            return
        Movie.set(variable, nameOf(number))
        picked()
    }
}
