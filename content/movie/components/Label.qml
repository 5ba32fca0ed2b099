import QtQuick

// All text of the movie goes through this, so that no name is ever taken for markup.
Text {
    textFormat: Text.PlainText
    color: Style.ink
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    font.family: Style.fontFamily
    font.pixelSize: Style.textSize
    font.hintingPreference: Font.PreferNoHinting
}
