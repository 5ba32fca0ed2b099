/*
 * Drives the browser dialog, the conversion of dropped codes and the delay prompt with simulated
 * input, then checks both the visible rows and the data behind them. One test goes the whole way,
 * from loading a key file through dragging and saving to reading back what was sent to the remote.
 * The tests on BrowserEdits skip the real drag and send the drop message themselves to a dialog
 * that stays open between steps. Where a click or command opens a modal dialog, its handler has to
 * be queued with InNextDialog beforehand, because the call that opens the dialog does not return
 * until it closes.
 */
#include "browser/model/code_conversion.h"
#include "browser/samples.h"
#include "builder/action_list.h"
#include "platform/files/file_system.h"
#include "platform/ui/controls/buttons.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/living_room.h"
#include "support/test_data.h"
#include "wizard/dialogs/browser_dialog.h"
#include "wizard/dialogs/dropped_code.h"

namespace {

using R2Torv::ActionType;
using testing::ElementsAre;
using enum CDlgBrowser::ControlId;

// Joins the first two columns with a space, so a row reads as its number and its text, such as "4
// Delay: 700 msec".
CStringArray Rows(const CListCtrl& list)
{
    CStringArray rows;
    for (int row = 0; row < list.GetCount(); ++row)
        rows.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 1));
    return rows;
}

// A remote's file with one panel of three buttons that send codes.
Bytes KeysFile()
{
    browser_samples::CcfWriter out(6, 2);
    auto power = out.Button("Power", out.Actions({{1, 0, out.Code()}}));
    auto volume = out.Button("Vol+", out.Actions({{1, 0, out.Code()}}));
    auto mute = out.Button("Mute", out.Actions({{1, 0, out.Code()}, {4, 0, 250}}));
    // The buttons stand 40 apart from top to top, so a drag that starts at {25, 30} takes hold of
    // Power, whose corner is {20, 20}, and not of Vol+, which starts at 60.
    power.at = {20, 20};
    volume.at = {20, 60};
    mute.at = {20, 100};
    return out.Finish(out.Device("TV", out.Panel("Keys", {power, volume, mute})));
}

class BrowserDialog : public testing::Test {
protected:
    BrowserDialog()
    {
        SetUpDevices(engine, {"TV", "DVD"});
        PutFile(keys, KeysFile());
    }

    // The menu button of the first device, on the remote's first page.
    R2DKLButton DeviceButton() const
    {
        return file.GetDevice(R2Torv::kDeviceMain).GetButton(R2Torv::kFirstLCDPage, R2Torv::kFirstSoftButton);
    }

    // Read from the file at the moment of the call, so clicks follow the button's stored position
    // instead of a fixed point.
    CPoint DeviceButtonPoint() const { return DeviceButton().GetPosition().CenterPoint(); }

    // Must stay the first member: the reference to the file and the path of the key file are both
    // initialised from it.
    EngineDriver engine;
    CWMLFile& file = engine.wizard.File();
    const CString keys = engine.folder / "keys.ccf";
};

