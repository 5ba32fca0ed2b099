import "../components"

ActivityLookStep {
    PushButton { text: "Create a slideshow of my photos"; verb: "cb_crea" }
}
