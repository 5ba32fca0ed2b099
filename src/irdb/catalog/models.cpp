#include "irdb/catalog/models.h"

#include "irdb/catalog/catalog_text.h"
#include "platform/trace.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr std::size_t kMostModels = 1023;
constexpr int kFirstUnlistedNumber = 800;

std::optional<CString> GenericName(int deviceId, int setupNumber)
{
    using namespace device_class;
    switch (deviceId) {
    case kQuillon:
        return Format("Station %02X", setupNumber == 256 ? 0 : setupNumber);
    case kTnWHomeTheater:
        return Format("Home Theater ID %d", setupNumber);
    case kTnWZoneB:
        return Format("Zone B ID %d", setupNumber);
    case kTnWMultiZone:
        return Format("Multi-Zone ID %d", setupNumber);
    case kTnWAllCommands:
        return Format("T&W All Commands ID %d", setupNumber);
    case kDovelink:
        return Format("Station %02d", setupNumber);
    case kTnWSeries2:
        return Format("ID %02d", setupNumber);
    default:
        return std::nullopt;
    }
}

// Such as "SONY 12", which names no model.
bool IsPlaceholder(const CString& name, const CString& brand)
{
    const int extra = name.GetLength() - brand.GetLength();
    const char last = name[name.GetLength() - 1];
    return extra >= 1 && extra <= 3 && name.StartsWith(brand) && last >= '0' && last <= '9';
}

} // namespace

TYvrBrandAndModels::TYvrBrandAndModels() : m_rows(&catalog_text::BuiltInModels()) {}

std::optional<CString> TYvrBrandAndModels::FindFirstModel(const CString& brand, int deviceId, int setupNumber)
{
    m_cursor = 0;
    m_genericNameGiven = false;
    return FindNextModel(brand, deviceId, setupNumber);
}

std::optional<CString> TYvrBrandAndModels::FindNextModel(const CString& brand, int deviceId, int setupNumber)
{
    while (const auto row = FindNextBrandAndModel(deviceId, setupNumber))
        if (row->brand == brand)
            return row->model;
    return std::exchange(m_genericNameGiven, true) ? std::nullopt : GenericName(deviceId, setupNumber);
}

std::optional<ModelRow> TYvrBrandAndModels::FindFirstBrandAndModel(int deviceId, int setupNumber)
{
    m_cursor = 0;
    return FindNextBrandAndModel(deviceId, setupNumber);
}

std::optional<ModelRow> TYvrBrandAndModels::FindNextBrandAndModel(int deviceId, int setupNumber)
{
    while (m_cursor < m_rows->size()) {
        const ModelRow& row = (*m_rows)[m_cursor++];
        if (row.deviceId == deviceId && row.setupNumber == setupNumber)
            return row;
    }
    return std::nullopt;
}

void TYvrModelList::Clear()
{
    m_raw.clear();
    m_finished.clear();
}

bool TYvrModelList::Add(int setupNumber, const CString& name)
{
    if (m_raw.size() >= kMostModels) {
        Trace("Exceeded number of models per a brand");
        return false;
    }
    m_raw.push_back({setupNumber, name});
    return true;
}

void TYvrModelList::Finish(const CString& brand)
{
    m_finished = m_raw;
    std::erase_if(m_finished,
                  [&](const auto& entry) { return entry.name.IsEmpty() || IsPlaceholder(entry.name, brand); });
    if (TYvrSetupNumber::IsBrandHasSubDeviceID(brand))
        return;

    std::ranges::stable_sort(
        m_finished, [](const auto& left, const auto& right) { return CompareNoCase(left.name, right.name) < 0; });
    std::set<int> setupNumbers;
    for (const TAG_MODEL_LIST& entry : m_raw)
        if (entry.setupNumber >= 0 && entry.setupNumber < kFirstUnlistedNumber)
            setupNumbers.insert(entry.setupNumber);
    int count = 0;
    for (const int setupNumber : setupNumbers)
        m_finished.push_back({setupNumber, Format("[%.28s %d]", brand.c_str(), ++count)});
}

std::optional<TAG_MODEL_LIST> TYvrModelList::FindFirst()
{
    m_cursor = 0;
    return FindNext();
}

std::optional<TAG_MODEL_LIST> TYvrModelList::FindNext()
{
    return m_cursor < m_finished.size() ? std::optional(m_finished[m_cursor++]) : std::nullopt;
}

std::optional<int> TYvrModelList::GetSetupNumber(const CString& name) const
{
    const auto entry = std::ranges::find(m_finished, name, &TAG_MODEL_LIST::name);
    return entry != m_finished.end() ? std::optional(entry->setupNumber) : std::nullopt;
}
