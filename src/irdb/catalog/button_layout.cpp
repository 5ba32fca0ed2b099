/*
 * Spreads the LCD keys of a device over remote pages and then searches those pages by key name.
 * LoadDevice collects the keys, pairs them and fills m_pages, which the getters and searches read
 * afterwards. Until the layout is done, keys refer to each other by index into one flat list, so
 * that list must keep its order and gaps. The available flag first says that a key has a code and
 * is then cleared as the key is placed. Short names are uppercased when collected, so the names
 * searched for must be uppercase too.
 */
#include "irdb/catalog/button_layout.h"

#include "irdb/catalog/api.h"
#include "irdb/names/lookup.h"
#include "platform/prompts.h"

using namespace db_button;

namespace {

using Keys = std::vector<BUTTON_INFO>;

constexpr std::size_t kMostPages = 10;

struct Model {
    int id;
    std::size_t buttonsPerPage;
    int nameLength;
};

constexpr Model kModels[] = {
    {CLayoutButtons::kModelOf5, 5, 5}, {CLayoutButtons::kModelOf16, 16, 5}, {CLayoutButtons::kModelOf6, 6, 7}};

// Compared with spaces removed, so entries must contain none. These are pairs that blanking a
// symbol would miss: "P-CH+" becomes "P-CH " but "P-CH-" loses its first minus and becomes "P
// CH-".
constexpr std::pair<std::string_view, std::string_view> kNamedPairs[] = {
    {"P-ON", "P-OFF"}, {"P-CH+", "P-CH-"}, {"INP1", "INP2"}, {"VCR1", "VCR2"}, {"NEXT", "PREV"},
    {"AUD1", "AUD2"},  {"VID1", "VID2"},   {"VID3", "VID4"}, {"VID5", "VID6"},
};

// A longer symbol must stand before those it contains. If ">" came first, ">>|" would lose just
// one character and no longer match "|<<".
constexpr std::string_view kPairSymbols[] = {"+", "-", ">>|", "|<<", ">|", "|<", ">>I", "I<<", ">", "<"};

// The name with its pair symbol blanked out.
std::optional<std::string> WithoutSymbol(std::string name)
{
    // One space replaces each character, so "VOL+" and "VOL-" both give "VOL ", while symbols of
    // different lengths leave different names.
    for (const std::string_view symbol : kPairSymbols)
        if (const auto at = name.find(symbol); at != std::string::npos)
            return name.replace(at, symbol.size(), symbol.size(), ' ');
    return std::nullopt;
}

bool ArePair(const BUTTON_INFO& one, const BUTTON_INFO& other)
{
    if (!one.available || !other.available)
        return false;
    const CString first = one.shortName.Replaced(" ", "");
    const CString second = other.shortName.Replaced(" ", "");
    for (const auto& [left, right] : kNamedPairs)
        if ((first == left && second == right) || (first == right && second == left))
            return true;
    const auto stem = WithoutSymbol(first.str());
    // Two names without a symbol would both give nullopt and compare equal, so the first must have
    // a stem.
    return stem && stem == WithoutSymbol(second.str());
}

// A key's partner stands across from it, above it or below it on the database's own pages.
void FindPartners(Keys& keys)
{
    for (int key = 0; key + 1 < std::ssize(keys); ++key) {
        const int row = key % kLcdPerColumn;
        const int across = key % kLcdPerPage < kLcdPerColumn ? key + kLcdPerColumn : key - kLcdPerColumn;
        // The order is the preference: across, above, below, and the first match stays. The -1 at
        // the top and bottom rows keeps the search from slipping into the neighbouring column.
        for (const int other : {across, row > 0 ? key - 1 : -1, row < kLcdPerColumn - 1 ? key + 1 : -1})
            if (keys[key].partner < 0 && other >= 0 && ArePair(keys[key], keys[other]))
                keys[key].partner = other;
    }
}

Keys CollectKeys(CPlexaAPI& api, const UDHandle& device, int nameLength)
{
    // The Continue calls below take no device, so this call has to name it first; its own result
    // is not needed.
    api.UDGetButtonName(device, kFirstLcd);
    Keys keys;
    for (int buttonId = kFirstLcd; buttonId <= kLastLcd; ++buttonId) {
        // A button without a code still gets an entry, so that index equals buttonId minus
        // kFirstLcd and the row and column arithmetic in FindPartners holds.
        BUTTON_INFO& key = keys.emplace_back(BUTTON_INFO{.buttonId = buttonId});
        if (const auto code = api.UDGetButtonData(device, buttonId)) {
            key.code = *code;
            key.displayName = api.UDGetButtonNameContinueFixedLength(buttonId, nameLength).value_or("");
            key.shortName = api.UDGetButtonNameContinue(buttonId).value_or("").Left(12).Upper().Trimmed();
            key.available = true;
        }
    }
    return keys;
}

BUTTON_INFO* ChooseNext(Keys& keys, const BUTTON_INFO* previous, bool lastSlot)
{
    // The partner of the key just placed goes first, which is what puts pairs side by side.
    if (previous && previous->partner >= 0 && keys[previous->partner].available)
        return &keys[previous->partner];
    // In the last slot of a page a key without a partner is preferred, so that a pair is not
    // split. With MUTE and the pair VOL+ and VOL- left, MUTE fills the slot and the pair opens the
    // next page. If no single key is left, the first free one is taken.
    auto key = std::ranges::find_if(keys, [](const BUTTON_INFO& each) { return each.available && each.partner < 0; });
    if (!lastSlot || key == keys.end())
        key = std::ranges::find_if(keys, &BUTTON_INFO::available);
    return key != keys.end() ? &*key : nullptr;
}

std::vector<BUTTON_PAGE> LayOut(Keys keys, std::size_t buttonsPerPage)
{
    FindPartners(keys);
    std::vector<BUTTON_PAGE> pages(1);
    BUTTON_INFO* key = nullptr;
    while ((key = ChooseNext(keys, key, pages.back().size() + 1 == buttonsPerPage))) {
        // Cleared before the copy, so keys on the pages have available false. Their partner is
        // still an index into the flat list, not a slot.
        key->available = false;
        pages.back().push_back(*key);
        if (pages.back().size() < buttonsPerPage)
            continue;
        // Keys that do not fit on ten pages are dropped: at 5 buttons a page, 50 keys is the
        // limit.
        if (pages.size() == kMostPages)
            break;
        pages.emplace_back();
    }
    return pages;
}

} // namespace

