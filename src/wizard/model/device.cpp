#include "wizard/model/device.h"

#include "irdb/catalog/api.h"
#include "irdb/catalog/button_map.h"
#include "remotefile/stored_code.h"
#include "wizard/processor.h"

#include <algorithm>

namespace {

constexpr int kLongestButtonName = 24;
constexpr int kButtonLabelWidth = 7;
constexpr int kPngSuffixLength = 4;
// A display ignores the remote for a while after it was switched on.
constexpr int kDisplayWarmUp = 3000;
constexpr int kUsualWarmUp = 500;

CString Numbered(const CString& name, int index)
{
    return Format("%s(%d)", name.c_str(), index);
}

CString WithoutBreaks(const CString& text)
{
    return text.Replaced("\r", "");
}

// Whether the text is only the name in one of the forms that the movie is given.
bool IsShownForm(const CString& text, const CString& name, int index)
{
    return text == WithoutBreaks(name) || text == WithoutBreaks(FitText(name, kButtonLabelWidth)) ||
           text == Numbered(name, index);
}

void GiveCode(const R2DKLButton& button, ByteView code, const CString& caption, const UDHandle& source)
{
    const R2DKLActionIRCode action = button.GetBeforeActionList(true).AddActionIRCode();
    action.SetPrepData44(code, StoredCode::kDefaultRepeatCount, StoredCode::kDefaultRepeatWhilePressed);
    action.SetCaptionName(caption);
    action.SetPrepClassID(source.classId);
    action.SetPrepSetupNumber(source.setupNumber);
}

} // namespace

CWDevice::CWDevice(CWizardYKF34& wizard, int deviceId)
    : R2DKLDeviceEx(wizard.File().GetDevice(deviceId)), m_wizard(&wizard)
{
}

CWDevice CWDevice::Load(CWizardYKF34& wizard)
{
    return {wizard, wizard.Config().status.deviceId};
}

CString CWDevice::GetThemeName() const
{
    return IsSlot(SlotOfId(DeviceID())) ? m_wizard->Config().StyleOf(KindOfId(DeviceID())).theme : CString();
}

R2DKLButton CWDevice::GetDeviceButton() const
{
    return m_wizard->Processor().GetDeviceButton(SlotOfId(DeviceID()), KindOfId(DeviceID()));
}

bool CWDevice::SetDeviceIconFileName(const CString& fileName, bool overwrite) const
{
    const R2DKLButton button = GetDeviceButton();
    if (!overwrite && !button.GetBtnGraphic(0).GetImage(false).GetFileName().IsEmpty())
        return true;
    return SetButtonIcon(button, fileName.Left(fileName.GetLength() - kPngSuffixLength));
}

void CWDevice::SetSourceDeviceType(const CString& categoryName) const
{
    const DeviceCategory* category = m_wizard->Processor().Categories().FindByName(categoryName);
    if (!category || category->name == GetSourceDeviceType())
        return;
    SetSourceDeviceCategoryTypeName(category->name);
    SetCatetoryGroupDeviceID(category->classId);
    SetPreprogrammedDeviceID(category->classId);
    SetVolumeControlable(category->volumeControllable);
    SetManagedInputs(category->managedInputs);
    SetDeviceIconFileName(
        category->icon.IsEmpty() ? "Aux Electronic and Mechanical\\Other.png" : category->icon + ".png", true);
}

void CWDevice::CreateDefaultCategory() const
{
    const DeviceCategory* category = m_wizard->Processor().Categories().Suggest(DeviceName());
    if (category && GetSourceDeviceType().IsEmpty())
        SetSourceDeviceType(category->name);
}

bool CWDevice::DoPreprogramDevice() const
{
    CPlexaAPI& database = UDC_GetPtrApiRtl();
    const auto info = GetPreProgramInfo();
    UDHandle source;
    if (!info || !database.UDGetDeviceHandle(source, info->classId, info->setupNumber))
        return false;

    ResetDevicePages(*this);
    int lcdIndex = 0;
    for (const int key : UDButtonMapReg::SortedIDs()) {
        const auto code = database.UDGetButtonData(source, key);
        if (!code)
            continue;
        const CString name = database.UDGetButtonName(source, key).value_or("").Trimmed();
        const bool onScreen = key >= db_button::kFirstLcd;
        const R2DKLButton button =
            onScreen ? GetButtonByWizardButtonIndex(lcdIndex++, true) : GetButton(R2Torv::kHardButtonPage, key);
        if (onScreen)
            button.SetButtonName(database.UDGetButtonNameContinueFixedLength(key, kLongestButtonName).value_or(name));
        button.SetIrDbButtonID(key);
        GiveCode(button, *code, name.IsEmpty() ? button.ButtonName() : name, source);
    }
    SetDefaultPowerMetadata();
    return true;
}

