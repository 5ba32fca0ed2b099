/*
 * Drives the browser windows with clicks and drags and checks what reaches a drop target in the
 * same process. A test acts on a view or on the navigator, the drag control carries the payload,
 * and a recording window answers the drag messages and notes the payload at the drop. Both
 * fixtures clear the machine's SOFTWARE registry branch before they create a window, so settings
 * kept by one test don't steer the next. Layout, hex text and drag pictures are checked apart from
 * that path, by calling their classes directly.
 */
#include "browser/samples.h"
#include "browser/windows/bars.h"
#include "browser/windows/child_window.h"
#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "platform/registry.h"
#include "platform/ui/application.h"
#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/resources.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"

namespace {

using testing::ElementsAre;
using namespace browser_samples;

// The sender and the target must agree on this number; any other message goes to the default
// handler and leaves no trace in the records.
constexpr unsigned kMessage = WM_USER + 3;

// A drop target that notes what it is asked, and answers as told.
class Target : public CWnd {
public:
    // Without a main window of its own it answers the program's.
    explicit Target(std::optional<LRESULT> mainWindow = {}, TargetModule answer = TargetModule::Long0950)
        : m_mainWindow(mainWindow), m_answer(answer)
    {
    }

    // In order of arrival, so that tests can compare whole sequences of questions.
    std::vector<WPARAM> asked;
    std::vector<CString> dropped; // the name of each dragged item, at the drop

private:
    // For this message wParam holds the question and the result is the answer. The main window
    // question returns a window value, and the rest return the form that the target takes. A drop
    // is recorded first and then answered with the form as well.
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kMessage)
            return CWnd::WindowProc(message, wParam, lParam);
        asked.push_back(wParam);
        // An optional that holds 0 is not empty, so Target(0) answers 0 here, while a default
        // target answers DragMainWindow().
        if (wParam == drag_query::kMainWindow)
            return m_mainWindow.value_or(DragMainWindow());
        // lParam is read as the drag control for this question alone. The names are stored as
        // strings during the call, so the record doesn't depend on what the control holds later.
        if (wParam == drag_query::kDrop)
            for (const auto& item : reinterpret_cast<CUBDragControl*>(lParam)->Items())
                dropped.push_back(item->name);
        return AsAnswer(m_answer);
    }

    std::optional<LRESULT> m_mainWindow;
    TargetModule m_answer;
};

// Collects the first column from top to bottom; an empty list gives an empty array.
CStringArray Rows(const CListCtrl& list)
{
    CStringArray rows;
    for (int row = 0; row < list.GetCount(); ++row)
        rows.push_back(list.GetItemText(row, 0));
    return rows;
}

// A browser beside a drop target, in one window.
class Windows : public testing::Test {
protected:
    Windows()
    {
        (RegistryKey::LocalMachine() / "SOFTWARE").DeleteTree();
        // Within the smallest screen that tests have.
        host.Create({.text = "Host", .rect = {10, 10, 790, 590}});
        view.Create(&host);
        view.MoveWindow({0, 0, 540, 500});
        view.SetDragControl(&drag);
        view.SetBrowserMessage(kMessage);
        // The view spans x from 0 to 540 and the target starts at 560 in the same parent, so the
        // two don't overlap and a drag can end on the target.
        target.Create({.parent = &host, .rect = {560, 40, 760, 240}});
        PutFile(folder / "a.ccf", CcfSample());
        host.ShowWindow();
        view.ShowWindow();
    }

    void SelectAll(UBObjPanel& panel) const
    {
        panel.items.ForEach([](UBItem& item) { item.selected = true; });
    }

    // Members are destroyed in reverse order, so the target and the view go before the drag
    // control and the host window.
    PrivateFolder folder;
    RecordedPrompts prompts;
    CWnd host;
    TLDragControlEx drag;
    TUBFormView view;
    Target target;
};

