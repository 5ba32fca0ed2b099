// Checks the model table against itself, the catalogue and the database, for whoever maintains them.

#include "irdb/catalog/api.h"
#include "irdb/catalog/brands.h"
#include "irdb/names/class_registry.h"
#include "platform/trace.h"

#include <algorithm>

namespace {

using Rows = std::span<const ModelRow>;

constexpr int kLongestBrand = 31;
constexpr int kLongestModel = 39;
constexpr std::string_view kSecondGeneration = "VELMORA (G2)";

// Totals are written twice, to stand out in a long report.
void TraceTotal(const CString& text)
{
    Trace(text);
    Trace(text);
}

bool CheckLengths(Rows rows)
{
    bool sound = true;
    for (const auto& [brand, model, deviceId, setupNumber] : rows) {
        if (brand.GetLength() > kLongestBrand)
            Trace(Format("\nLong Length Brand Name: %s, %d Bytes", brand.c_str(), brand.GetLength()));
        if (model.GetLength() > kLongestModel)
            Trace(Format("\nLong Length Model Name: %s, %s,%d Bytes", brand.c_str(), model.c_str(), model.GetLength()));
        sound = sound && brand.GetLength() <= kLongestBrand && model.GetLength() <= kLongestModel;
    }
    return sound;
}

bool IsListed(const ModelRow& row)
{
    return TYvrSetupNumber().IsBrandHasSetupNumber(row.deviceId, row.brand, row.setupNumber);
}

bool AreDuplicates(const ModelRow& first, const ModelRow& second)
{
    if (first.deviceId != second.deviceId || first.brand != second.brand || first.brand == "VELMORA" ||
        first.brand == kSecondGeneration)
        return false;
    const auto bare = [](const CString& model) { return model.Upper().Replaced(" ", "").Replaced("-", ""); };
    const CString one = bare(first.model);
    const CString other = bare(second.model);
    const bool hasRemark = (one + other).str().find_first_of("(<") != std::string::npos;
    return one == other || (hasRemark && (one.StartsWith(other) || other.StartsWith(one)));
}

void TraceDuplicate(const ModelRow& first, const ModelRow& second)
{
    Trace(first.setupNumber == second.setupNumber ? "Same SET.," : "Different,");
    Trace(Format("%s,%s,%d, %s,%s,%d,%s\n", first.brand.c_str(), first.model.c_str(), first.setupNumber,
                 IsListed(first) ? "-OK-" : "-BAD-", second.model.c_str(), second.setupNumber,
                 IsListed(second) ? "-OK-" : "-BAD-"));
}

void CheckDuplicates(Rows rows)
{
    Trace(Format("\nTotal record= %zu. Analizing...\n", rows.size()));
    std::vector<bool> reported(rows.size());
    int pairs = 0;
    for (std::size_t first = 0; first < rows.size(); ++first) {
        for (std::size_t second = first + 1; second < rows.size(); ++second) {
            if (reported[second] || !AreDuplicates(rows[first], rows[second]))
                continue;
            TraceDuplicate(rows[first], rows[second]);
            reported[second] = true;
            ++pairs;
        }
    }
    if (pairs > 0)
        TraceTotal(Format("Duplicate modes: %d ", pairs));
    Trace("...Completed.\n");
}

void CheckAgainstCatalogue(Rows rows)
{
    int missing = 0;
    for (const ModelRow& row : rows) {
        if (row.setupNumber < 1 || row.brand == kSecondGeneration || IsListed(row))
            continue;
        Trace(Format("\"Non existance on Brand List \", %td, %s, \"%s\", \"%s\", %d,\n", &row - rows.data(),
                     TMRegistryDevice::DeviceIDSystemToString(row.deviceId).value_or("").c_str(), row.brand.c_str(),
                     row.model.c_str(), row.setupNumber));
        ++missing;
    }
    if (missing > 0)
        TraceTotal(Format("Found %d Non-existance setup number(s)\n", missing));
}

void CheckCatalogueAgainstDatabase()
{
    const CPlexaAPI& api = UDC_GetPtrApiRtl();
    const TYvrSetupNumber catalogue;
    int allBrands = 0;
    int devices = 0;
    CPlexaAPI::ClassCursor cursor;
    for (auto entry = api.UDFindFirstClass(cursor, 0); entry; entry = api.UDFindNextClass(cursor)) {
        int brands = 0;
        for (const BRAND_LIST& brand : catalogue.GetBrands()) {
            if (brand.listingId != entry->classId ||
                !catalogue.IsBrandValidForBrandList(device_class::kAudio, brand.name))
                continue;
            ++brands;
            devices += static_cast<int>(brand.setupNumbers.size());
            for (const int setupNumber : brand.setupNumbers)
                if (!api.IsExistingDevice(entry->classId, setupNumber))
                    Trace(Format("None existing IR data based on brand list: %s %s %03d\n", brand.name.c_str(),
                                 entry->name.c_str(), setupNumber));
        }
        Trace(Format("Number of brand names for %s: %d\n", entry->name.c_str(), brands));
        allBrands += brands;
    }
    Trace(Format("Number of brand names for All devices: %d\n", allBrands));
    Trace(Format("Preprogrammed devices (by brand): %d\n", devices));
}

} // namespace

void TYvrBrandAndModels::Analyze(bool withBrandList) const
{
    if (!CheckLengths(*m_rows))
        return;
    CheckDuplicates(*m_rows);
    CheckAgainstCatalogue(*m_rows);
    if (withBrandList)
        CheckCatalogueAgainstDatabase();
    Trace("Completed");
}
