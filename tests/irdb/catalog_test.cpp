/*
 * Checks the catalogue side of the database: class and button registries, the table of button
 * names, the walks over brands and models, label texts, the API and the tool that builds the
 * database. The registry, brand and label tests compare lookups with fixed answers and need no
 * set-up. The API tests start from a loaded database and then change it, by appending devices,
 * switching the module type or loading other images. The last tests go the whole way round: they
 * write small source files, run the tool on them, and read either its complaint or, through the
 * API, the layout of the keys it built.
 */
#include "irdb/catalog/api.h"
#include "irdb/catalog/brands.h"
#include "irdb/catalog/button_layout.h"
#include "irdb/catalog/button_map.h"
#include "irdb/catalog/custom_memory.h"
#include "irdb/catalog/function_name.h"
#include "irdb/fixtures.h"
#include "irdb/names/device_reg.h"
#include "irdb/names/key_registry.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <cstdlib>

using namespace device_class;
using namespace db_button;
using testing::Contains;
using testing::ElementsAre;

namespace {

TEST(IrRegistries, NameClassesAndPlaceThem)
{
    // This lookup ignores case and trailing blanks; a name that it does not know gives 0.
    EXPECT_EQ(TMRegistryDevice::StringToID("dvd  "), kDvd);
    EXPECT_EQ(TMRegistryDevice::StringToID("QL_Dovelink"), 0);
    EXPECT_EQ(TMRegistryDevice::DeviceIDSystemToString(245), "TnW_S2");
    EXPECT_EQ(TMRegistryDevice::DeviceIDSystemToQZ01DbID(0xC1), (ClassSlot{4, 1}));

    // Unlike the static lookup above, the registry object does not find a name in lower case: "tv"
    // gives 0. An id without a name gives "__" rather than an empty text.
    const UDDeviceReg_QZ100 registry;
    EXPECT_EQ(registry.GetCountDevice(), 20);
    EXPECT_EQ(UDDeviceReg_QZ260_Builder().GetCountDevice(), 14);
    EXPECT_EQ(registry.StringToID("WEBTV"), kWebTv);
    EXPECT_EQ(registry.StringToID("tv"), 0);
    EXPECT_EQ(registry.DeviceIDToString(0xEF), "__");
    // The walk keeps its place in this variable, so FindNextDeviceID goes on from where
    // FindFirstDeviceID left it.
    int position = 0;
    EXPECT_EQ(registry.FindFirstDeviceID(position), kVcr);
    EXPECT_EQ(registry.FindNextDeviceID(position), kSat);
}

TEST(IrRegistries, MapButtonsToKeys)
{
    EXPECT_EQ(TKeyRegQZ01::GetQZ1KeyID(2051, 2, false), 58);
    EXPECT_EQ(TKeyRegQZ01::GetQZ1KeyID(274, 3, true), 35);
    EXPECT_EQ(TKeyRegQZ01::GetQZ1KeyID(2049, 0, true), 80);
    EXPECT_EQ(TKeyRegQZ01::GetQZ1KeyID(275, 0, true), 0);
    // The way back: key 58 leads to button 2051, which gave 58 in the first check.
    EXPECT_EQ(TKeyRegQZ01::GetButtonMapIDQZ1KeyID(58)->buttonId, 2051);
    EXPECT_EQ(TKeyRegQZ01::GetNextButtonID(2053, false), std::nullopt);
    // The next button may have a lower id, as 2049 follows 2058 here, so a walk cannot tell its
    // end by comparing ids; the end is an empty result, as for 2053.
    EXPECT_EQ(TKeyRegQZ01::GetNextButtonID(2058, false), 2049);
    // The indexes do not follow the ids: button 1 has index 24, yet 0x150 has 15.
    for (const auto& [buttonId, index] : {std::pair(0x801, 36), {0x828, 75}, {0x112, 35}, {1, 24}, {0x150, 15}})
        EXPECT_EQ(UDBManager::ButtonIDtoDBIndex(buttonId), index);
    // Index 75 belongs to a button, as checked above; 76 has none and gives an empty result, not
    // an id of 0.
    EXPECT_EQ(UDButtonMapReg().IndexToButtonID(76), std::nullopt);
}

TEST(IrNameTable, UpdatesTheRecordLastDelivered)
{
    const PrivateFolder folder;
    TDBTypeQZ1Mgr table;
    ASSERT_TRUE(table.Create(folder / "names"));
    table.m_deviceId = "TV";
    // The loop counts in the table's own field, from which DbAdd and DbUpdateData take the number:
    // it stores records 12, 13 and 14 and leaves the field at 15.
    for (table.m_setupNumber = 12; table.m_setupNumber <= 14; ++table.m_setupNumber)
        ASSERT_TRUE(table.DbAdd() && table.DbUpdateData());
    // The search makes 13 the current record, so the update writes the text there and not to 14,
    // which was added last. The blanks around the text are gone when it is read back below.
    ASSERT_TRUE(table.FindFunctionTable(kTv, 13) && table.SetButtonText(2054, " PLAY ") && table.DbUpdateData());

    const Bytes file = FileBytes(folder / "names");
    EXPECT_EQ(Slice(file, 32, 16), Hex("347F 1110 00000000 5100 0000 03000000"));
    EXPECT_EQ(Slice(file, 64 + 12, 16), Hex("D3C5D4D5D0CED5CDC2C5D2 8080808080"));
    // The offset is 64 + 28 * 81 = 2332: past the first 64 bytes and 81 entries of 28 bytes, which
    // hold a name of 16 bytes from their byte 12 on.
    EXPECT_EQ(Slice(file, 64 + 28 * 81, 16), Hex("5401 80 88000000 80 00000000 03 D0D200"));

    TDBTypeQZ1Mgr reader;
    ASSERT_TRUE(reader.Open(folder / "names", false));
    std::vector<std::pair<int, CString>> delivered;
    for (bool more = reader.DbMoveFirst(); more; more = reader.DbMoveNext())
        delivered.emplace_back(reader.m_setupNumber, *reader.GetButtonText(2054));
    using testing::Pair;
    // Record 12 comes twice, because the first DbMoveNext after DbMoveFirst delivers the first
    // record again. A loop of this form must allow for that.
    EXPECT_THAT(delivered, ElementsAre(Pair(12, ""), Pair(12, ""), Pair(13, "PLAY"), Pair(14, "")));
    EXPECT_FALSE(reader.DbUpdateData());
    // A record of "TV" and 12 exists, so it is the lower case of the name that makes this search
    // fail.
    EXPECT_FALSE(reader.FindFunctionTable("tv", 12));
}

TEST(IrNameTable, SurvivesDamage)
{
    // A table with two entries, laid out as in the test above: 40 + 2 + 2 + 4 + 16 = 64 bytes,
    // then two entries of 12 + 16 = 28 bytes, then the data. Its small size keeps the sweep short,
    // while ReadNameTable still goes on from opening it to searching it and reading a text.
    ByteWriter file;
    file.Fill(40).U16(2).U16(0).U32(1).Fill(16).Fill(12).Text("SETUPNUMBER", 16).Fill(12).Text("DEVICEID", 16);
    SweepDamage(file.Append(Hex("1200 80 88000000 03 D0D200")).Data(), irdb_fixtures::ReadNameTable);
}

TEST(IrCatalogue, ListsBrandsAndPartnerGroups)
{
    TYvrSetupNumber catalogue;
    EXPECT_EQ(catalogue.GetBrands().size(), 1015u);
    CString brand;
    // The walk returns a brand's place in the list counted from 1, which leaves 0 to mean that
    // there is none. To index GetBrands, subtract 1, as is done below.
    EXPECT_EQ(catalogue.FindBrandFirstWithDevice(brand, kAudio), 1);
    EXPECT_EQ(brand, "ADC");
    EXPECT_EQ(catalogue.FindBrandNextWithDevice(brand, kAudio), 2);
    EXPECT_EQ(brand, "ADCOM");
    // With a set-up number, the search passes over brands of the class that do not have that
    // number.
    const int tnw = catalogue.FindBrandFirstWithDevice(brand, kAudio, 96);
    EXPECT_EQ(brand, "T & W");
    EXPECT_EQ(catalogue.GetBrands()[tnw - 1].name, "T & W");
    // The light brands are the last of the classes; the walk ends there and leaves the name alone.
    int last = 0;
    // The 0 that ends the loop is not stored, so the variable keeps the place of the last brand
    // found.
    for (int at = catalogue.FindBrandFirstWithDevice(brand, kLight); at;
         at = catalogue.FindBrandNextWithDevice(brand, kLight))
        last = at;
    EXPECT_EQ(brand, "XANTECH");
    EXPECT_EQ(catalogue.GetBrands()[last - 1].name, "XANTECH");
    EXPECT_EQ(catalogue.FindBrandNextWithDevice(brand, kLight), 0);
    EXPECT_EQ(brand, "XANTECH");
    // The walk over every brand also names the class that holds the codes, which for a partner group is its own.
    int deviceId = -1;
    ASSERT_TRUE(catalogue.FindBrandFirstEx(brand, deviceId, kTnW));
    std::vector<std::pair<CString, int>> groups{{brand, deviceId}};
    while (catalogue.FindBrandNextEx(brand, deviceId, kTnW))
        groups.emplace_back(brand, deviceId);
    EXPECT_THAT(groups, Contains(std::pair<CString, int>{"Zone B Units", 241}));
    // The call that ended the loop failed and must have left both outputs as the last success set
    // them. The failed search for class 0x7FFF below must leave them alone too.
    EXPECT_EQ(std::pair(brand, deviceId), groups.back());
    EXPECT_FALSE(catalogue.FindBrandFirstEx(brand, deviceId, 0x7FFF));
    EXPECT_EQ(std::pair(brand, deviceId), groups.back());
    // The same class, 241, that the walk gave for this group.
    EXPECT_EQ(catalogue.ComboDeviceBrandNameToDeviceID(kTnW, "Zone B Units"), 241);
    EXPECT_EQ(catalogue.ComboDeviceBrandNameToDeviceID(kMediaPc, "HP"), kAux);
    EXPECT_TRUE(catalogue.IsBrandHasSubDeviceID("T & W (Zone B Units)"));
    EXPECT_FALSE(catalogue.IsBrandHasSubDeviceID("VELMORA"));
    EXPECT_EQ(catalogue.GetSetupNumberNext(kDvr, 90), 104);
    // Going back from 75 gives 75 itself and not an empty result, so a backward walk must stop
    // once the number no longer changes.
    EXPECT_EQ(catalogue.GetSetupNumberPrev(kDvr, 75), 75);

    const TArray_MODEL_LIST stations = catalogue.GetModels(kQuillon, "Quillon Stations");
    // Station 00 has the number 256, not 0, and still comes first: the stations run in the order
    // of their names, ending with 255 for FF.
    EXPECT_EQ(stations.front(), (TAG_MODEL_LIST{256, "Station 00"}));
    EXPECT_EQ(stations.back(), (TAG_MODEL_LIST{255, "Station FF"}));
    EXPECT_EQ(catalogue.GetSetupNumber(kDvr, "SONY", "[SONY 3]"), 131);
}

TEST(IrCatalogue, SortsModelsAndNumbersTheCodeSets)
{
    TYvrModelList list;
    for (const auto& [setupNumber, name] : TArray_MODEL_LIST{{9, "ABD"}, {9, "SONY 12"}, {800, "abc"}, {4, ""}})
        list.Add(setupNumber, name);
    list.Finish("SONY");
    // Names sort without regard to case, so "abc" comes before "ABD". The empty name and the one
    // that starts with the brand become numbered code sets behind the real models, counted by
    // rising set-up number: 4 becomes [SONY 1] and 9 becomes [SONY 2].
    EXPECT_EQ(list.GetModels(), (TArray_MODEL_LIST{{800, "abc"}, {9, "ABD"}, {4, "[SONY 1]"}, {9, "[SONY 2]"}}));
}

TEST(IrCatalogue, AnalysisReportsDoubledAndUnlistedModels)
{
    // The recorder must exist before Analyze runs, as the report is read from the traces it
    // collects.
    const RecordedTraces traces;
    // "KV-1" and "kv 1" count as the same model, since case and the sign between the parts are
    // ignored. With the numbers 13 and 2 they contradict each other, and the second row is the one
    // reported, also for a number that the brand list lacks.
    const std::vector<ModelRow> rows{{"SONY", "KV-1", kTv, 13}, {"SONY", "kv 1", kTv, 2}};
    TYvrBrandAndModels(rows).Analyze(false);
    EXPECT_THAT(traces.texts, Contains("SONY,KV-1,13, -OK-,kv 1,2,-BAD-\n"));
    EXPECT_THAT(traces.texts, Contains("\"Non existance on Brand List \", 1, TV, \"SONY\", \"kv 1\", 2,\n"));
}

TEST(IrLabels, AreShortened)
{
    // A name that fits keeps its form, as "POWER ON" does with 8 characters in 8, though '|' still
    // becomes 'I'. "VOL UP" fits in 5 once its blank is dropped. Two longer words give two letters
    // each around a hyphen, even where there is room for more: "SLEEP TIME" is "SL-TI" at width 8,
    // and is cut to "SL-" at 3.
    const std::tuple<int, const char*, const char*> cases[] = {{5, "skip >>|", "SKIP+"},
                                                               {5, "VIDEO 2", "VID-2"},
                                                               {5, "INPUT 10", "INPT0"},
                                                               {5, "VOL UP", "VOLUP"},
                                                               {5, ">>|", ">>I"},
                                                               {5, "   ", ""},
                                                               {5, "PLAY MODE", "PL-MO"},
                                                               {8, "POWER ON", "POWER ON"},
                                                               {8, "SLEEP TIME", "SL-TI"},
                                                               {3, "SLEEP TIME", "SL-"},
                                                               {0, "A", ""}};
    for (const auto& [width, name, label] : cases)
        EXPECT_EQ(TYvrFunctionName::ConvertNameLengthTo(width, name, false), label) << name;
    // With true the same name gives "skip", without the capitals and the sign that false gives in
    // the table above.
    EXPECT_EQ(TYvrFunctionName::ConvertNameLengthTo5("skip >>|", true), "skip");
}

TEST(IrLabels, AreWrapped)
{
    // Where the text has blanks it breaks after the last one, even when the width of 99 would hold
    // it all, and the blank stays before the break. A single word that is too wide is split with a
    // hyphen.
    const std::tuple<int, const char*, const char*> cases[] = {
        {99, "VOL (+)", "VOL \r\n(+)"}, {99, "A B C", "A B \r\nC"}, {4, "SUBTITLE", "SUBT-\r\nITLE"}, {4, "", ""}};
    // The callback makes each character one unit wide, so the widths in the table count
    // characters. The hyphen comes on top: "SUBT-" takes five in a width of 4.
    for (const auto& [width, text, wrapped] : cases)
        EXPECT_EQ(CPlexaAPI::UDWrapText(text, {0, 0, width, 9}, [](char) { return 1; }).text, wrapped);
}

class IrApi : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running. googletest makes a new fixture
    // object for each test, so what one test does to the API object does not reach the next.
    void SetUp() override { ASSERT_TRUE(m_api.InitRtl()); }