TEST_F(BrowserDialog, PutsDraggedCodesAndADelayOnTheRemote)
{
    // The file prompts take these in order: three for the clicks on Browse and the last for the
    // save command. Adding or removing a prompt shifts the answers that follow.
    engine.prompts.files = {engine.folder / "broken.ccf", keys, engine.folder / "broken.ccf",
                            engine.folder / "Living room.duz"};
    // The first 70 bytes of a good file, so loading starts on real content and fails because the
    // rest is cut off.
    PutFile(engine.folder / "broken.ccf", Slice(KeysFile(), 0, 70));
    InNextDialog([&](CDialog& shown) {
        auto& dialog = static_cast<CDlgBrowser&>(shown);
        TUBFormView& view = *dialog.Browser().GetFormView();
        ClickItem(dialog, kBrowseButton);
        // The refused file costs one message and adds no devices to the group at index 1.
        EXPECT_EQ(engine.prompts.Texts().size(), 1U);
        EXPECT_TRUE(view.Model().Groups()[1].devices.empty());
        ClickItem(dialog, kBrowseButton);
        ASSERT_EQ(view.PanelWindow().GetPanel()->name, "Keys");
        // A damaged file is refused and leaves this one shown.
        ClickItem(dialog, kBrowseButton);
        // Compared by address further down, so a panel that was rebuilt with the same name would
        // normally be noticed too.
        UBObjPanel* const shown_panel = view.PanelWindow().GetPanel();

        CDlgBrowserLCDWnd& screen = dialog.Preview();
        Click(screen, DeviceButtonPoint());
        EXPECT_EQ(dialog.GetDlgItemText(kCaptionEdit), "TV");
        // Dropping on the button puts the code in front of the page jump the button already had,
        // which is why the jump becomes row 2.
        DragTo(view.PanelWindow(), {25, 30}, screen, DeviceButtonPoint());
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV"));

        // Selecting the code in the browser's own action list fills the hex editor, from which the
        // next drag takes its data.
        Click(view.ActionList(), view.ActionList().GetSubItemRect(0, 0).CenterPoint());
        TUBFormViewHexEdit& hex = dialog.Browser().GetHexEditor();
        EXPECT_EQ(hex.HexEdit().GetWindowText().Trimmed(), "0000 006d 0003 0000 0156 00ab 0015 0040 0015 05dc");
        const CWnd& handle = *hex.GetDlgItem(TUBFormViewHexEdit::kDragHandle);
        DragTo(handle, {10, 10}, dialog.ActionList(), {60, 60});

        // Queued before the click on the add button. Control 2375 is the quick choice that gives
        // 700 msec and also closes the prompt.
        InNextDialog([](CDialog& delay) { ClickItem(delay, 2375); });
        ClickItem(dialog, kAddDelayButton);
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV",
                                                           "3 Learned Code: Hex Data", "4 Delay: 700 msec"));
        const CRect delayRow = dialog.ActionList().GetSubItemRect(3, 1);
        const CRect hexRow = dialog.ActionList().GetSubItemRect(2, 1);
        // Lets go 8 pixels above the top of the hex row, so the delay lands before that row and
        // the two change places.
        DragTo(dialog.ActionList(), delayRow.CenterPoint(), dialog.ActionList(),
               {hexRow.CenterPoint().x, hexRow.top - 8});
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV",
                                                           "3 Delay: 700 msec", "4 Learned Code: Hex Data"));
        EXPECT_EQ(view.PanelWindow().GetPanel(), shown_panel);
        ClickItem(dialog, IDOK);
    });
    // Runs the queued handler while the dialog is open and returns after its OK, so the checks
    // below see the finished edits.
    engine.Send("cb_brow");
    EXPECT_EQ(engine.Screen(), slide::kMainMenuQZ520);
    // One message for each of the two attempts to load the broken file; nothing else in the dialog
    // raised one.
    EXPECT_EQ(engine.prompts.Texts().size(), 2U);

    engine.Send("cb_save");
    EXPECT_TRUE(FileExists(engine.folder / "Living room.duz"));
    engine.PlugIn();
    engine.Send("cb_send");
    const CString sent = engine.RemoteFolder() + "config.bin";
    // Sending advances only as the engine ticks, so the condition itself ticks and then looks for
    // the file.
    ASSERT_TRUE(PumpUntil([&] {
        engine.Tick();
        return FileExists(sent);
    }));
    // Parses the bytes that reached the remote's folder, so the checks below do not depend on the
    // wizard's copy in memory.
    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(sent)));
    const R2DKLActionList actions = received.GetDevice(R2Torv::kDeviceMain)
                                        .GetButton(R2Torv::kFirstLCDPage, R2Torv::kFirstSoftButton)
                                        .GetBeforeActionList(false);
    ASSERT_EQ(actions.GetCount(), 4);
    EXPECT_EQ(actions.GetActionTypeAt(1), ActionType::PageJump);
    EXPECT_EQ(actions.GetActionGenericAt(2).GetDelayTime_Msec(), 700);

    // Both codes are the sample's one code, learned for the remote.
    UBActionIRCode code(UBActionIRCode::Kind::Pulses);
    // The numbers of the hex text above in decimal: 006d is 109, 0003 is the 3 pairs, 0156 00ab is
    // 342 and 171, 0015 0040 is 21 and 64, and 0015 05dc is 21 and 1500.
    code.pulses = {109, 3, 0, {{342, 171}, {21, 64}, {21, 1500}}};
    CUBDragItemAction expected;
    // The expected bytes come from the converter itself, so this test compares the two drag routes
    // with it and does not fix the stored layout.
    ASSERT_TRUE(TUBCVActionIRCode(kWizardTarget).Convert(expected, code, false));
    // Index 0 came from the panel's button and index 3 from the hex editor; both routes must store
    // equal bytes.
    for (const int index : {0, 3}) {
        const R2DKLActionIRCode stored = actions.GetActionIRCodeAt(index);
        ASSERT_TRUE(stored.IsLearnedData160());
        EXPECT_EQ(ToBytes(stored.GetPtrData()), ToBytes(expected.GetLearnedData()));
        EXPECT_EQ(stored.GetRepeatCount(), 3);
    }
    EXPECT_EQ(actions.GetActionIRCodeAt(0).GetCaptionName(), "Power");
    EXPECT_EQ(actions.GetActionIRCodeAt(3).GetCaptionName(), "Hex Data");
}

