/*
 * Checks the layout arithmetic of docked bars on plain numbers first, then the same rules on real
 * bars moved by simulated mouse input. The fixture builds a frame on a fake desktop, with helpers
 * that dock form bars or control windows in it. Form bars keep their sizes in the application's
 * profile, control windows keep theirs in the settings given to them. Tests of stored state end
 * one bar and create another, which must come back as the first was left.
 */
#include "platform/registry.h"
#include "platform/ui/docking/floating_frame.h"
#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/resources.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "toolkit/ui/bars/control_wnd_ext.h"
#include "toolkit/ui/bars/form_bar.h"
#include "toolkit/ui/fake_desktop.h"

namespace {

using testing::ElementsAre;

std::vector<int> Lengths(const std::vector<RowBar>& row)
{
    std::vector<int> lengths;
    for (const RowBar& bar : row)
        lengths.push_back(bar.length);
    return lengths;
}

TEST(RowLayout, SharesTheLengthPixelByPixel)
{
    struct Case {
        std::vector<RowBar> row;
        int total;
        std::vector<int> lengths;
        std::optional<std::size_t> breakBefore;
    };
    // Each bar in a row adds two pixels to the total, so 500 gives a single bar 502. In the second
    // case 124 + 6 = 130 is to be shared by 133: the middle bar is already at its minimum of 33,
    // so the outer ones lose 2 and 1. A bar with keepSize shrinks only after the others are at
    // their minimum, and one without sizing not at all. If the minimums do not fit, the row
    // breaks, and a single bar may stick out.
    const Case cases[] = {
        {{{200, 33}}, 500, {502}},
        {{{50, 33}, {33, 33}, {50, 33}}, 124, {48, 33, 49}},
        {{{100, 33}, {.length = 100, .minLength = 33, .keepSize = true}}, 296, {200, 100}},
        {{{40, 33}, {.length = 100, .minLength = 33, .keepSize = true}}, 96, {33, 67}},
        {{{100, 33}, {.length = 62, .sizing = false}}, 260, {202, 62}},
        {{{100, 33}, {100, 33}, {100, 33}}, 70, {37, 37, 100}, 2},
        {{{100, 33}}, 20, {33}},
    };
    // The row is a copy because the negotiation writes the new lengths into it.
    for (auto [row, total, lengths, breakBefore] : cases) {
        EXPECT_EQ(NegotiateRow(row, 0, total).breakBefore, breakBefore) << total;
        EXPECT_EQ(Lengths(row), lengths) << total;
    }

    std::vector<RowBar> crowded{{.length = 300, .sizing = false}, {100, 33}};
    // The fixed bar alone needs 300 of the 200 there are, so no sharing can settle the row.
    EXPECT_FALSE(NegotiateRow(crowded, 1, 200).settled);
}

TEST(RowLayout, ABorderPushesTheNearestBarsFirst)
{
    std::vector<RowBar> row{{100, 33}, {50, 33}, {100, 33}};
    // To the left the border can go as far as bar 0 can shrink, 100 - 33 = 67. To the right bars 1
    // and 2 give way together, 17 + 67 = 84.
    EXPECT_EQ(BorderRange(row, 1), (DragRange{67, 84}));
    MoveBorder(row, 1, 30);
    // Bar 1 gives its 17 first and bar 2 the other 13; the total stays 250.
    EXPECT_THAT(Lengths(row), ElementsAre(130, 33, 87));
    MoveBorder(row, 2, -500);
    // A move beyond the range stops at its end: bar 1 has nothing left to give, bar 0 gives 97,
    // and 87 + 97 = 184.
    EXPECT_THAT(Lengths(row), ElementsAre(33, 33, 184));
}

TEST(ControlWindowLayout, StacksViewsAndBoundsADrag)
{
    // A height of -1 takes what the others leave, here 400 - 127 = 273, and two pixels stay free
    // on either side.
    EXPECT_THAT(StackViews({100, -1}, {0, 27, 200, 400}), ElementsAre(CRect{2, 27, 198, 127}, CRect{2, 127, 198, 400}));
    EXPECT_THAT(StackViews({-1, 100}, {0, 0, 200, 400}), ElementsAre(CRect{2, 0, 198, 300}, CRect{2, 300, 198, 400}));
    // 100 - 90 would be 10, but the thickness stops at 32. In the other direction it can grow by
    // no more than the 400 available.
    EXPECT_EQ(DraggedThickness(100, -90, 400), 32);
    EXPECT_EQ(DraggedThickness(100, 900, 400), 500);
}

constexpr DialogItem kFormItems[] = {{7, ControlKind::Edit, "", {4, 4}, {60, 13}}};
constexpr DialogTemplate kForm{1, "", {80, 40}, kFormItems, 0};

class Docking : public testing::Test {
protected:
    // Clears the stored settings before any bar exists, so sizes saved by an earlier test cannot
    // be picked up. The frame's client area is 600 by 400, on which the expected rectangles rest.
    Docking()
    {
        (RegistryKey::LocalMachine() / "SOFTWARE").DeleteTree();
        frame.Create({.text = "Editor", .rect = {100, 100, 700, 500}, .style = Style::kResizable});
        application.SetMainWnd(&frame);
    }

