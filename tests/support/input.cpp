/*
 * Plays a user's mouse and keyboard against the program's windows through QTest, and reads back
 * from the Qt widgets what that user would see. Mouse functions convert their points and end in
 * SendMouse; PressKey and TypeText get their target from Focused, unless a popup takes the key.
 * Messages are pumped around the events, so that a caller finds their effects done on return.
 * Modal dialogs block their caller, so their user is lined up beforehand with InNextDialog.
 */
#include "support/input.h"

#include "platform/ui/application.h"
#include "platform/ui/qt/bridge.h"
#include "platform/ui/qt/look.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <map>

namespace {

// The point is in the widget, but the event goes to the top-level window, which finds the receiver
// itself. Pumping first lets pending moves and layouts finish before the point is mapped. The
// cursor is moved too, so that code which asks for its position agrees with the event.
void SendMouse(QTest::MouseAction action, Qt::MouseButton button, const QWidget* widget, QPoint point)
{
    ASSERT_TRUE(widget && widget->isVisible());
    PumpMessages();
    const QWidget* const top = widget->window();
    QCursor::setPos(widget->mapToGlobal(point));
    QTest::mouseEvent(action, top->windowHandle(), button, {}, widget->mapTo(top, point));
    PumpMessages();
}

// Activation is asynchronous, so this waits for it before the key is sent. A child widget is also
// given the focus, because Qt passes a key that arrives at the window on to its focus widget.
QWindow* Focused(const CWnd& window)
{
    QWidget* const widget = window.Widget();
    widget->activateWindow();
    PumpUntil([&] { return widget->isActiveWindow(); });
    if (!widget->isWindow())
        widget->setFocus();
    return widget->window()->windowHandle();
}

QAbstractItemView* OpenDropDown()
{
    const QWidget* const popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
}

// Relies on the widget's actions being in the same order as the buttons. For an unknown command
// the index equals the number of buttons, and value() answers null for an index past the end.
QAction* ActionOf(const CToolBarCtrl& bar, int command)
{
    const std::vector<ToolBarButton>& buttons = bar.GetButtons();
    const auto index = std::ranges::find(buttons, command, &ToolBarButton::command) - buttons.begin();
    return bar.IsWindow() ? bar.Widget()->actions().value(index) : nullptr;
}

} // namespace

void PumpMessages()
{
    EnsureSuiteLook();
    QCoreApplication::processEvents();
}

CRect ButtonRect(const CToolBarCtrl& bar, int command)
{
    QAction* const action = ActionOf(bar, command);
    return action ? FromQt(static_cast<const QToolBar*>(bar.Widget())->actionGeometry(action)) : CRect{};
}

bool IsButtonEnabled(const CToolBarCtrl& bar, int command)
{
    const QAction* const action = ActionOf(bar, command);
    return action && action->isEnabled();
}

// Qt gives the item's rectangle within the viewport, so the viewport's own place is added: an item
// at y 20 in a viewport at y 25 answers y 45.
CRect ItemRect(const CTreeCtrl& tree, HTREEITEM item)
{
    const auto* const widget = static_cast<const QTreeWidget*>(tree.Widget());
    return widget ? FromQt(widget->visualItemRect(item).translated(widget->viewport()->pos())) : CRect{};
}

bool IsChecked(const CWnd& radioButton)
{
    const auto* const button = qobject_cast<const QRadioButton*>(radioButton.Widget());
    return button && button->isChecked();
}

void PressMouse(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MousePress, Qt::LeftButton, window.Widget(), ToQt(point));
}

void MoveMouse(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MouseMove, Qt::NoButton, window.Widget(), ToQt(point));
}

void ReleaseMouse(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MouseRelease, Qt::LeftButton, window.Widget(), ToQt(point));
}

void Click(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MouseClick, Qt::LeftButton, window.Widget(), ToQt(point));
}

void Click(const CWnd& window)
{
    Click(window, window.GetClientRect().CenterPoint());
}

void DoubleClick(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MouseDClick, Qt::LeftButton, window.Widget(), ToQt(point));
}

void RightClick(const CWnd& window, CPoint point)
{
    SendMouse(QTest::MouseClick, Qt::RightButton, window.Widget(), ToQt(point));
}

void Drag(const CWnd& window, CPoint from, CPoint by)
{
    // The window may move under the mouse.
    const CPoint start = window.ClientToScreen(from);
    PressMouse(window, from);
    // The start is kept in screen coordinates and converted anew for each event. If the first move
    // shifts the window by 20, the same screen point has another client point afterwards.
    MoveMouse(window, window.ScreenToClient(start + CPoint{by.x / 2, by.y / 2}));
    MoveMouse(window, window.ScreenToClient(start + by));
    ReleaseMouse(window, window.ScreenToClient(start + by));
}

void DragTo(const CWnd& from, CPoint start, const CWnd& to, CPoint end)
{
    constexpr int kSteps = 6;
    // Every event goes to the source window, even over the other one, so the target is expressed
    // in the source's coordinates. It is worked out once, which needs both windows to stay in
    // place.
    const CPoint target = from.ScreenToClient(to.ClientToScreen(end));
    PressMouse(from, start);
    // Multiplying before dividing makes the last step land exactly on the target: over a distance
    // of 40 the steps are at 6, 13, 20, 26, 33 and 40.
    for (int step = 1; step <= kSteps; ++step)
        MoveMouse(from,
                  {start.x + (target.x - start.x) * step / kSteps, start.y + (target.y - start.y) * step / kSteps});
    ReleaseMouse(from, target);
}

