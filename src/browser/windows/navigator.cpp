/*
 * Lets the user find an infrared function in the code database and drag it out or send it to the
 * host window to be tested or saved. A device is picked either by class, brand and model or by
 * class and setup number; m_modelChosen records which way was used last, and GetDeviceAndSetup
 * resolves the choice accordingly. Class, brand and model depend on each other in that order, so a
 * change refills or clears what comes after it. The function list keeps button ids as item data,
 * and the tool bar, the drag and the messages to the host start from those ids.
 */
#include "browser/windows/navigator.h"
#include "browser/windows/resources.h"

#include "browser/model/action.h"
#include "browser/model/code_conversion.h"
#include "editordoc/codes.h"
#include "irdb/catalog/api.h"
#include "irdb/catalog/button_map.h"
#include "irdb/ids.h"
#include "irdb/names/device_reg.h"
#include "irdb/names/key_registry.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/screen.h"

namespace {

using enum ControlKind;
using enum TUBFormViewIRDB::ControlId;

constexpr DialogItem kItems[] = {
    {IDC_STATIC, Label, "IR Data From:", {4, 16}, {80, 9}},
    {kDeviceType, ComboBox, "", {4, 26}, {82, 12}, Style::kSorted},
    {kSetupEdit, Edit, "", {90, 26}, {26, 12}},
    {kSetupSpin, Spin, "", {117, 26}, {10, 12}},
    {IDC_STATIC, Label, "Brand:", {4, 42}, {80, 9}},
    {kBrand, ComboBox, "", {4, 52}, {123, 12}},
    {IDC_STATIC, Label, "Model:", {4, 68}, {80, 9}},
    {kModel, ComboBox, "", {4, 78}, {123, 12}},
    {IDC_STATIC, Label, "Function:", {4, 97}, {50, 9}},
    {IDC_STATIC, Label, "Repeat:", {66, 97}, {28, 9}},
    {kRepeatEdit, Edit, "", {94, 95}, {22, 12}},
    {kRepeatSpin, Spin, "", {117, 95}, {10, 12}},
    {kFunctions, Custom, "", {4, 111}, {123, 110}},
};
constexpr DialogTemplate kLayout{31028, "IRDB Navigator", {131, 226}, kItems, 0};

// Every hard key's id lies below the first LCD key.
constexpr int kLastHardKeyId = db_button::kFirstLcd - 1;
constexpr int kDefaultRepeat = 3;
constexpr int kMostRepeats = 200;
constexpr int kLongestDescription = 61;
constexpr int kLongestBrandAndModel = 41;
constexpr int kListTopWithoutRepeat = 173;
constexpr int kSetupDigits = 3;

// Partner brands have classes of their own; the navigator lists them under audio or under its start class.
constexpr int kFirstPartnerClass = 240;
constexpr int kLastPartnerClass = 245;
constexpr int kPartnerAudioClass = 244;
constexpr int kAudioClass = 113;

// A missing name counts as one without visible characters, so the caller need not test the
// optional first.
bool HasVisibleCharacters(const std::optional<CString>& name)
{
    return name && CPlexaAPI::UDGetCountVisibleChars(*name) > 0;
}

} // namespace

bool TUBNavigatorFunctionList::OnCreate()
{
    InsertColumn("Function Name", HorzAlign::Left, 120);
    return true;
}

void TUBNavigatorFunctionList::OnOwnNotification(const Notification& notification)
{
    // The notice carries the row under the drag, and BeginFunctionDrag uses that row and not the
    // selection.
    if (notification.code == Notice::BeginDrag)
        m_navigator.BeginFunctionDrag(notification.item, notification.point);
}

void TUBNavigatorFunctionList::OnLButtonDown(const MouseEvent& mouse)
{
    if (TLDragControlEx* const drag = m_navigator.DragControl())
        drag->SmOnMouseDown(mouse.point);
}

void TUBNavigatorFunctionList::OnMouseMove(const MouseEvent& mouse)
{
    TLDragControlEx* const drag = m_navigator.DragControl();
    if (drag && drag->IsDragging())
        drag->Over(*this, mouse.screenPoint, m_navigator.BrowserMessage(), m_navigator.Target());
}

