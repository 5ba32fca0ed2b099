#include "irdb/catalog/catalog_text.h"

#include "irdb/names/class_registry.h"

#include <algorithm>

namespace catalog_text {
namespace {

constexpr int kLongestBrand = 47;
constexpr std::size_t kMostSetupNumbers = 520;

CStringArray ColumnsOf(const CString& line)
{
    CStringArray columns = Split(line, '|');
    for (CString& column : columns)
        column = column.Trimmed();
    return columns;
}

std::optional<int> NumberOf(const CString& text)
{
    const bool digits = std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
    return digits && text.GetLength() >= 1 && text.GetLength() <= 3 ? std::optional(ToInt(text)) : std::nullopt;
}

} // namespace

std::vector<Line> LinesOf(std::string_view text)
{
    std::vector<Line> lines;
    int number = 0;
    for (const CString& line : Split(text, '\n')) {
        ++number;
        if (const CString trimmed = line.Trimmed(); !trimmed.IsEmpty() && !trimmed.StartsWith("#"))
            lines.push_back({number, trimmed});
    }
    return lines;
}

bool BrandListBuilder::AddLine(const CString& line)
{
    if (line.StartsWith("class ")) {
        m_listingId = NumberOf(line.Mid(6)).value_or(0);
        return m_listingId != 0;
    }
    const CStringArray columns = ColumnsOf(line);
    const auto deviceId = columns.size() > 2 ? NumberOf(columns[2]) : m_listingId;
    const CString numbers = columns.size() > 1 ? columns[1] : Format("%d", TYvrSetupNumber::kNoCodeSet);
    return m_listingId != 0 && columns.size() <= 3 && deviceId && w_AddBrandEx(columns[0], *deviceId, numbers);
}

bool BrandListBuilder::w_AddBrandEx(const CString& name, int deviceId, const CString& numbers)
{
    BRAND_LIST brand{m_listingId, deviceId, name};
    for (const CString& word : Split(numbers, ' ')) {
        const CStringArray ends = Split(word, '-');
        const auto first = NumberOf(ends.front());
        const auto last = NumberOf(ends.back());
        // Only the units of a range are numbered from 0.
        if (ends.size() > 2 || !first || !last || *last == 0 || *first > *last)
            return false;
        for (int number = *first; number <= *last; ++number)
            brand.setupNumbers.push_back(number);
    }
    if (name.IsEmpty() || name.GetLength() > kLongestBrand || brand.setupNumbers.size() > kMostSetupNumbers)
        return false;
    m_brands.push_back(std::move(brand));
    return true;
}

std::optional<ModelRow> ParseModelRow(const CString& line)
{
    const CStringArray columns = ColumnsOf(line);
    if (columns.size() != 4 || columns[3].IsEmpty())
        return std::nullopt;
    const ModelRow row{columns[2], columns[3], TMRegistryDevice::StringToID(columns[0]),
                       NumberOf(columns[1]).value_or(0)};
    return row.deviceId != 0 && row.setupNumber != 0 ? std::optional(row) : std::nullopt;
}

// The build has checked every line of both texts.

const std::vector<BRAND_LIST>& BuiltInBrands()
{
    static const BrandListBuilder built = [] {
        BrandListBuilder builder;
        for (const Line& line : LinesOf(kBrands))
            builder.AddLine(line.text);
        return builder;
    }();
    return built.GetBrands();
}

const std::vector<ModelRow>& BuiltInModels()
{
    static const std::vector<ModelRow> built = [] {
        std::vector<ModelRow> rows;
        for (const Line& line : LinesOf(kModels))
            if (const auto row = ParseModelRow(line.text))
                rows.push_back(*row);
        return rows;
    }();
    return built;
}

} // namespace catalog_text