    CPlexaAPI m_api;
};

TEST_F(IrApi, EveryStarterSetIsReachedByBrandAndHasNamedKeys)
{
    TYvrSetupNumber catalogue;
    int sets = 0;
    CPlexaAPI::ClassCursor cursor;
    for (auto entry = m_api.UDFindFirstClass(cursor, 0); entry; entry = m_api.UDFindNextClass(cursor)) {
        const int classId = entry->classId;
        for (auto number = m_api.UDNavFirstDevcie(classId); number; number = m_api.UDNavNextDevcie(*number, classId)) {
            ++sets;
            CString brand;
            // Goes from the number to a brand, then from that brand back to a model, which must
            // have the same number. The assertion stops the test when no brand is found, as the
            // next line would search with an empty name.
            ASSERT_NE(catalogue.FindBrandFirstWithDevice(brand, classId, *number), 0);
            EXPECT_EQ(catalogue.FindModelFirstByName(classId, brand).value().setupNumber, number);
            const UDHandle device{classId, *number};
            // The name is asked for first because UDGetButtonNameContinue below takes no device:
            // it goes on with the one of the last UDGetButtonName.
            EXPECT_TRUE(m_api.UDGetButtonName(device, kPowerOn) && m_api.UDGetButtonData(device, kPowerOn));
            // A code and a name go together: a button that has one without the other fails here.
            for (const int buttonId : UDButtonMapReg::SortedIDs())
                EXPECT_EQ(m_api.UDGetButtonData(device, buttonId).has_value(),
                          m_api.UDGetButtonNameContinue(buttonId) != "")
                    << brand.str() << ' ' << buttonId;
        }
    }
    // Without this, a walk that found no sets would pass, since the loops would check nothing.
    EXPECT_GE(sets, 10);
}

