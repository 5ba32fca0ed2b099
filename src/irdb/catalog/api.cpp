/*
 * Answers questions about devices, codes and button names from one code database and two name
 * tables, which InitRtl loads together. A device lookup converts the class id, finds the single
 * database and class table behind it, and then searches by setup number. Names work differently: a
 * call first selects a device in a name table, and the Continue forms read whatever is selected
 * there. The UDC functions work on one shared instance, so they share its selection and module
 * type too.
 */
#include "irdb/catalog/api.h"

#include "irdb/catalog/brands.h"
#include "irdb/catalog/button_map.h"
#include "irdb/catalog/self_test.h"
#include "irdb/names/class_registry.h"
#include "irdb/names/name_table.h"
#include "irdb/signal/learn.h"
#include "irdb/store/multi_db.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/trace.h"

#include <algorithm>

namespace {

constexpr int kLongestName = 63;

std::optional<CString> SelectedName(const TDBTypeQZ1Mgr& table, int buttonId)
{
    return table.IsTableSelected() ? table.GetButtonText(buttonId) : std::nullopt;
}

// The last character of the text is the switch; the array size also counts the terminating zero,
// hence minus 2. Reading through volatile keeps the compiler from working out the answer at build
// time, so a character switched in the finished library takes effect.
bool IsSwitchedOn(const volatile auto& flag)
{
    return flag[std::size(flag) - 2] == '1';
}

} // namespace

// Starts with empty objects rather than null pointers, because the name methods use the tables
// without asking whether a load has succeeded.
CPlexaAPI::CPlexaAPI()
    : m_database(std::make_unique<UDMultiDB>()), m_shortNames(std::make_unique<TDBTypeQZ1Mgr>()),
      m_fullNames(std::make_unique<TDBTypeQZ1Mgr>())
{
}

// Defined here because the unique pointers need the complete types to delete them, and the header
// only declares these.
CPlexaAPI::~CPlexaAPI() = default;

bool CPlexaAPI::InitRtl()
{
    return InitRtl(ProgramFolder());
}

bool CPlexaAPI::InitRtl(const CString& folder)
{
    return InitRtl(folder, UDMultiDB::GetDefaultPath());
}

bool CPlexaAPI::InitRtl(const CString& folder, const CString& databasePath)
{
    // Everything is loaded into locals first, so a failure in any of the three files leaves the
    // present data in use.
    UDMultiDB database;
    auto shortNames = std::make_unique<TDBTypeQZ1Mgr>();
    auto fullNames = std::make_unique<TDBTypeQZ1Mgr>();
    if (!database.LoadFile(databasePath) || !shortNames->Open(JoinPath(folder, "QZFCL.DAT"), false) ||
        !fullNames->Open(JoinPath(folder, "QZFCLW.DAT"), false))
        return false;
    *m_database = std::move(database);
    // The database was moved into the existing object, so a pointer from GetPtrMultiDB still holds
    // after a reload. The name tables are new objects, and a device selected in the old ones has
    // to be selected again.
    m_shortNames = std::move(shortNames);
    m_fullNames = std::move(fullNames);
    m_folder = folder;
    m_loaded = true;
    return true;
}

std::optional<DbVersion> CPlexaAPI::UDGetDBVersion() const
{
    return m_loaded ? std::optional(m_database->GetYvrDbVersion()) : std::nullopt;
}

void CPlexaAPI::TestDB()
{
    TTestDB().TestMain(*this, 0);
    TYvrSetupNumber().TestInformation(true);
}

int CPlexaAPI::ClassIDConversion(int classId)
{
    using namespace device_class;
    // A result converts to itself, so an id from a handle, which is converted already, can pass
    // through here again.
    return classId == kMediaPc ? kAux : classId == kMusicServer || classId == kXmRadio ? kAudio : classId;
}

std::optional<CPlexaAPI::ClassLocation> CPlexaAPI::GetSingleDBAndClassID(int classId) const
{
    const auto slot = TMRegistryDevice::DeviceIDSystemToQZ01DbID(classId);
    UDSingleDB* database = m_loaded && slot ? m_database->GetPtrSingleDB(slot->database) : nullptr;
    return database ? std::optional(ClassLocation{database, slot->classIndex}) : std::nullopt;
}

std::optional<UDObjMap> CPlexaAPI::GetMapOfTheClass(int classId) const
{
    const auto place = GetSingleDBAndClassID(classId);
    const UDTableClass* table = place ? place->database->GetPtrClassWithIndex(place->classIndex) : nullptr;
    return table ? std::optional(table->MapStoreToObject()) : std::nullopt;
}

UDTableClass* CPlexaAPI::GetPtrTableClassByID(int classId) const
{
    const auto place = GetSingleDBAndClassID(ClassIDConversion(classId));
    return place ? place->database->GetPtrClassWithIndex(place->classIndex) : nullptr;
}

bool CPlexaAPI::IsExistingDevice(int classId, int setupNumber) const
{
    const UDTableClass* table = GetPtrTableClassByID(classId);
    return table && table->IsExistingDevice(setupNumber);
}