void TUBNavigatorFunctionList::OnLButtonUp(const MouseEvent& mouse)
{
    TLDragControlEx* const drag = m_navigator.DragControl();
    if (!drag)
        return;
    if (drag->IsDragging())
        drag->Drop(mouse.screenPoint, m_navigator.BrowserMessage(), m_navigator.Target());
    // Also runs after a plain click, since mouse down has already reported a press to the drag
    // control. It has to come after Drop, which needs the drag still in place.
    drag->ReleaseAllStatus();
}

TUBFormViewIRDB::TUBFormViewIRDB() : CDialog(kLayout) {}

const DialogTemplate& TUBFormViewIRDB::Layout()
{
    return kLayout;
}

void TUBFormViewIRDB::DoDataExchange()
{
    DDX_Control(kDeviceType, m_deviceType);
    DDX_Control(kBrand, m_brandCombo);
    DDX_Control(kModel, m_modelCombo);
    DDX_Control(kSetupEdit, m_setupEdit);
    DDX_Control(kRepeatEdit, m_repeatEdit);
    DDX_Control(kFunctions, m_functions);
}

void TUBFormViewIRDB::OnInitDialog()
{
    CreateDialogToolBar(m_toolBar, *this, kToolBar, 0);
    m_setupEdit.LimitText(kSetupDigits);

    const UDDeviceReg_QZ100 registry;
    for (int index = 0; index < registry.GetCountIndex(); ++index) {
        const auto entry = registry.IndexToID(index);
        if (!entry || !UDDeviceReg::IsVisibleDevice(entry->deviceId))
            continue;
        const auto name = registry.IndexToName(index);
        // An entry without a name ends the walk, while a hidden device above is just passed over.
        if (!name || name->IsEmpty())
            break;
        // Registry entries may share a name; the combo takes each name once.
        if (m_deviceType.FindStringExact(-1, *name) < 0)
            m_deviceType.AddString(*name);
    }
    // The combo sorts its rows, so an entry's registry index says nothing about its row. The ids
    // are therefore attached once all rows are in, by looking up each row's text.
    for (int row = 0; row < m_deviceType.GetCount(); ++row)
        m_deviceType.SetItemData(row, registry.StringToID(m_deviceType.GetItemText(row)));
    // A database without that class starts at its first.
    m_deviceType.SetCurSel(
        std::max(m_deviceType.FindItemData(-1, kStartClassId), m_deviceType.GetCount() > 0 ? 0 : -1));
    // The order matters from here on: the brands depend on the selected class, m_brand on the
    // selected brand, and the models on m_brand. OnModelChosen comes last because it reads all
    // three to fill the function list and the setup number.
    RefillBrands();
    m_brandCombo.SetCurSel(m_brandCombo.GetCount() > 0 ? 0 : -1);
    m_brand = m_brandCombo.GetWindowText();
    RefillModels();
    m_modelCombo.SetCurSel(m_modelCombo.GetCount() > 0 ? 0 : -1);
    m_repeatEdit.SetWindowText(Format("%d", kDefaultRepeat));
    OnModelChosen();
}

void TUBFormViewIRDB::OnSize(CSize size)
{
    // A size can arrive before the list window exists.
    if (!m_functions.IsWindow())
        return;
    // The list starts 4 below the repeat field, or at a fixed height when there is no such field.
    const int top = m_repeatEdit.IsWindow() ? m_repeatEdit.GetPlacement().bottom + 4 : kListTopWithoutRepeat;
    const int bottom = size.cy - (m_repeatEdit.IsWindow() ? 8 : 5);
    // Both maxima keep the rectangle from turning inside out in a tiny window: at a width of 4 the
    // right edge stays at 3, level with the left one.
    m_functions.MoveWindow({3, top, std::max(size.cx - 3, 3), std::max(bottom, top)});
}

void TUBFormViewIRDB::OnPaint(CDC& dc)
{
    const int y = m_toolBar.IsWindow() ? m_toolBar.GetPlacement().bottom + 1 : 1;
    dc.Draw3dRect({0, y, GetClientRect().Width(), y + 2}, SysColor::kButtonShadow, SysColor::kButtonHighlight);
}