TEST_F(IrApi, PrefersAFullNameThatFits)
{
    const int component = kFirstLcd + 7;
    EXPECT_EQ(m_api.UDGetButtonName({kTv, 11}, component), "COMP1");
    // "Component 1" has 11 characters, so it just fits in 11; with room for 10 the short name is
    // given instead.
    EXPECT_EQ(m_api.UDGetButtonNameContinueFixedLength(component, 11), "Component 1");
    EXPECT_EQ(m_api.UDGetButtonNameContinueFixedLength(component, 10), "COMP1");
    // A set that does not exist also ends the selection made above: the next call gives nothing,
    // not a name from set 11.
    EXPECT_EQ(m_api.UDGetButtonName({kTv, 500}, component), std::nullopt);
    EXPECT_EQ(m_api.UDGetButtonNameContinueFixedLength(component, 11), std::nullopt);
}

TEST_F(IrApi, ConvertsSpecialGroupsAndHidesOneCableBox)
{
    // The radio's mute key yields a code of the audio class, so a caller must take the class from
    // the code and not from its own request.
    EXPECT_EQ(m_api.UDGetButtonData(kXmRadio, 141, kMute)->GetPtrData().classId, kAudio);
    EXPECT_FALSE(m_api.UDGetButtonData(kTv, 11, kDummy)->IsHasIRCode());
    // Adds three neighbouring numbers, of which the walk passes over 111, going from 110 straight
    // to 112. Once the module type is 0, the walk back from 112 stops at 111.
    for (const int setupNumber : {110, 111, 112})
        m_api.GetPtrTableClassByID(kCable)->AppendDevice(irdb_fixtures::PlainDevice(setupNumber));
    EXPECT_EQ(m_api.UDNavNextDevcie(110, kCable), 112);
    m_api.SetModuleType(0);
    EXPECT_EQ(m_api.UDNavPrevDevcie(112, kCable), 111);
}