    void Make(CTLFormBarG& bar, int id)
    {
        bar.SetDialog(std::make_unique<TLDialog>(kForm), "Navigator", kForm);
        ASSERT_TRUE(bar.Create("SizeBar", frame, {200, 100}, id, BarStyle::kVisible));
        // The bottom stays closed to these bars, so that a test can drop one there and see it
        // float.
        bar.EnableDocking(BarStyle::kAlignAny & ~BarStyle::kAlignBottom);
    }

    void MakeRow()
    {
        Make(first, 1);
        Make(second, 2);
        frame.DockControlBar(first, DockSide::Top);
        // The point lies within the first bar's row near its right end, which puts the second bar
        // beside the first rather than in a row of its own.
        frame.DockControlBar(second, DockSide::Top, frame.ClientToScreen({590, 50}));
    }

    // Hands over the settings before the window is created, so that stored state can be applied.
    // The rectangle gives the place and size, 200 by 150, that the bar has when it first floats.
    void Make(TLControlWndExt& bar, bool visible = true)
    {
        bar.SetRegistry(settings);
        ASSERT_TRUE(bar.DoCreate(frame, {300, 300, 500, 450}, visible, BarStyle::kAlignTop));
        bar.DoPlaceControlBar(frame, true, DockSide::Left, BarStyle::kAlignTop);
    }

    static CPoint Middle(const CTLSizingControlBar& bar, HitArea edge)
    {
        return bar.GetEdgeRect(bar.GetClientRect(), edge).value().CenterPoint();
    }

    static constexpr CPoint kOnGripper{8, 50};

