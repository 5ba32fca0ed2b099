/*
 * Pins the stored bytes of the gen2 configuration format and the rules for reading them back.
 * Small records go through Written and Reading, which run one archive over a memory file, while
 * whole configurations go through R2DKLFile and have their saved bytes compared at fixed offsets
 * or searched for a fragment. Numbers are stored low byte first and positions count from the start
 * of the file, so a record that grows shifts the positions of what follows it. The later tests
 * cover refused versions, failing saves, hostile tables and damaged bytes.
 */
#include "remotefile/gen2/archive.h"
#include "remotefile/gen2/records/file.h"
#include "remotefile/gen2/wizard_config.h"
#include "remotefile/gen2_samples.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

using namespace gen2_samples;
using R2Torv::ProductModel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The product model is set before the callback runs because some records are laid out differently
// by model, as LcdButtonDiffersByModel shows with 39 and 65.
template <typename Write>
Bytes Written(Write write, int productModel = 39)
{
    CMemFile memory;
    R2VZObjArchive out(memory, CArchive::store);
    out.productModel = productModel;
    write(out);
    return memory.Data();
}

template <typename Read>
void Reading(const Bytes& bytes, Read read)
{
    CMemFile memory(bytes);
    R2VZObjArchive in(memory, CArchive::load);
    read(in);
    // A reader that stops early would leave the archive out of step with the next record, so
    // leftover bytes fail the test even if the values came out right.
    EXPECT_EQ(in.Remaining(), 0U);
}

// Tells only that the bytes occur somewhere. It does not pin where they stand, so it suits records
// whose position depends on everything saved before them.
bool Contains(ByteView file, std::string_view hex)
{
    const Bytes part = Hex(hex);
    return std::search(file.begin(), file.end(), part.begin(), part.end()) != file.end();
}

Bytes SavedSample()
{
    R2DKLFile file;
    FillWithEverything(file);
    return file.SaveToMemory().value();
}

struct Wizard : CWizardConfig {
    // The comma operator moves the text first and then returns the flag, so a failing wizard has
    // still consumed or produced its bytes.
    bool LoadFile(R2VZObjArchive& in) override { return (in >> text, works); }
    bool SaveFile(R2VZObjArchive& out) override { return (out << text, works); }

    CString text;
    bool works = true;
};

TEST(Gen2Format, StringForms)
{
    // The second value is the field width, with -1 for a free length that counts the closing zero:
    // "ab" gives 03 61 62 00. A text that fills its width exactly has no closing zero, a longer
    // one is cut to make room for it ("abc" in 2 gives 61 00), and a shorter one is padded with
    // zeros.
    const std::vector<std::tuple<CString, int, const char*>> cases{{"", -1, "01 00"},      {"ab", -1, "03 6162 00"},
                                                                   {"ab", 2, "02 6162"},   {"abc", 2, "02 61 00"},
                                                                   {"a", 3, "03 61 0000"}, {"a", 0, "00"}};
    for (const auto& row : cases)
        EXPECT_EQ(Written([&](auto& out) { out.WriteString(std::get<0>(row), std::get<1>(row)); }),
                  Hex(std::get<2>(row)));
    // The length is a single byte, so 300 characters are cut to 255 instead of wrapping to 44.
    Reading(Written([](auto& out) { out.WriteString(std::string(300, 'x')); }),
            [](auto& in) { EXPECT_EQ(in.ReadString(), std::string(255, 'x')); });
}

TEST(Gen2Format, EmptyFile)
{
    // The saved header holds the creation time, so the clock has to stand still for the bytes to
    // be predictable.
    const FakeClock clock;
    R2DKLFile file;
    file.SetEditorInfoPreset(ProductModel::Wizard);
    file.SetKeypadInfo(0x1234, true, true);
    file.SetBacklightInfo({1, 2, 3, 4});
    const Bytes saved = file.SaveToMemory().value();

    // The first four bytes are left out here because they depend on the rest and are checked
    // below. The position A0 (160) is also the length of the whole file. At offset 26 stands 75
    // (117), where the empty device table starts, and 7B (123) follows because that table takes
    // six bytes.
    EXPECT_EQ(Slice(saved, 4, saved.size() - 4),
              Hex("0000 546F727600000000 A0000000 22 27 17 0102 000000"
                  "75000000 7B000000 90000000 94000000 98000000 9C000000 00000000 0302 0102 0302"
                  "000000000000000000000000000000000000 00000000 3412 11 1600 0201 0201 08030E09051E 08030E09051E"
                  "00000000 0100 01020304 00000000"
                  "0600 0100 0000   0A00 0100 0100 85000000 00 01 01 07 44656661756C74"
                  "04000000 04000000 04000000 04000000"));
    // The checksum adds the 16-bit words from offset 4 on and wraps at 65536. The loop reads in
    // pairs, so it relies on the saved length being even.
    std::uint16_t sum = 0;
    for (std::size_t at = 4; at < saved.size(); at += 2)
        sum += saved[at] + 256 * saved[at + 1];
    EXPECT_EQ(Slice(saved, 0, 4), ByteWriter().U16(107).U16(sum).Data());
    EXPECT_EQ(file.GetCreatedTime().text, "Friday, March 14, 2008, 05:30");
}

