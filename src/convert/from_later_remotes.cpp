// QZ-6000 and generation-2 files into a generation-1 file. Only names and IR codes carry over.

#include "convert/conversions.h"
#include "convert/rcc_file.h"
#include "remotefile/gen1/handles.h"
#include "remotefile/gen2/handles.h"

namespace {

constexpr int kLongestRccCaption = 14;

void Start(R1DKLFile& target)
{
    target.DeleteAll();
    target.SetProductModel(R1Torv::kModelController);
}

R1DKLPage AppendPage(const R1DKLDevice& device, const CString& name)
{
    // The device's count serves as the new page's id, so ids follow the order of the calls: the
    // hard buttons first, then the screens.
    const R1DKLPage page = device.AddPage(device.GetCount());
    page.SetPageName(name);
    return page;
}

R1DKLButton AddButton(const R1DKLPage& page, int wantedId, const CString& name)
{
    // When the id is already taken on this page, the button gets an automatic one and is kept,
    // where the conversion from an editor document would skip it.
    return page.AddButton(page.IsExistingButton(wantedId) ? R1Torv::kAutomaticID : wantedId, name);
}

bool AddCode(const R1DKLButton& button, bool learned, ByteView data, const CString& caption)
{
    const R1DKLActionList list = button.GetBeforeActionList(true);
    // The flag settles both the kind of action and the length that the data is cut or padded to,
    // and the two must agree.
    const R1DKLActionIRCode code =
        learned ? list.AddActionDefaultIRCode_Learned160(FittedCode(data, StoredCode::kLearnedBytes))
                : list.AddActionDefaultIRCode_Prep(FittedCode(data, StoredCode::kPreprogrammedBytes));
    code.SetCaptionName(caption);
    code.SetAttr_ButtonData(true);
    return static_cast<bool>(code);
}

bool AddRccButton(const RCCFile& file, const RCCButtonObject& source, const R1DKLPage& page)
{
    // Only the first action list is converted. A button with nothing in it is not created, and
    // counts as a success.
    if (source.actions[0].empty())
        return true;
    // The third text, read as a number, is the id to ask for.
    const R1DKLButton button = AddButton(page, ToInt(source.texts[2]), source.Caption());
    return button && std::ranges::all_of(source.actions[0], [&](const RCCActionObject& action) {
               const RCCCode* code = file.CodeOf(action);
               // An action without a code is passed over, so a button can end up with a name and
               // no codes. A code that the target refuses ends the conversion.
               return !code || AddCode(button, action.learned, code->data, code->name.Left(kLongestRccCaption));
           });
}

bool AddRccDevice(const RCCFile& file, const RCCDeviceObject& source, R1DKLFile& target, int id)
{
    const R1DKLDevice device = target.AddDevice(R1Torv::kGroupWatch, source.name, id);
    const auto addPage = [&](const RCCPageObject& sourcePage) {
        const R1DKLPage page = AppendPage(device, sourcePage.name);
        const auto add = [&](const RCCButtonObject& button) { return AddRccButton(file, button, page); };
        return page && std::ranges::all_of(sourcePage.buttons, add);
    };
    // The hard-button page must be added first to get the first page id.
    return addPage(source.hardButtons) && std::ranges::all_of(source.pages, addPage);
}

bool AddGen2Button(const R2DKLButton& source, const R1DKLPage& page)
{
    const auto actions = source.GetBeforeActionList(false).GetActions();
    // As for a QZ-6000 file, a button without actions is not created.
    if (actions.empty())
        return true;
    const R1DKLButton button = AddButton(page, source.ButtonMapID(), source.ButtonName());
    return button && std::ranges::all_of(actions, [&](const R2DKLAction& action) {
               const R2DKLActionIRCode code = action.GetIRCode();
               const Gen2CodeForm form = FormOf(code);
               // Actions for which FormOf finds no form are skipped, and the button stays. The
               // other forms go in as learned or preprogrammed codes.
               return form == Gen2CodeForm::None ||
                      AddCode(button, form == Gen2CodeForm::Learned160, code.GetPtrData(), code.GetCaptionName());
           });
}

bool AddGen2Device(const R2DKLDevice& source, R1DKLFile& target)
{
    // These devices join the listen group, while those of a QZ-6000 file join the watch group.
    const R1DKLDevice device = target.AddDevice(R1Torv::kGroupListen, source.DeviceName());
    const auto addPage = [&](const R2DKLPage& sourcePage) {
        const R1DKLPage page = AppendPage(device, sourcePage.PageName());
        const auto add = [&](const R2DKLButton& button) { return AddGen2Button(button, page); };
        return page && std::ranges::all_of(sourcePage.GetButtons(), add);
    };
    return addPage(source.GetHardbuttonPage()) && std::ranges::all_of(source.GetPages(false), addPage);
}

} // namespace

bool CFileConverterEx::FromRcc(const RCCFile& source, R1DKLFile& target)
{
    Start(target);
    const auto add = [&](const RCCDeviceObject& device) {
        return AddRccDevice(source, device, target, R1Torv::kAutomaticID);
    };
    // The main device goes in first, under the fixed watch id; the others follow in file order
    // with automatic ids. If the main device fails, the others are not tried.
    return AddRccDevice(source, source.mainDevice, target, R1Torv::kDeviceWatch) &&
           std::ranges::all_of(source.devices.items, add);
}

bool CFileConverterEx::FromGeneration2(R2DKLFile& source, R1DKLFile& target)
{
    Start(target);
    // The main device is not converted, but answers true so that all_of goes on to the next
    // device.
    const auto add = [&](const R2DKLDevice& device) { return device.IsDeviceMain() || AddGen2Device(device, target); };
    return std::ranges::all_of(source.GetDevices(R2Torv::kGroupDevices), add);
}