TEST_F(Windows, OnlyATargetOfThisProgramThatTakesTheFormGetsTheDrop)
{
    ASSERT_TRUE(view.LoadFile(folder / "a.ccf"));
    UBObjPanel& keys = *view.PanelWindow().GetPanel();
    ASSERT_EQ(keys.name, "Keys");
    const CPoint power = keys.items.At(0)->DrawnRect().CenterPoint();

    Click(view.PanelWindow(), power);
    EXPECT_THAT(Rows(view.ActionList()), ElementsAre("Learned Data"));
    DragTo(view.PanelWindow(), power, target, {100, 100});
    EXPECT_EQ(target.asked.back(), drag_query::kDrop);
    // Earlier moves may repeat questions, so the comparison is held to the last five. The line
    // above fixes the final one, 21, as kDrop.
    EXPECT_THAT(std::vector(target.asked.end() - 5, target.asked.end()), ElementsAre(17, 18, 17, 20, 21));
    EXPECT_THAT(target.dropped, ElementsAre("Keys"));
    // A finished drop has to leave the control at rest, or the drags below would start from a
    // stale state.
    EXPECT_FALSE(drag.IsDragging() || drag.IsCaptured() || drag.IsMouseDown() || drag.HasImage());

    // The two refuse at different steps: this one answers 0 as its main window, while the next one
    // passes that question but takes another form.
    Target stranger(0);
    Target other({}, TargetModule::Long3000);
    for (Target* window : {&stranger, &other}) {
        window->Create({.parent = &host, .rect = {560, 300, 760, 500}});
        DragTo(view.PanelWindow(), power, *window, {100, 100});
        EXPECT_TRUE(window->dropped.empty());
        EXPECT_EQ(std::ranges::count(window->asked, drag_query::kDrop), 0);
        EXPECT_FALSE(drag.IsDragging() || drag.IsCaptured() || drag.IsMouseDown());
        // Both windows use the same rectangle, so the first has to go before the second is created
        // there.
        window->DestroyWindow();
    }
    // Another program's window is never asked about the payload.
    EXPECT_THAT(stranger.asked, testing::Each(drag_query::kMainWindow));
    // A target with the wrong form is still questioned up to kDropQuery, and the drag stops at its
    // answer.
    EXPECT_EQ(other.asked.back(), drag_query::kDropQuery);
}

TEST_F(Windows, TheShortFormTakesOneButtonAndOneCode)
{
    ASSERT_TRUE(view.LoadFile(folder / "a.ccf"));
    UBObjPanel& keys = *view.PanelWindow().GetPanel();
    UBWndPanel& panel = view.PanelWindow();
    // Fills the payload for one form and returns the number of actions in each item. The control
    // is emptied first, so that the counts belong to this form and not to the call before.
    const auto dragged = [&](TargetModule form) {
        panel.SetTargetModuleID(form);
        SelectAll(keys);
        drag.EmptyDraggingData();
        EXPECT_TRUE(panel.FillDragPayload());
        std::vector<std::size_t> actions;
        for (const auto& item : drag.Items())
            actions.push_back(item->actions.size());
        return actions;
    };
    // The panel shows one button three times over.
    EXPECT_THAT(dragged(TargetModule::Short), ElementsAre(1));
    // From the same three selected buttons the short form keeps one item and the long forms two,
    // each with a single action.
    EXPECT_THAT(dragged(TargetModule::Long0950), ElementsAre(1, 1));
    EXPECT_EQ(drag.Items()[0]->looks[0].GetText(), "Power");
    EXPECT_EQ(drag.Items()[0]->name, "Keys");
    // A picture travels with the Long3000 form; under Long0950 the look has its text but no
    // bitmap.
    EXPECT_FALSE(drag.Items()[0]->looks[0].IsHasBitmap());
    EXPECT_THAT(dragged(TargetModule::Long3000), ElementsAre(1, 1));
    EXPECT_TRUE(drag.Items()[0]->looks[0].IsHasBitmap());

    // With no selection there is nothing to carry, and the fill says so by returning false.
    keys.items.SetSelectionAll(false);
    drag.EmptyDraggingData();
    EXPECT_FALSE(panel.FillDragPayload());
}