TEST(Gen2Format, DeviceWithPageButtonAndAction)
{
    R2DKLFile file;
    const R2DKLButton button = file.AddDevice(290, "TV", 3).AddHardbuttonPage().AddButton(273, "On");
    button.GetBeforeActionList(true).AddActionGeneric().SetAction_Delay(500);

    // The positions chain the records together. The table at 117 is 12 bytes long and points to
    // the device at 81 (129). That record is 3B (59) bytes long, so its page table follows at BC
    // (188), the page at CA (202), its button table at FA (250), the button at 0109 (265) and the
    // action list at 011D (285). The delay of 500 is stored as F4 01.
    const Bytes expected = Hex("0C00 8600 0100 0300 81000000"
                               "3B00 0000 0000000000000000000000000000 BC000000 00000000 01019F0100 03545600"
                               "00000000 00000000 0030 2201 00 00 0000 0000 00 00 00 00 0000"
                               "0E00 CD00 0100 0000 0100 CA000000"
                               "0000000000 00 FA000000 00000000000000000000 00000000000000000000 000000"
                               "0C 000000000000000000000000 0000"
                               "0F00 1D00 0100 1101 00 0000 09010000"
                               "00 00 0000 0000 1D010000 00000000 034F6E00 0000"
                               "0B00 01 00 01 F401 0000 0000");
    EXPECT_EQ(Slice(file.SaveToMemory().value(), 117, expected.size()), expected);
}

TEST(Gen2Format, SmallerRecords)
{
    const Bytes saved = SavedSample();
    // The fragments come from one save of the full sample, and the failing one is printed. In the
    // lookup tables a name takes eight bytes padded with zeros, followed by two numbers: "B0"
    // leads to page 1 and button 0111 (273).
    for (const char* record : {
             "0A 10 03 01 00 03 010203 07 0000 0000 0000 00",                         // IR code
             "0B 00 0100 01 0100 0B00 01 00 02 000000000000",                         // switch
             "0800 0100 0100 0000 00 02 4F6E",                                        // variables
             "0D00 0000 02 05 01 00 00 03 05F888",                                    // font
             "01 00 00 00 0000 0000 04000000 09080700",                               // indicator
             "40 00 0300 0200 08000000 0300 0200 00FC 00FC 00000000 00000000 0000",   // image
             "13 0100 00 00 0000000000 0000 00 0000 F401 0B000100 03 0102 0100 1101", // metadata record
             "16 8100 00 00000000 00000000 2C01 00 00 13 010F",                       // power manager
             "F0FF 0100 5031000000000000 0200 0000",                                  // page lookup
             "E4FF 0200 4230000000000000 0100 1101 4233360000000000 0200 0108",       // button lookup
             "4D31000000000000 0102 0200",                                            // device lookup
         })
        EXPECT_TRUE(Contains(saved, record)) << record;
}

TEST(Gen2Format, MultiZoneCodesMarkTheirDevice)
{
    // Only class 112 with setup number 501 or 502 sets the mark. The last two rows change one of
    // the two values each, to show that both must match.
    for (const auto& [classId, setupNumber, marked] :
         {std::tuple{112, 501, 1}, {112, 502, 1}, {112, 503, 0}, {111, 501, 0}}) {
        R2DKLFile file;
        file.AddDevice(290, "TV", 3).SetPreProgramInfo(classId, setupNumber);
        const Bytes saved = file.SaveToMemory().value();
        // Offset 26 holds the position of the device table. Eight bytes into that table stands the
        // position of the first device record, after three 16-bit fields and the device ID.
        const auto device = LoadNumber<std::uint32_t>(saved, LoadNumber<std::uint32_t>(saved, 26) + 8);
        EXPECT_EQ(Slice(saved, device + 22, 4), ByteWriter().U32(marked).Data()) << setupNumber;
    }
}

