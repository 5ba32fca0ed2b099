/*
 * Answers questions about the built-in brand catalogue by scanning its records in order. A record
 * carries two classes, so some methods match listingId, the class that the user picks, and others
 * deviceId, the class of the codes; passing one for the other finds the wrong records or none. The
 * two brand walks share one cursor, which their First calls reset and their Next calls advance, so
 * they cannot be interleaved on one object. Model queries build a list from a single record when
 * asked, and FindModelFirst keeps that list in m_models for FindModelNext.
 */
#include "irdb/catalog/brands.h"

#include "irdb/catalog/catalog_text.h"
#include "irdb/names/lookup.h"

namespace {

constexpr std::string_view kTnWGroups[] = {"Home Theater Units", "Zone B Units", "Multi-Zone Units", "T&W All Commands",
                                           "50 S2, 505 S2, 507 S2"};
constexpr std::string_view kDovelinkGroup = "QUILLON (Dovelink)";
constexpr std::string_view kOtherPartnerGroups[] = {"Quillon Stations", "Dovelink", kDovelinkGroup, "VELMORA (G1)",
                                                    "VELMORA (G2)"};

// Among the audio brands the groups carry their maker's name.
bool IsTnWGroup(int listingId, const CString& brand)
{
    // For the audio listing "Zone B Units" is compared as "T & W (Zone B Units)", for any other
    // listing as it stands.
    return std::ranges::any_of(kTnWGroups, [&](const CString& group) {
        return brand == (listingId == device_class::kAudio ? "T & W (" + group + ")" : group);
    });
}

} // namespace

bool BRAND_LIST::Holds(int setupNumber) const
{
    return lookup::Contains(setupNumbers, setupNumber);
}

// Keeps a pointer to the built-in list and no copy, so that list must outlive the object.
TYvrSetupNumber::TYvrSetupNumber() : m_brands(&catalog_text::BuiltInBrands()) {}

const BRAND_LIST* TYvrSetupNumber::NextBrand(int listingId, int setupNumber)
{
    while (m_cursor < m_brands->size()) {
        // The cursor moves past the record before the test, so the next call resumes behind a
        // match. At the end it stays put, and further calls keep returning null until a First call
        // resets it.
        const BRAND_LIST& brand = (*m_brands)[m_cursor++];
        if (brand.listingId == listingId && (setupNumber <= 0 || brand.Holds(setupNumber)))
            return &brand;
    }
    return nullptr;
}

int TYvrSetupNumber::FindBrandFirstWithDevice(CString& name, int listingId, int setupNumber)
{
    m_cursor = 0;
    return FindBrandNextWithDevice(name, listingId, setupNumber);
}

int TYvrSetupNumber::FindBrandNextWithDevice(CString& name, int listingId, int setupNumber)
{
    const BRAND_LIST* brand = NextBrand(listingId, setupNumber);
    if (!brand)
        return 0;
    name = brand->name;
    // A match at index 4 answers 5. FindModelFirst counts from 0, so it needs this value less one.
    return static_cast<int>(m_cursor);
}

bool TYvrSetupNumber::FindBrandFirstEx(CString& name, int& deviceId, int listingId)
{
    m_cursor = 0;
    return FindBrandNextEx(name, deviceId, listingId);
}

bool TYvrSetupNumber::FindBrandNextEx(CString& name, int& deviceId, int listingId)
{
    // Setup number 0 switches the filter off in NextBrand.
    const BRAND_LIST* brand = NextBrand(listingId, 0);
    if (!brand)
        return false;
    name = brand->name;
    deviceId = brand->deviceId;
    return true;
}

const BRAND_LIST* TYvrSetupNumber::FindByDevice(int deviceId, const CString& brand) const
{
    // The result points into the catalogue's own vector, and FindModelFirstByName relies on that
    // to turn it into an index.
    for (const BRAND_LIST& record : *m_brands)
        if (record.deviceId == deviceId && record.name == brand)
            return &record;
    return nullptr;
}

std::optional<int> TYvrSetupNumber::ComboDeviceBrandNameToDeviceID(int listingId, const CString& brand) const
{
    for (const BRAND_LIST& record : *m_brands)
        if (record.listingId == listingId && record.name == brand)
            return record.deviceId;
    return std::nullopt;
}

bool TYvrSetupNumber::IsBrandHasSubDeviceID(const CString& brand)
{
    // No listing is given here, so the group names are tried both in their audio form and in their
    // plain form.
    return IsTnWGroup(device_class::kAudio, brand) || IsTnWGroup(device_class::kTnW, brand) ||
           lookup::Contains(kOtherPartnerGroups, std::string_view(brand));
}

