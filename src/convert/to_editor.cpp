// A generation-1 file into an editor document.

#include "convert/conversions.h"
#include "convert/editor_mapping.h"
#include "remotefile/record_search.h"

using namespace editor_mapping;
using Kind = ObjMacroStep::Kind;
using R1Torv::ActionType;

namespace {

struct EditorModel {
    int id;
    std::uint16_t fileId;
    std::uint16_t kind;
    int itemsPerPage;
};

// The controller shares its file id and kind with the six-key model but has twelve places on a
// page, so the page size cannot be worked out from the kind.
constexpr std::array kModels{
    EditorModel{R1Torv::kModelSixKeys, 66, QZFile::kKindSixKeys, 6},
    EditorModel{R1Torv::kModelTwelveKeys, 65, QZFile::kKindTwelveKeys, 12},
    EditorModel{R1Torv::kModelController, 66, QZFile::kKindSixKeys, 12},
};
constexpr EditorModel kOtherModel{0, 0, QZFile::kKindTwelveKeys, 12};
constexpr int kBlankItemAlign = 3;

ObjMacroStep Step(Kind kind, int deviceId, int pageId, int value)
{
    // The casts keep the low 16 bits, so a larger value would wrap.
    return {kind, static_cast<std::uint16_t>(deviceId), static_cast<std::uint16_t>(pageId),
            static_cast<std::uint16_t>(value)};
}

void Fill(ObjLearn& learn, const R1DKLActionIRCode& code)
{
    learn.repeatCount = code.GetRepeatCount();
    learn.repeatFlag = code.GetRepeatWhilePressed();
    learn.data = ToBytes(code.GetPtrData());
}

// Store and SetRepeatWhilePressed share the record's flags word but change separate bits, so their
// order does not matter. The code's id and text id are left to the callers.
void Fill(ObjPrep& prep, const R1DKLActionIRCode& code)
{
    prep.record.repeatCount = code.GetRepeatCount();
    prep.record.SetRepeatWhilePressed(code.GetRepeatWhilePressed() != 0);
    prep.record.classId = code.GetPrepClassID();
    prep.record.setupNumber = code.GetPrepSetupNumber();
    prep.record.Store(code.GetPtrData());
}

// The record is null when the device has no room for another code.
template <typename Record>
bool AddCodeStep(Record* record, Kind kind, const R1DKLActionIRCode& code, QZDevice& device, ObjMacro& macro)
{
    if (!record)
        return false;
    Fill(*record, code);
    record->textId = device.texts.AddText(code.GetCaptionName());
    // The step refers to its code by device id and record id, so the device must have its id by
    // now.
    macro.push_back(Step(kind, device.GetDeviceID(), 0, record->id));
    return true;
}

// The item is shared by the before and after lists, so a code in the first can take the place that
// one in the second would have had. A code of neither form is passed over and still counts as
// success.
bool AddCode(const R1DKLActionIRCode& code, QZDevice& device, ObjItem& item, ObjMacro& macro)
{
    // An item has one code of its own. Any further one becomes a step, so that none is lost.
    const bool own = code.GetAttr_IsButtonData() && !item.learn && !item.prep;
    // The item's own code gets no entry in the device's texts and no step in the macro.
    if (own && code.IsLearnedData160())
        Fill(item.learn.emplace(), code);
    else if (own && code.IsPrep44())
        Fill(item.prep.emplace(), code);
    else if (code.IsLearnedData160())
        return AddCodeStep(device.learned.AddNewLearn(), Kind::Learned, code, device, macro);
    else if (code.IsPrep44())
        return AddCodeStep(device.preprogrammed.AddNewPrep(), Kind::Preprogrammed, code, device, macro);
    return true;
}

bool AddActions(const R1DKLActionList& list, QZDevice& device, ObjItem& item, ObjMacro& macro)
{
    for (int index = 0; index < list.GetCount(); ++index) {
        const ActionType type = list.GetActionTypeAt(index);
        const R1DKLActionGeneral action = list.GetActionGeneralAt(index);
        // Any type other than the three tested here is taken for an IR code. Steps keep the order
        // of the list, and the first code that finds no room ends the conversion.
        if (type == ActionType::Delay) {
            macro.push_back(Step(Kind::Pause, 0, 0, action.GetDelayTime_Msec() / kPauseUnit));
        } else if (type == ActionType::Alias) {
            const auto alias = action.GetValue_Alias();
            macro.push_back(Step(Kind::Function, EditorDeviceId(alias.device), EditorPageId(alias.page), alias.value));
        } else if (type == ActionType::PageJump) {
            const auto jump = action.GetValue_GotoPage();
            macro.push_back(Step(Kind::PageJump, EditorDeviceId(jump.device), EditorPageId(jump.page), jump.jumpType));
        } else if (!AddCode(list.GetActionIRCodeAt(index), device, item, macro)) {
            return false;
        }
    }
    return true;
}

bool AddItem(const R1DKLButton& button, QZDevice& device, QZObjPage& page)
{
    ObjItem& item = page.AddNewItem(button.GetButtonID());
    item.caption = button.GetButtonName();
    item.flags = EditorAlignFlags(button.GetTextAlign());
    item.sleepTimer = button.IsSleepTimer();
    item.pressHold = button.GetPressHold().has_value();
    // The flag above tells a missing hold time from one of zero, as both give 0 here.
    item.pressHoldValue = button.GetPressHold().value_or(0) * kHoldSteps;
    if (button.IsDeviceButton())
        item.changeToDeviceId = EditorDeviceId(button.GetButtonDeviceIndex());
    return AddActions(button.GetBeforeActionList(false), device, item, item.beforeMacro) &&
           AddActions(button.GetAfterActionList(false), device, item, item.afterMacro);
}

// The editor expects every place on a screen to have an item.
void AddBlankItems(const QZDevice& device, QZObjPage& page, int itemsPerPage)
{
    for (int place = 0; place < itemsPerPage; ++place) {
        // A place taken by a source button keeps its item, which is why the page's buttons must be
        // added before this runs.
        if (page.GetPtrItemWithMapIDAbs(kFirstScreenItem + place))
            continue;
        ObjItem& item = page.AddNewItem(kFirstScreenItem + place);
        item.flags = EditorAlignFlags(kBlankItemAlign);
        if (!device.IsDeviceMAIN())
            continue;
        item.flags |= ObjItem::kStandsForDevice;
        // The number counts places across pages: with twelve to a page, place 3 on the page with
        // id 1 gives 15. The bit then tells the listen device from the watch device. The page must
        // already have its id.
        item.associatedDeviceId = (place + itemsPerPage * page.GetPageID()) |
                                  (device.IsDeviceMainListen() ? QZDevice::kListenBit : QZDevice::kWatchBit);
    }
}

bool AddPage(const R1DKLPage& source, QZDevice& device, int itemsPerPage)
{
    QZObjPage& page =
        device.AddNewPage(source.IsHardbuttonPage() ? QZObjPage::Kind::HardButtons : QZObjPage::Kind::LCD);
    page.SetPageName(source.GetPageName());
    page.SetPageID(EditorPageId(source.GetPageID()));
    page.SetPageHidden(source.IsHidden());
    page.SetInfoWord(EditorInfoWord(source.GetBacklightColor()));
    for (const R1DKLButton& button : source.GetButtons()) {
        if (!AddItem(button, device, page))
            return false;
    }
    // Hard-button pages are left with just the buttons that the source has.
    if (page.IsPageLCD())
        AddBlankItems(device, page, itemsPerPage);
    return true;
}

void CopySettings(const R1DKLDevice& source, QZDevice& device, const QZOptionReceivers& receivers)
{
    // Slots match by their position in kPunchThroughSlots. A missing or disabled entry leaves the
    // slot as the new device had it.
    for (std::size_t slot = 0; slot < kPunchThroughSlots.size(); ++slot) {
        if (const auto entry = source.GetPunchThrough(kPunchThroughSlots[slot]); entry && entry->enabled)
            device.info.punchThrough[slot] = EditorDeviceId(entry->value);
    }
    const R1DKLDevice::RFInfo rf = source.GetRFInfo().value();
    // The index refers to the base stations, which ToEditor has already added as receivers in the
    // same order. An index outside the list leaves all these options untouched. The emitter option
    // goes to one of two fields, depending on whether the link is two-way.
    if (const auto* receiver = ElementAt(receivers.items, rf.baseStationIndex)) {
        device.options.receiverDatabaseId = receiver->databaseId;
        device.options.enableIR = rf.enableIR;
        device.options.enableRF = rf.enableRF;
        (rf.twoWay ? device.options.emitterTwoWay : device.options.emitterIR) = rf.emitterOption;
    }
    device.texts.SetDeviceName(source.GetDeviceName());
    device.texts.SetDeviceNameOnRc(source.GetDeviceName());
    const auto [classId, setupNumber] = source.GetPreProgramInfo().value();
    device.info.classId = classId;
    device.info.setupNumber = setupNumber;
}

bool AddDevice(const R1DKLDevice& source, QZFile& target, int itemsPerPage)
{
    QZDevice& device = target.AddNewDevice(source.GetDeviceGroup());
    // The id is set before the pages are added because the steps for codes copy it.
    device.SetInfo_DeviceID(EditorDeviceId(source.GetDeviceID()));
    CopySettings(source, device, target.Receivers());
    // A page that tests false fails the whole device, so the hard-button page is required. It is
    // also added first, ahead of the screen pages.
    const auto add = [&](const R1DKLPage& page) { return page && AddPage(page, device, itemsPerPage); };
    return add(source.FindHardButtonPage()) && std::ranges::all_of(source.GetLCDPages(), add);
}

} // namespace

// Stations must be added before devices, since a device looks up its receiver by index. On false
// the target keeps whatever was added up to then.
bool CFileConverterEx::ToEditor(R1DKLFile& source, QZFile& target)
{
    // An unlisted model is not an error: it becomes a twelve-key document with file id 0.
    const EditorModel* known = FindById(kModels, source.GetProductModel());
    const EditorModel& model = known ? *known : kOtherModel;
    target.EmptyFile();
    target.GetPtrFileHeader() = {model.fileId, model.kind, source.Option_GetDisabledStanaloneEdit()};

    const R1DKLBaseStations stations = source.GetBaseStations();
    for (int index = 0; index < stations.GetCount(); ++index) {
        const auto [receiverId, builtInIR] = stations.GetInfo(index).value();
        if (!target.Receivers().Add(stations.GetName(index).value(), receiverId, builtInIR))
            return false;
    }
    target.SetRFSenderID(stations.GetRFSenderID());
    return std::ranges::all_of(
        source.GetDevices(), [&](const R1DKLDevice& device) { return AddDevice(device, target, model.itemsPerPage); });
}
