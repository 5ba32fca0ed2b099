#pragma once

#include "irdb/catalog/brands.h"

// The brand list and the model table are kept as text, in content/irdb/, and compiled in.
namespace catalog_text {

extern const std::string_view kBrands;
extern const std::string_view kModels;

struct Line {
    int number;
    CString text;
};

// Trimmed, and without the empty ones and those that begin with '#'.
std::vector<Line> LinesOf(std::string_view text);

// "class 16" starts the brands listed under that id. A brand is "NAME | setup numbers | device id", where numbers may
// be ranges such as 0-99 and the last column, or both, may be left out.
class BrandListBuilder {
public:
    // False for a line that adds nothing.
    bool AddLine(const CString& line);
    const std::vector<BRAND_LIST>& GetBrands() const { return m_brands; }

private:
    bool w_AddBrandEx(const CString& name, int deviceId, const CString& numbers);

    int m_listingId = 0;
    std::vector<BRAND_LIST> m_brands;
};

// "CLASS | setup number | BRAND | model"
std::optional<ModelRow> ParseModelRow(const CString& line);

const std::vector<BRAND_LIST>& BuiltInBrands();
const std::vector<ModelRow>& BuiltInModels();

} // namespace catalog_text
