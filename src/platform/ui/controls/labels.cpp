/*
 * Shows texts, pictures and frames with QLabel and QGroupBox, both of which let the mouse through.
 */
#include "platform/ui/controls/labels.h"

#include "platform/ui/qt/images.h"
#include "platform/ui/qt/widget_of.h"

#include <QGroupBox>
#include <QLabel>

std::unique_ptr<QWidget> CStatic::MakeWidget()
{
    auto label = std::make_unique<QLabel>();
    // Otherwise Qt would guess, and show a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (GetStyle() & Style::kBorder)
        label->setFrameStyle(QFrame::StyledPanel);
    return label;
}

void CStatic::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setText(ToQt(text));
}

void CStatic::SetBitmap(const CBitmap& bitmap)
{
    // The copy frees the label from the caller's bitmap, which may change or go afterwards.
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setPixmap(QPixmap::fromImage(QtViewOf(bitmap).copy()));
}

std::unique_ptr<QWidget> CGroupBox::MakeWidget()
{
    auto box = std::make_unique<QGroupBox>();
    // The framed controls are siblings, not children, so the frame must not catch clicks meant for
    // them.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

void CGroupBox::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    if (auto* box = WidgetOf<QGroupBox>(*this))
        box->setTitle(ToQt(text));
}