// A first guess from the keys that the code set has. It counts as known only once the user has tried it.
void CWDevice::SetDefaultPowerMetadata() const
{
    const R2DKLActionList on = GetButton(R2Torv::kHardButtonPage, db_button::kPowerOn).GetBeforeActionList(false);
    const R2DKLActionList off = GetButton(R2Torv::kHardButtonPage, db_button::kPowerOff).GetBeforeActionList(false);
    const R2DKLMetadataPower power = GetPowerMetadata();
    power.Initialize();
    if (on.GetCount() == 0)
        return;

    const bool discrete = off.GetCount() > 0 && on.Compare(off) != 0;
    power.SetPowerMethod(discrete ? R2Torv::kMethodDiscrete : R2Torv::kMethodToggle);
    const R2DKLMetadata onRecord = power.GetPowerOnMetadata(true);
    onRecord.SetName("Power ON");
    onRecord.AddActionAlias(DeviceID(), R2Torv::kHardButtonPage, db_button::kPowerOn);
    onRecord.SetPowerOnOffDelay(GetPreprogrammedDeviceID() == device_class::kTv ? kDisplayWarmUp : kUsualWarmUp);
    const R2DKLMetadata offRecord = power.GetPowerOffMetadata(true);
    offRecord.SetName("Power OFF");
    offRecord.AddActionAlias(DeviceID(), R2Torv::kHardButtonPage,
                             discrete ? db_button::kPowerOff : db_button::kPowerOn);
}

R2DKLButton CWDevice::GetButtonByWizardButtonIndex(int index, bool create) const
{
    const int number = WizardButtonIndexToButtonID(index);
    if (number == 0)
        return {};
    const PageAndButton where = ButtonIDToPageAndButton(number);
    return create ? EnsureButton(*this, where) : GetButton(where.pageId, where.buttonId);
}

R2DKLButton CWDevice::GetButtonByWizardButtonIndex(const CString& index, bool create) const
{
    return GetButtonByWizardButtonIndex(ToIndex(index), create);
}

bool CWDevice::OnFlashButtonSwapEvent(const CString& from, const CString& to) const
{
    const int numbers[] = {WizardButtonIndexToButtonID(ToIndex(from)), WizardButtonIndexToButtonID(ToIndex(to))};
    const auto isOnScreen = [](int number) { return number >= R2Torv::kFirstSoftButton; };
    if (!*this || numbers[0] == 0 || numbers[1] == 0 || isOnScreen(numbers[0]) != isOnScreen(numbers[1]))
        return false;

    const R2DKLButton source = GetButtonByWizardButtonIndex(from, true);
    const R2DKLButton target = GetButtonByWizardButtonIndex(to, true);
    source.GetBtnGraphic(0).SetTextColor(RGB(255, 255, 255));
    if (!SwapButtonContents(source, target))
        return false;
    // Moving onto a free place leaves a free place.
    for (const R2DKLButton& button : {source, target})
        if (isOnScreen(numbers[0]) && button.ButtonName().IsEmpty() && GetButtonIcon(button).IsEmpty() &&
            button.GetBeforeActionList(false).GetCount() == 0)
            button.DeleteThis();
    return true;
}

void CWDevice::CreatePageNine() const
{
    if (IsExistingPage(kScratchPage))
        return;
    for (int place = 0; place < kButtonsPerPage; ++place)
        GetButtonByWizardButtonIndex(kButtonIndexCount + place, true);
}

void CWDevice::ButtonsBadmark(bool mark) const
{
    for (int index = 0; index < kButtonIndexCount; ++index)
        GetButtonByWizardButtonIndex(index, false).SetBadMark(mark);
}

int CWDevice::GetBadMarkCount() const
{
    int count = 0;
    for (int index = 0; index < kButtonIndexCount; ++index)
        count += GetButtonByWizardButtonIndex(index, false).IsBadMarked();
    return count;
}

void CWDevice::SetVariableCurrentDeviceName(const std::optional<CString>& name) const
{
    m_wizard->Movie().SetVariable("flob.ls_devi", name.value_or(DeviceName()));
}

void CWDevice::SetVariableThemeName(const std::optional<CString>& theme) const
{
    m_wizard->Movie().SetVariable("flob.ls_dvth", theme.value_or(GetThemeName()));
}

void CWDevice::SetVariableFunctionNamesEx(int count, bool fit) const
{
    m_wizard->Movie().SetRows("flob.ls_bu", count, [&](int index) {
        const CString name = GetButtonByWizardButtonIndex(index, false).ButtonName();
        return fit ? FitText(name, kButtonLabelWidth) : name;
    });
}

void CWDevice::SetVariableFunctionIcons(bool withTheme, int count) const
{
    m_wizard->Movie().SetRows("flob.ls_fl", count,
                              [&](int index) { return GetButtonIcon(GetButtonByWizardButtonIndex(index, false)); });
    if (!withTheme)
        return;
    m_wizard->Movie().SetBatchComplete();
    SetVariableThemeName();
}

