// Generation-2, QZ-6000 and controller files into the browse model.

#include "browser/import/button_layouts.h"
#include "browser/import/format_converter.h"
#include "convert/controller_file.h"
#include "convert/rcc_file.h"
#include "remotefile/gen2/handles.h"

using Kind = UBActionIRCode::Kind;

namespace {

// Learned codes are cut to this many bytes, and preprogrammed names to the next number of
// characters.
constexpr std::size_t kLongestRccLearnedCode = 162;
constexpr int kLongestRccCodeName = 14;
// Column and row, by the button's index.
constexpr std::array<CPoint, RCCDeviceObject::kHardButtons> kRccKeys{{
    {0, 0},
    {0, 1},
    {0, 2},
    {0, 3},
    {1, 0},
    {1, 1},
    {2, 0},
    {2, 1}, //
    {2, 2},
    {2, 3},
    {2, 4},
    {1, 2},
    {1, 3},
    {0, 5},
    {1, 5},
    {2, 5},
}};

constexpr int kEntriesPerPanel = 8;
constexpr std::uint8_t kEntryPixelHeight = 10;
constexpr std::uint16_t kLeftAligned = 8;

void AddGen2Button(const R2DKLButton& source, UBObjPanel& panel, const CRect& place)
{
    // A button without actions is not shown. One whose actions hold no usable code is shown with
    // an empty action list.
    const auto actions = source.GetBeforeActionList(false).GetActions();
    if (actions.empty())
        return;
    UBItemButton& button = AddPlainButton(panel, source.ButtonName(), place);
    for (const R2DKLAction& action : actions) {
        const R2DKLActionIRCode code = action.GetIRCode();
        // Actions that are no IR code in a known form are passed over, and the later ones are
        // still read.
        if (const Gen2CodeForm form = FormOf(code); form != Gen2CodeForm::None) {
            const Kind kind = form == Gen2CodeForm::Preprogrammed ? Kind::Preprogrammed : Kind::Learned160;
            button.actions.Add(UBActionIRCode(kind, code.GetPtrData(), code.GetCaptionName()));
        }
    }
}

void FillGen2Device(const R2DKLDevice& source, UBObjDevice& device)
{
    for (const KeyLayout layout : {KeyLayout::Controls, KeyLayout::Digits}) {
        UBObjPanel& panel = device.AddPanel(layout == KeyLayout::Controls ? "Hard buttons 1" : "Hard buttons 2");
        for (const R2DKLButton& button : source.GetHardbuttonPage().GetButtons())
            AddGen2Button(button, panel, KeyPlace(layout, button.ButtonMapID()));
    }
    // Pages are named by their position, from "Page 1", and a page without usable buttons still
    // gets its panel.
    for (int number = 0; const R2DKLPage& page : source.GetPages(false)) {
        UBObjPanel& panel = device.AddPanel(Format("Page %d", ++number));
        for (const R2DKLButton& button : page.GetButtons()) {
            // Two columns of three keys, the first three ids on the left. Key 4 is in the right
            // column, row 1, at (88, 90). Ids outside the range of soft buttons are left out.
            const int key = button.ButtonMapID() - R2Torv::kFirstSoftButton;
            if (key >= 0 && button.ButtonMapID() <= R2Torv::kLastSoftButton)
                AddGen2Button(button, panel, CRect::At({key < 3 ? 0 : 88, key % 3 * 59 + 31}, {88, 59}));
        }
    }
}

CRect RccPlace(const RCCPageObject& page, const RCCButtonObject& button)
{
    // Hard buttons sit on a grid of 60 by 37: index 7 is column 2, row 1, at (120, 37). `at`
    // throws for an index beyond the table.
    if (page.isHardButtonPage)
        return CRect::At({60 * kRccKeys.at(button.index).x, 37 * kRccKeys.at(button.index).y}, {50, 28});
    // Shrinks the screen to three quarters, so an edge of 100 becomes 75, and one of 10 becomes 7
    // because the division drops the fraction. The clamp comes first and keeps the multiplication
    // by 3 from overflowing.
    const auto scaled = [](int edge) { return std::clamp<int>(edge, INT16_MIN, INT16_MAX) * 3 / 4; };
    return {scaled(button.rect.left), scaled(button.rect.top), scaled(button.rect.right), scaled(button.rect.bottom)};
}

UBActionIRCode RccAction(const RCCCode& code, bool learned)
{
    // The limits differ: a preprogrammed code keeps all its bytes but only the start of its name,
    // a learned one keeps its name but only its first bytes.
    if (!learned)
        return UBActionIRCode(Kind::Preprogrammed, code.data, code.name.Left(kLongestRccCodeName));
    // The minimum keeps `first` from asking for more bytes than a short code has.
    const ByteView data = ByteView(code.data).first(std::min(code.data.size(), kLongestRccLearnedCode));
    return UBActionIRCode(Kind::Learned160, data, code.name);
}

void AddRccPanel(const RCCFile& file, const RCCPageObject& page, UBObjDevice& device)
{
    UBObjPanel& panel = device.AddPanel(page.name);
    for (const RCCButtonObject& source : page.buttons) {
        // Either list of actions is enough to show the button, but only the first list supplies
        // codes. A button with actions in the second alone appears without any.
        if (source.actions[0].empty() && source.actions[1].empty())
            continue;
        UBItemButton& button = AddPlainButton(panel, source.Caption(), RccPlace(page, source));
        for (const RCCActionObject& action : source.actions[0]) {
            // An action that has no code in the file is skipped.
            if (const RCCCode* code = file.CodeOf(action))
                button.actions.Add(RccAction(*code, action.learned));
        }
    }
}

void AddRccDevice(const RCCFile& file, const RCCDeviceObject& source, UBObjFile& model, int group)
{
    // The hard buttons become the first panel of the device, before its screen pages.
    UBObjDevice& device = model.AddDevice(group, source.name);
    AddRccPanel(file, source.hardButtons, device);
    for (const RCCPageObject& page : source.pages)
        AddRccPanel(file, page, device);
}

// The trigger code, followed by the group and the value.
Bytes ControllerCode(const CXRBActionInfo& entry)
{
    ByteWriter code;
    // Twelve bytes follow the trigger: group, three of 0xFF, value, seven of 0xFF. The group is
    // stored counting from 0, so group code 3 is written as 2, and both 0 and 1 are written as 0.
    code.Append(StoredCode::kTrigger).U8(std::max(entry.groupCode - 1, 0)).Fill(3, 0xFF);
    return code.U8(entry.value).Fill(7, 0xFF).Data();
}

void AddControllerPanels(const CXRBActionGroup& group, UBObjDevice& device)
{
    // Rounds up: 17 entries give (17 + 7) / 8 = 3 panels, titled (1/3) to (3/3). A group without
    // entries gives none, since panels are added only inside the loop.
    const int panels = (static_cast<int>(group.entries.size()) + kEntriesPerPanel - 1) / kEntriesPerPanel;
    for (int index = 0; const CXRBActionInfo& entry : group.entries) {
        const int row = index % kEntriesPerPanel;
        // Row 0 starts a new panel, so the last panel of the device is the one that the current
        // entry belongs to. Entry 9 becomes row 1 of the second panel, at y 35.
        if (row == 0)
            device.AddPanel(Format("%s (%d/%d)", group.name.c_str(), index / kEntriesPerPanel + 1, panels));
        UBItemButton& button =
            AddPlainButton(*device.panels.back(), entry.name, CRect::At({20, 10 + 25 * row}, {205, 19}));
        button.font.pixelHeight = kEntryPixelHeight;
        button.attributeWord = kLeftAligned;
        button.actions.Add(UBActionIRCode(Kind::Preprogrammed, ControllerCode(entry), entry.name));
        ++index;
    }
}

} // namespace