TEST_F(IrApi, AFailedLoadChangesNothing)
{
    const PrivateFolder folder;
    const CString good = folder / "good.hex";
    ASSERT_TRUE(irdb_fixtures::SmallDatabase().UdSaveAsHexFile(good, nullptr, TLHexFile::Flavour::Plain));
    EXPECT_FALSE(m_api.InitRtl(folder.Path()));
    // Four of the five images can be read and the last is missing; none of them may take effect.
    // The check that TV 11 still has its mute key shows that the loaded database is left as it
    // was.
    EXPECT_FALSE(m_api.LoadFiveHexImages({good, good, good, good, folder / "missing.hex"}));
    EXPECT_EQ(m_api.UDGetButtonNameExSingle(kTv, 11, kMute, true), "MUTE");
    // An object that was never initialised answers false.
    EXPECT_FALSE(CPlexaAPI().IsExistingDevice(kTv, 11));

    ASSERT_TRUE(m_api.LoadFiveHexImages({good, good, good, good, good}));
    // Device 5 comes from the small database. The load replaces what was there and does not add to
    // it, so TV 11 is gone.
    EXPECT_TRUE(m_api.IsExistingDevice(kVcr, 5));
    EXPECT_FALSE(m_api.IsExistingDevice(kTv, 11));
}