void CWDevice::SetVariableBadMark(bool invert) const
{
    m_wizard->Movie().SetRows("flob.ls_ba", kButtonIndexCount, [&](int index) {
        const R2DKLButton button = GetButtonByWizardButtonIndex(index, false);
        if (!button)
            return invert ? "2" : "0";
        return button.IsBadMarked() != invert ? "1" : "0";
    });
}

// The movie numbers the pages from 1.
void CWDevice::SetVariableHidePages() const
{
    for (int page = 0; page < kLcdPageCount; ++page)
        m_wizard->Movie().SetFlag(RowVariable("flob.ls_hi", page + 1), GetLCDPageByIndex(page).IsHidden());
}

void CWDevice::SetVariableMetaInputs(std::string_view prefix) const
{
    m_wizard->Movie().SetRows(prefix, kInputRowCount,
                              [&](int row) { return GetInputsMetadata().GetInputsMetadataAt(row).GetName(); });
}

void CWDevice::SetVariableMetaInputsText(std::string_view prefix) const
{
    m_wizard->Movie().SetRows(prefix, kInputRowCount,
                              [&](int row) { return GetInputsMetadata().GetInputsMetadataAt(row).GetDescription(); });
}

void CWDevice::GetVariableFunctionNamesEx(int count) const
{
    for (int index = 0; index < count; ++index) {
        const CString text = WithoutBreaks(m_wizard->Movie().GetRow("flob.ls_bu", index));
        const R2DKLButton button = GetButtonByWizardButtonIndex(index, !text.IsEmpty());
        if (!IsShownForm(text, button.ButtonName(), index))
            button.SetButtonName(text.Left(kLongestButtonName));
    }
}

void CWDevice::GetVariableFunctionIcons() const
{
    for (int index = 0; index < kLcdButtonCount; ++index)
        if (const CString icon = m_wizard->Movie().GetRow("flob.ls_fl", index); IsIconName(icon))
            SetButtonIcon(GetButtonByWizardButtonIndex(index, true), icon);
}

int CWDevice::GetVariableBadMark() const
{
    int count = 0;
    for (int index = 0; index < kButtonIndexCount; ++index) {
        if (m_wizard->Movie().GetRow("flob.ls_ba", index) != "1")
            continue;
        const R2DKLButton button = GetButtonByWizardButtonIndex(index, false);
        button.SetBadMark(true);
        button.GetBeforeActionList(false).DeleteAll();
        ++count;
    }
    return count;
}

int CWDevice::GetVariableHidePages() const
{
    int count = 0;
    for (int index = 0; index < kLcdPageCount; ++index) {
        const R2DKLPage page = GetLCDPageByIndex(index);
        page.SetHidden(m_wizard->Movie().GetRow("flob.ls_hi", index + 1) == "1");
        count += page.IsHidden();
    }
    return count;
}

void CWDevice::GetVariableMetaInputsText(std::string_view prefix) const
{
    for (int row = 0; row < kInputRowCount; ++row)
        GetInputsMetadata().GetInputsMetadataAt(row).SetDescription(m_wizard->Movie().GetRow(prefix, row));
}

void CFunctionNameHandler::LoadFromDevice(const CWDevice& device)
{
    m_entries.clear();
    for (int index = 0; index < kButtonIndexCount; ++index) {
        const R2DKLButton button = device.GetButtonByWizardButtonIndex(index, false);
        if (!button)
            continue;
        const CString name = button.ButtonName();
        Entry entry{index, button.Address(), {name, Numbered(name, index), Format("(%d)%s", index, name.c_str())}};
        for (Entry& earlier : m_entries)
            if (!name.IsEmpty() && earlier.texts[0] == name)
                earlier.numbered = entry.numbered = true;
        m_entries.push_back(entry);
    }
}

void CFunctionNameHandler::SetVariableButtonNames(CWizardYKF34& wizard) const
{
    // Every index is written, so that no name of an earlier device stays behind.
    CStringArray names(kButtonIndexCount);
    for (const Entry& entry : m_entries)
        names[entry.index] = entry.texts[entry.numbered];
    wizard.Movie().SetVariableArray("flob.ls_bu", kButtonIndexCount, names);
}

CString CFunctionNameHandler::GetShownName(const R2DKLButton& button) const
{
    const auto entry = std::ranges::find(m_entries, button.Address(), &Entry::address);
    return entry == m_entries.end() ? CString() : entry->texts[entry->numbered];
}

R2DKLButton CFunctionNameHandler::GetButtonByName(const CString& name, const R2DKLDevice& device) const
{
    if (name.IsEmpty())
        return {};
    for (std::size_t form = 0; form < Entry().texts.size(); ++form)
        for (const Entry& entry : m_entries)
            if (entry.texts[form] == name)
                return device.GetButton(entry.address.pageId, entry.address.buttonId);
    return {};
}