void TUBFormatConverter::Convert(R2DKLFile& source, UBObjFile& model)
{
    model.SetGroupNames({"Devices", "Activities", ""});
    // Main devices are left out of this group. The activities below are all taken.
    for (const R2DKLDevice& device : source.GetDevices(R2Torv::kGroupDevices)) {
        if (!device.IsDeviceMain())
            FillGen2Device(device, model.AddDevice(0, device.DeviceName()));
    }
    for (const R2DKLDevice& activity : source.GetDevices(R2Torv::kGroupActivities))
        FillGen2Device(activity, model.AddDevice(1, activity.DeviceName()));
}

void TUBFormatConverter::Convert(const RCCFile& source, UBObjFile& model)
{
    model.SetGroupNames({"Main", "Devices", ""});
    // The main device is alone in the first group, and the others share the second.
    AddRccDevice(source, source.mainDevice, model, 0);
    for (const RCCDeviceObject& device : source.devices.items)
        AddRccDevice(source, device, model, 1);
}

void TUBFormatConverter::Convert(const CXRBFile& source, UBObjFile& model)
{
    model.SetGroupNames({"XRB Base Staion", "", ""});
    // One device takes the panels of every group, in file order.
    UBObjDevice& device = model.AddDevice(0, source.deviceName);
    for (const CXRBActionGroup& group : source.groups)
        AddControllerPanels(group, device);
}