void TUBFormViewIRDB::RefillBrands()
{
    m_brandCombo.ResetContent();
    const int classId = m_deviceType.GetItemData(m_deviceType.GetCurSel());
    CString brand;
    // The search hands each brand's name back through the variable, which is then passed in again
    // to find the next; a zero result ends it.
    for (int at = m_catalog.FindBrandFirstWithDevice(brand, classId); at;
         at = m_catalog.FindBrandNextWithDevice(brand, classId))
        m_brandCombo.AddString(brand.Left(63));
}

void TUBFormViewIRDB::RefillModels()
{
    m_modelCombo.ResetContent();
    const int classId = m_deviceType.GetItemData(m_deviceType.GetCurSel());
    // FindModelNext takes no arguments, so the catalog itself remembers the search begun by
    // FindModelFirstByName. Do not start another model search on m_catalog inside this loop. The
    // brand comes from m_brand and not from the combo, so callers set that field first.
    for (auto model = m_catalog.FindModelFirstByName(classId, m_brand); model; model = m_catalog.FindModelNext())
        m_modelCombo.AddString(model->name.Left(127));
}

void TUBFormViewIRDB::SetSelection(int classId, int setupNumber)
{
    m_deviceType.SetCurSel(m_deviceType.FindItemData(-1, classId));
    // Writing the number does not trigger the edit handler, so the handler is called by hand
    // afterwards and the functions are filled once.
    WriteSetupNumber(setupNumber);
    OnSetupEdited();
}

void TUBFormViewIRDB::SetSelection(int classId, const CString& brand, const CString& model)
{
    // Class 244 becomes 113, and 241 becomes kStartClassId; ids outside 240 to 245 pass unchanged.
    // This precedes the row lookup, which needs an id that the combo lists.
    if (classId >= kFirstPartnerClass && classId <= kLastPartnerClass)
        classId = classId == kPartnerAudioClass ? kAudioClass : kStartClassId;
    m_deviceType.SetCurSel(m_deviceType.FindItemData(-1, classId));
    RefillBrands();
    // An unknown brand or model returns early with the class already switched and its brands
    // listed. The functions are filled by OnModelChosen, which is reached when both names are
    // found.
    const int brandRow = m_brandCombo.FindStringExact(-1, brand);
    if (brandRow < 0)
        return;
    m_brandCombo.SetCurSel(brandRow);
    m_brand = brand;
    RefillModels();
    const int modelRow = m_modelCombo.FindStringExact(-1, model);
    if (modelRow < 0)
        return;
    m_modelCombo.SetCurSel(modelRow);
    OnModelChosen();
}

void TUBFormViewIRDB::EnableSaveButton(bool enable)
{
    // Permission alone does not enable the button: UpdateToolBar also requires a selected function
    // that has a code.
    m_saveAllowed = enable;
    UpdateToolBar();
}

// Resolves the present choice to a class and a setup number, or to nothing. After a model choice
// the number comes from the catalog; otherwise it is read from the edit field without a check that
// such a device exists, so callers look the device up themselves.
std::optional<TUBFormViewIRDB::Resolved> TUBFormViewIRDB::GetDeviceAndSetup()
{
    int classId = UDDeviceReg_QZ100().StringToID(m_deviceType.GetWindowText());
    // A side effect, and the reason why this method is not const: when brands are listed but none
    // is selected, the first one becomes selected, so that the brand text below is that of a
    // listed brand.
    if (m_brandCombo.GetCount() > 0 && m_brandCombo.GetCurSel() < 0)
        m_brandCombo.SetCurSel(0);
    const CString brand = m_brandCombo.GetWindowText();
    // Certain brands have a device id of their own within a class. It replaces the class id when
    // the catalog knows it; otherwise the class id stays.
    if (TYvrSetupNumber::IsBrandHasSubDeviceID(brand))
        if (const auto device = m_catalog.ComboDeviceBrandNameToDeviceID(classId, brand))
            classId = *device;
    if (classId <= 0)
        return std::nullopt;
    if (!m_modelChosen)
        return Resolved{classId, ToInt(m_setupEdit.GetWindowText())};
    const CString model = m_modelCombo.GetWindowText();
    if (m_modelCombo.GetCurSel() < 0 || model.IsEmpty())
        return std::nullopt;
    const auto setupNumber = m_catalog.GetSetupNumber(classId, brand, model);
    return setupNumber ? std::optional(Resolved{classId, *setupNumber}) : std::nullopt;
}