std::optional<UDObjDeviceEx> CPlexaAPI::UDFindDevice(int classId, int setupNumber) const
{
    const UDTableClass* table = GetPtrTableClassByID(classId);
    return table ? table->FindDevice(setupNumber) : std::nullopt;
}

bool CPlexaAPI::UDGetDeviceHandle(UDHandle& handle, int classId, int setupNumber) const
{
    handle = {ClassIDConversion(classId), setupNumber};
    return TestSetupNumber(classId, setupNumber);
}

bool CPlexaAPI::TestSetupNumber(int classId, int setupNumber) const
{
    return UDFindDevice(classId, setupNumber).has_value();
}

std::optional<CPlexaAPI::ClassEntry> CPlexaAPI::UDFindFirstClass(ClassCursor& cursor, int group) const
{
    cursor = {.group = group};
    return UDFindNextClass(cursor);
}

std::optional<CPlexaAPI::ClassEntry> CPlexaAPI::UDFindNextClass(ClassCursor& cursor) const
{
    const auto classId = m_loaded ? TMRegistryDevice::FindNextDevice(cursor.position, cursor.group) : std::nullopt;
    if (!classId)
        return std::nullopt;
    // The name is taken without a test, which relies on the registry having one for each id that
    // it lists.
    return ClassEntry{*classId, *TMRegistryDevice::DeviceIDSystemToString(*classId)};
}

int CPlexaAPI::GetCountClass(int group) const
{
    int count = 0;
    for (ClassCursor cursor{.group = group}; UDFindNextClass(cursor);)
        ++count;
    return count;
}

// The IR modules of these two types cannot send the codes of one cable box.
bool CPlexaAPI::w_IsAcceptedDevice(int classId, int setupNumber) const
{
    // The module type starts as 1024, so the box is left out until SetModuleType names another
    // type.
    return (m_moduleType != 512 && m_moduleType != 1024) || classId != device_class::kCable || setupNumber != 111;
}

std::optional<int> CPlexaAPI::StepToAccepted(Step step, int from, int classId) const
{
    const UDTableClass* table = GetPtrTableClassByID(classId);
    const auto reached = table ? (table->*step)(from) : std::nullopt;
    // One further step is enough because at most one setup number of a class is refused: a step
    // from 110 that reaches 111 goes on from 111. If w_IsAcceptedDevice ever refuses neighbouring
    // numbers, this has to become a loop.
    return reached && !w_IsAcceptedDevice(classId, *reached) ? (table->*step)(*reached) : reached;
}

std::optional<int> CPlexaAPI::UDNavFirstDevcie(int classId) const
{
    const UDTableClass* table = GetPtrTableClassByID(classId);
    return table ? table->NavFindFirstSetupNumber() : std::nullopt;
}

std::optional<int> CPlexaAPI::UDNavLastDevcie(int classId) const
{
    // Starts above every possible setup number, so the one before it is the last. Going through
    // the previous step also applies the module's exclusion.
    return UDNavPrevDevcie(INT32_MAX, classId);
}

std::optional<int> CPlexaAPI::UDNavNextDevcie(int current, int classId) const
{
    return StepToAccepted(&UDTableClass::NavFindNextSetupNumber, current, classId);
}

std::optional<int> CPlexaAPI::UDNavPrevDevcie(int current, int classId) const
{
    return StepToAccepted(&UDTableClass::NavFindPrevSetupNumber, current, classId);
}

bool CPlexaAPI::UDNavDevcie(int setupNumber, int classId) const
{
    return w_IsAcceptedDevice(classId, setupNumber) && TestSetupNumber(classId, setupNumber);
}

std::optional<UDObjData> CPlexaAPI::UDGetButtonData(int classId, int setupNumber, int buttonId) const
{
    const auto device = UDFindDevice(classId, setupNumber);
    if (!device)
        return std::nullopt;
    auto code =
        buttonId == db_button::kDummy ? device->GetDummyCodeValue() : UDBManager::GetButtonData(*device, buttonId);
    // The code carries the class whose table it came from, so one asked for as a music server's
    // says kAudio.
    if (code)
        code->GetPtrData().classId = static_cast<std::uint16_t>(ClassIDConversion(classId));
    return code;
}

std::optional<Bytes> CPlexaAPI::UDGetButtonData(const UDHandle& device, int buttonId) const
{
    const auto code = UDGetButtonData(device.classId, device.setupNumber, buttonId);
    return code && code->IsHasIRCode() ? code->AsQZ6KCodeOutFormat() : std::nullopt;
}

// One satellite receiver needs its second time a count shorter on these remotes.
void CPlexaAPI::ConvensationForQZ6000(UDObjData& code, int classId, int setupNumber)
{
    // The call inside the condition is what shortens the time, and the tests before it keep other
    // devices' codes unchanged. A result other than 47 is only traced; the code stays shortened.
    if (classId == device_class::kSat && setupNumber == 103 && code.GetPtrFormat().Ex_DecreaseTimeData(1) != 47)
        Trace("ERROR: TAR-CFM1");
}