TEST_F(IrApi, BuildsTheMemoryOfAFixedKeyRemote)
{
    m_api.GetPtrTableClassByID(kTv)->AppendDevice(irdb_fixtures::PlainDevice(500, {0x08, 1, 1, 0x02}));
    CCustomMemoryCable memory(m_api);
    memory.AddDeviceFromPlexa(kTv, kTv, 500);
    // The filler shows which bytes the save leaves alone: 69 and 104 still hold it below, so the
    // 34 bytes used are 70 to 103.
    Bytes block(105, 0xEE);
    EXPECT_EQ(memory.SaveToMemory(block)->used, 34);
    EXPECT_EQ(Slice(block, 69, 14), Hex("EE  4F 51 00 67 04FB FF0802  51 68  6AFC"));
    EXPECT_EQ(Slice(block, 102, 3), Hex("1A10 EE"));

    const RecordedTraces traces;
    // A block one byte shorter is refused, although it would still reach past byte 103.
    EXPECT_FALSE(memory.SaveToMemory(ByteSpan(block).first(104)));
    memory.AddDeviceFromPlexa(kDvd, kDvd, 11);
    EXPECT_FALSE(memory.ComputeUsedMemory());
    // The matcher wants exactly these two texts in this order, so the recorder is made after the
    // save that succeeds.
    EXPECT_THAT(traces.texts, ElementsAre("Exceeded remote memory.", "Undefined target device has been used."));
}

