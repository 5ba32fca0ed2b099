/*
 * Drives real windows, dialogs and prompts through their event loops, then checks the instance
 * lock and drawing. Modal calls do not return until the prompt closes, so the user's part is
 * arranged beforehand, with a timer or InNextDialog, and runs inside the prompt's own loop. Plain
 * windows are observed through a probe that logs what reaches it.
 */
#include "platform/instance_lock.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing/dc.h"
#include "support/input.h"
#include "support/test_data.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <thread>

namespace {

using testing::ElementsAre;

// Logs clicks, timers and messages in order of arrival. Mouse events carry the x position in the
// window's own coordinates, which shows whether they were translated for a child.
class Probe : public CWnd {
public:
    CStringArray log;

private:
    void OnLButtonDown(const MouseEvent& mouse) override { log.push_back(Format("down %d", mouse.point.x)); }
    void OnLButtonUp(const MouseEvent& mouse) override { log.push_back(Format("up %d", mouse.point.x)); }
    void OnTimer(int id) override
    {
        log.push_back(Format("timer %d", id));
        // Stopping the timer at its first tick keeps the log at one entry, however long the test
        // goes on pumping.
        KillTimer(id);
    }
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        log.push_back(Format("message %u", message));
        // Passing the message on lets WM_CLOSE still close the window after it has been logged.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// OK has the default style, which is why Enter ends the dialog with IDOK.
constexpr DialogItem kItems[] = {
    {IDOK, ControlKind::Button, "OK", {10, 10}, {50, 14}, Style::kDefault},
    {IDCANCEL, ControlKind::Button, "Cancel", {70, 10}, {50, 14}},
};
constexpr DialogTemplate kLayout{1, "Question", {130, 40}, kItems};

TEST(Window, AClickReachesOnlyTheChildUnderIt)
{
    Probe parent;
    Probe child;
    ASSERT_TRUE(parent.Create({.rect = {50, 50, 250, 150}}));
    ASSERT_TRUE(child.Create({.parent = &parent, .rect = {100, 0, 200, 100}}));
    // The child begins at x = 100 in the parent, so a click at 130 must arrive there as 30.
    Click(parent, {130, 20});
    EXPECT_THAT(child.log, ElementsAre("down 30", "up 30"));
    EXPECT_THAT(parent.log, ElementsAre());

    parent.DestroyWindow();
    EXPECT_FALSE(child.IsWindow());
}

TEST(Window, MessagesFromAnotherThreadArriveInOrderUntilItCloses)
{
    Probe window;
    ASSERT_TRUE(window.Create({.rect = {0, 0, 50, 50}}));
    window.SetTimer(7, 1);
    // Waiting for the timer first fixes its place in the log, ahead of the posted messages.
    ASSERT_TRUE(PumpUntil([&] { return !window.log.empty(); }));
    // The thread is joined before the loop starts, so all three messages are posted by then.
    // WM_CLOSE destroys the window, and the one posted after it, 1025, must not arrive.
    std::thread([&] {
        for (const unsigned message : {WM_USER, WM_CLOSE, WM_USER + 1})
            window.PostMessage(message);
    }).join();
    RunMessageLoop([&] { return !window.IsWindow(); });
    // Gives the late message a chance to turn up before the log is compared.
    PumpMessages();
    EXPECT_THAT(window.log, ElementsAre("timer 7", "message 1024", "message 16"));
}

// As a window manager would: where there is none, the desktop may size a window below its minimum.
TEST(Window, KeepsItsMinimumSizeWhenSizedFromOutside)
{
    Probe window;
    ASSERT_TRUE(window.Create({.rect = {0, 0, 400, 300}, .style = Style::kResizable}));
    window.SetMinimumSize({300, 200});
    // The native window is resized behind the back of CWnd. The width of 150 is raised to the
    // minimum of 300, while the height of 250 is above its minimum and stays.
    window.Widget()->windowHandle()->resize(150, 250);
    PumpMessages();
    EXPECT_EQ(window.GetClientRect().Size(), (CSize{300, 250}));
}

TEST(Dialog, EndsByButtonKeyOrClose)
{
    const std::pair<std::function<void(CDialog&)>, int> cases[] = {
        {[](CDialog& dialog) { ClickItem(dialog, IDOK); }, IDOK},
        {[](CDialog& dialog) { ClickItem(dialog, IDCANCEL); }, IDCANCEL},
        {[](CDialog& dialog) { PressKey(dialog, Key::kEnter); }, IDOK},
        {[](CDialog& dialog) { PressKey(dialog, Key::kEscape); }, IDCANCEL},
        {[](CDialog& dialog) { dialog.Widget()->close(); }, IDCANCEL},
    };
    // One dialog object serves all the cases, so each run also shows that DoModal can be called
    // again after the window is gone.
    CDialog dialog(kLayout);
    for (const auto& [user, result] : cases) {
        InNextDialog(user);
        EXPECT_EQ(dialog.DoModal(), result);
        EXPECT_FALSE(dialog.IsWindow());
    }
}

TEST(Application, ShowsMessagesAsPlainTextUnderItsName)
{
    const CWinApp application("Sample");
    // Fires once the message box runs its loop. The box is found as the active modal widget and
    // ended with an answer, without which MessageBox would not return.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Sample");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->done(QMessageBox::No);
    });
    // The empty title makes the box take the application's name, and "<b>" must be shown as typed.
    EXPECT_EQ(MessageBox("<b>Save?", "", Icon::Question, Buttons::YesNo), Answer::No);
}

