// make_irdb SOURCES OUTPUT: builds the IR code database and its two name tables from the texts of content/irdb/.

#include "code_set.h"

#include "irdb/catalog/catalog_text.h"
#include "irdb/names/device_reg.h"
#include "irdb/names/name_table.h"
#include "irdb/store/multi_db.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "recorddb/ostra_db.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr DbVersion kVersion{1, 0};
constexpr DbDate kDate{26, 12, 26};

using Brands = std::vector<BRAND_LIST>;

Brands ReadBrands(const CString& path)
{
    catalog_text::BrandListBuilder builder;
    ReadSource(path, [&](SourceLine& line) {
        Require(builder.AddLine(line.Rest()), "expected \"class N\" or \"NAME | setup numbers\"");
    });
    return builder.GetBrands();
}

// One record must match class, brand and number together. A number that the brand has in another
// class does not count.
void RequireListed(const Brands& brands, const CString& brand, int classId, int setupNumber)
{
    const auto lists = [&](const BRAND_LIST& record) {
        return record.deviceId == classId && record.name == brand && record.Holds(setupNumber);
    };
    Require(std::ranges::any_of(brands, lists),
            Format("brands.txt does not give \"%s\" the number %03d in this class", brand.c_str(), setupNumber));
}

// Checks the model list against the brands and stores nothing from it.
void CheckModels(const CString& path, const Brands& brands)
{
    ReadSource(path, [&](SourceLine& line) {
        const auto row = catalog_text::ParseModelRow(line.Rest());
        Require(row.has_value(), "expected \"CLASS | setup number | BRAND | model\"");
        RequireListed(brands, row->brand, row->deviceId, row->setupNumber);
    });
}

UDMultiDB EmptyDatabase()
{
    UDMultiDB database;
    UDDeviceReg_QZ100().PrebuildDB(database);
    // The index runs until there is no further database, and also becomes the id in the header.
    for (int index = 0; UDSingleDB* single = database.GetPtrSingleDB(index); ++index) {
        UDObjFile& header = single->GetPtrUDObjFile();
        header.SetYvrDbID(index);
        header.SetYvrDbVersion(kVersion);
        header.SetYvrDbDate(kDate);
        UDObjMap map;
        map.CreateMap(header.GetBytesOfMapPerClass());
        for (int classIndex = 0; classIndex < single->GetCountClass(); ++classIndex)
            single->GetPtrClassWithIndex(classIndex)->MapFromObject(map);
    }
    return database;
}

void AddSet(UDMultiDB& database, const CodeSet& set)
{
    const UDDeviceReg_QZ100 registry;
    UDTableClass& table = *registry.GetPtrTableClass(set.classId, database);
    // Numbers are unique within a class, across the files of the codes folder. Two classes may use
    // the same number.
    Require(!table.IsExistingDevice(set.setupNumber), "another set of this class has this number");
    Require(table.AppendDevice(set.ToDevice(table.MapStoreToObject())), "the class has no room for this set");
    registry.GetPtrSingleDBbyDeviceID(set.classId, database)->OnChangedFormatTable();
}

bool WriteDatabase(const CString& path, const UDMultiDB& database)
{
    // There may be no earlier file, so the result is not looked at.
    RemoveFile(path);
    const bool created = COstraDb().Create(path);
    return created && database.SaveFile(path);
}

// Writes one record for each set. The member pointer chooses which of a key's two names go into
// the table, so both tables come from the same code. all_of stops at the first set that cannot be
// stored.
bool WriteNames(const CString& path, const std::vector<CodeSet>& sets, CString CodeSet::Key::*name)
{
    TDBTypeQZ1Mgr table;
    return table.Create(path) && std::ranges::all_of(sets, [&](const CodeSet& set) {
               // The table object is reused, so names of the set before must not stay for buttons
               // that this set lacks.
               table.SetEmpty();
               table.m_setupNumber = set.setupNumber;
               table.m_deviceId = table.m_deviceButton = *TMRegistryDevice::DeviceIDSystemToString(set.classId);
               table.m_brandName = set.brand;
               for (const auto& [buttonId, key] : set.keys)
                   table.SetButtonText(buttonId, key.*name);
               return table.DbAdd() && table.DbUpdateData();
           });
}

// Reads and checks the sources before it writes a file, so a mistake in them leaves the earlier
// output as it was. The brands come first because models and sets are checked against them.
void Build(const CString& sources, const CString& output)
{
    const Brands brands = ReadBrands(JoinPath(sources, "brands.txt"));
    CheckModels(JoinPath(sources, "models.txt"), brands);
    // Must live as long as the sets, which point into it.
    const auto protocols = Protocol::ReadAll(JoinPath(sources, "protocols.txt"));

    UDMultiDB database = EmptyDatabase();
    std::vector<CodeSet> sets;
    const CString codes = JoinPath(sources, "codes");
    for (const FolderEntry& file : ListFolder(codes, "*.txt").value_or(std::vector<FolderEntry>())) {
        for (const CodeSet& set : CodeSet::ReadAll(JoinPath(codes, file.name), protocols)) {
            // The set's lines have been read by now, so errors found here are given the place of
            // its "set" line.
            WithPlace(set.place, [&] {
                RequireListed(brands, set.brand, set.classId, set.setupNumber);
                AddSet(database, set);
            });
            sets.push_back(set);
        }
    }
    Require(WriteNames(JoinPath(output, "QZFCL.DAT"), sets, &CodeSet::Key::shortName) &&
                WriteNames(JoinPath(output, "QZFCLW.DAT"), sets, &CodeSet::Key::fullName) &&
                WriteDatabase(JoinPath(output, "QZSYS.DAT"), database),
            "cannot write to " + output);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Stands inside the try block, so a wrong call is printed and ends with 1 like a mistake
        // in the sources.
        Require(argc == 3, "usage: make_irdb SOURCES OUTPUT");
        Build(argv[1], argv[2]);
        return 0;
    } catch (const SourceError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
