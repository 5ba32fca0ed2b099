import QtQuick

// A step on which the user tries something on the device, and leaves by saying how it went.
Step {
    exits: [{ text: "It works", verb: "cb_pass" }, { text: "It does not work", verb: "cb_fail" }]
}
