#include "browser/model/code_conversion.h"
#include "browser/samples.h"
#include "builder/action_list.h"
#include "platform/files/file_system.h"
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

// Presses at a point of one window and lets go over a point of another, moving by steps as a hand would.
void DragBetween(const CWnd& from, CPoint start, const CWnd& to, CPoint end)
{
    const CPoint target = from.ScreenToClient(to.ClientToScreen(end));
    PressMouse(from, start);
    for (int step = 1; step <= 6; ++step)
        MoveMouse(from, {start.x + (target.x - start.x) * step / 6, start.y + (target.y - start.y) * step / 6});
    ReleaseMouse(from, target);
}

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

    CPoint DeviceButtonPoint() const { return DeviceButton().GetPosition().CenterPoint(); }

    EngineDriver engine;
    CWMLFile& file = engine.wizard.File();
    const CString keys = engine.folder / "keys.ccf";
};

TEST_F(BrowserDialog, PutsDraggedCodesAndADelayOnTheRemote)
{
    engine.prompts.files = {engine.folder / "broken.ccf", keys, engine.folder / "broken.ccf",
                            engine.folder / "Living room.duz"};
    PutFile(engine.folder / "broken.ccf", Slice(KeysFile(), 0, 70));
    InNextDialog([&](CDialog& shown) {
        auto& dialog = static_cast<CDlgBrowser&>(shown);
        TUBFormView& view = *dialog.Browser().GetFormView();
        ClickItem(dialog, kBrowseButton);
        EXPECT_EQ(engine.prompts.Texts().size(), 1U);
        EXPECT_TRUE(view.Model().Groups()[1].devices.empty());
        ClickItem(dialog, kBrowseButton);
        ASSERT_EQ(view.PanelWindow().GetPanel()->name, "Keys");
        // A damaged file is refused and leaves this one shown.
        ClickItem(dialog, kBrowseButton);
        UBObjPanel* const shown_panel = view.PanelWindow().GetPanel();

        CDlgBrowserLCDWnd& screen = dialog.Preview();
        Click(screen, DeviceButtonPoint());
        EXPECT_EQ(dialog.GetDlgItemText(kCaptionEdit), "TV");
        DragBetween(view.PanelWindow(), {25, 30}, screen, DeviceButtonPoint());
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV"));

        Click(view.ActionList(), view.ActionList().GetSubItemRect(0, 0).CenterPoint());
        TUBFormViewHexEdit& hex = dialog.Browser().GetHexEditor();
        EXPECT_EQ(hex.HexEdit().GetWindowText().Trimmed(), "0000 006d 0003 0000 0156 00ab 0015 0040 0015 05dc");
        const CWnd& handle = *hex.GetDlgItem(TUBFormViewHexEdit::kDragHandle);
        DragBetween(handle, {10, 10}, dialog.ActionList(), {60, 60});

        InNextDialog([](CDialog& delay) { ClickItem(delay, 2375); });
        ClickItem(dialog, kAddDelayButton);
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV",
                                                           "3 Learned Code: Hex Data", "4 Delay: 700 msec"));
        const CRect delayRow = dialog.ActionList().GetSubItemRect(3, 1);
        const CRect hexRow = dialog.ActionList().GetSubItemRect(2, 1);
        DragBetween(dialog.ActionList(), delayRow.CenterPoint(), dialog.ActionList(),
                    {hexRow.CenterPoint().x, hexRow.top - 8});
        EXPECT_THAT(Rows(dialog.ActionList()), ElementsAre("1 Learned Code: Power", "2 Show page 1 of TV",
                                                           "3 Delay: 700 msec", "4 Learned Code: Hex Data"));
        EXPECT_EQ(view.PanelWindow().GetPanel(), shown_panel);
        ClickItem(dialog, IDOK);
    });
    engine.Send("cb_brow");
    EXPECT_EQ(engine.Screen(), slide::kMainMenuQZ520);
    EXPECT_EQ(engine.prompts.Texts().size(), 2U);

    engine.Send("cb_save");
    EXPECT_TRUE(FileExists(engine.folder / "Living room.duz"));
    engine.PlugIn();
    engine.Send("cb_send");
    const CString sent = engine.RemoteFolder() + "config.bin";
    ASSERT_TRUE(PumpUntil([&] {
        engine.Tick();
        return FileExists(sent);
    }));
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
    code.pulses = {109, 3, 0, {{342, 171}, {21, 64}, {21, 1500}}};
    CUBDragItemAction expected;
    ASSERT_TRUE(TUBCVActionIRCode(kWizardTarget).Convert(expected, code, false));
    for (const int index : {0, 3}) {
        const R2DKLActionIRCode stored = actions.GetActionIRCodeAt(index);
        ASSERT_TRUE(stored.IsLearnedData160());
        EXPECT_EQ(ToBytes(stored.GetPtrData()), ToBytes(expected.GetLearnedData()));
        EXPECT_EQ(stored.GetRepeatCount(), 3);
    }
    EXPECT_EQ(actions.GetActionIRCodeAt(0).GetCaptionName(), "Power");
    EXPECT_EQ(actions.GetActionIRCodeAt(3).GetCaptionName(), "Hex Data");
}

} // namespace
