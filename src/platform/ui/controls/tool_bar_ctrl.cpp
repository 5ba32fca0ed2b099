/*
 * Shows picture buttons as the actions of a QToolBar and sends a click to the parent as a command.
 * The list of buttons and the widget's actions run in parallel, separators included, and an index
 * into one is used for the other. They are therefore filled and emptied together. Sizes and
 * pictures are kept in members, and Restyle applies them to the buttons whenever one of them
 * changes or a button is added.
 */
#include "platform/ui/controls/tool_bar_ctrl.h"

#include "platform/ui/qt/images.h"
#include "platform/ui/qt/widget_of.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>

namespace {

constexpr int kSeparatorWidth = 8;

QAction* ActionOf(const CToolBarCtrl& window, int command)
{
    const std::vector<ToolBarButton>& buttons = window.GetButtons();
    // An unknown command gives an index one past the end, for which value() answers null.
    const auto index = std::ranges::find(buttons, command, &ToolBarButton::command) - buttons.begin();
    return window.IsWindow() ? window.Widget()->actions().value(index) : nullptr;
}

QPixmap ImageOf(const CBitmap& strip, int index, CSize size)
{
    // Image 3 of a strip with images 16 wide begins at x = 48.
    return QPixmap::fromImage(QtViewOf(strip).copy(ToQt(CRect::At({index * size.cx, 0}, size))));
}

} // namespace

std::unique_ptr<QWidget> CToolBarCtrl::MakeWidget()
{
    // The new bar has no actions yet, so buttons of an earlier widget must go.
    m_buttons.clear();
    auto bar = std::make_unique<QToolBar>();
    bar->setStyleSheet(
        QString("QToolBar { border: none; spacing: 0; } QToolBar::separator { width: %1px; }").arg(kSeparatorWidth));
    QObject::connect(bar.get(), &QToolBar::actionTriggered, [this](QAction* action) {
        // Only the program checks a button.
        action->setChecked(!action->isChecked());
        if (CWnd* const parent = GetParent())
            parent->SendCommand({action->data().toInt()});
    });
    return bar;
}

void CToolBarCtrl::SetBitmapSize(CSize size)
{
    m_bitmapSize = size;
    Restyle();
}

void CToolBarCtrl::SetButtonSize(CSize size)
{
    m_buttonSize = size;
    Restyle();
}

void CToolBarCtrl::SetIndent(int pixels)
{
    // The indent is not kept in a member, so it takes effect only once the window exists.
    if (IsWindow())
        Widget()->setContentsMargins(pixels, 0, 0, 0);
}

void CToolBarCtrl::SetImages(CBitmap strip, CBitmap hotStrip)
{
    m_images = std::move(strip);
    m_hotImages = std::move(hotStrip);
    Restyle();
}

bool CToolBarCtrl::AddButton(const ToolBarButton& button)
{
    auto* const bar = WidgetOf<QToolBar>(*this);
    if (!bar)
        return false;
    QAction* const action = button.separator ? bar->addSeparator() : bar->addAction(QString());
    action->setData(button.command);
    action->setToolTip(ToQt(GetToolTipText(button.command)));
    // Listed before Restyle, which then gives the new button its picture and size as well.
    m_buttons.push_back(button);
    Restyle();
    return true;
}

void CToolBarCtrl::DeleteAllButtons()
{
    m_buttons.clear();
    if (auto* bar = WidgetOf<QToolBar>(*this))
        bar->clear();
}

void CToolBarCtrl::Restyle()
{
    auto* const bar = WidgetOf<QToolBar>(*this);
    if (!bar)
        return;
    bar->setIconSize(ToQt(m_bitmapSize));
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        // A separator has no picture, but still counts in the index.
        if (m_buttons[i].separator)
            continue;
        QIcon icon(ImageOf(m_images, m_buttons[i].image, m_bitmapSize));
        if (!m_hotImages.IsEmpty())
            icon.addPixmap(ImageOf(m_hotImages, m_buttons[i].image, m_bitmapSize), QIcon::Active);
        QAction* const action = bar->actions().at(i);
        action->setIcon(icon);
        bar->widgetForAction(action)->setFixedSize(ToQt(m_buttonSize));
    }
}

void CToolBarCtrl::EnableButton(int command, bool enable)
{
    if (QAction* const action = ActionOf(*this, command))
        action->setEnabled(enable);
}

void CToolBarCtrl::CheckButton(int command, bool check)
{
    if (QAction* const action = ActionOf(*this, command)) {
        // Buttons become checkable on first use here, and this must come before the state, which
        // Qt shows only on checkable actions.
        action->setCheckable(true);
        action->setChecked(check);
    }
}

void CToolBarCtrl::AutoSize()
{
    if (!IsWindow())
        return;
    // The style sheet and any buttons just added must be taken into account before the size is
    // asked for.
    Widget()->ensurePolished();
    Widget()->layout()->invalidate();
    MoveWindow(CRect::At(GetPlacement().TopLeft(), FromQt(Widget()->sizeHint())));
}
