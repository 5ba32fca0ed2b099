/*
 * Works on one menu of 24 slots, devices or activities: lists and swaps its entries, walks them
 * through programming and writes them to the movie. The walk's state is the status stored with the
 * devices, not in these objects: StartProgrammingDevice resets interrupted entries, then
 * SetUnprogrammedToNowProgramimg and SetCompleteProgrammingDevice alternate until the former
 * answers false. For the device being programmed, the brand is chosen before the model, because
 * the models are looked up by brand, and typed text is matched loosely against both lists.
 */
#include "wizard/model/device_program.h"

#include "irdb/catalog/brands.h"
#include "wizard/processor.h"

using namespace programming_status;

namespace {

constexpr int kMenuLabelWidth = 11;

bool IsListed(const R2DKLDeviceEx& device, int group, const DeviceListOptions& options)
{
    if (device.IsDeviceMain() || device.IsSlideshowDevice() || (!options.allGroups && device.DeviceGroup() != group))
        return false;
    if (options.managedInputsOnly && !device.IsManagedInputs())
        return false;
    return device.IsFavoriteDevice() ? options.withFavorites || options.favoritesOnly : !options.favoritesOnly;
}

CString Normalised(const CString& name)
{
    return name.Replaced("-", "").Replaced(" ", "").Upper();
}

int Similarity(const CString& typed, const CString& name)
{
    constexpr int kSamePlace = 4;
    constexpr int kElsewhere = 1;
    int score = 0;
    // Typed "ABD" scores 4 + 4 + 0 = 8 against "ABC" and 4 + 1 + 1 = 6 against "ADB".
    for (int i = 0; i < typed.GetLength(); ++i)
        score += name[i] == typed[i] ? kSamePlace : name.Find(typed[i]) >= 0 ? kElsewhere : 0;
    return score;
}

// "RM-1 (KV-20)" answers to either of its two names.
bool IsEitherName(const CString& typed, const CString& name)
{
    // Both texts are normalised by now: in "RM1(KV20)" the brackets are at 3 and 8, which gives
    // "RM1" and "KV20".
    const int open = name.Find('(');
    const int close = name.Find(')', open);
    return open >= 0 && close > open && (typed == name.Left(open) || typed == name.Mid(open + 1, close - open - 1));
}

CWDeviceManual::Match Search(const CString& text, const CStringArray& names, bool eitherName)
{
    constexpr int kLeastScore = 5;
    const CString typed = Normalised(text);
    if (typed.IsEmpty())
        return {};
    CWDeviceManual::Match best;
    // Starting one below the least score lets a score of 5 win, while a single character in place,
    // worth 4, is not enough. The strict comparison below keeps the earlier name on a tie.
    int bestScore = kLeastScore - 1;
    for (const CString& name : names) {
        const CString normalised = Normalised(name);
        if (normalised == typed || (eitherName && IsEitherName(typed, normalised)))
            return {name, true};
        if (const int score = Similarity(typed, normalised); score > bestScore) {
            bestScore = score;
            best.name = name;
        }
    }
    return best;
}

CString Framed(const CStringArray& names)
{
    CString list = "|";
    for (const CString& name : names)
        list += name + '|';
    return list;
}

} // namespace

CString CWDeviceProgram::GetThemeName() const
{
    return m_wizard.Config().StyleOf(m_kind).theme;
}

CStringArrayEx CWDeviceProgram::GetDeviceNameListEx2(DeviceListOptions options) const
{
    CStringArrayEx list;
    for (const R2DKLDeviceEx device : m_wizard.File().GetDevices())
        if (IsListed(device, GroupOf(m_kind), options))
            list.AddUnique(ListSafe(options.longNames ? GetDeviceDescription(device) : device.DeviceName()),
                           device.DeviceID());
    return list;
}

