#pragma once

#include "irdb/catalog/models.h"
#include "irdb/ids.h"

// One brand of one class.
struct BRAND_LIST {
    int listingId; // the class that the user picks
    int deviceId;  // the database class that holds the codes
    CString name;
    std::vector<int> setupNumbers;

    bool Holds(int setupNumber) const;
};

// The catalogue of brands, their setup numbers and their models. It is built in, so it answers without a database;
// whether there are codes behind a setup number is for CPlexaAPI::IsExistingDevice to say. Names compare exactly.
class TYvrSetupNumber {
public:
    // The setup number of every brand for which no code set is known. No database holds it.
    static constexpr int kNoCodeSet = 799;

    TYvrSetupNumber();

    const std::vector<BRAND_LIST>& GetBrands() const { return *m_brands; }

    // The brands listed under a class; for a setup number above 0 only those that have it. Each call copies the next
    // one's name into `name` and answers the position after its record, which is never 0: 0 says that none is left,
    // and leaves `name` as it was.
    int FindBrandFirstWithDevice(CString& name, int listingId, int setupNumber = 0);
    int FindBrandNextWithDevice(CString& name, int listingId, int setupNumber = 0);
    // The same walk over every brand of a class, which also gives the class that holds its codes. False when none
    // is left, with `name` and `deviceId` as they were.
    bool FindBrandFirstEx(CString& name, int& deviceId, int listingId);
    bool FindBrandNextEx(CString& name, int& deviceId, int listingId);

    std::optional<int> ComboDeviceBrandNameToDeviceID(int listingId, const CString& brand) const;
    // True for the partner groups, whose listing id is not the class of their codes.
    static bool IsBrandHasSubDeviceID(const CString& brand);
    static bool IsBrandValidForBrandList(int listingId, const CString& brand);
    bool IsValidSetupNumber(int listingId, int setupNumber) const;
    bool IsBrandHasSetupNumber(int listingId, const CString& brand, int setupNumber) const;
    std::optional<std::vector<int>> GetSetupNumberListForBrand(int deviceId, const CString& brand) const;
    // These stop at the last and the first setup number of the class.
    int GetSetupNumberNext(int classId, int setupNumber) const;
    int GetSetupNumberPrev(int classId, int setupNumber) const;

    // Empty for an unknown brand.
    TArray_MODEL_LIST GetModels(int deviceId, const CString& brand) const;
    std::optional<TAG_MODEL_LIST> FindModelFirst(int brandPosition);
    std::optional<TAG_MODEL_LIST> FindModelFirstByName(int deviceId, const CString& brand);
    std::optional<TAG_MODEL_LIST> FindModelNext() { return m_models.FindNext(); }
    std::optional<int> GetSetupNumber(int deviceId, const CString& brand, const CString& model) const;

    void TestInformation(bool withBrandList) const { TYvrBrandAndModels().Analyze(withBrandList); }

private:
    const BRAND_LIST* NextBrand(int listingId, int setupNumber);
    const BRAND_LIST* FindByDevice(int deviceId, const CString& brand) const;
    static TYvrModelList w_BuildModelList(const BRAND_LIST& brand);

    const std::vector<BRAND_LIST>* m_brands;
    std::size_t m_cursor = 0;
    TYvrModelList m_models;
};
