/*
 * Tests a dialog base that can grow to show more controls, and the radio setup dialog, which hides
 * its receiver list in the same manner. The first test builds a tiny dialog and checks sizes and
 * visibility in both directions of growth. The others edit the cells of the device and receiver
 * lists as a user would, then compare the file after OK or Cancel. Their user steps run inside the
 * modal loop, and must end by closing the dialog for the test to go on.
 */
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/test_data.h"
#include "wizard/dialogs/rf_setup.h"

namespace {

using testing::ElementsAre;

// A button beside a divider that one label straddles and another misses.
class Expanding : public TDialogExpanding {
public:
    static constexpr int kButton = 10;
    static constexpr int kDivider = 11;
    static constexpr int kStraddling = 12;
    static constexpr int kOutside = 13;

    Expanding(bool sideways, int button, bool mayExpand = true)
        : TDialogExpanding(kLayout), m_button(button), m_mayExpand(mayExpand)
    {
        m_growsSideways = sideways;
    }

private:
    // The straddling label covers 50 to 70 across and 30 to 50 down, so it crosses the divider's
    // left edge at 60 and its top edge at 40. The outside label ends at 44 across and never
    // touches the divider.
    static constexpr DialogItem kItems[] = {
        {kButton, ControlKind::Button, "", {4, 4}, {40, 14}},
        {kDivider, ControlKind::Group, "", {60, 40}, {40, 60}},
        {kStraddling, ControlKind::Label, "half in", {50, 30}, {20, 20}},
        {kOutside, ControlKind::Label, "outside", {4, 80}, {40, 9}},
    };
    static constexpr DialogTemplate kLayout{1, "Expanding", {120, 100}, kItems, Style::kPopup};

    void OnInitDialog() override
    {
        // Both numbers have to be set before the base class initialises, since that is when it
        // looks for the controls.
        m_expandButtonId = m_button;
        m_dividerId = kDivider;
        TDialogExpanding::OnInitDialog();
    }
    bool CanExpand() override { return m_mayExpand; }

    int m_button;
    bool m_mayExpand;
};

TEST(ExpandingDialog, HidesWhatLiesOverTheDividerUntilItGrows)
{
    for (const bool sideways : {false, true}) {
        Expanding dialog(sideways, Expanding::kButton);
        ASSERT_TRUE(dialog.Create());
        // The template is 120 by 100 dialog units; the divider spans 60 to 100 across and 40 to 100 down.
        const CSize full{210, 187};
        const CRect divider = dialog.GetDlgItem(Expanding::kDivider)->GetPlacement();
        EXPECT_EQ(divider, (CRect{105, 75, 175, 187}));
        // Growing sideways, the small form ends at the divider's right edge, 175 by 187. Growing
        // downwards, it ends at the divider's top, 210 by 75.
        const CSize reduced = sideways ? CSize{divider.right, full.cy} : CSize{full.cx, divider.top};
        EXPECT_EQ(dialog.GetClientRect().Size(), reduced);
        EXPECT_EQ(dialog.GetDlgItemText(Expanding::kButton), "Advanced >>");
        dialog.ShowWindow();
        const auto shown = [&](int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); };
        EXPECT_FALSE(shown(Expanding::kStraddling));
        // Hiding goes by overlap with the divider, not by the reduced size: this label keeps its
        // visible state even when its top, at 80 units, lies below the shortened client area.
        EXPECT_TRUE(shown(Expanding::kOutside));

        ClickItem(dialog, Expanding::kButton);
        EXPECT_TRUE(dialog.IsExpanded());
        EXPECT_EQ(dialog.GetClientRect().Size(), full);
        EXPECT_EQ(dialog.GetDlgItemText(Expanding::kButton), "Advanced <<");
        EXPECT_TRUE(shown(Expanding::kStraddling));
        // The divider only marks a place in the layout and stays hidden in the grown form as well.
        EXPECT_FALSE(shown(Expanding::kDivider));
        ClickItem(dialog, Expanding::kButton);
        EXPECT_FALSE(shown(Expanding::kStraddling));
    }

    Expanding refusing(false, Expanding::kButton, false);
    ASSERT_TRUE(refusing.Create());
    refusing.ShowWindow();
    ClickItem(refusing, Expanding::kButton);
    EXPECT_FALSE(refusing.IsExpanded());