CLayoutButtons::CLayoutButtons() : m_api(&UDC_GetPtrApiRtl()) {}

bool CLayoutButtons::LoadDevice(int targetModel, int classId, int setupNumber, const Texts& texts)
{
    const auto model = lookup::IndexOf(kModels, targetModel, &Model::id);
    if (!model) {
        MessageBox("CLayoutButtons::LoadDevice:\n\n Unsupported model type");
        return false;
    }
    m_texts = texts;
    // The old pages go before the device is looked up. If that fails there are no pages, but the
    // class id and setup number of the last successful load remain.
    Initialize();
    UDHandle device;
    if (!m_api->UDGetDeviceHandle(device, classId, setupNumber))
        return false;
    m_pages = LayOut(CollectKeys(*m_api, device, kModels[*model].nameLength), kModels[*model].buttonsPerPage);
    m_classId = classId;
    m_setupNumber = setupNumber;
    return true;
}

const BUTTON_INFO* CLayoutButtons::ButtonAt(int page, int slot) const
{
    // The one range check behind the getters and searches. The pointer it leads to holds until the
    // pages are next cleared or replaced.
    const bool exists = page >= 0 && page < GetCountPages() && slot >= 0 && slot < std::ssize(m_pages[page]);
    return exists ? &m_pages[page][slot] : nullptr;
}