    FakeDesktop desktop;
    CWinApp application{"Editor"};
    const TLRegistryManager settings{"SOFTWARE", "Maker", "Editor"};
    CFrameWnd frame;
    CTLFormBarG first;
    CTLFormBarG second;
};

TEST_F(Docking, BarsOfARowShareItsLengthAndThickness)
{
    MakeRow();
    // Neighbours overlap by two pixels, and the row sticks out of the 600 wide frame by two at
    // either end, from -2 to 602.
    EXPECT_EQ(first.GetPlacement(), (CRect{-2, 0, 503, 100}));
    EXPECT_EQ(second.GetPlacement(), (CRect{501, 0, 602, 100}));
    EXPECT_EQ(first.GetDialog()->GetPlacement(), (CRect{17, 5, 495, 90}));

    Drag(first, Middle(first, HitArea::Right), {-200, 0});
    Drag(second, Middle(second, HitArea::Bottom), {0, 60});
    // Dragging the bottom of the second bar thickens the first as well, as the bars of a row share
    // one thickness.
    EXPECT_EQ(first.GetPlacement(), (CRect{-2, 0, 303, 160}));
    EXPECT_EQ(frame.GetRemainingRect(), (CRect{0, 160, 600, 400}));
    Drag(second, Middle(second, HitArea::Left), {-290, 0});
    // The drag would leave the first bar 15 wide; it stops at the minimum of 33.
    EXPECT_EQ(first.GetClientRect().Size(), (CSize{33, 160}));

    frame.MoveWindow({100, 100, 150, 500});
    EXPECT_EQ(second.GetPlacement().top, 160) << "too narrow for both: a second row";
}

TEST_F(Docking, WithoutLiveDraggingATrackerShowsUntilTheRelease)
{
    // Set before any drag begins: the layout now changes on release, and until then only a tracker
    // moves.
    desktop.liveDrag = false;
    MakeRow();
    const CPoint edge = Middle(first, HitArea::Bottom);
    PressMouse(first, edge);
    MoveMouse(first, edge + CPoint{0, 40});
    EXPECT_TRUE(frame.IsTrackerShown());
    EXPECT_EQ(frame.GetRemainingRect().top, 100);
    ReleaseMouse(first, edge + CPoint{0, 40});
    EXPECT_FALSE(frame.IsTrackerShown());
    EXPECT_EQ(frame.GetRemainingRect().top, 140);
}

TEST_F(Docking, AClosedBarLeavesItsRoomAndComesBackAtItsSize)
{
    MakeRow();
    Click(second, second.CloseButtonRect().CenterPoint());
    EXPECT_FALSE(second.IsWindowVisible());
    // The remaining bar takes over the whole row: 600 and two pixels at either end.
    EXPECT_EQ(first.GetClientRect().Width(), 604);
    frame.ShowControlBar(second, true);
    EXPECT_EQ(second.GetPlacement(), (CRect{501, 0, 602, 100}));
}

TEST_F(Docking, ABarIsDraggedAfloatSizedAndDockedOnlyWhereItMay)
{
    Make(first, 1);
    frame.DockControlBar(first, DockSide::Top);
    // Ends near the lower edge of the frame, where a bar open to the bottom would dock.
    Drag(first, kOnGripper, {200, 345});
    ASSERT_TRUE(first.IsFloating()) << "the bottom is closed to it";
    EXPECT_FALSE(first.HasGripper());
    EXPECT_EQ(frame.GetRemainingRect(), frame.GetClientRect());

    // Stays valid through the docking below: the floating frame is hidden and used again, not
    // destroyed.
    CMiniDockFrameWnd& floating = *first.GetFloatingFrame();
    EXPECT_EQ(floating.GetWindowText(), "Navigator");
    const CRect before = floating.GetWindowRect();
    Drag(floating, {0, 120}, {-30, 22});
    EXPECT_EQ(first.GetClientRect().Size(), (CSize{230, 120}));
    // The left edge follows the mouse and the right edge stays where it was.
    EXPECT_EQ(floating.GetWindowRect(), (CRect{before.left - 30, before.top, before.right, before.bottom + 20}));

    Drag(floating, {50, 10}, frame.ClientToScreen({595, 200}) - floating.ClientToScreen({50, 10}));
    EXPECT_EQ(first.GetDockSide(), DockSide::Right);
    EXPECT_FALSE(floating.IsWindowVisible());

    DoubleClick(first, {50, 8});
    ASSERT_TRUE(floating.IsWindowVisible());
    Click(floating, floating.CloseButtonRect().CenterPoint());
    EXPECT_FALSE(floating.IsWindowVisible());
    frame.ShowControlBar(first, true);
    DoubleClick(floating, {50, 10});
    // A double click docks the bar where it was last docked, even after it was closed and shown
    // again while floating.
    EXPECT_EQ(first.GetDockSide(), DockSide::Right);
}

TEST_F(Docking, SizesAreKeptInTheProfile)
{
    MakeRow();
    CTLSizingControlBar::GlobalSaveState(frame, "Bars");
    EXPECT_EQ(application.GetProfileInt("Bars-SCBar-2", "sizeHorzCX", 0), 101);
    // Puts a width below the minimum into the profile, so that loading has to deal with it: the
    // floating bar comes out 37 wide and not 10.
    application.WriteProfileInt("Bars-SCBar-2", "sizeFloatCX", 10);
    CTLSizingControlBar::GlobalLoadState(frame, "Bars");
    frame.FloatControlBar(second, {0, 0});
    EXPECT_EQ(second.GetClientRect().Size(), (CSize{37, 100}));
}

TEST_F(Docking, AControlWindowComesBackAsItWasLeft)
{
    {
        TLControlWndExt bar;
        Make(bar);
        EXPECT_EQ(bar.GetClientRect().Size(), (CSize{50, 404}));
        Drag(bar, bar.GetEdgeRect().CenterPoint(), {120, 0});
        // The bar starts 50 wide, and the drag by 120 makes it 170; the second bar must begin with
        // that width.
        EXPECT_EQ(frame.GetRemainingRect().left, 170);
    }
    EXPECT_EQ(settings.ReadDWord("CW_EXT", "PLSDock"), 59420);
    CRect floated;
    {
        TLControlWndExt bar;
        Make(bar);
        EXPECT_EQ(frame.GetRemainingRect().left, 170);
        DoubleClick(bar, {20, 20});
        ASSERT_TRUE(bar.GetFloatingFrame());
        Drag(*bar.GetFloatingFrame(), {60, 10}, {200, 150});
        Drag(*bar.GetFloatingFrame(), {203, 80}, {41, 0});
        floated = bar.GetWindowRect();
        EXPECT_EQ(floated.Size(), (CSize{240, 150}));
    }
    TLControlWndExt bar;
    Make(bar);
    // The third bar was asked to dock at the left like the others, but the stored state wins and
    // it floats where the second one was.
    EXPECT_EQ(bar.GetWindowRect(), floated);
    EXPECT_EQ(settings.ReadDWord("CW_EXT", "PLSFloat"), 8192);
    frame.DestroyWindow();
    // The frame takes the floating bar's window down with it while the bar object lives on.
    EXPECT_FALSE(bar.IsWindow());
}

TEST_F(Docking, ALostCaptureCancelsTheDrag)
{
    TLControlWndExt bar;
    Make(bar);
    const CPoint edge = bar.GetEdgeRect().CenterPoint();
    PressMouse(bar, edge);
    MoveMouse(bar, edge + CPoint{80, 0});
    EXPECT_TRUE(frame.IsTrackerShown());
    // Another window takes the capture in mid-drag. The tracker must vanish at once, and the
    // release that follows must change nothing.
    frame.SetCapture();
    EXPECT_FALSE(frame.IsTrackerShown());
    ReleaseMouse(bar, edge + CPoint{80, 0});
    EXPECT_EQ(frame.GetRemainingRect().left, 50);
}

TEST_F(Docking, AControlWindowNeedsALocationAndRecordsNothingUnseen)
{
    const RecordedTraces traces;
    settings.WriteSize("CW_EXT", "DSVert", {5, 5});
    {
        TLControlWndExt bar;
        // Without a rectangle to place it there is no window, and the failure is told by a trace.
        EXPECT_FALSE(bar.DoCreate(frame, {}, true, 0));
        EXPECT_THAT(traces.texts, ElementsAre("ER-TLCW-CE1"));
        Make(bar, false);
        // The stored thickness of 5 is raised to 20, the least that is allowed.
        EXPECT_EQ(bar.CalcFixedLayout(true, false), (CSize{20, 32767}));
    }
    // The bar was never shown, so ending it must not write a dock state that nobody chose.
    EXPECT_EQ(settings.ReadBool("CW_EXT", "PLDockState"), std::nullopt);
}

TEST_F(Docking, TheCommandTargetHearsTheToolBarAndSetsItsButtons)
{
    struct View : CWnd {
        void OnCommand(const Notification& notification) override { last = notification.id; }
        // Turns off the command heard last, so a click shows up later as a disabled button.
        void OnUpdateCommand(CCmdUI& state) override { state.enabled = state.id != last; }
        int last = 0;
    };
    const ResourceModule resources({.toolBars = {{300, {10}}}});
    TLControlWndExt bar;
    Make(bar);
    ASSERT_TRUE(bar.AddToolBar(300, 0, true));
    View* const view = bar.AddView<View>(TLControlWndExt::kFillHeight);
    bar.SetCommandTarget(view);
    EXPECT_EQ(bar.GetView<View>(), view);
    EXPECT_EQ(bar.GetView(1), nullptr);
    // The view starts five pixels below the tool bar and fills the rest of the height.
    EXPECT_EQ(view->GetPlacement(), (CRect{2, bar.GetToolBar().GetPlacement().bottom + 5, 42, 404}));

    PumpMessages();
    Click(bar.GetToolBar(), ButtonRect(bar.GetToolBar(), 10).CenterPoint());
    EXPECT_EQ(view->last, 10);
    // Button states are brought up to date while messages are handled, not by the click itself, so
    // the test keeps pumping until the change shows.
    EXPECT_TRUE(PumpUntil([&] { return !IsButtonEnabled(bar.GetToolBar(), 10); }));
}

} // namespace
