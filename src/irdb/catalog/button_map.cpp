/*
 * Translates between button ids and map indexes, and uses this to find devices and their key
 * codes. An index is simply a position in the table that a UDButtonMapReg holds. UDBManager asks
 * the process-wide API which database holds a class, looks the device up there by the class index
 * it was given, and reaches a key through the built-in table.
 */
#include "irdb/catalog/button_map.h"

#include "irdb/catalog/api.h"
#include "irdb/names/lookup.h"
#include "irdb/store/single_db.h"

#include <numeric>

using namespace db_button;

namespace {

constexpr std::uint16_t kEndMark = 0xFFFF;
constexpr std::uint16_t kNoButton = 1;

template <std::size_t HardKeys>
constexpr auto FollowedByLcdKeys(const std::uint16_t (&hardKeys)[HardKeys])
{
    // The array has room for the hard keys and the whole LCD range. The copy returns the position
    // behind the last hard key, and the LCD ids count up from there.
    std::array<std::uint16_t, HardKeys + kLastLcd - kFirstLcd + 1> ids{};
    std::iota(std::ranges::copy(hardKeys, ids.begin()).out, ids.end(), std::uint16_t{kFirstLcd});
    return ids;
}

// The position of an entry is its map index, so entries must not be moved or removed. The two
// kNoButton entries hold indexes 24 and 25, which keeps kPlay at 26; with 36 hard keys, kFirstLcd
// is at 36.
constexpr auto kKeyTable = FollowedByLcdKeys({
    kPowerOn,     kChannelUp,  kChannelDown,     kVolumeUp,   kVolumeDown, kMute,       kDigit0 + 1,
    kDigit0 + 2,  kDigit0 + 3, kDigit0 + 4,      kDigit0 + 5, kDigit0 + 6, kDigit0 + 7, kDigit0 + 8,
    kDigit0 + 9,  kDigit0,     kPreviousChannel, kRight,      kLeft,       kSelect,     kUp,
    kDown,        kEnter,      kPlus10,          kNoButton,   kNoButton,   kPlay,       kRewind,
    kFastForward, kStop,       kPause,           kGuide,      kMenu,       kInfo,       kExit,
    kPowerOff,
});

// The same buttons without the two kNoButton fillers. Positions here are for display order and are
// not map indexes.
constexpr auto kSortedIds = FollowedByLcdKeys({
    kPowerOn,    kPowerOff,   kVolumeUp,   kVolumeDown, kMute,        kChannelUp,  kChannelDown, kPreviousChannel,
    kPlay,       kStop,       kPause,      kRewind,     kFastForward, kGuide,      kMenu,        kInfo,
    kExit,       kLeft,       kRight,      kUp,         kDown,        kSelect,     kDigit0 + 1,  kDigit0 + 2,
    kDigit0 + 3, kDigit0 + 4, kDigit0 + 5, kDigit0 + 6, kDigit0 + 7,  kDigit0 + 8, kDigit0 + 9,  kDigit0,
    kPlus10,     kEnter,
});

constexpr std::pair<int, const char*> kBasicNames[] = {
    {kPowerOn, "POWER ON"},       {kVolumeUp, "VOL UP"}, {kVolumeDown, "VOL DOWN"}, {kMute, "MUTE"},
    {kPreviousChannel, "PRE CH"}, {kChannelUp, "CH UP"}, {kChannelDown, "CH DOWN"},
};

} // namespace

UDButtonMapReg::UDButtonMapReg() : m_table(kKeyTable) {}

UDButtonMapReg::UDButtonMapReg(std::span<const std::uint16_t> table)
    : m_table(table.begin(), std::ranges::find(table, kEndMark))
{
}

std::optional<int> UDButtonMapReg::ButtonIDtoDBIndex(int buttonId) const
{
    // The id is narrowed to 16 bits like the entries, so callers must keep it between 0 and 65535.
    return lookup::IndexOf(m_table, static_cast<std::uint16_t>(buttonId));
}

std::optional<int> UDButtonMapReg::IndexToButtonID(int index) const
{
    return lookup::At(m_table, index);
}

std::span<const std::uint16_t> UDButtonMapReg::SortedIDs()
{
    return kSortedIds;
}

std::optional<int> UDButtonMapReg::FindFirstShortedID(int& cursor)
{
    cursor = 0;
    return FindNextShortedID(cursor);
}

std::optional<int> UDButtonMapReg::FindNextShortedID(int& cursor)
{
    const auto id = lookup::At(kSortedIds, cursor);
    // Advances by one on a hit and by nothing at the end, so further calls keep answering nullopt.
    cursor += id.has_value();
    return id;
}

CPlexaAPI& UDBManager::GetPtrApiRtl()
{
    return UDC_GetPtrApiRtl();
}

CString UDBManager::ButtonIDtoName(int buttonId)
{
    for (const auto& [id, name] : kBasicNames)
        if (id == buttonId)
            return name;
    return "UNDEF";
}

bool UDBManager::IsExistingSetupNumber(int classId, int setupNumber)
{
    const auto place = GetPtrApiRtl().GetSingleDBAndClassID(classId);
    // The database wants its own class index, not the class id that came in.
    return place && place->database->IsExistingDevice(place->classIndex, setupNumber);
}

std::optional<UDObjDeviceEx> UDBManager::FindDevice(int classId, int setupNumber)
{
    const auto place = GetPtrApiRtl().GetSingleDBAndClassID(classId);
    return place ? place->database->FindDevice(place->classIndex, setupNumber) : std::nullopt;
}

std::optional<UDObjData> UDBManager::GetButtonData(const UDObjDevice& device, int buttonId)
{
    const auto index = ButtonIDtoDBIndex(buttonId);
    // Empty just when the button id is not in the table.
    return index ? std::optional(device.MIGetButtonData(*index)) : std::nullopt;
}

bool UDBManager::IsExistingButton(const UDObjDevice& device, int buttonId)
{
    const auto index = ButtonIDtoDBIndex(buttonId);
    // This tests whether an index was found, not its value: kPowerOn has index 0 and is valid.
    return index && device.MIIsHasIRCode(*index);
}

bool UDBManager::IsExistingButton(int classId, int setupNumber, int buttonId)
{
    // Looks the device up on each call; to check many keys, find it once and use the overload
    // above.
    const auto device = FindDevice(classId, setupNumber);
    return device && IsExistingButton(*device, buttonId);
}