bool CWDeviceProgram::OnFlashSwapEvent(const CString& from, const CString& to) const
{
    const CWDevice source = At(ToIndex(from));
    if (!source || !IsSlot(ToIndex(to)))
        return false;
    const int sourceId = source.DeviceID();
    const int targetId = DeviceIdAt(m_kind, ToIndex(to));
    if (sourceId == targetId)
        return true;

    CWMLFile& file = m_wizard.File();
    const R2DKLDevice target = file.GetDevice(targetId);
    // Both buttons are fetched while the old ids still hold, because the exchange of contents
    // below needs them as they were before the file changes.
    const R2DKLButton sourceButton = source.GetDeviceButton();
    const R2DKLButton targetButton = m_wizard.Processor().GetDeviceButton(ToIndex(to), m_kind);
    const bool toFreeSlot = !target;
    // The file is changed first, so a failure here leaves the button contents and Config as they
    // were.
    if (!(toFreeSlot ? file.ChangeDeviceIDTo(source, targetId) : file.SwapDeviceID(source, target)))
        return false;
    // The buttons stay in their places and trade contents, so each fits the device that now has
    // its slot's id. After a move to a free slot, the source button has no device left to select
    // and is removed.
    SwapButtonContents(sourceButton, targetButton);
    if (toFreeSlot)
        sourceButton.DeleteThis();
    m_wizard.Config().SwapDeviceIDs(sourceId, targetId);
    return true;
}

std::optional<int> CWDeviceProgram::FindProgrammingStatus(int status) const
{
    for (const R2DKLDeviceEx& device : m_wizard.File().GetMenuDevices(m_kind)) {
        const int found = device.GetProgrammedStatus();
        // Zero needs its own comparison, because found & 0 equals 0 whatever the status is. For
        // the others the bits decide: a status of 5 counts as in progress, since 5 & 4 is 4.
        if (status == kUnprogrammed ? found == kUnprogrammed : (found & status) == status)
            return SlotOfId(device.DeviceID());
    }
    return std::nullopt;
}

std::optional<int> CWDeviceProgram::NextToProgram() const
{
    // An entry in progress comes before a waiting one, so asking again before completion returns
    // to the same entry.
    const auto slot = FindProgrammingStatus(kInProgress);
    return slot ? slot : FindProgrammingStatus(kUnprogrammed);
}

bool CWDeviceProgram::StartProgrammingDevice() const
{
    // Each round clears the in-progress bit of the entry it found, which is what lets the loop
    // end.
    while (const auto slot = FindProgrammingStatus(kInProgress))
        At(*slot).SetProgrammedStatus(kUnprogrammed);
    return IsHasUnprogrammedDevice();
}

bool CWDeviceProgram::SetUnprogrammedToNowProgramimg() const
{
    const auto slot = NextToProgram();
    if (!slot)
        return false;
    At(*slot).SetProgrammedStatus(kInProgress);
    m_wizard.SetProgrammingDevice(At(*slot));
    return true;
}

bool CWDeviceProgram::SetCompleteProgrammingDevice() const
{
    const auto slot = FindProgrammingStatus(kInProgress);
    if (slot)
        At(*slot).SetProgrammedStatus(kComplete);
    return slot.has_value();
}

void CWDeviceProgram::SetVariableMenuPicture() const
{
    // The icons come last because that call also sets the batch-complete variable, and by then the
    // theme and names have to be written.
    SetVariableTheme_Devices();
    SetVariableDeviceNames(true);
    SetVariableDeviceIcons(true);
}

void CWDeviceProgram::SetVariableTheme_Devices() const
{
    m_wizard.Movie().SetVariable("flob.ls_dvth", GetThemeName());
}

void CWDeviceProgram::SetVariableDeviceNames(bool fit) const
{
    m_wizard.Movie().SetRows("flob.ls_de", kSlotCount, [&](int slot) {
        const CString name = At(slot).DeviceName();
        return fit ? WrapText(name, kMenuLabelWidth) : name;
    });
}

// Row numbers here are positions in the list, not slots, and rows beyond its end are emptied. The
// variables are the same ones that the overload above fills.
void CWDeviceProgram::SetVariableDeviceNames(const CStringArrayEx& list) const
{
    m_wizard.Movie().SetVariableArray("flob.ls_de", kSlotCount, list.Texts());
}