// A drag of one item with one code, as the browser's windows make it.
CUBDragControl& OneCode(CUBDragControl& drag, const std::function<void(CUBDragItemAction&)>& fill,
                        const CString& caption = "Dropped")
{
    // Emptied first so that one drag object can serve several drops in a row and still hold a
    // single item.
    drag.EmptyDraggingData();
    auto item = std::make_unique<CUBDragItem>();
    // This text is what the conversion hands on as the caption of the code.
    item->looks[0].SetText(caption);
    // The action is created inside the item and filled in place, before the item is moved into the
    // drag.
    fill(item->actions.emplace_back());
    drag.Append(std::move(item));
    return drag;
}

// Makes bytes that equal their own index, so a slice shows by its content where it was cut. Values
// would repeat from 256 bytes on; the longest use here is 200.
Bytes Counting(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t at = 0; at < count; ++at)
        bytes[at] = static_cast<std::uint8_t>(at);
    return bytes;
}

// Runs a table of payloads through the conversion. Learned data is brought to 160 bytes, the other
// forms to 44, and a payload that cannot supply its 44 bytes gives no code at all.
TEST(DroppedCode, TakesTheStoredFormOfOneCode)
{
    struct Case {
        const char* what;
        std::function<void(CUBDragItemAction&)> fill;
        // Left empty when the payload must be refused; the checks on the content are then skipped.
        std::optional<Bytes> data;
        // The count expected when the payload brings none, so cases name it only if they differ.
        int repeatCount = 3;
    };
    // Bytes 0 to 105 are kept and the remaining 54 are filled with 0xFF, which makes 160.
    Bytes shortLearned = Counting(106);
    shortLearned.resize(160, 0xFF);
    // Skips 18 bytes and takes the next 44, that is 18 to 61. The payload therefore needs at least
    // 62 bytes, and the case with 61 falls just short.
    const Bytes qz350Tail = Slice(Counting(66), 18, 44);
    const std::vector<Case> cases{
        {"short learned data is padded", [](auto& a) { a.SetLearnedData(Counting(106)); }, shortLearned},
        {"long learned data is cut", [](auto& a) { a.SetLearnedData(Counting(200)); }, Counting(160)},
        {"the QZ-350 form skips its head", [](auto& a) { a.SetPrepData(Counting(66), false, true); }, qz350Tail},
        {"a plain code of 44 bytes", [](auto& a) { a.SetPrepData(Counting(44), true, false); }, Counting(44)},
        {"a plain code of 50 bytes, from its start", [](auto& a) { a.SetPrepData(Counting(50), true, false); },
         Counting(44)},
        {"a plain code that is too short", [](auto& a) { a.SetPrepData(Counting(43), true, false); }, {}},
        {"a QZ-350 code that is too short", [](auto& a) { a.SetPrepData(Counting(61), false, true); }, {}},
        {"a delay", [](auto& a) { a.SetDelay(300); }, {}},
        {"a repeat count of its own",
         [](auto& a) {
             a.SetPrepData(Counting(44), true, false);
             a.SetRepeatCount(7);
         },
         Counting(44), 7},
        {"a repeat count of 0",
         [](auto& a) {
             // A count of 0 is treated as no count: the case names no number of its own, so the
             // default of 3 is expected.
             a.SetPrepData(Counting(44), true, false);
             a.SetRepeatCount(0);
         },
         Counting(44)},
    };
    for (const Case& test : cases) {
        CUBDragControl drag;
        const auto code = DroppedCode::From(OneCode(drag, test.fill));
        // Stops the test on a mismatch, since the lines below read the code and the expected data
        // without asking again whether they exist.
        ASSERT_EQ(code.has_value(), test.data.has_value()) << test.what;
        if (!code)
            continue;
        EXPECT_EQ(code->data, *test.data) << test.what;
        EXPECT_EQ(code->repeatCount, test.repeatCount) << test.what;
        EXPECT_EQ(code->caption, "Dropped");
    }

    CUBDragControl two;
    OneCode(two, [](auto& a) { a.SetLearnedData(Counting(160)); });
    // The second item is a copy of the first, so each would be accepted alone and the refusal can
    // only come from there being two.
    two.Append(std::make_unique<CUBDragItem>(*two.Items().front()));
    EXPECT_FALSE(DroppedCode::From(two));
}