// Where no window manager does it, the window that a box or a file dialog covered has the keyboard again.
TEST(Application, GivesTheKeyboardBackWhenAPromptCloses)
{
    CWinApp application("Sample");
    Probe window;
    ASSERT_TRUE(window.Create({.rect = {0, 0, 200, 100}}));
    window.ShowWindow();
    application.SetMainWnd(&window);
    QTimer user;
    // The timer keeps running for both prompts, so it presses Escape only while a modal widget is
    // up.
    QObject::connect(&user, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget())
            PressKeyWhereFocused(Key::kEscape);
    });
    user.start(10);
    EXPECT_EQ(MessageBox("Save?", "", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
    PumpMessages();
    EXPECT_TRUE(window.IsActiveWindow());
    EXPECT_FALSE(ChooseFile({.purpose = FileRequest::Purpose::Open}));
    PumpMessages();
    EXPECT_TRUE(window.IsActiveWindow());
    // The window is declared after the application and destroyed before it, so the application
    // must let go of the pointer first.
    application.SetMainWnd(nullptr);
}

// Sizes, kinds and dates, and the places at the left, are not cut short.
TEST(Application, TheFileDialogShowsItsColumnsAndPlacesWhole)
{
    const CWinApp application("Sample");
    const PrivateFolder folder;
    PutFile(folder / "A setup with a rather long name, kept for the living room.duz", Bytes(20800, 0));
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QTreeView* const files = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        // The dialog fills its list some time after it opens. Until the file has a row, the timer
        // simply tries again.
        if (!files || files->model()->rowCount(files->rootIndex()) == 0)
            return;
        user.stop();
        // Column 0, the name, is left out because a long name may be cut. The cast is needed since
        // QTreeView makes sizeHintForColumn protected, while the base class has it public.
        for (int column = 1; column < files->header()->count(); ++column)
            EXPECT_GE(files->header()->sectionSize(column),
                      static_cast<QAbstractItemView*>(files)->sizeHintForColumn(column))
                << column;
        const auto* const places = dialog->findChild<QListView*>("sidebar");
        ASSERT_TRUE(places);
        EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
        PressKeyWhereFocused(Key::kEscape);
    });
    user.start(10);
    EXPECT_FALSE(ChooseFile({.fileName = folder / "", .filter = "Setups|*.duz||"}));
    // The timer stops just before the measurements, so a stopped timer proves that the dialog did
    // not close unexamined.
    EXPECT_FALSE(user.isActive());
}

TEST(InstanceLock, HasOneHolderAtATime)
{
    // Held in an optional so that the lock can be released in the middle of the test. The other
    // locks are temporaries that end with their statement.
    std::optional<InstanceLock> first(std::in_place, "sample");
    EXPECT_FALSE(first->IsHeldByAnother());
    EXPECT_TRUE(InstanceLock("sample").IsHeldByAnother());
    first.reset();
    EXPECT_FALSE(InstanceLock("sample").IsHeldByAnother());
}

TEST(Drawing, CopiesAreClippedAndMaskedPixelsShowThrough)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    CBitmap stamp({2, 2}, kRed);
    stamp.SetPixel({1, 1}, kBlue);
    CBitmap canvas({4, 4});
    CDC dc(canvas);

    // The stamp's corner lands at (-1, -1), so its blue pixel (1, 1) falls on (0, 0). The
    // rectangle is larger than the stamp, and the canvas beyond the stamp must stay untouched.
    dc.BitBlt({-1, -1, 9, 9}, CDC(stamp));
    EXPECT_EQ(canvas.GetPixel({0, 0}), kBlue);
    EXPECT_EQ(canvas.GetPixel({1, 1}), 0u);

    // With red masked, (2, 2) keeps the canvas's own colour under the stamp's red corner, and the
    // blue pixel is drawn at (3, 3).
    stamp.MaskColor(kRed);
    dc.DrawBitmap(CPoint{2, 2}, stamp);
    EXPECT_EQ(canvas.GetPixel({2, 2}), 0u);
    EXPECT_EQ(canvas.GetPixel({3, 3}), kBlue);
}

} // namespace
