/*
 * Gives the whole application one fixed look: a style, a palette, and the usual font.
 * EnsureSuiteLook does this on its first call and returns at once on later ones. SetBackground
 * then changes single widgets.
 */
#include "platform/ui/qt/look.h"

#include "platform/ui/qt/images.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

namespace {

// Buttons carry words only.
class PlainStyle : public QProxyStyle {
public:
    PlainStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette LightPalette()
{
    // Qt derives the roles that are not set below from this colour.
    const QColor face = ToQColor(SysColor::kButtonFace);
    QPalette palette(face, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, ToQColor(SysColor::kText));
        // Must follow the line above, which sets the role for every state, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, ToQColor(SysColor::kButtonShadow));
    }
    for (const auto role : {QPalette::Base, QPalette::ToolTipBase, QPalette::HighlightedText})
        palette.setColor(role, ToQColor(SysColor::kWindow));
    palette.setColor(QPalette::Highlight, ToQColor(SysColor::kSelection));
    return palette;
}

} // namespace

void EnsureSuiteLook()
{
    static bool applied = false;
    if (std::exchange(applied, true))
        return;
    EnsureQtApplication();
    // Closing the last window must not end the message loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt takes ownership of the style, hence the release.
    QApplication::setStyle(std::make_unique<PlainStyle>().release());
    QApplication::setPalette(LightPalette());
    QApplication::setFont(ToQt(CFont{}));
}

void SetBackground(QWidget& widget, COLORREF color)
{
    // Works on a copy of the widget's palette, so its other roles keep their colours.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
}