TEST(Gen2Format, LookupTablesOnlyForTheOemModel)
{
    // Builds the same file for a given model, with a jump to page 2 of device 3 only when asked
    // for. No device 3 is added, so the D1 entry has to come from the action itself.
    const auto saved = [](ProductModel model, bool withJump) {
        R2DKLFile file;
        file.SetEditorInfoPreset(model);
        const R2DKLDevice main = file.AddDevice(290, "Main", R2Torv::kDeviceMain);
        main.AddHardbuttonPage().AddButton(1, "Power");
        const R2DKLButton key = main.AddPage().AddButton(R2Torv::kFirstSoftButton, "TV");
        key.SetDeviceButton(true, 3);
        if (withJump)
            key.GetBeforeActionList(true).AddActionGeneric().SetAction_PageJump(3, 2);
        return file.SaveToMemory().value();
    };
    const Bytes withoutJump = saved(ProductModel::Oem, false);
    // Both names lead to the same place, page 1 and button 1.
    EXPECT_TRUE(Contains(withoutJump, "4232340000000000 0100 0100 4232350000000000 0100 0100")); // B24, B25
    EXPECT_FALSE(Contains(withoutJump, "4431000000000000"));
    EXPECT_TRUE(Contains(saved(ProductModel::Oem, true), "4431000000000000 0300 0200")); // D1

    const Bytes plain = saved(ProductModel::Wizard, true);
    const auto device = LoadNumber<std::uint32_t>(plain, LoadNumber<std::uint32_t>(plain, 26) + 8);
    // For the other model the position at offset 78 and the two positions in the device record
    // stay zero, although the file holds the same buttons and the same jump.
    EXPECT_EQ(LoadNumber<std::uint32_t>(plain, 78), 0U);
    // The name starts at 31 and takes six bytes, its length, four letters and a closing zero, so
    // the two positions begin at 37.
    EXPECT_EQ(Slice(plain, device + 37, 8), Bytes(8)); // after the fixed block and the name "Main"
}

TEST(Gen2Format, LcdButtonDiffersByModel)
{
    R2VZObjButton button{
        .kind = 0xFF, .rect = R2StoredRect({1, 2, 3, 4}), .flags = 1, .deviceId = 9, .irDbButtonId = 8};
    button.graphics[0] = {.fontId = 6, .textColor = {1, 2, 3}, .imageId = 5, .imagePosition = 0x1234, .text = "A"};
    // The graphic opens with its length, 16 (22), and the 22 bytes after it end with the image
    // position, 1234 stored as 34 12 00 00.
    const std::string head = "60 00 0000 0000 00000000 00000000 024100 0100020003000400"
                             "16 00 00 0000 0000 06 00 00 00 010203 000000 0500 34120000";
    const std::string tail = "0100 0180 0900 0800";
    const auto write = [&](auto& out) { button.WriteRecord(out); };
    // Only the unused second graphic differs. Model 65 writes a length of zero, while model 39
    // writes the length 22 and then 22 zero bytes, which are the 44 digits in the next line.
    EXPECT_EQ(Written(write, 65), Hex(head + "00" + tail));
    EXPECT_EQ(Written(write, 39), Hex(head + "16" + std::string(44, '0') + tail));
}

TEST(Gen2Format, ReadsFormerLayouts)
{
    R2VZObjButton button;
    // This graphic is 18 (24) bytes long instead of 22 and has its fields in other places. The
    // twelve FF bytes must not leak into the font, which is read as 0.
    Reading(Hex("20 000000 0000 00000000 00000000 00 0000000000000000"
                "18 01 02 0300 0400 FFFFFFFFFFFFFFFFFFFFFFFF 0500 06000000 00 00 0040 10 2A"),
            [&](auto& in) { button.ReadRecord(in); });
    const R2VZObjBtnGraphic& graphic = button.graphics[0];
    EXPECT_THAT((std::array<int, 4>{graphic.textY, graphic.fontId, graphic.imageId, button.meta.flags}),
                ElementsAre(4, 0, 5, 42));

    R2VZObjActionList list;
    // The stored list size is 0 and the action type is 89. Writing the list again gives the real
    // size, 0B (11), and turns the type into 91 while the data stays the same.
    Reading(Hex("0000 01 00 89 110003000000"), [&](auto& in) { list.Read(in); });
    EXPECT_EQ(Written([&](auto& out) { list.Write(out); }), Hex("0B00 01 00 91 110003000000"));

    const RecordedPrompts prompts;
    R2VZObjMetadata metadata;
    // The record starts with 14, where the sample's own record starts with 13, and it is still
    // read, with a single prompt. Its delay 61 EA is 60001, which is replaced by 1000.
    Reading(Hex("14 0100 00 00 0000000000 0000 00 0000 61EA 04000000"), [&](auto& in) { metadata.Read(in); });
    EXPECT_EQ(metadata.powerOnOffDelay, 1000);
    EXPECT_THAT(prompts.Texts(), ElementsAre("Your software is earlier version than the data file. (MDMS-LF1)"));
}