std::optional<Bytes> CLayoutButtons::GetButtonData(int page, int slot) const
{
    const BUTTON_INFO* key = ButtonAt(page, slot);
    return key ? std::optional(key->code) : std::nullopt;
}

std::optional<CString> CLayoutButtons::GetButtonName(int page, int slot) const
{
    const BUTTON_INFO* key = ButtonAt(page, slot);
    return key ? std::optional(key->shortName) : std::nullopt;
}

std::optional<CString> CLayoutButtons::GetButtonName(int buttonId) const
{
    for (const BUTTON_PAGE& page : m_pages)
        if (const auto slot = lookup::IndexOf(page, buttonId, &BUTTON_INFO::buttonId))
            return page[*slot].shortName;
    return std::nullopt;
}

std::optional<CString> CLayoutButtons::GetButtonFullName(int page, int slot) const
{
    const BUTTON_INFO* key = ButtonAt(page, slot);
    return key ? std::optional(key->displayName) : std::nullopt;
}

std::optional<CLayoutButtons::Place> CLayoutButtons::FindNamed(std::initializer_list<std::string_view> names) const
{
    // The place on the pages decides, not the order of the names: the earliest key with any of
    // them wins.
    for (int page = 0; page < GetCountPages(); ++page)
        for (int slot = 0; ButtonAt(page, slot); ++slot)
            if (lookup::Contains(names, std::string_view(m_pages[page][slot].shortName)))
                return Place{page, slot};
    return std::nullopt;
}

std::optional<CLayoutButtons::SkipPair> CLayoutButtons::FindNeighbours(std::initializer_list<NamePair> pairs) const
{
    for (int page = 0; page < GetCountPages(); ++page) {
        // Slot + 1 must exist, so neighbours are never sought across a page break, and an empty
        // page is passed over.
        for (int slot = 0; ButtonAt(page, slot + 1); ++slot) {
            const NamePair names(m_pages[page][slot].shortName, m_pages[page][slot + 1].shortName);
            if (lookup::Contains(pairs, names))
                return SkipPair{page, slot, slot + 1};
            // Pairs are written as previous, next. If "SKIP+" is in slot 2 and "SKIP-" in slot 3,
            // this answers previousSlot 3 and nextSlot 2.
            if (lookup::Contains(pairs, NamePair(names.second, names.first)))
                return SkipPair{page, slot + 1, slot};
        }
    }
    return std::nullopt;
}

std::optional<CLayoutButtons::SkipPair> CLayoutButtons::FindSkipButtonsEx() const
{
    if (const auto pair = FindSkipButtons())
        return pair;
    const auto previous = FindSkipPrev();
    const auto next = FindSkipNext();
    // These two keys need not be neighbours, but a SkipPair has a single page, so keys on
    // different pages are of no use.
    if (previous && next && previous->page == next->page)
        return SkipPair{next->page, previous->slot, next->slot};
    if (const auto pair = FindSkipButtonsPH2())
        return pair;
    return FindSkipButtonsPH3();
}

std::optional<CLayoutButtons::SkipPair> CLayoutButtons::FindSkipButtons() const
{
    return FindNeighbours(
        {{"SKIP-", "SKIP+"}, {"SKIP<", "SKIP>"}, {"<II", "II>"}, {"|<<", ">>|"}, {"|<", ">|"}, {"I<<", ">>I"}});
}

std::optional<CLayoutButtons::SkipPair> CLayoutButtons::FindSkipButtonsPH2() const
{
    // In "P-UP" and "P-DN", up counts as back and down as forward.
    return FindNeighbours({{"SCAN-", "SCAN+"}, {"PAGE-", "PAGE+"}, {"P-UP", "P-DN"}, {"<<", ">>"}, {"<", ">"}});
}

std::optional<CLayoutButtons::SkipPair> CLayoutButtons::FindSkipButtonsPH3() const
{
    return FindNeighbours({{"FAV-", "FAV+"}, {"SRCH-", "SRCH+"}});
}