    // No control has the number 99, so creating the dialog fails with an exception.
    Expanding broken(false, 99);
    EXPECT_THROW(broken.Create(), std::logic_error);
}

using RFInfo = R2DKLDevice::RFInfo;
using enum CDlgRFSetup::ControlId;

class RfSetup : public testing::Test {
protected:
    RfSetup()
    {
        file.SetEditorInfoPreset(R2Torv::ProductModel::Wizard);
        // This device and the activity below are there to be left out: the device list in the
        // tests shows neither.
        file.AddDevice(R2Torv::kGroupDevices, "Main", R2Torv::kDeviceMain);
        file.AddDevice(R2Torv::kGroupActivities, "Watch TV");
        // Clears the receivers so that a test starts with just those it adds.
        stations.DeleteAll();
    }

    // The defaults appear in the receiver list as "ID 0" and "ON". The returned number is what a
    // device's RFInfo refers to.
    int AddReceiver(const CString& name, int rfId = 0, int blaster = 1)
    {
        const R2DKLBaseStation station = stations.AddBaseStation(name);
        station.SetInfo(rfId, blaster);
        return station.GetObjectID();
    }

    // Returns the dialog's result. The user function must close the dialog, or DoModal keeps
    // waiting.
    int Run(const std::function<void()>& user)
    {
        InNextDialog([&](CDialog&) { user(); });
        return dialog.DoModal();
    }

    const CListCtrl& List(int id) const { return static_cast<CListCtrl&>(*dialog.GetDlgItem(id)); }
    void ClickCell(int id, int row, int column) { Click(List(id), List(id).GetSubItemRect(row, column).CenterPoint()); }

    void Choose(int id, int row, int column, const CString& text)
    {
        ClickCell(id, row, column);
        PickFromDropDown(text);
    }

    // The name prompt is modal, so its handler is queued before the click that opens it.
    void EnterName(int button, const char* name)
    {
        InNextDialog([name](CDialog& prompt) {
            TypeText(*prompt.GetDlgItem(TDlgBaseStationName::kNameEdit), name);
            PressKey(prompt, Key::kEnter);
        });
        ClickItem(dialog, button);
    }

    CStringArray Rows(int id) const
    {
        CStringArray rows;
        for (int row = 0; row < List(id).GetCount(); ++row) {
            CStringArray cells;
            for (int column = 0; column < (id == kDeviceList ? 4 : 3); ++column)
                cells.push_back(List(id).GetItemText(row, column));
            rows.push_back(Join(cells, "|"));
        }
        return rows;
    }

    // Must come first, because the members below are made from it. The dialog is constructed
    // before the fixture's body and the test add their data, so it has to read the devices when it
    // opens.
    R2DKLFile file;
    const R2DKLBaseStations stations{file};
    const R2DKLDevice tv = file.AddDevice(R2Torv::kGroupDevices, "TV");
    CDlgRFSetup dialog{file};
};