TEST_F(Windows, ClicksBelowTheRowsAndOnDeviceRowsDoNothing)
{
    ASSERT_TRUE(view.LoadFile(folder / "a.ccf"));
    TUBWndTreeCtrl& tree = view.Tree();
    // A null parent stands for the top level, so the same helper reads the roots and the children.
    const auto texts = [&](HTREEITEM parent) {
        CStringArray found;
        for (HTREEITEM item : tree.GetChildItems(parent))
            found.push_back(TUBWndTreeCtrl::GetItemText(item));
        return found;
    };
    EXPECT_THAT(texts(nullptr), ElementsAre("Devices", "Macros"));
    const HTREEITEM devices = tree.GetChildItems(nullptr)[0];
    EXPECT_THAT(texts(devices), ElementsAre("DVD", "TV"));
    const HTREEITEM dvd = tree.GetChildItems(devices)[0];
    EXPECT_THAT(texts(dvd), ElementsAre("Properties", "Start"));

    // Row 0 is Properties and row 1 is the panel Start.
    Click(tree, ItemRect(tree, tree.GetChildItems(dvd)[1]).CenterPoint());
    UBObjPanel* const start = view.PanelWindow().GetPanel();
    EXPECT_EQ(start->name, "Start");
    Click(tree, ItemRect(tree, dvd).CenterPoint());
    // Comparing addresses shows that the same panel object stays on display, not another one with
    // an equal name.
    EXPECT_EQ(view.PanelWindow().GetPanel(), start);

    Click(view.PanelWindow(), {1, 1});
    // The point lies five pixels above the bottom edge, where an empty list has no row to hit.
    Click(view.ActionList(), {20, view.ActionList().GetClientRect().bottom - 5});
    EXPECT_EQ(view.ActionList().GetCount(), 0);
    EXPECT_TRUE(view.LoadFile(folder / "a.ccf"));
    // A failed load must keep the path of the file that was opened before it.
    EXPECT_FALSE(view.LoadFile(folder / "missing.ccf"));
    EXPECT_EQ(view.FileInfo().GetFilePathName(), folder / "a.ccf");
}

TEST_F(Windows, ADeviceRowOfTheFirstGroupIsNoPanel)
{
    UBObjFile& model = view.Model();
    for (const bool byDevice : {false, true}) {
        model.Empty();
        model.listsFirstGroupByDevice = byDevice;
        UBObjDevice& home = model.AddDevice(0, "Home");
        home.AddPanel("First");
        home.AddPanel("Second");
        view.Tree().Fill(model);
        // Starting from no panel, a click that picks none leaves null, which is the value expected
        // when the row is a device.
        view.PanelWindow().SetPanel(nullptr);
        TUBWndTreeCtrl& tree = view.Tree();
        // Flat, the device stands for its group and its second row is a panel; else that row is the device.
        const HTREEITEM top = tree.GetChildItems(nullptr)[0];
        const HTREEITEM second = tree.GetChildItems(top)[byDevice ? 0 : 1];
        Click(tree, ItemRect(tree, second).CenterPoint());
        EXPECT_EQ(view.PanelWindow().GetPanel(), byDevice ? nullptr : home.panels[1].get()) << byDevice;
    }
}

TEST(BrowserLayout, SplitsThePanesByTheClientSize)
{
    // LayOut needs no window, so sizes can be tried as plain numbers. At 600 by 400 the panel ends
    // at y 248 and the actions start at 266, which leaves 18 pixels between them for the label.
    const auto panes = [](CSize client) { return TUBFormView::LayOut(client); };
    EXPECT_EQ(panes({600, 400}).panel, (CRect{350, 18, 599, 248}));
    EXPECT_EQ(panes({600, 400}).actions, (CRect{350, 266, 599, 397}));
    // The tree stops 3 pixels short of the panel, at 347 against 350.
    EXPECT_EQ(panes({600, 400}).tree, (CRect{0, 18, 347, 397}));
    EXPECT_EQ(panes({600, 300}).panel.bottom, 150);
    // The label stands 2 pixels right of the panel's left edge and 3 below its bottom: 350 + 2 and
    // 150 + 3.
    EXPECT_EQ(panes({600, 300}).actionsLabel, (CPoint{352, 153}));
    // In a narrow client the panel's left edge stops at 3, so the tree, which ends 3 pixels before
    // it, shrinks to width 0 and doesn't turn negative.
    EXPECT_EQ(panes({200, 300}).panel.left, 3);
    EXPECT_EQ(panes({200, 300}).tree.Width(), 0);
}

