/*
 * Translates ids, alignment, backlight and button positions between an editor document and a
 * generation-1 file. Most functions come in pairs, one for each direction, that share constants
 * and tables, so a changed value shifts both directions together. The pairs are not exact
 * inverses: ids out of range fall to a default, and several editor ids can lead to one
 * generation-1 id. No state is kept.
 */
#include "convert/editor_mapping.h"

namespace editor_mapping {
namespace {

constexpr int kNumberBits = 0x7F;
constexpr int kGen1ListenBit = 0x80;

// The index is the value of the item's two alignment bits.
constexpr std::array kGen1Aligns{2, 1, 3, 1};
// Each colour takes four bits from its shift upward and bit 0 is the switch, so bits 1, 6 and 11
// carry over in neither direction.
constexpr std::array kColorShifts{2, 7, 12};
constexpr int kColorBits = 0xF;

constexpr int kLastScreenItem = 2089;
constexpr int kItemsPerColumn = 4;
constexpr int kWideItems = 5;
constexpr int kFirstDigitKey = 336;
// From kFirstDigitKey on.
constexpr std::array<std::optional<CPoint>, 13> kDigitKeys{
    CPoint{1, 4}, CPoint{0, 0}, CPoint{1, 0}, CPoint{2, 0}, CPoint{0, 1}, CPoint{1, 1}, CPoint{2, 1},
    CPoint{0, 2}, CPoint{1, 2}, CPoint{2, 2}, CPoint{0, 4}, std::nullopt, CPoint{2, 4}};

} // namespace

int Gen1DeviceId(int editorId)
{
    if (editorId == QZDevice::kMainListenId)
        return R1Torv::kDeviceListen;
    if (editorId == QZDevice::kMainWatchId)
        return R1Torv::kDeviceWatch;
    const int shifted = editorId + R1Torv::kFirstAutomaticDeviceID;
    // Seven bits of number stay, and the listen bit moves to bit 7.
    return (shifted & kNumberBits) | (shifted & QZDevice::kListenBit ? kGen1ListenBit : 0);
}

int Gen1Group(int gen1DeviceId)
{
    const bool listens = gen1DeviceId == R1Torv::kDeviceListen || gen1DeviceId & kGen1ListenBit;
    return listens ? R1Torv::kGroupListen : R1Torv::kGroupWatch;
}

int EditorDeviceId(int gen1Id)
{
    if (gen1Id == R1Torv::kDeviceListen)
        return QZDevice::kMainListenId;
    if (gen1Id == R1Torv::kDeviceWatch)
        return QZDevice::kMainWatchId;
    // Wraps within the number's bits, so that 128 and 129 come back as themselves.
    const int number = (gen1Id - R1Torv::kFirstAutomaticDeviceID) & kNumberBits;
    return number | (gen1Id & kGen1ListenBit ? QZDevice::kListenBit : QZDevice::kWatchBit);
}

int Gen1PageId(int editorId)
{
    // Pages from 0 move up by one; the hard-button id and ids out of range all land on the
    // hard-button page.
    return editorId >= 0 && editorId < QZObjPage::kHardButtonPageId ? editorId + 1 : R1Torv::kHardButtonPage;
}

int EditorPageId(int gen1Id)
{
    if (gen1Id == R1Torv::kHardButtonPage)
        return QZObjPage::kHardButtonPageId;
    return gen1Id > 0 && gen1Id <= R1Torv::kMostMembers ? gen1Id - 1 : 0;
}

int Gen1Align(std::uint16_t itemFlags)
{
    return kGen1Aligns[itemFlags >> ObjItem::kAlignShift];
}

std::uint16_t EditorAlignFlags(int gen1Align)
{
    const auto found = std::ranges::find(kGen1Aligns, gen1Align);
    // Alignment 1 stands at indexes 1 and 3 and the search takes the first, so flags of 3 come
    // back as 1. An unknown alignment gets 1 too.
    return (found != kGen1Aligns.end() ? found - kGen1Aligns.begin() : 1) << ObjItem::kAlignShift;
}

R1DKLPage::Backlight Gen1Backlight(std::uint16_t infoWord)
{
    R1DKLPage::Backlight backlight{.on = (infoWord & 1) != 0};
    // The word 0x4189 is switched on and gives the colours 2, 3 and 4.
    for (std::size_t i = 0; i < kColorShifts.size(); ++i)
        backlight.color[i] = infoWord >> kColorShifts[i] & kColorBits;
    return backlight;
}

std::uint16_t EditorInfoWord(const R1DKLPage::Backlight& backlight)
{
    std::uint16_t word = backlight.on;
    // The mask keeps a colour above 15 out of its neighbour's bits.
    for (std::size_t i = 0; i < kColorShifts.size(); ++i)
        word |= (backlight.color[i] & kColorBits) << kColorShifts[i];
    return word;
}

std::optional<CPoint> Gen1Position(int mapId)
{
    // Items fill columns of four: 2054 is 5 past the first, so it lands at column 1, row 1.
    if (mapId >= kFirstScreenItem && mapId <= kLastScreenItem)
        return CPoint{(mapId - kFirstScreenItem) / kItemsPerColumn, (mapId - kFirstScreenItem) % kItemsPerColumn};
    if (mapId >= kFirstWideItem && mapId < kFirstWideItem + kWideItems)
        return CPoint{0, mapId - kFirstWideItem};
    if (mapId >= kFirstDigitKey && mapId < kFirstDigitKey + std::ssize(kDigitKeys))
        return kDigitKeys[mapId - kFirstDigitKey];
    // The remaining ids, 1 to 335, all share the origin.
    return mapId > 0 && mapId < kFirstDigitKey ? std::optional(CPoint()) : std::nullopt;
}

} // namespace editor_mapping