TEST(DelayDialog, TakesAQuickChoiceOrTypedSecondsWithinRange)
{
    // Seconds become milliseconds: " 1.25" gives 1250 despite the leading space. 99999 seconds
    // would be 99999000 and is held at 65535, while a negative number and plain text both end at
    // 0.
    for (const auto& [typed, milliseconds] : {std::pair("2", 2000), std::pair(" 1.25", 1250), std::pair("99999", 65535),
                                              std::pair("-3", 0), std::pair("x", 0)}) {
        CDlgBrowserDelay delay;
        InNextDialog([text = typed](CDialog& shown) {
            // A prompt built without a value starts at 0.3 seconds, with padding in front of the
            // number.
            EXPECT_EQ(shown.GetDlgItemText(CDlgBrowserDelay::kSecondsEdit), "  0.3");
            shown.SetDlgItemText(CDlgBrowserDelay::kSecondsEdit, text);
            ClickItem(shown, IDOK);
        });
        EXPECT_EQ(delay.DoModal(), IDOK);
        EXPECT_EQ(delay.GetMilliseconds(), milliseconds) << typed;
    }
    // A starting value that matches a quick choice has that choice checked: 1500 belongs to button
    // 2380. Clicking 2382 then ends the dialog with IDOK on its own and replaces the value with
    // 100.
    CDlgBrowserDelay quick(1500);
    InNextDialog([](CDialog& shown) {
        EXPECT_TRUE(IsChecked(*shown.GetDlgItem(2380)));
        ClickItem(shown, 2382);
    });
    EXPECT_EQ(quick.DoModal(), IDOK);
    EXPECT_EQ(quick.GetMilliseconds(), 100);
}

// Opens the dialog without a modal loop, so a test can alternate between acting on its windows and
// reading the file.
class BrowserEdits : public BrowserDialog {
protected:
    BrowserEdits()
    {
        EXPECT_TRUE(dialog.Create());
        dialog.ShowWindow();
    }

    CStringArray Shown() { return Rows(dialog.ActionList()); }
    // The last parameter has no name because only its evaluation matters: OneCode fills the member
    // drag, and the body then sends that member. A payload built on any other drag object would
    // not be delivered.
    LRESULT DropOn(CWnd& target, CPoint at, CUBDragControl&)
    {
        // Gives the drag its position, in both client and screen coordinates, before the drop
        // message that goes out with it.
        drag.SmOnMouseMove(at, target.ClientToScreen(at));
        // Converted to the base pointer first, because a pointer that travels as an integer must
        // be read back as the very type it was stored as.
        return target.SendMessage(kBrowserMessage, drag_query::kDrop,
                                  reinterpret_cast<LPARAM>(static_cast<CUBDragControl*>(&drag)));
    }

    CDlgBrowser dialog{file};
    TLDragControlEx drag;
};

// A first drop goes in front of the page jump, and a second one takes the place of the first code,
// so the list stays at two rows.
TEST_F(BrowserEdits, ADropOnTheScreenReplacesTheFirstCode)
{
    CDlgBrowserLCDWnd& screen = dialog.Preview();
    const auto learned = [](auto& a) { a.SetLearnedData(Counting(160)); };
    EXPECT_EQ(DropOn(screen, DeviceButtonPoint(), OneCode(drag, learned)), AsAnswer(kWizardTarget));
    EXPECT_EQ(DropOn(screen, DeviceButtonPoint(), OneCode(drag, learned, "Again")), AsAnswer(kWizardTarget));
    EXPECT_THAT(Shown(), ElementsAre("1 Learned Code: Again", "2 Show page 1 of TV"));
    // A device button keeps the device's name.
    EXPECT_EQ(DeviceButton().ButtonName(), "TV");

    // Nothing lands beside the buttons, nor without a payload.
    DropOn(screen, {170, 120}, OneCode(drag, learned, "Nowhere"));
    EXPECT_EQ(DeviceButton().GetBeforeActionList(false).GetCount(), 2);
    EXPECT_EQ(screen.SendMessage(kBrowserMessage, drag_query::kDragOver, 0), 0);
    EXPECT_EQ(screen.SendMessage(kBrowserMessage, drag_query::kNavigator, 0), 0);
}

