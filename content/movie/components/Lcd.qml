import QtQuick

// The remote's display, in its own 176 by 220 pixels: a title, pages of six buttons, and the page bar.
Image {
    id: lcd

    required property RemoteKeys remote
    property string theme: Movie.get("ls_dvth")
    property string title
    // The family of the buttons' names; their icons are always "fl".
    property string names: "bu"
    property int count: 48
    // A menu of devices or activities fills its left column first; other pages are filled row by row.
    property bool menu
    property bool largeText
    property bool logos
    // Offers the empty places too, and so all pages.
    property bool showEmpty
    property int page

    readonly property int pageCount: showEmpty ? count / 6 : Math.floor(Math.max(0, ...Movie.used(names, count)) / 6) + 1
    readonly property int selected: remote.selected

    function turn(pages) { page = (page + pages + pageCount) % pageCount }

    component BarText: Label {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 12
    }

    component PageArrow: Image {
        property int pages

        visible: lcd.pageCount > 1

        MouseArea { anchors.fill: parent; onClicked: lcd.turn(parent.pages) }
    }

    width: 176
    height: 220
    source: Movie.elementUrl(theme, "Background")

    onPageCountChanged: page = Math.min(page, pageCount - 1)
    onSelectedChanged: if (selected >= 0 && selected < count) page = Math.floor(selected / 6)

    Image {
        width: parent.width
        height: 24
        source: Movie.elementUrl(lcd.theme, lcd.menu ? "MainTitleBar" : "TitleBar")

        BarText { text: lcd.title; font.bold: true }
    }

    Repeater {
        model: 6

        RemoteKey {
            id: button

            required property int index
            readonly property string iconName: Movie.get(Movie.slot("fl", number))
            readonly property string picture: !iconName ? "" : lcd.logos ? Movie.logoUrl(iconName)
                                                                         : Movie.iconUrl(lcd.theme, iconName)
            readonly property bool underIcon: picture !== "" && (lcd.logos || lcd.theme !== "Text Only")

            remote: lcd.remote
            number: lcd.page * 6 + index
            x: 3 + 86 * (lcd.menu ? Math.floor(index / 3) : index % 2)
            y: 27 + 57 * (lcd.menu ? index % 3 : Math.floor(index / 2))
            width: 84
            height: 54
            text: Movie.get(Movie.slot(lcd.names, number))
            visible: text !== "" || picture !== "" || lcd.showEmpty

            background: Image {
                opacity: button.text || button.picture ? 1 : 0.35
                source: button.picture || Movie.elementUrl(lcd.theme, "Button")
            }

            topPadding: underIcon ? 34 : 2
            padding: 3

            contentItem: Label {
                text: button.underIcon ? Movie.oneLine(button.text) : button.text.replace(/\r/g, "\n")
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: button.underIcon ? Text.NoWrap : Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                font.pixelSize: lcd.largeText ? 15 : 12
                font.bold: true
            }
        }
    }

    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 22
        source: Movie.elementUrl(lcd.theme, "PageBar")

        BarText { text: `${lcd.page + 1} of ${lcd.pageCount}` }
        PageArrow { pages: -1; source: Movie.elementUrl(lcd.theme, "PreviousPage") }
        PageArrow { pages: 1; source: Movie.elementUrl(lcd.theme, "NextPage"); anchors.right: parent.right }
    }
}