bool TYvrSetupNumber::IsBrandValidForBrandList(int listingId, const CString& brand)
{
    // Of the other partner groups just this one is kept out of the brand list; "Dovelink" and
    // "Quillon Stations" still pass.
    return !IsTnWGroup(listingId, brand) && brand != kDovelinkGroup;
}

bool TYvrSetupNumber::IsValidSetupNumber(int listingId, int setupNumber) const
{
    return std::ranges::any_of(*m_brands, [&](const BRAND_LIST& record) {
        return record.listingId == listingId && record.Holds(setupNumber);
    });
}

bool TYvrSetupNumber::IsBrandHasSetupNumber(int listingId, const CString& brand, int setupNumber) const
{
    return std::ranges::any_of(*m_brands, [&](const BRAND_LIST& record) {
        return record.listingId == listingId && record.name == brand && record.Holds(setupNumber);
    });
}

std::optional<std::vector<int>> TYvrSetupNumber::GetSetupNumberListForBrand(int deviceId, const CString& brand) const
{
    const BRAND_LIST* record = FindByDevice(deviceId, brand);
    return record ? std::optional(record->setupNumbers) : std::nullopt;
}

int TYvrSetupNumber::GetSetupNumberNext(int classId, int setupNumber) const
{
    int bound = 1;
    // The bound is the highest setup number of the class, or 1 if there is none. std::ranges::max
    // needs a non-empty range, so a record must have at least one setup number.
    for (const BRAND_LIST& record : *m_brands)
        if (record.deviceId == classId)
            bound = std::max(bound, std::ranges::max(record.setupNumbers));
    // With numbers 3, 7 and 12, a start at 7 tries 8 to 11 and falls through to 12; a start at 12
    // skips the loop and stays at 12. The clamp makes any negative start begin at 0.
    for (int number = std::clamp(setupNumber, -1, bound) + 1; number < bound; ++number)
        if (IsValidSetupNumber(classId, number))
            return number;
    return bound;
}

int TYvrSetupNumber::GetSetupNumberPrev(int classId, int setupNumber) const
{
    constexpr int kAboveAll = 1000;
    int bound = kAboveAll;
    for (const BRAND_LIST& record : *m_brands)
        if (record.deviceId == classId)
            bound = std::min(bound, std::ranges::min(record.setupNumbers));
    // The mirror of the search upwards: with 3, 7 and 12, a start at 12 finds 7, and a start at 7
    // tries 6 to 4 and returns 3. No start above 1000 reaches further than 999, and a class
    // without records answers 1000.
    for (int number = std::clamp(setupNumber, bound, kAboveAll) - 1; number > bound; --number)
        if (IsValidSetupNumber(classId, number))
            return number;
    return bound;
}

TYvrModelList TYvrSetupNumber::w_BuildModelList(const BRAND_LIST& brand)
{
    TYvrModelList list;
    TYvrBrandAndModels table;
    for (const int setupNumber : brand.setupNumbers) {
        auto model = table.FindFirstModel(brand.name, brand.deviceId, setupNumber);
        // A setup number without models still gets an entry, with an empty model name, so it does
        // not vanish from the list.
        if (!model)
            list.Add(setupNumber, "");
        for (; model; model = table.FindNextModel(brand.name, brand.deviceId, setupNumber))
            list.Add(setupNumber, *model);
    }
    list.Finish(brand.name);
    return list;
}

TArray_MODEL_LIST TYvrSetupNumber::GetModels(int deviceId, const CString& brand) const
{
    const BRAND_LIST* record = FindByDevice(deviceId, brand);
    // Works on a temporary list, so a walk with FindModelNext is not disturbed.
    return record ? w_BuildModelList(*record).GetModels() : TArray_MODEL_LIST();
}

std::optional<TAG_MODEL_LIST> TYvrSetupNumber::FindModelFirst(int brandPosition)
{
    const auto record = lookup::At(*m_brands, brandPosition);
    // An unknown position replaces the kept list with an empty one, so FindModelNext cannot go on
    // with the previous brand.
    m_models = record ? w_BuildModelList(*record) : TYvrModelList();
    return m_models.FindFirst();
}

std::optional<TAG_MODEL_LIST> TYvrSetupNumber::FindModelFirstByName(int deviceId, const CString& brand)
{
    const BRAND_LIST* record = FindByDevice(deviceId, brand);
    // The distance from the start of the vector is the record's index; -1 stands for no record.
    return FindModelFirst(record ? static_cast<int>(record - m_brands->data()) : -1);
}

std::optional<int> TYvrSetupNumber::GetSetupNumber(int deviceId, const CString& brand, const CString& model) const
{
    const BRAND_LIST* record = FindByDevice(deviceId, brand);
    return record ? w_BuildModelList(*record).GetSetupNumber(model) : std::nullopt;
}