void ClickItem(const CWnd& dialog, int id)
{
    const CWnd* const item = dialog.GetDlgItem(id);
    ASSERT_TRUE(item) << "no control " << id;
    // Near the left edge, where a radio button is sensitive too.
    Click(*item, {8, item->GetClientRect().CenterPoint().y});
}

Qt::Key QtKey(int code)
{
    static const std::map<int, Qt::Key> kNamed{{Key::kBackspace, Qt::Key_Backspace},
                                               {Key::kTab, Qt::Key_Tab},
                                               {Key::kEnter, Qt::Key_Return},
                                               {Key::kEscape, Qt::Key_Escape},
                                               {Key::kUp, Qt::Key_Up},
                                               {Key::kDown, Qt::Key_Down},
                                               {Key::kLeft, Qt::Key_Left},
                                               {Key::kRight, Qt::Key_Right},
                                               {Key::kDelete, Qt::Key_Delete},
                                               {Key::kF1, Qt::Key_F1}};
    // Codes outside the table pass unchanged, which works for capital letters because Qt's key
    // codes for them are their character codes: 'A' is 65 in both.
    return kNamed.contains(code) ? kNamed.at(code) : static_cast<Qt::Key>(code);
}

void PressKey(const CWnd& window, int code, bool control)
{
    ASSERT_TRUE(window.IsWindowVisible());
    // An open popup, such as a drop-down list, takes the keyboard before the window does, so the
    // key goes there and the focus is left alone.
    const QWidget* const popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup->windowHandle() : Focused(window), QtKey(code),
                    control ? Qt::ControlModifier : Qt::NoModifier);
    PumpMessages();
}

void PressKeyWhereFocused(int code)
{
    PumpMessages();
    QWindow* const target = QGuiApplication::focusWindow();
    ASSERT_TRUE(target && target->isVisible()) << "no window has the keyboard";
    QTest::keyClick(target, QtKey(code));
    PumpMessages();
}

void TypeText(const CWnd& window, const char* text)
{
    ASSERT_TRUE(window.IsWindowVisible());
    QWindow* const target = Focused(window);
    for (const char character : std::string_view(text))
        QTest::keyClick(target, character);
    PumpMessages();
}

// Reads the model instead of what is painted, so entries that are scrolled out of sight are
// included. Empty when no list is open.
CStringArray DropDownTexts()
{
    CStringArray texts;
    if (const QAbstractItemView* const list = OpenDropDown())
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.push_back(TextFromQt(list->model()->index(row, 0).data().toString()));
    return texts;
}

void PickFromDropDown(const CString& text)
{
    const CStringArray texts = DropDownTexts();
    const auto found = std::ranges::find(texts, text);
    ASSERT_NE(found, texts.end()) << "nothing offers " << text.str();
    // A text was found, so a list is open and this is not null. Where a text occurs twice, the
    // first entry is taken.
    QAbstractItemView* const list = OpenDropDown();
    const QModelIndex entry = list->model()->index(static_cast<int>(found - texts.begin()), 0);
    // An entry's rectangle depends on how far the list is scrolled, so scrolling comes before
    // measuring.
    list->scrollTo(entry);
    const QPoint point = list->visualRect(entry).center();
    SendMouse(QTest::MouseMove, Qt::NoButton, list->viewport(), point);
    SendMouse(QTest::MouseClick, Qt::LeftButton, list->viewport(), point);
}

// Gives up after 10 seconds. A condition that already holds answers at once.
bool PumpUntil(const std::function<bool()>& condition)
{
    EnsureQtApplication();
    return QTest::qWaitFor(condition, 10'000);
}

// Call this before the dialog opens: the timer then fires within the dialog's own message loop.
// The connected function holds the timer's shared pointer and so keeps it alive after this
// returns, until the disconnect at the end.
void InNextDialog(std::function<void(CDialog&)> user)
{
    EnsureQtApplication();
    // A dialog that is already open is remembered, so that it is not taken for the next one.
    const CWnd* const current = CDialog::ActiveOwner();
    const auto timer = std::make_shared<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [timer, current, user = std::move(user)] {
        auto* const dialog = dynamic_cast<CDialog*>(CDialog::ActiveOwner());
        if (!dialog || dialog == current || !dialog->IsShown())
            return;
        // Stopped before the user acts, since those actions pump messages and would otherwise run
        // this function again within itself.
        timer->stop();
        user(*dialog);
        if (dialog->IsShown()) {
            ADD_FAILURE() << "the dialog is still open: " << dialog->GetWindowText().str();
            // Without this the modal loop would go on and the test would never get past it.
            dialog->EndDialog(IDCANCEL);
        }
        // Lets go of this function, and of the timer with it.
        QTimer::singleShot(0, [timer] { timer->disconnect(); });
    });
    timer->start(1);
}

void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << Format("(%d, %d, %d, %d)", rect.left, rect.top, rect.right, rect.bottom).str();
}

void PrintTo(CSize size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}