TEST_F(Windows, TheHexEditorDragsTenWordsAndNotNine)
{
    TUBFormViewHexEdit editor;
    ASSERT_TRUE(editor.Create(&host));
    editor.SetTargetModuleID(TargetModule::Long0950);
    UBActionIRCode code(UBActionIRCode::Kind::Pulses);
    // Four leading words and three pairs make ten words. In hex, 109 is 006d, 342 is 0156 and 1500
    // is 05dc; the third word is the pair count, 3.
    code.pulses = {109, 3, 0, {{342, 171}, {21, 64}, {21, 1500}}};
    ASSERT_TRUE(editor.ShowAction(code));
    EXPECT_EQ(editor.HexEdit().GetWindowText().Trimmed(), "0000 006d 0003 0000 0156 00ab 0015 0040 0015 05dc");
    CUBDragItemAction built;
    ASSERT_TRUE(editor.BuildAction(built));
    CUBDragItemAction direct;
    // The text is parsed back and has to give the same bytes as converting the code directly, so
    // showing a code in the editor doesn't alter it.
    ASSERT_TRUE(code.ToDragAction(direct, TargetModule::Long0950));
    EXPECT_EQ(ToBytes(built.GetLearnedData()), ToBytes(direct.GetLearnedData()));

    // The count word still promises three pairs, or six words, but five follow, so no action is
    // built.
    editor.HexEdit().SetWindowText("0000 006d 0003 0000 0156 00ab 0015 0040 0015");
    EXPECT_FALSE(editor.BuildAction(built));
    EXPECT_FALSE(editor.ShowAction(UBActionIRCode(UBActionIRCode::Kind::Preprogrammed, Bytes(44))));
}

TEST(BrowserDragImage, UnitesTheButtonsPictures)
{
    CWnd window;
    TLDragControlEx drag;
    // The pictures don't touch: the first ends at x 40 and the second starts at 50.
    for (const CRect& rect : {CRect{10, 10, 40, 30}, CRect{50, 20, 70, 50}}) {
        auto item = std::make_unique<CUBDragItem>();
        item->rect = rect;
        item->looks[0].GetPtrBitmap() = CBitmap(rect.Size(), RGB(200, 0, 0));
        item->looks[0].SetBitmap(true);
        drag.Append(std::move(item));
    }
    const auto image = TUBDragSupport(TargetModule::Long3000, drag, window).MakeImage({0, 0});
    ASSERT_TRUE(image);
    // The union runs from 10,10 to 70,50, and image pixels count from its corner. Pixel 0,0 lies
    // in the first button. Pixel 35,5 is point 45,15 of the window, in the gap, and shows the
    // filler colour.
    EXPECT_EQ(image->second, (CRect{10, 10, 70, 50}));
    EXPECT_EQ(image->first.GetPixel({0, 0}), RGB(200, 0, 0));
    EXPECT_EQ(image->first.GetPixel({35, 5}), RGB(0, 255, 255));
    // The short form shows a label of its own size at the cursor.
    const auto label = TUBDragSupport(TargetModule::Short, drag, window).MakeImage({5, 6});
    EXPECT_EQ(label->second, (CRect{5, 6, 57, 48}));
    // For this form MakeImage gives an empty optional, though the items are the same.
    EXPECT_FALSE(TUBDragSupport(TargetModule::Long0810, drag, window).MakeImage({}));
}

TEST(BrowserDragImage, TheLabelWidensForALongName)
{
    CWnd window;
    TLDragControlEx drag;
    auto item = std::make_unique<CUBDragItem>();
    item->name = "CHANNEL UP";
    item->looks[0].SetText("Channel");
    drag.Append(std::move(item));
    const auto label = TUBDragSupport(TargetModule::Short, drag, window).MakeImage({0, 0});
    ASSERT_TRUE(label);
    const CBitmap& picture = label->first;
    const int width = label->second.Width();
    // The label in the test above is 52 pixels wide and 42 high; the width grows with the name and
    // the height stays.
    EXPECT_GT(width, 80);
    EXPECT_EQ(label->second.Height(), 42);
    // The card's frame runs on to the right edge, and the name ends before it.
    const CBitmap card = ResourceModule::LoadBitmap(TUBDragSupport::kImageResource);
    // Counted from the right edge of a label 52 pixels wide, column 50 corresponds to width - 2
    // here.
    for (const int y : {1, 20, 40})
        EXPECT_EQ(picture.GetPixel({width - 2, y}), card.GetPixel({50, y})) << y;
    // Column 48 corresponds to width - 4 in the same way. Equal pixels over rows 5 to 19 show that
    // no letter reaches it.
    for (int y = 5; y < 20; ++y)
        EXPECT_EQ(picture.GetPixel({width - 4, y}), card.GetPixel({48, y})) << y;
}