// Runs the tool that builds the database on one file of code sets.
class IrSources : public testing::Test {
protected:
    // What the tool complains of.
    CString Build(const CString& codes)
    {
        // The one brand has just the number 001 in its class, which is why the set numbered 2 is
        // refused in the test of bad lines.
        PutFile(m_folder / "brands.txt", "class 32\nACME | 001\n");
        PutFile(m_folder / "models.txt", "");
        PutFile(m_folder / "protocols.txt", "protocol P\ncarrier 38000\nsystem 8\ndata 8\none +500 -1500\n"
                                            "zero +500 -500\nsteps system data\nperiod 50000\n");
        PutFile(m_folder / "codes/tv.txt", codes);
        const char* path = m_folder.Path().c_str();
        // The log's name is joined straight to the path, which must therefore end in a separator.
        // All three arguments are the same folder, so what the tool builds lies beside its
        // sources.
        const int status = std::system(Format("'%s' '%s' '%s' 2>'%slog'", MAKE_IRDB, path, path, path).c_str());
        // The folder's path is taken out, so that the expected texts do not depend on where the
        // folder lies.
        const CString complaint = FileText(m_folder / "log").Replaced(m_folder.Path(), "").Trimmed();
        // The exit status and the log must agree: a build that succeeds is silent, and one that
        // fails says why.
        EXPECT_EQ(status == 0, complaint.IsEmpty());
        return complaint;
    }

    const CString m_start = "set TV 1 ACME\nprotocol P\nsystem 4\n";
    PrivateFolder m_folder;
};

TEST_F(IrSources, ABadLineStopsTheBuildWithItsPlace)
{
    EXPECT_EQ(Build(m_start + "\nMUTE 256"), "codes/tv.txt:5: \"256\" is not a number from 0 to 255");
    EXPECT_EQ(Build(m_start + "MUTE 1\nMUTE 2"), "codes/tv.txt:5: the set has this key already");
    EXPECT_EQ(Build(m_start + "LCD 1"), "codes/tv.txt:4: the key needs its names: SHORT | Full");
    EXPECT_EQ(Build("set TV 2 ACME"), "codes/tv.txt:1: brands.txt does not give \"ACME\" the number 002 in this class");
}

TEST_F(IrSources, PairsOfLcdKeysStayTogether)
{
    CString keys;
    for (const char* name : {"VOL+", "A", "B", "skip+", "SKIP-", "VOL-", "REC", "C", "D", "E"})
        keys += Format("LCD 255 %s | Long name\n", name);
    // The assertion ends the test on a complaint, as the API would then have no built files to
    // load.
    ASSERT_EQ(Build(m_start + keys), "");
    CPlexaAPI api;
    ASSERT_TRUE(api.InitRtl(m_folder.Path(), m_folder / "QZSYS.DAT"));
    CLayoutButtons layout(api);
    ASSERT_TRUE(layout.LoadDevice(CLayoutButtons::kModelOf5, kTv, 1));
    CStringArray names;
    // Five keys to a page: key 7 is slot 2 of page 1, both counted from 0.
    for (int key = 0; key < 10; ++key)
        names.push_back(layout.GetButtonName(key / 5, key % 5).value());
    // VOL- moves up to its partner. After VOL+, VOL-, A and B one slot of the page is left, too
    // little for the skip pair, so REC fills it and the pair opens the next page. The name given
    // as "skip+" comes out in capitals.
    EXPECT_THAT(names, ElementsAre("VOL+", "VOL-", "A", "B", "REC", "SKIP+", "SKIP-", "C", "D", "E"));
    EXPECT_EQ(layout.GetCountPages(), 3);
    // SKIP- is key 6 of the list above, so its slot is 6 % 5 = 1; REC is key 4, the last slot of
    // its page.
    EXPECT_EQ(layout.FindSkipButtonsEx()->previousSlot, 1);
    EXPECT_EQ(layout.FindRecordButton()->slot, 4);
}

} // namespace
