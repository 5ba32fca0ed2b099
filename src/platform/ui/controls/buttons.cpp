/*
 * Builds the Qt widgets behind push buttons, radio buttons and spin arrows. Each MakeWidget()
 * connects the widget's clicks to the control's Notify(). The handlers capture the control itself,
 * so it must outlive any click.
 */
#include "platform/ui/controls/buttons.h"

#include "platform/ui/qt/widget_of.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

std::unique_ptr<QWidget> CButton::MakeWidget()
{
    auto button = std::make_unique<QPushButton>();
    button->setAutoDefault(true);
    button->setDefault(GetStyle() & Style::kDefault);
    QObject::connect(button.get(), &QPushButton::clicked, [this] { Notify({}); });
    return button;
}

void CButton::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    // Before the widget exists, only the base class gets the text.
    if (auto* button = WidgetOf<QAbstractButton>(*this))
        button->setText(ToQt(text));
}

std::unique_ptr<QWidget> CRadioButton::MakeWidget()
{
    auto button = std::make_unique<QRadioButton>();
    // Qt emits clicked for the user's action but not for setChecked(), so SetCheck() sends no
    // notice.
    QObject::connect(button.get(), &QRadioButton::clicked, [this] { Notify({}); });
    return button;
}

void CRadioButton::SetCheck(bool checked)
{
    if (auto* button = WidgetOf<QRadioButton>(*this))
        button->setChecked(checked);
}

std::unique_ptr<QWidget> CSpinButtonCtrl::MakeWidget()
{
    auto pair = std::make_unique<QWidget>();
    auto layout = std::make_unique<QVBoxLayout>();
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The upper arrow reports -1 and the lower one 1.
    for (const int delta : {-1, 1}) {
        auto arrow = std::make_unique<QToolButton>();
        arrow->setArrowType(delta < 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow down repeats the click, and with it the notice.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Ignoring the size hints lets the arrows shrink or grow to share whatever height the
        // control has.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        QObject::connect(arrow.get(), &QToolButton::clicked,
                         [this, delta] { Notify({.code = Notice::Spun, .delta = delta}); });
        layout->addWidget(arrow.release());
    }
    // Setting the layout makes the pair the parent of both arrows, which then owns them.
    pair->setLayout(layout.release());
    return pair;
}