void TUBFormViewIRDB::FillFunctions(int classId, int setupNumber)
{
    // Cleared before the lookup, so a number without a device leaves an empty list and not the
    // former device's functions.
    m_functions.ResetContent();
    CPlexaAPI& api = UDC_GetPtrApiRtl();
    UDHandle handle;
    const bool exists = api.UDGetDeviceHandle(handle, classId, setupNumber);
    const auto device = exists ? api.UDFindDevice(classId, setupNumber) : std::nullopt;
    if (!device)
        return;
    // The name itself is not used. The Continue calls below pass a button id but no handle, so
    // this call has to come first to tie them to this device.
    api.UDGetButtonName(handle, db_button::kPowerOn);
    const UDButtonMapReg map;
    const auto list = [&](int buttonId) {
        const auto index = map.ButtonIDtoDBIndex(buttonId);
        // Keys without a database index or without a code are left out, so a listed function is
        // one that had a code when the list was filled.
        if (!index || !device->MIIsHasIRCode(*index))
            return;
        // The full-length name is preferred, then the ordinary one if the first has no visible
        // characters. If that is missing or empty too, the id is shown in hexadecimal: 31 gives
        // "UNNAMMED 1F".
        std::optional<CString> name = api.UDGetButtonNameContinueFullLength(buttonId);
        if (!HasVisibleCharacters(name))
            name = api.UDGetButtonNameContinue(buttonId);
        const CString text = name && !name->IsEmpty() ? *name : Format("UNNAMMED %X", buttonId);
        m_functions.AddStringEx(text, buttonId);
    };
    // An id outside the order answers itself, and the order has fewer ids than there are keys.
    std::optional<int> id = db_button::kPowerOn;
    // Follows the key order from kPowerOn on. The count of visits bounds the walk even if the
    // order leads back to an earlier id.
    for (int visits = 0; id && visits < kLastHardKeyId; ++visits) {
        // An id above the hard keys is not listed here but is still followed to its successor. The
        // LCD keys get their own loop below and would otherwise appear twice.
        if (*id <= kLastHardKeyId)
            list(*id);
        const std::optional<int> next = TKeyRegQZ01::GetNextButtonID(*id, true);
        // An id that is its own successor ends the walk, as does a missing one.
        id = next != id ? next : std::nullopt;
    }
    for (int softKey = db_button::kFirstLcd; softKey <= db_button::kLastLcd; ++softKey)
        list(softKey);
}

// Answers -1 when no row or more than one is selected, so test and save work on exactly one
// function.
int TUBFormViewIRDB::SelectedFunction() const
{
    return m_functions.GetSelectedItemCount() == 1 ? m_functions.GetSelectedItemData() : -1;
}

bool TUBFormViewIRDB::SelectedFunctionHasCode()
{
    const auto resolved = GetDeviceAndSetup();
    const int buttonId = SelectedFunction();
    if (!resolved || buttonId < 0)
        return false;
    const auto device = UDC_GetPtrApiRtl().UDFindDevice(resolved->classId, resolved->setupNumber);
    const auto index = UDButtonMapReg().ButtonIDtoDBIndex(buttonId);
    return device && index && device->MIIsHasIRCode(*index);
}

void TUBFormViewIRDB::UpdateToolBar()
{
    // To be called after each change of the device, the list or the selection, since the button
    // states are worked out here and not kept up to date elsewhere.
    const bool testable = SelectedFunctionHasCode();
    m_toolBar.EnableButton(kTestCommand, testable);
    m_toolBar.EnableButton(kSaveCommand, testable && m_saveAllowed);
}