TEST(Gen2Format, OpenAndSaveChangesNothing)
{
    // Held for both saves, so that a time stamp cannot make the bytes differ.
    const FakeClock clock;
    const Bytes saved = SavedSample();
    R2DKLFile file;
    ASSERT_TRUE(file.ReadFromMemory(saved));
    EXPECT_TRUE(file.IsLoaded());
    EXPECT_EQ(file.SaveToMemory(), saved);
}

TEST(Gen2Format, GraphicsHoldThePositionOfTheirImage)
{
    R2VZObjFile file;
    const Bytes saved = SavedSample();
    ASSERT_TRUE(file.Load(saved));
    // Page 1 of the sample is the hardbutton page, so the LCD buttons are under index 1. The
    // second of them carries the compressed image.
    const std::uint32_t position = file.devices.items[0].pages.items[1].buttons.items[1].graphics[0].imagePosition;
    EXPECT_EQ(position % 2, 0U);
    // The position must lead to the image record itself, whose width 3 and height 2 follow its
    // first two bytes.
    EXPECT_EQ(Slice(saved, position, 6), Hex("11 00 0300 0200"));
}

TEST(Gen2Format, VersionGate)
{
    // At offset 85 a lower value passes and a higher one is refused. At offset 20 both neighbours,
    // 22 and 24, are refused.
    for (const auto& [offset, value, accepted] :
         {std::tuple{85, 21, true}, {85, 23, false}, {20, 22, false}, {20, 24, false}}) {
        const RecordedPrompts prompts;
        Bytes saved = SavedSample();
        saved[offset] = value;
        R2DKLFile file;
        file.AddDevice(1, "Before");
        EXPECT_EQ(file.ReadFromMemory(saved), accepted);
        // The device added before is gone in both cases: an accepted file leaves the one device of
        // the sample, a refused one leaves none.
        EXPECT_EQ(file.GetCount(true), accepted);
        ASSERT_EQ(prompts.messages.size(), !accepted);
        if (!accepted) {
            EXPECT_THAT(prompts.messages[0].text.str(), HasSubstr("created with Duvuvo Zuzerezu Version 1.01\n"));
        }
    }
}

TEST(Gen2Format, WizardBlockTravelsAndCanFailBothWays)
{
    // The files keep pointers to the wizards, so the wizards are declared first and outlive them.
    Wizard ours;
    Wizard theirs;
    R2DKLFile file;
    R2DKLFile copy;
    ours.text = "slide 120";
    file.SetWizardClass(&ours);
    // The copy has no wizard yet, and the block written by the source must not make the load fail.
    EXPECT_TRUE(file.CopyTo(copy));
    copy.SetWizardClass(&theirs);
    EXPECT_TRUE(file.CopyTo(copy));
    EXPECT_EQ(theirs.text, "slide 120");

    // Copying prunes the source as saving it does.
    file.GetImageList().CreateNewImage();
    EXPECT_TRUE(file.CopyTo(copy));
    EXPECT_EQ(file.GetImageList().GetCount(), 0);

    // Copying saves the source and loads the result, so a wizard failing on either side has to be
    // reported. Here it is the loading side, below the saving side.
    theirs.works = false;
    EXPECT_FALSE(file.CopyTo(copy));
    theirs.works = true;
    ours.works = false;
    EXPECT_FALSE(file.CopyTo(copy));
}