TEST_F(RfSetup, WhatIsChosenSurvivesSavingAndReopening)
{
    // No receiver has the number 77 after the clearing, and the list shows "Default" for it.
    tv.SetRFInfo({0, 0, 0, 77});
    Run([&] {
        EXPECT_THAT(Rows(kDeviceList), ElementsAre("TV|IR|Default|All"));
        EXPECT_FALSE(List(kReceiverList).IsWindowVisible());
        const int reduced = dialog.GetClientRect().Height();
        ClickItem(dialog, kReceiversButton);
        EXPECT_GT(dialog.GetClientRect().Height(), reduced);
        EXPECT_EQ(dialog.GetDlgItemText(kReceiversButton), "Receivers <");
        EXPECT_FALSE(dialog.GetDlgItem(kReceiversFrame)->IsWindowVisible());

        EnterName(kAddButton, "Den");
        EnterName(kAddButton, "DEN");
        Choose(kDeviceList, 0, 1, "IR & RF");
        Choose(kDeviceList, 0, 2, "Den");
        ClickCell(kDeviceList, 0, 3);
        EXPECT_EQ(DropDownTexts().back(), "Line 6");
        PickFromDropDown("All");
        Choose(kReceiverList, 1, 1, "ID 1A");
        Choose(kReceiverList, 1, 2, "OFF");
        Choose(kDeviceList, 0, 3, "Line 12");
        // The device refers to the receiver by number and not by name, so its row shows the new
        // name without being edited.
        EnterName(kRenameButton, "Attic");
        EXPECT_THAT(Rows(kDeviceList), ElementsAre("TV|IR & RF|Attic|Line 12"));
        EXPECT_THAT(Rows(kReceiverList), ElementsAre(testing::_, "Attic|ID 1A|OFF"));
        ClickItem(dialog, IDOK);
    });

    R2DKLFile reopened;
    ASSERT_TRUE(reopened.ReadFromMemory(file.SaveToMemory().value()));
    const R2DKLBaseStation attic = reopened.GetBaseStations().GetBaseStation("Attic");
    // The ID is shown in hexadecimal: "ID 1A" is 26.
    EXPECT_EQ(attic.GetRFID(), 0x1A);
    EXPECT_EQ(attic.GetInfo().value().irBlaster, 0);
    // The line is stored with 0x80 added: 0x80 plus 12 is 0x8C.
    EXPECT_EQ(reopened.GetDevice(tv.DeviceID()).GetRFInfo(), (RFInfo{1, 1, 0x8C, attic.GetObjectID()}));
}

TEST_F(RfSetup, MerelyOpeningACellChangesNothing)
{
    // Its name begins with "Den", so matching a receiver by prefix could pick the wrong one.
    AddReceiver("Den 2");
    const RFInfo odd{3, 2, 0x89, AddReceiver("Den", 40, 3)};
    // The value 0x42 has no line of its own and is shown as "All". It must still be there after
    // OK, since nobody chose anything.
    const RFInfo unknownLine{1, 0, 0x42, odd.baseStationId};
    tv.SetRFInfo(odd);
    const R2DKLDevice radio = file.AddDevice(R2Torv::kGroupDevices, "Radio");
    radio.SetRFInfo(unknownLine);
    Run([&] {
        ClickItem(dialog, kReceiversButton);
        for (const auto& [list, row, column] :
             {std::tuple{kDeviceList, 0, 2}, {kDeviceList, 0, 3}, {kReceiverList, 1, 1}}) {
            ClickCell(list, row, column);
            EXPECT_FALSE(DropDownTexts().empty());
            // Escape closes only the open choice and Enter leaves the dialog standing; otherwise
            // the next round would have no cells to click.
            PressKey(dialog, Key::kEscape);
            PressKey(dialog, Key::kEnter);
        }
        EXPECT_THAT(Rows(kDeviceList), ElementsAre("TV|IR & RF|Den|Line 9", "Radio|IR|Den|All"));
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(tv.GetRFInfo(), odd);
    EXPECT_EQ(radio.GetRFInfo(), unknownLine);
    const R2DKLBaseStation::Info den = stations.GetBaseStation("Den").GetInfo().value();
    EXPECT_EQ(den.rfId, 40);
    EXPECT_EQ(den.irBlaster, 3);
}

// Cell edits are dropped on Cancel, but deleting a receiver takes effect at once, so a device that
// used it stays on its replacement.
TEST_F(RfSetup, CancellingDropsTheCellsButLeavesNoDeviceOnADeletedReceiver)
{
    const int kept = AddReceiver("Hall");
    tv.SetRFInfo({1, 0, 0x81, AddReceiver("Den")});
    const int result = Run([&] {
        Choose(kDeviceList, 0, 1, "RF");
        ClickItem(dialog, kReceiversButton);
        // The lower row goes first so that row 0 keeps its place. Deleting the second one is
        // refused, because the last receiver has to remain.
        for (const int row : {1, 0}) {
            ClickCell(kReceiverList, row, 0);
            ClickItem(dialog, kDeleteButton);
        }
        EXPECT_THAT(Rows(kReceiverList), ElementsAre("Hall|ID 0|ON"));
        EXPECT_THAT(Rows(kDeviceList), ElementsAre("TV|RF|Hall|Line 1"));
        PressKey(dialog, Key::kEscape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(tv.GetRFInfo(), (RFInfo{1, 0, 0x81, kept}));
}

} // namespace