// Builds a code for the two targets handled below; another target, an unknown device or a button
// without a database index gives nothing.
std::optional<UBActionIRCode> TUBFormViewIRDB::GetIRCode(int classId, int setupNumber, int buttonId) const
{
    const auto device = UDC_GetPtrApiRtl().UDFindDevice(classId, setupNumber);
    const auto index = UDButtonMapReg().ButtonIDtoDBIndex(buttonId);
    if (!device || !index)
        return std::nullopt;
    const UDObjData code = device->MIGetButtonData(*index);
    UBActionIRCode action(UBActionIRCode::Kind::Preprogrammed, {}, "IR Code1");
    if (m_target == TargetModule::Long0950) {
        // A repeat of 0 in the field is replaced by the default of 3.
        const int repeat = RepeatNumber() == 0 ? kDefaultRepeat : RepeatNumber();
        auto record = ObjItemEx::ConvertUDObjDat2QZOBJ_PREP(code);
        if (!record)
            return std::nullopt;
        // The repeat, class and setup number must be in the record before ToBytes is called,
        // because the action carries the finished bytes.
        record->repeatCount = static_cast<std::uint8_t>(repeat);
        record->classId = static_cast<std::uint16_t>(classId);
        record->setupNumber = static_cast<std::uint16_t>(setupNumber);
        action.kind = UBActionIRCode::Kind::PreprogrammedQZ350;
        action.repeatValue = static_cast<std::uint16_t>(repeat);
        action.data = record->ToBytes();
        return action;
    }
    // This target takes the code in its output format, without the repeat field and under the kind
    // set at the start.
    if (m_target == TargetModule::Long3000) {
        const auto data = code.AsQZ6KCodeOutFormat();
        if (!data)
            return std::nullopt;
        action.data = *data;
        return action;
    }
    return std::nullopt;
}

bool TUBFormViewIRDB::BeginFunctionDrag(int row, CPoint point)
{
    const auto resolved = GetDeviceAndSetup();
    const int buttonId = m_functions.GetItemData(row);
    const auto code = resolved ? GetIRCode(resolved->classId, resolved->setupNumber, buttonId) : std::nullopt;
    // The checks and the conversion come before the drag control is touched, so a refusal up to
    // that point leaves its former content in place.
    if (!m_drag || !code || code->kind == UBActionIRCode::Kind::Raw)
        return false;
    auto item = std::make_unique<CUBDragItem>();
    CUBDragItemAction action;
    if (!TUBCVActionIRCode(m_target).Convert(action, *code, false))
        return false;
    const CString function = m_functions.GetItemText(row);
    action.SetText(function);
    action.SetFunctionName(function);
    action.SetPrepDescription(resolved->classId, resolved->setupNumber);
    action.SetRepeatCount(kDefaultRepeat);
    item->actions.push_back(std::move(action));
    item->name = function;
    item->looks[0].SetText(function, {}, 0, 0);

    // Class "TV", setup number 7 and function "Play" give "TV[007].Play".
    CString description =
        Format("%s[%03d].%s", m_deviceType.GetWindowText().c_str(), resolved->setupNumber, function.c_str());
    const CString brand = m_brandCombo.GetWindowText();
    const CString model = m_modelCombo.GetWindowText();
    // Brand and model are added just when the device was found through them, because after a typed
    // setup number the combos may show something else. Lengths of 20 and 20 fit and both names
    // appear; with 20 and 21 the sum reaches 41 and the brand stands alone.
    if (m_modelChosen && m_brandCombo.GetCurSel() >= 0 && m_modelCombo.GetCurSel() >= 0 && !model.IsEmpty())
        description += brand.GetLength() + model.GetLength() < kLongestBrandAndModel
                           ? Format("\n%s / %s", brand.c_str(), model.c_str())
                           : Format("\n%s", brand.c_str());
    if (description.GetLength() > kLongestDescription)
        description = description.Left(kLongestDescription + 1);
    item->looks[0].SetTextDescription(description);

    m_drag->EmptyDraggingData();
    m_drag->Append(std::move(item));
    m_drag->SmOnMouseDown(point);
    if (TUBDragSupport(m_target, *m_drag, m_functions).BeginDrag(point))
        return true;
    // A drag that did not start must not leave its pressed state to the list's later mouse events.
    m_drag->ReleaseAllStatus();
    return false;
}