// Until a button is chosen the list answers 0 both to the query and to the drop. Afterwards it
// accepts, and puts the code behind the page jump, whereas a drop on the screen puts it in front.
TEST_F(BrowserEdits, ADropOnTheListAppendsAndKeepsTheName)
{
    const auto prep = [](auto& a) { a.SetPrepData(Counting(66), false, true); };
    // No button, no drop.
    EXPECT_EQ(dialog.ActionList().SendMessage(kBrowserMessage, drag_query::kMainWindow, 0), 0);
    EXPECT_EQ(DropOn(dialog.ActionList(), {10, 10}, OneCode(drag, prep)), 0);
    Click(dialog.Preview(), DeviceButtonPoint());
    EXPECT_EQ(dialog.ActionList().SendMessage(kBrowserMessage, drag_query::kMainWindow, 0), DragMainWindow());
    EXPECT_EQ(DropOn(dialog.ActionList(), {10, 10}, OneCode(drag, prep)), AsAnswer(kWizardTarget));
    EXPECT_THAT(Shown(), ElementsAre("1 Show page 1 of TV", "2 IR Code: Dropped"));
    EXPECT_EQ(DeviceButton().ButtonName(), "TV");
    const R2DKLActionIRCode code = DeviceButton().GetBeforeActionList(false).GetActionIRCodeAt(1);
    // The 66 bytes went through the same cut as in the conversion test: 18 skipped, 44 kept.
    EXPECT_EQ(ToBytes(code.GetPtrData()), Slice(Counting(66), 18, 44));
}

TEST_F(BrowserEdits, DelaysGoBeforeTheSelectedRowAndDeletingStopsAtAJump)
{
    Click(dialog.Preview(), DeviceButtonPoint());
    const auto addDelay = [&](int quick) {
        InNextDialog([quick](CDialog& delay) { ClickItem(delay, quick); });
        ClickItem(dialog, kAddDelayButton);
    };
    // With no row selected the delay goes to the end, behind the page jump.
    addDelay(2375);
    dialog.ActionList().SelectItem(0, true);
    addDelay(2382);
    EXPECT_THAT(Shown(), ElementsAre("1 Delay: 100 msec", "2 Show page 1 of TV", "3 Delay: 700 msec"));

    // Deletion works down from the top: the 100 msec delay goes, the page jump stops it, and the
    // 700 msec delay stays although it was selected too.
    dialog.ActionList().SelectAll(true);
    ClickItem(dialog, kDeleteButton);
    EXPECT_THAT(Shown(), ElementsAre("1 Show page 1 of TV", "2 Delay: 700 msec"));
}

TEST_F(BrowserEdits, MovingARowMovesItsActionAndKeepsSwitches)
{
    const R2DKLActionList actions = DeviceButton().GetBeforeActionList(true);
    file.GetVariables().AddVariable("Mode", 0);
    // The switch sits at index 0 of the actions but has no row, so rows and actions are one apart:
    // row 0 is action 1. Moving a row has to allow for that.
    actions.AddActionSwitch(0).SetVariable("Mode", false);
    actions.AddActionGeneric().SetAction_Delay(100);
    actions.AddActionGeneric().SetAction_Delay(200);
    Click(dialog.Preview(), DeviceButtonPoint());
    EXPECT_THAT(Shown(), ElementsAre("1 Show page 1 of TV", "2 Delay: 100 msec", "3 Delay: 200 msec"));
    // The last row goes to the front of the rows, yet behind the hidden switch. The actions are
    // then switch, 200, jump, 100.
    dialog.ActionList().MoveRow(2, 0);
    EXPECT_THAT(Shown(), ElementsAre("1 Delay: 200 msec", "2 Show page 1 of TV", "3 Delay: 100 msec"));
    EXPECT_EQ(actions.GetCount(), 4);
    EXPECT_EQ(actions.GetActionTypeAt(0), ActionType::Switch);
    // A target of -1 means the end, which brings back the order from before the first move.
    dialog.ActionList().MoveRow(0, -1);
    EXPECT_THAT(Shown(), ElementsAre("1 Show page 1 of TV", "2 Delay: 100 msec", "3 Delay: 200 msec"));
}

