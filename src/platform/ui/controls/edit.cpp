/*
 * Shows a QLineEdit or, with the multi-line style, a QPlainTextEdit. The choice is made once in
 * MakeWidget; later calls find out by casting which of the two they have. Without a widget,
 * reading gives an empty text and the other calls do nothing.
 */
#include "platform/ui/controls/edit.h"

#include "platform/ui/qt/bridge.h"

#include <QLineEdit>
#include <QPlainTextEdit>

std::unique_ptr<QWidget> CEdit::MakeWidget()
{
    const auto changed = [this] { Notify({.code = Notice::TextChanged}); };
    if (GetStyle() & Style::kMultiLine) {
        auto page = std::make_unique<QPlainTextEdit>();
        // Tab moves on to the next control instead of typing a tab.
        page->setTabChangesFocus(true);
        page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QObject::connect(page.get(), &QPlainTextEdit::textChanged, changed);
        return page;
    }
    auto line = std::make_unique<QLineEdit>();
    QObject::connect(line.get(), &QLineEdit::textChanged, changed);
    return line;
}

CString CEdit::GetWindowText() const
{
    if (const auto* page = qobject_cast<QPlainTextEdit*>(Widget()))
        return TextFromQt(page->toPlainText());
    const auto* line = qobject_cast<QLineEdit*>(Widget());
    return line ? TextFromQt(line->text()) : CString();
}

void CEdit::SetWindowText(const CString& text)
{
    // Setting an equal text again would move the caret. The check also stops a TextChanged handler
    // that writes the same text back.
    if (text == GetWindowText())
        return;
    if (auto* page = qobject_cast<QPlainTextEdit*>(Widget()))
        page->setPlainText(ToQt(text));
    else if (auto* line = qobject_cast<QLineEdit*>(Widget()))
        line->setText(ToQt(text));
}

void CEdit::LimitText(int characters)
{
    auto* line = qobject_cast<QLineEdit*>(Widget());
    // Setting the limit moves the caret.
    if (line && line->maxLength() != characters)
        line->setMaxLength(characters);
}

// Both widgets have slots of the same names, but no common base that declares them.
void CEdit::Invoke(const char* slot)
{
    if (IsWindow())
        QMetaObject::invokeMethod(Widget(), slot);
}