// Writes into m_control as it goes, so on false the control may be partly filled and must not be
// sent.
bool TUBFormViewIRDB::FillNavigatorControl()
{
    const auto resolved = GetDeviceAndSetup();
    const int buttonId = SelectedFunction();
    if (!resolved || buttonId < 0)
        return false;
    m_control.classId = resolved->classId;
    m_control.setupNumber = resolved->setupNumber;
    m_control.buttonId = buttonId;
    // Anything below 2 counts as a single sending: 0 and 1 both give 1, while 5 stays 5.
    m_control.repeatCount = RepeatNumber() < 2 ? 1 : RepeatNumber();
    CPlexaAPI& api = UDC_GetPtrApiRtl();
    const auto code = api.UDGetButtonData(resolved->classId, resolved->setupNumber, buttonId);
    // A missing name becomes an empty text and does not stop the request; missing or empty code
    // data does.
    const CString name =
        api.UDGetButtonNameExSingle(resolved->classId, resolved->setupNumber, buttonId, true).value_or("");
    // The same output format is used for whatever target is set, unlike in GetIRCode, which
    // chooses by target.
    const auto data = code ? code->AsQZ6KCodeOutFormat() : std::nullopt;
    if (!data || data->empty())
        return false;
    for (CUBDragItemButton& look : m_control.item.looks)
        look.SetText(name);
    CUBDragItemAction action;
    action.SetPrepData(*data, true, false);
    action.SetPrepDescription(resolved->classId, resolved->setupNumber);
    action.SetRepeatCount(m_control.repeatCount);
    action.SetText(name);
    action.SetFunctionName(name);
    // Appended to the control's item, which is why SendToHost initializes the control before each
    // fill.
    m_control.item.actions.push_back(std::move(action));
    return true;
}

void TUBFormViewIRDB::SendToHost(CIRNavigatorControl::Action action)
{
    m_control.Initialize();
    m_control.action = action;
    // An empty control would tell the host to test or save nothing.
    if (!FillNavigatorControl() || !m_mainWindow)
        return;
    // SendMessage returns after the host has handled the message, so the pointer to m_control need
    // hold just for the call. A host that wants the data later has to copy it.
    m_mainWindow->SendMessage(m_browserMessage, drag_query::kNavigator, reinterpret_cast<LPARAM>(&m_control));
}

int TUBFormViewIRDB::RepeatNumber() const
{
    return ToInt(m_repeatEdit.GetWindowText());
}

void TUBFormViewIRDB::WriteSetupNumber(int setupNumber)
{
    // Setting the text raises the same change notice as typing. Without the flag OnSetupEdited
    // would take it for user input, clear m_modelChosen and fill the functions again.
    m_suppressSetupEdit = true;
    // Padded to three digits, so 7 is shown as 007.
    m_setupEdit.SetWindowText(Format("%03d", setupNumber));
    m_suppressSetupEdit = false;
}

void TUBFormViewIRDB::OnDeviceTypeChanged()
{
    // The models and functions belong to the former class and are emptied first. UpdateToolBar
    // then finds no selected function and disables both buttons.
    m_modelCombo.ResetContent();
    m_functions.ResetContent();
    RefillBrands();
    UpdateToolBar();
}

void TUBFormViewIRDB::OnBrandChanged()
{
    m_functions.ResetContent();
    // Must be stored before RefillModels, which searches by this field.
    m_brand = m_brandCombo.GetWindowText();
    RefillModels();
    UpdateToolBar();
}

void TUBFormViewIRDB::OnModelChosen()
{
    // Set before the lookup, so that GetDeviceAndSetup takes the number from the catalog and not
    // from the edit field.
    m_modelChosen = true;
    const auto resolved = GetDeviceAndSetup();
    if (!resolved) {
        m_functions.ResetContent();
        UpdateToolBar();
        return;
    }
    FillFunctions(resolved->classId, resolved->setupNumber);
    UpdateToolBar();
    // Shows the number that was found. The write is shielded from OnSetupEdited, so the choice
    // still counts as one made by model.
    WriteSetupNumber(resolved->setupNumber);
}