void CWDeviceProgram::SetVariableDeviceNames_Combo(const CStringArrayEx& list) const
{
    m_wizard.Movie().SetVariable("flob.ls_dlst", Join(list.Texts(), "|"));
}

void CWDeviceProgram::SetVariableDeviceIcons(bool completesBatch) const
{
    m_wizard.Movie().SetRows("flob.ls_fl", kSlotCount,
                             [&](int slot) { return GetButtonIcon(At(slot).GetDeviceButton()); });
    if (completesBatch)
        m_wizard.Movie().SetBatchComplete();
}

void CWDeviceProgram::SetVariableProgrammingStatus() const
{
    m_wizard.Movie().SetRows("flob.ls_pr", kSlotCount, [&](int slot) {
        const int status = At(slot).GetProgrammedStatus();
        // The device test keeps an empty slot from being shown as waiting. A status counts as
        // complete only when it is exactly 1, so 5 gives "4".
        if (At(slot) && status == kUnprogrammed)
            return "2";
        return status == kComplete ? "1" : status & kInProgress ? "4" : "";
    });
}

void CWDeviceActivities::DeleteAllActivities() const
{
    // GetMenuDevices returns a vector of its own, so deleting devices does not disturb the loop.
    for (const R2DKLDeviceEx& activity : m_wizard.File().GetMenuDevices(ListKind::Activities))
        m_wizard.Processor().DeleteDevice(activity);
}

// A partner's code set moves the device into the partner's class, so the category says where to look for brands.
int CWDeviceManual::ListingClass() const
{
    const CWDevice device = GetProgrammingDevice();
    return device.GetCatetoryGroupDeviceID() > 0 ? device.GetCatetoryGroupDeviceID()
                                                 : device.GetPreprogrammedDeviceID();
}

// The catalogue may give the chosen brand a class of its own; without one the listing class
// serves. Models and SetModelName both come through here, so a listed model is looked up in the
// class it came from.
int CWDeviceManual::CodeClass() const
{
    return TYvrSetupNumber().ComboDeviceBrandNameToDeviceID(ListingClass(), GetBrandName()).value_or(ListingClass());
}

CStringArray CWDeviceManual::Brands() const
{
    const int listing = ListingClass();
    TYvrSetupNumber catalogue;
    CStringArray names;
    CString name;
    for (int at = catalogue.FindBrandFirstWithDevice(name, listing); at;
         at = catalogue.FindBrandNextWithDevice(name, listing))
        names.push_back(name);
    return names;
}

CStringArray CWDeviceManual::Models() const
{
    CStringArray names;
    for (const TAG_MODEL_LIST& model : TYvrSetupNumber().GetModels(CodeClass(), GetBrandName()))
        names.push_back(model.name);
    return names;
}

CString CWDeviceManual::GetBrandList() const
{
    return Framed(Brands());
}

CString CWDeviceManual::GetModelList() const
{
    return Framed(Models());
}

CWDeviceManual::Match CWDeviceManual::SerachBrandName(const CString& text) const
{
    return Search(text, Brands(), false);
}

CWDeviceManual::Match CWDeviceManual::SerachModelName(const CString& text) const
{
    return Search(text, Models(), true);
}

void CWDeviceManual::SetBrandName(const CString& name) const
{
    // The comparison needs the old brand, so it comes before the new one is stored. A model
    // belongs to its brand and is cleared when that changes; choosing the same brand again keeps
    // it.
    if (name != GetBrandName())
        GetProgrammingDevice().SetPreprogrammedModelName("");
    GetProgrammingDevice().SetPreprogrammedBrandName(name);
}

bool CWDeviceManual::SetModelName(const CString& model) const
{
    const CWDevice device = GetProgrammingDevice();
    // The setup number is looked up before anything is stored, so an unknown model leaves the
    // device unchanged.
    const auto setupNumber = TYvrSetupNumber().GetSetupNumber(CodeClass(), GetBrandName(), model);
    if (!device || !setupNumber)
        return false;
    device.SetPreprogrammedModelName(model);
    return device.SetPreProgramInfo(CodeClass(), *setupNumber);
}
