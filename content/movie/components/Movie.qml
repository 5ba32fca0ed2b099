pragma Singleton
import QtQuick

// The movie's line to the program. Variables are named without "flob.": get("ls_devi"), get(slot("de", 3)).
// A binding that reads through these functions follows the variable.
QtObject {
    // The four digits of the screen on show.
    property string screen

    function get(name) {
        host.watch(name)
        return flob[name]
    }

    function set(name, value) { host.edit(name, String(value)) }

    // These two keep the bytes as they are, which matters for paths.
    function copy(from, to) { host.copy(from, to) }
    function swap(first, second) { host.swap(first, second) }

    function flag(name) { return get(name) === "1" }

    // The name of one member of a numbered family: slot("de", 3) is "ls_de03".
    function slot(family, index) { return `ls_${family}${String(index).padStart(2, "0")}` }

    // The values of a numbered family, the empty ones too.
    function family(code, count) { return Array.from({ length: count }, (_, index) => get(slot(code, index))) }

    // The numbers of a family's members that are not empty.
    function used(code, count) { return [...Array(count).keys()].filter(index => get(slot(code, index))) }

    // The entries of a variable that holds several, separated by "|".
    function list(name) { return get(name).split("|").filter(entry => entry) }

    // Undoes the line breaks of a name that was fitted to the remote's display.
    function oneLine(text) { return text.replace(/-\r/g, "").replace(/\s*\r/g, " ") }

    function send(verb, argument) { host.command(`${screen}_${verb}`, String(argument ?? "")) }

    // A file inside a folder of the program folder; empty when there is none, or when the name leads elsewhere.
    function fileUrl(folder, name) { return host.fileUrl(folder, name) }

    function elementUrl(theme, name) { return fileUrl("Graphics", `${theme}/Elements/${name}.png`) }
    function iconUrl(theme, name) { return fileUrl("Graphics", `${theme}/Icons/${name}.png`) }
    function logoUrl(name) {
        return ["", "National/", "Premium/", "Locals/"]
            .map(folder => fileUrl("Graphics", `stationLogo/${folder}${name}.png`)).find(url => url) ?? ""
    }
}