void TUBFormViewIRDB::OnSetupEdited()
{
    if (m_suppressSetupEdit)
        return;
    // Cleared for the lookup, so that the typed number is used, with the former value kept. If no
    // class can be resolved, the choice by model is put back.
    const bool chosen = std::exchange(m_modelChosen, false);
    const auto resolved = GetDeviceAndSetup();
    if (!resolved) {
        m_modelChosen = chosen;
        m_functions.ResetContent();
        return;
    }
    FillFunctions(resolved->classId, resolved->setupNumber);
    UpdateToolBar();
}

void TUBFormViewIRDB::OnSetupSpun(int delta)
{
    const int classId = UDDeviceReg_QZ100().StringToID(m_deviceType.GetWindowText());
    const int current = ToInt(m_setupEdit.GetWindowText());
    CPlexaAPI& api = UDC_GetPtrApiRtl();
    std::optional<int> next;
    // A positive delta moves to the previous device of the class and, from the first, wraps round
    // to the last; any other delta goes the opposite way. The database is asked for neighbours, so
    // numbers without a device are skipped.
    if (delta > 0) {
        next = api.UDNavPrevDevcie(current, classId);
        if (!next)
            next = api.UDNavLastDevcie(classId);
    } else {
        next = api.UDNavNextDevcie(current, classId);
        if (!next)
            next = api.UDNavFirstDevcie(classId);
    }
    // A class without devices falls back to setup number 1.
    const int number = next.value_or(1);
    // With a single device the wrap leads back to the same number, and nothing needs refilling.
    if (number == current)
        return;
    WriteSetupNumber(number);
    // From here the number in the field decides, no longer the model. WriteSetupNumber has
    // suppressed the edit handler, so the flag and the functions are updated here.
    m_modelChosen = false;
    FillFunctions(classId, number);
    UpdateToolBar();
}

void TUBFormViewIRDB::OnRepeatSpun(int delta)
{
    const int repeat = RepeatNumber();
    // As with the setup number, a positive delta counts down. The value stops at 1 below and at
    // 199 above: 198 becomes 199, and 199 stays because 200 is not less than kMostRepeats.
    const int changed = delta > 0 ? std::max(repeat - 1, 1) : repeat + 1 < kMostRepeats ? repeat + 1 : repeat;
    if (changed != repeat)
        m_repeatEdit.SetWindowText(Format("%d", changed));
}

void TUBFormViewIRDB::OnCommand(const Notification& notification)
{
    const int id = notification.id;
    // The notice is checked together with the id, because one control sends several kinds: the
    // brand combo reports both a new selection and the closing of its list.
    const Notice code = notification.code;
    if (id == kTestCommand && code == Notice::Clicked)
        SendToHost(CIRNavigatorControl::Action::Test);
    else if (id == kSaveCommand && code == Notice::Clicked)
        SendToHost(CIRNavigatorControl::Action::Save);
    else if (id == kDeviceType && code == Notice::SelectionChanged)
        OnDeviceTypeChanged();
    else if (id == kBrand && code == Notice::SelectionChanged)
        OnBrandChanged();
    else if (id == kBrand && code == Notice::ListClosed) {
        // Once the brand list closes, the model list opens with the focus, so the user can go
        // straight on to the next choice.
        m_modelCombo.SetFocus();
        m_modelCombo.ShowDropDown();
    } else if (id == kModel && (code == Notice::SelectionChanged || code == Notice::SelectionConfirmed))
        OnModelChosen();
    else if (id == kSetupEdit && code == Notice::TextChanged)
        OnSetupEdited();
    else if (id == kSetupSpin && code == Notice::Spun)
        OnSetupSpun(notification.delta);
    else if (id == kRepeatSpin && code == Notice::Spun)
        OnRepeatSpun(notification.delta);
    else if (id == kFunctions && code == Notice::SelectionChanged)
        UpdateToolBar();
}