// The navigator in an editor's frame, with the starter database.
class Navigator : public testing::Test {
protected:
    Navigator()
    {
        (RegistryKey::LocalMachine() / "SOFTWARE").DeleteTree();
        // ASSERT can't be used in a constructor, because it returns from the function; a failure
        // is recorded here and the setup goes on.
        EXPECT_TRUE(UDC_GetPtrApiRtl().InitRtl());
        frame.Create({.text = "Editor", .rect = {10, 10, 790, 590}, .style = Style::kResizable});
        application.SetMainWnd(&frame);
        target.Create({.parent = &frame, .rect = {500, 100, 700, 300}});
        frame.ShowWindow();
    }
    // Runs before the members are destroyed. The frame goes before the application, which would
    // otherwise be left with a pointer to it.
    ~Navigator() override { application.SetMainWnd(nullptr); }

    CWinApp application{"Editor"};
    CFrameWnd frame;
    Target target;
    CUniBrowser browsers;
};

TEST_F(Navigator, ListsAModelsFunctionsAndDragsOneOut)
{
    ASSERT_TRUE(browsers.IRDB_CreateBrowser_QZ350(frame, {40, 40, 300, 540}, kMessage, nullptr));
    // The argument is a flag for hiding: 0 shows the window and 1 hides it.
    browsers.IRDB_Hide(0);
    EXPECT_TRUE(browsers.IRDB_IsWindowVisible());
    TUBFormViewIRDB& navigator = *CUniBrowser::Navigator()->GetNavigator();
    navigator.SetSelection(device_class::kTv, "SONY", "KDL-40V2500");
    const TUBNavigatorFunctionList& functions = navigator.Functions();
    ASSERT_GT(functions.GetCount(), 3);
    EXPECT_EQ(navigator.GetDlgItemText(TUBFormViewIRDB::kSetupEdit).GetLength(), 3);
    EXPECT_FALSE(IsButtonEnabled(navigator.ToolBar(), TUBFormViewIRDB::kTestCommand));

    // Nothing is selected, so "Test" sends nothing.
    navigator.SendToHost(CIRNavigatorControl::Action::Test);
    EXPECT_TRUE(target.asked.empty());

    const CString first = functions.GetItemText(0);
    // The drag starts on a row that isn't selected and selects it, so the test command is enabled
    // afterwards without a separate click.
    DragTo(functions, functions.GetSubItemRect(0, 0).CenterPoint(), target, {100, 100});
    EXPECT_THAT(target.dropped, ElementsAre(first));
    EXPECT_TRUE(IsButtonEnabled(navigator.ToolBar(), TUBFormViewIRDB::kTestCommand));
    // Saving doesn't follow the selection; the host has to enable it.
    EXPECT_FALSE(IsButtonEnabled(navigator.ToolBar(), TUBFormViewIRDB::kSaveCommand));
    browsers.IRDB_EnableSaveButton(true);
    EXPECT_TRUE(IsButtonEnabled(navigator.ToolBar(), TUBFormViewIRDB::kSaveCommand));
    browsers.IRDB_Hide(1);
    EXPECT_FALSE(browsers.IRDB_IsWindowVisible());
}

TEST_F(Navigator, TheBrowserBarKeepsItsLastFileUnderItsCaption)
{
    const PrivateFolder folder;
    PutFile(folder / "a.ccf", CcfSample());
    // Written before the bar is created, because the bar opens the remembered file during its
    // creation.
    BrowserRegistry("QZ Editor").WriteString("Status", TUBFormView::kLastDocument, folder / "a.ccf");
    ASSERT_TRUE(browsers.CreateBrowser_QZ100(frame, {100, 100, 500, 500}, kMessage, nullptr));
    ASSERT_TRUE(browsers.Browser().GetFormView());
    EXPECT_TRUE(browsers.Browser().GetFormView()->FileInfo().IsOpened());
    // The entry reads empty once the file has been opened from it.
    EXPECT_EQ(BrowserRegistry("QZ Editor").ReadString("Status", TUBFormView::kLastDocument), "");

    TUBFormView& view = *browsers.Browser().GetFormView();
    view.SendCommand({TUBFormView::kHexEditorCommand});
    EXPECT_TRUE(view.IsHexBarVisible());
    browsers.Hide();
    browsers.Show();
    // The command toggles. Had hiding the browser reset the bar, this second call would turn it on
    // instead of off.
    view.SendCommand({TUBFormView::kHexEditorCommand});
    EXPECT_FALSE(view.IsHexBarVisible());
}

} // namespace