std::optional<CString> CPlexaAPI::UDGetButtonName(const UDHandle& device, int buttonId)
{
    // Selects the device in both tables, so that the short and full Continue forms then speak of
    // the same one. The class id is used as it stands, so the handle should come from
    // UDGetDeviceHandle, which converts it.
    m_shortNames->FindFunctionTable(device.classId, device.setupNumber);
    m_fullNames->FindFunctionTable(device.classId, device.setupNumber);
    return SelectedName(*m_shortNames, buttonId);
}

std::optional<CString> CPlexaAPI::UDGetButtonNameContinue(int buttonId) const
{
    const auto name = SelectedName(*m_shortNames, buttonId);
    // A name of 63 characters passes whole, but one of 64 is cut to 31, not to 63.
    return name && name->GetLength() > kLongestName ? name->Left(31) : name;
}

std::optional<CString> CPlexaAPI::UDGetButtonNameContinueFullLength(int buttonId) const
{
    return SelectedName(*m_fullNames, buttonId);
}

std::optional<CString> CPlexaAPI::UDGetButtonNameContinueFixedLength(int buttonId, int maxLength) const
{
    const auto full = UDGetButtonNameContinueFullLength(buttonId);
    // A full name of nothing but spaces counts as missing. The limit is never above 63, even when
    // the caller allows 100.
    const bool fits =
        full && UDGetCountVisibleChars(*full) > 0 && full->GetLength() <= std::min(maxLength, kLongestName);
    return fits ? full : UDGetButtonNameContinue(buttonId);
}

std::optional<CString> CPlexaAPI::UDGetButtonNameExSingle(int classId, int setupNumber, int buttonId, bool fullLength)
{
    UDHandle device;
    // A device that does not exist leaves the earlier selection alone.
    if (!UDGetDeviceHandle(device, classId, setupNumber))
        return std::nullopt;
    TDBTypeQZ1Mgr& table = fullLength ? *m_fullNames : *m_shortNames;
    // Moves the selection of this table only, so the two may now stand on different devices. Call
    // UDGetButtonName before using the Continue forms again.
    table.FindFunctionTable(device.classId, device.setupNumber);
    return SelectedName(table, buttonId);
}

int CPlexaAPI::UDGetCountVisibleChars(const CString& text)
{
    // Only the space counts as invisible: "A B " has two visible characters, and a tab would be
    // one.
    return text.GetLength() - static_cast<int>(std::ranges::count(text, ' '));
}

std::optional<float> CPlexaAPI::SetDeltaFreqLearnedData(ByteSpan learned, int direction)
{
    // Counted in quarters of a microsecond.
    const int period = learned.size() > 1 ? learned[1] : 0;
    // A record too short to hold the period reads as 0 and is refused here. Stepping down from 255
    // would wrap the byte to 0, and stepping up ends at 8.
    if (period <= 5 || (direction < 0 && period == 255) || (direction > 0 && period <= 8))
        return std::nullopt;
    // A longer period is a lower carrier, so down adds one and up takes one away; direction 0 only
    // reports. From 104 up gives 103, or 25.75 microseconds, and 10000 / 25.75 is cut to 388
    // tenths: 38.8 kHz.
    learned[1] = static_cast<std::uint8_t>(period + (direction < 0) - (direction > 0));
    const auto tenths = static_cast<int>(10000.0f / (learned[1] * 0.25f));
    return static_cast<float>(tenths) / 10;
}

CPlexaAPI& UDC_GetPtrApiRtl()
{
    // Built on the first call, but empty until UDC_InitLib loads it.
    static CPlexaAPI api;
    return api;
}

UDMultiDB* UDC_GetPtrMultiDB()
{
    return UDC_GetPtrApiRtl().GetPtrMultiDB();
}

bool UDC_InitLib()
{
    return UDC_GetPtrApiRtl().InitRtl();
}

void UDC_SetModuleType(int type)
{
    UDC_GetPtrApiRtl().SetModuleType(type);
}

std::optional<float> UDC_SetDeltaFreqLearnedData(ByteSpan learned, int direction)
{
    return CPlexaAPI::SetDeltaFreqLearnedData(learned, direction);
}

bool UDLearned(ByteSpan learned, int kind)
{
    return YRLearn::OnLearned(learned, kind);
}

bool UDConversionLearnedData(ByteSpan learned, int kind)
{
    return YRLearn::OnConversion(learned, kind);
}

bool CPLEXAInfo::GetVisibleLiveUpdateButton()
{
    return IsSwitchedOn("GetFlagVisibleLiveUpdateButton1");
}

bool CPLEXAInfo::GetEnabledLiveUpdateDownloading()
{
    return IsSwitchedOn("GetFlagEnabledLiveUpdateDownloading1");
}

bool CPLEXAInfo::IsBetaVersion()
{
    // This text ends in 0, so the answer is false, while the two flags above end in 1.
    return IsSwitchedOn("GetFlagEnabledBetaVersion0");
}