// Typing in the caption is written through at once to both the button and the device it opens. An
// empty caption clears the button's name only.
TEST_F(BrowserEdits, RenamingNeverEmptiesADevicesName)
{
    Click(dialog.Preview(), DeviceButtonPoint());
    CWnd& caption = *dialog.GetDlgItem(kCaptionEdit);
    caption.SetWindowText("Telly");
    EXPECT_EQ(DeviceButton().ButtonName(), "Telly");
    EXPECT_EQ(file.GetDevice(DeviceButton().GetButtonDeviceID()).DeviceName(), "Telly");
    caption.SetWindowText("");
    EXPECT_EQ(DeviceButton().ButtonName(), "");
    EXPECT_EQ(file.GetDevice(DeviceButton().GetButtonDeviceID()).DeviceName(), "Telly");
}

TEST_F(BrowserEdits, PagesOnlyThroughThoseWithButtons)
{
    const R2DKLDevice devices = file.GetDevice(R2Torv::kDeviceMain);
    // Fills up to five pages, so that empty ones lie both between and after the pages with
    // buttons.
    for (int page = devices.GetCount(false, true); page < 5; ++page)
        devices.AddPage();
    const R2DKLPage second = devices.GetLCDPageByIndex(1);
    second.AddButton().SetPosition({10, 10, 60, 30});
    devices.GetLCDPageByIndex(3).AddButton().SetPosition({10, 10, 60, 30});
    // The last page with a button has index 3, which makes 4. The empty page after it is not
    // counted, the empty one at index 2 is.
    ASSERT_EQ(CDlgBrowserLCDWnd::PageTotal(devices), 4);

    CDlgBrowserLCDWnd& screen = dialog.Preview();
    ClickItem(dialog, kDevicesButton);
    // Going back from the first page wraps round to index 3 and passes over the empty last page.
    // The two steps forward then lead to index 0 and index 1.
    ClickItem(dialog, kPreviousButton);
    EXPECT_EQ(screen.CurrentPage(), devices.GetLCDPageByIndex(3));
    ClickItem(dialog, kNextButton);
    ClickItem(dialog, kNextButton);
    EXPECT_EQ(screen.CurrentPage(), second);
}

TEST_F(BrowserDialog, ADoubleClickRunsTheButtonsPageActions)
{
    const R2DKLDevice devices = file.GetDevice(R2Torv::kDeviceMain);
    const R2DKLPage first = devices.GetLCDPageByIndex(0);
    devices.AddPage();
    R2DKLPage second;
    ASSERT_TRUE(first.FindNextPage(second));
    const R2DKLButton back = second.AddButton();
    back.SetPosition({10, 80, 80, 110});
    // Returns to whatever page was stored under number 1, so it depends on the other button having
    // stored one first.
    back.GetBeforeActionList(true).AddActionGeneric().SetAction_RecallPage(1);
    file.GetVariables().AddVariable("Lights", 0);
    const R2DKLActionList jump = DeviceButton().GetBeforeActionList(false);
    // Placed at the front so that the current page is stored before the jump leaves it. Stored
    // after the jump, it would be the second page, and the way back would lead nowhere.
    jump.AddActionGeneric(0).SetAction_StorePage(1);
    jump.AddActionGeneric(1).SetAction_Variable("Lights", 4, false);
    // Looked up by type, because the two insertions above have moved the old jump away from index
    // 0.
    jump.DeleteAt(jump.FindAction(0, ActionType::PageJump));
    jump.AddActionGeneric().SetAction_PageJumpEx(2, 0, 0, 0);

    CDlgBrowser dialog(file);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow();
    DoubleClick(dialog.Preview(), DeviceButtonPoint());
    EXPECT_EQ(dialog.Preview().CurrentPage(), second);
    EXPECT_EQ(file.GetVariables().GetCurrentValue("Lights"), 4);
    // A point inside the back button, which spans 10 to 80 across and 80 to 110 down.
    DoubleClick(dialog.Preview(), {40, 95});
    EXPECT_EQ(dialog.Preview().CurrentPage(), first);
}

} // namespace