TEST(Gen2Format, AFailedSaveLeavesTheOldFile)
{
    const PrivateFolder folder;
    const CString path = folder / "home.duz";
    PutFile(path, "old");
    R2DKLFile file;
    FillWithEverything(file);
    {
        // Lives only for this block, so the later saves run on a disk that works again.
        const FullDisk full(100);
        EXPECT_FALSE(file.SaveFile(path));
    }
    Wizard broken;
    broken.works = false;
    file.SetWizardClass(&broken);
    EXPECT_FALSE(file.SaveFile(path));
    // Checked after both failures, the full disk and the failing wizard. Either would have
    // destroyed the text if the target were written directly.
    EXPECT_EQ(FileText(path), "old");

    file.SetWizardClass(nullptr);
    file.GetImageList().CreateNewImage();
    ASSERT_TRUE(file.SaveFile(path));
    R2DKLFile reopened;
    ASSERT_TRUE(reopened.ReadFile(path));
    EXPECT_EQ(reopened.GetFilePathName(), path);
    // The three images belong to the sample's buttons. The one created without data just before
    // saving is not in the file.
    EXPECT_EQ(reopened.GetImageList().GetCount(), 3);
}

TEST(Gen2Format, LearnedCodesReplaceTheFirstCode)
{
    const PrivateFolder folder;
    // The codes start at 8032 and take 160 bytes each. Byte 3 marks a code as present, and the
    // code starting with AB is the block at 8032 + 2 * 160 = 8352, which goes to the button with
    // slot 2.
    Bytes learned(8032 + 3 * 160, 0);
    learned[2 + 1] = 1;
    learned[8032 + 2 * 160] = 0xAB;
    PutFile(folder / "Learn2.dat", learned);

    R2VZObjFile file;
    auto& buttons = file.devices.Add(1, "TV", 1)->pages.Add(1)->buttons;
    buttons.Add(false, 1)->learnedSlot = 1;
    R2VZObjButton& button = *buttons.Add(false, 2);
    button.learnedSlot = 2;
    button.Before().actions.Insert(R2VZObjActionIRCode::FromPreprogrammed({}), 0);

    // A missing file gives no value at all, which callers can tell apart from 0, a file that
    // changed nothing.
    EXPECT_EQ(file.ApplyLearnedDB(folder / "none.dat"), std::nullopt);
    EXPECT_EQ(file.ApplyLearnedDB(folder / "Learn2.dat"), 1);
    const Bytes list = Written([&](auto& out) { button.Before().actions.Write(out); });
    // The count is still 1, so the learned code took the place of the preprogrammed one and was
    // not added to it. A0 is its length, 160.
    EXPECT_EQ(Slice(list, 2, 9), Hex("01 00 0A 20 03 01 00 A0 AB"));
    // The data fills bytes 10 to 169 of the list, so the closing fields start at 170.
    EXPECT_EQ(Slice(list, 170, 8), Hex("07 0000 0000 0080 00"));
    EXPECT_EQ(file.ApplyLearnedDB(folder / "Learn2.dat"), 0);
}

TEST(Gen2Format, RefusesEndlessNestingAndTablesThatRepeatOneRecord)
{
    ByteWriter nested;
    // One level is a list with one action, a switch with one case, whose own list is the next
    // level. Reading must end in an exception and not follow all 100000 levels down the stack.
    for (int depth = 0; depth < 100000; ++depth)
        nested.Append(Hex("0000 01 00 0B 00 0000 01 0000"));
    CMemFile memory(nested.Data());
    R2VZObjArchive in(memory, CArchive::load);
    EXPECT_THROW(R2VZObjActionList().Read(in), CArchiveException);

    R2DKLFile file;
    file.GetImageList().CreateNewImage().SetBinaryData(R2Torv::ImageType::Raw16, Bytes(5000));
    ByteWriter hostile;
    hostile.Append(file.SaveToMemory().value());
    const auto record = LoadNumber<std::uint32_t>(hostile.Data(), LoadNumber<std::uint32_t>(hostile.Data(), 42) + 6);
    // The new table goes to the end of the file, so its position has to be taken from the size
    // before anything is appended.
    StoreNumber<std::uint32_t>(hostile.Data(), 42, hostile.Size());
    hostile.U16(0).U16(100);
    // The 100 entries carry different IDs but share one record position. A table of 604 bytes
    // could otherwise make the reader build 100 images of 5000 bytes.
    for (int id = 1; id <= 100; ++id)
        hostile.U16(id).U32(record);
    EXPECT_FALSE(file.ReadFromMemory(hostile.Data()));
}

TEST(Gen2Format, SurvivesDamage)
{
    // The callback also draws, describes and saves, so damage that passes the loader still has to
    // get through the code that uses the data.
    SweepDamage(SavedSample(), LoadAndUse);
}

} // namespace
