/*
 * Checks the IR code database from single formats, codes and devices up to class tables, memory
 * images, streams, database files and model collections. Many expectations are exact bytes written
 * as hex, so a changed layout shows up as a differing byte. The helpers below reduce a database to
 * comparable bytes: RecordsOf for one class, ImageOf for the fixed memory image and StreamOf for
 * the file stream. Tests alter a small fixture database and compare these bytes, also to prove
 * that a refused operation left them as they were. The damage sweeps start from valid bytes and
 * pass them to a reader.
 */
#include "irdb/code/code_table.h"
#include "irdb/fixtures.h"
#include "irdb/store/model_collection.h"
#include "recorddb/ostra_db.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

using namespace irdb_fixtures;
using testing::ElementsAre;

namespace {

constexpr const char* kPreset = "6A FC 08 07 0F 01 35 FB 92 91 BC 50 BC 69 90 15 40 BD 97 AA 55 0F 7A";

UDObjFormat FormatOf(const char* hex)
{
    UDObjFormat format;
    EXPECT_TRUE(format.FormatFromBuffer(Hex(hex), 0));
    return format;
}

Bytes RecordsOf(UDSingleDB& database, int classIndex)
{
    return ToBytes(database.GetPtrClassWithIndex(classIndex)->StoreDataAsMemory(-1));
}

Bytes ImageOf(const UDSingleDB& database)
{
    Bytes image(2048);
    // The build returns the number of bytes it used, and the buffer is cut to that. If it returns
    // nothing, value() throws, so a fixture that outgrows 2048 bytes ends the test instead of
    // yielding a partial image.
    image.resize(database.UdBuildAsFixedMemory(image).value());
    return image;
}

Bytes StreamOf(const UDMultiDB& databases)
{
    CMemFile stream;
    EXPECT_TRUE(databases.SaveFile(stream));
    return stream.Data();
}

UDMultiDB OneSmallDatabase()
{
    UDMultiDB databases;
    databases.SetTotalDB(1);
    SmallDatabase().CopyTo(*databases.GetPtrSingleDB(0));
    return databases;
}

std::uint64_t KeyOf(const UDObjDevice& device, int mapIndex)
{
    return device.MIGetButtonData(mapIndex).GetPtrData().dataCode;
}

TEST(IrFormat, ParsesTheFieldsThatItsIndexBytesAnnounce)
{
    // The bytes 05 00 are one word, high byte first: 0x0500, shown as 1280. The other kind of word
    // time is absent here and reads as -1. The shorter input further down stops after the 05, and
    // half a word must fail the parse.
    UDObjFormat format = FormatOf("01 00 23 A0 B0 C1 C2 05 00 10");
    EXPECT_EQ(format.GetBitsPerData(), 5);
    EXPECT_EQ(format.Tools_GetFormatDataAsText(), "Index 1: 01H\nIndex 2: 00H\nOption 2: 23H\nWord Step: A0H, B0H\n"
                                                  "Logic1 : C1H\nLogic0 : C2H\nWord1: 1280");
    EXPECT_EQ(format.Ex_WordTimeAdjust(false, 16), 0x500);
    EXPECT_EQ(format.Ex_WordTimeAdjust(true, 16), -1);
    EXPECT_FALSE(format.FormatFromBuffer(Hex("01 00 23 A0 B0 C1 C2 05"), 0));
    EXPECT_FALSE(format.FormatFromBuffer(ByteWriter().U16(0xFFFF).Fill(30).Data(), 0)) << "announces 33 bytes";

    CMemFile file;
    CArchive out(file, CArchive::store);
    format.Store(out);
    EXPECT_EQ(Slice(file.Data(), 1 + 72, 16), Hex("1005 0000 0004 00 20 0000  0000 0700 0000"));
    file.Seek(0);
    CArchive in(file, CArchive::load);
    UDObjFormat loaded;
    loaded.Load(in);
    EXPECT_EQ(loaded.Tools_GetFormatDataAsText(), format.Tools_GetFormatDataAsText());
}

TEST(IrFormat, RecountsItsTimesForALongerUnitOrLeavesThem)
{
    // A request for 40 is answered with 80, twice the unit, so the times are halved to keep their
    // length: 0x14 (20) becomes 0x0A (10) and 0x3C (60) becomes 0x1E (30). The word 05 00 stays as
    // it is.
    UDObjFormat format = FormatOf("20 00 07 3F 92 91 14 3C 05 00");
    EXPECT_EQ(format.Ex_CompensationForNewFrequency(40), 80);
    EXPECT_EQ(ToBytes(format.GetBinData()), Hex("20 00 07 3F 92 91 0A 1E 05 00"));

    // Here the first time is 3 and no recount is possible. The result is empty and the 3 is still
    // there, so a caller can go on using the format after a refusal.
    format = FormatOf("20 00 07 3F 92 91 03 3C 05 00");
    EXPECT_EQ(format.Ex_CompensationForNewFrequency(10), std::nullopt);
    EXPECT_EQ(format.GetFields().timeData[0], 3);
}

TEST(IrCode, IsWrittenInTheFormsOfTheRemotes)
{
    const UDObjData code = PlainDevice(1).MIGetButtonData(0);
    EXPECT_EQ(code.AsQZ6KCodeOutFormat(), Hex(Format("67 %s FFFFFFFFFFFFFF 00 04FB0000 0800000000000000", kPreset)));
    Bytes form(512);
    // The last two bytes are the sum of the 46 before them, high byte first: 3037, or 0x0BDD. Any
    // change to a fixed byte or to the order of fields that alters a value therefore changes the
    // sum as well.
    ASSERT_EQ(code.AsYR5CodeOutFormat(form), 48);
    EXPECT_EQ(Slice(form, 0, 48), Hex(Format("A5 67 0800000000000000 04FB0000 %s 000000000000000000 0BDD", kPreset)));
    ASSERT_EQ(code.AsQZ01CodeOutFormat(form), 512);
    EXPECT_EQ(Slice(form, 0, 15), Hex("FFFF 7C 0800000000 04FB0000 67 6AFC"));
    // The short form takes 1 + 30 + 1 + 4 + 8 = 44 bytes, with the preset padded by FF to 30. A
    // buffer of 43 is one too small, and the answer is 0 rather than a cut form.
    EXPECT_EQ(code.AsQZ6KCodeOutFormat(ByteSpan(form).first(43)), 0);
    EXPECT_EQ(MultiSystemDevice(1, Bytes(500)).MIGetButtonData(0).AsQZ01CodeOutFormat(form), 0);
}

TEST(IrCode, CarriesItsOwnSystemEntryThroughTheShortForm)
{
    // Button 1 uses the second system entry, B2, which the form carries padded with FF to four
    // bytes. Offset 31 is where the system part begins, after one byte and the 30 bytes of the
    // format.
    const Bytes form = MultiSystemDevice(1, {0xA1, 0xB2}).MIGetButtonData(1).AsQZ6KCodeOutFormat().value();
    EXPECT_EQ(Slice(form, 31, 13), Hex("01 B2FFFFFF 4600000000000000"));
    UDObjData read;
    UDObjSpecial block;
    ASSERT_TRUE(read.FromQZ6KCodeOutFormat(form, block));
    // Reading puts a 00 in front of B2, so the entry keeps its place as the second one. Writing
    // the code again must then give the same form.
    EXPECT_EQ(ToBytes(block.GetPtrData()), Hex("00 B2"));
    EXPECT_EQ(read.AsQZ6KCodeOutFormat(), form);
    // With a single system entry, button 1 has none to carry, so no form is made.
    EXPECT_EQ(MultiSystemDevice(1, {0xA1}).MIGetButtonData(1).AsQZ6KCodeOutFormat(), std::nullopt);
}

TEST(IrCode, IsShownAndTypedInEitherBitOrder)
{
    UDObjData code = DeviceOf(FormatOf("01 00 0B A0 B0 C1 C2 05 00"), 1, {0x123}).MIGetButtonData(0);
    EXPECT_EQ(code.HCGetHexDataCodeNm(true, true), "23H,01H");
    // 0x0123 mirrored over sixteen bits is 0xC480, shown low byte first as 80 C4.
    EXPECT_EQ(code.HCGetHexDataCodeRev(false, false), "80 C4");
    EXPECT_FALSE(code.HCSetDataCode({.byteCount = 3}));
    // Typed values are mirrored the same way: 0x8010 read from its other end is 0x0801. A count of
    // three bytes does not fit this code and is refused above.
    EXPECT_TRUE(code.HCSetDataCode({2, true, 0x8010}));
    EXPECT_EQ(code.GetPtrData().dataCode, 0x801u);
}

TEST(IrDevice, KeepsEachButtonsCodeUnderAnotherMap)
{
    UDObjDeviceEx device = PlainDevice(1);
    UDObjMap map;
    map.CreateMap(80);
    map.ReBuildFor_QZ1_LcdFirst();
    device.ChangeMapFrom(map);
    // The codes move to the keys that the new map assigns, which stretches the device to 43 keys
    // although it has two codes. Buttons are therefore looked up by map index, and one without a
    // code, such as 36, must say so.
    EXPECT_EQ(device.GetInfoNumOfKey(), 43);
    EXPECT_EQ(KeyOf(device, 1), 0x02u);
    EXPECT_FALSE(device.MIIsHasIRCode(36));

    // 0x90 is 144, far beyond the device's keys. The button then has no code to read, and writing
    // to it must fail instead of reaching past the key data.
    device.GetPtrObjMap().SetMapData(0, 0x90);
    EXPECT_FALSE(device.MIIsHasIRCode(0));
    EXPECT_FALSE(device.MISetButtonData(0, device.MIGetButtonData(1)));
}

TEST(IrDevice, IsStoredAsAFile)
{
    CMemFile file;
    ASSERT_TRUE(MultiSystemDevice(300, {0xA1, 0xB2}).DeviceWriteToFileQZ01(file));
    EXPECT_EQ(Slice(file.Data(), 0, 22), Hex("CD1107 0000000000 0C00 5000 0200 0300 2C01 0000 6700"));
    // The header words 0C00, 5000, 0200 and 0300 are low byte first and give the sizes that follow
    // the 64 header bytes: 12, 80 and 2 bytes, and 3 codes of 8 bytes each.
    EXPECT_EQ(file.GetLength(), 64u + 12 + 2 + 80 + 3 * 8);
    file.Seek(0);
    UDObjDeviceEx read;
    ASSERT_TRUE(read.DeviceReadFromFileQZ01(file, nullptr));
    EXPECT_EQ(KeyOf(read, 1), 0x46u);
    SweepDamage(file.Data(), ReadDeviceFile);

    ByteWriter old;
    // This older layout brings codes but no format. Without databases to take the format from, the
    // read fails; with them the device ends up with the preset.
    old.U32(1).U16(17).Fill(8).U16(2).Fill(48).U32(0xFF).U32(0).U32(0x33).U32(0);
    CMemFile oldFile(old.Data());
    EXPECT_FALSE(read.DeviceReadFromFileQZ01(oldFile, nullptr));
    // The failed attempt has moved the file position, so the second one must start again from the
    // beginning.
    oldFile.Seek(0);
    const UDMultiDB databases = OneSmallDatabase();
    ASSERT_TRUE(read.DeviceReadFromFileQZ01(oldFile, &databases));
    EXPECT_EQ(KeyOf(read, 0), 0x33u);
    EXPECT_EQ(ToBytes(read.GetPtrObjFormat().GetBinData()), Hex(kPreset));
}

TEST(IrClassTable, PacksRecordsWhereTheyAreInserted)
{
    UDSingleDB database = SmallDatabase();
    UDTableClass& table = *database.GetPtrClassWithIndex(0);
    // The first argument is the record to insert behind, the last one the new setup number. With
    // 17 the new record follows record 17, and with 0 it goes to the front, so records are not
    // sorted by number. The length byte counts itself but not the setup number: 6 without codes, 7
    // with one, 8 with two.
    ASSERT_TRUE(table.InsertDevice(17, PlainDevice(1, {0x11}), 3));
    ASSERT_TRUE(table.InsertDevice(0, PlainDevice(1, {}), 250));
    EXPECT_EQ(RecordsOf(database, 0),
              Hex("00FA 06 00 67 04FB FF   0011 08 00 67 04FB FF0802   0003 07 00 67 04FB FF11"));
    // Navigation goes by number, not by position: 3 is stored last but found first, and 250 is
    // stored first but has no successor.
    EXPECT_EQ(table.NavFindFirstSetupNumber(), 3);
    EXPECT_EQ(table.NavFindPrevSetupNumber(250), 17);
    EXPECT_EQ(table.NavFindNextSetupNumber(250), std::nullopt);
    EXPECT_EQ(table.FindUnusedSetupNumber()->firstFree, 4);

    // Number 17 is taken, so the change is refused. Deleting from index 1 to the end then strips
    // the second code of record 17, whose length falls from 8 to 7.
    EXPECT_FALSE(table.ChangeSetupNumberRecord(3, 17));
    ASSERT_TRUE(table.DeleteButtonFieldRange(1, -1));
    table.DeleteExistingDevicesReange(250, 250);
    ASSERT_TRUE(table.ChangeSetupNumberRecord(3, 4));
    EXPECT_EQ(RecordsOf(database, 0), Hex("0011 07 00 67 04FB FF08   0004 07 00 67 04FB FF11"));
}

TEST(IrClassTable, FlagsLongRecordsAndRefusesWhatItsFieldsCannotHold)
{
    UDSingleDB database = SmallDatabase();
    UDTableClass& table = *database.GetPtrClassWithIndex(2);
    const UDObjFormat wide = FormatOf("01 00 1E A0 B0 C1 C2 05 00");
    const Bytes image = ImageOf(database);
    UDObjDeviceEx tooLong = DeviceOf(wide, 1, std::vector<std::uint64_t>(100, 1));
    tooLong.SetInfoNumOfKey(255);
    EXPECT_FALSE(table.AppendDevice(tooLong));
    // 4096 is 0x1000, the bit that marks a long record in the setup number field, so a number that
    // large cannot be stored. Both refusals must leave the image unchanged.
    EXPECT_FALSE(table.AppendDevice(MultiSystemDevice(4096, {1, 2})));
    EXPECT_EQ(ImageOf(database), image);

    ASSERT_TRUE(table.AppendDevice(DeviceOf(wide, 5, std::vector<std::uint64_t>(79, 1))));
    // 0x1005 is setup number 5 with the long mark. The length then takes two bytes, low byte
    // first: 39 02 is 0x0239, or 569.
    EXPECT_EQ(Slice(RecordsOf(database, 2), 0, 4), Hex("1005 39 02"));
    EXPECT_EQ(table.FindDevice(5)->GetInfoNumOfKey(), 80);
}

TEST(IrClassTable, FindsNoKeyInTheSpareBitsOfARecord)
{
    UDSingleDB database = SmallDatabase();
    ASSERT_TRUE(
        database.InsertDevice(2, 0, DeviceOf(FormatOf("01 00 06 A0 B0 C1 C2 05 00"), 1, {1, 2, 3, 4, 5, 6}), 1));
    // The six codes have map indices 0 to 5. Bits left over at the end of the packed record must
    // not be taken for another key at index 6.
    EXPECT_TRUE(database.FindDevice(2, 1)->MIIsHasIRCode(5));
    EXPECT_FALSE(database.FindDevice(2, 1)->MIIsHasIRCode(6));
}

TEST(IrSpecialTable, StartsAnEntryAtEachCheckPoint)
{
    using Field = UDTableSpecial::Field;
    UDTableSpecial table;
    table.SpecialTableFromMemory(NoiseBytes(60));
    // Addresses count from 100, may come in any order and may repeat; 99 lies before the table.
    // Entries start at offsets 0, 12 and 40, so entry 1 is 40 - 12 = 28 bytes long.
    for (const int address : {140, 100, 112, 140, 99})
        table.UpdateCheckPointFieldAddr(address, 100);
    table.UpdateCheckPointFinalize();
    ASSERT_EQ(table.GetCount(), 5);
    EXPECT_EQ(table.GetFieldInfo(1), (Field{12, 28}));
    // The entry behind closes the gap: it moves from 40 to 12 and keeps its 60 - 40 = 20 bytes.
    // The table now ends at 32, which is where the block appended below is found.
    EXPECT_TRUE(table.DeleteField(1));
    EXPECT_EQ(table.GetFieldInfo(1), (Field{12, 20}));
    EXPECT_FALSE(table.DeleteField(2));

    UDObjSpecial added;
    added.SpecialFromMemory(Hex("0102"));
    table.AppendObjSpecial(added);
    EXPECT_EQ(table.StoreToObjSpecialWithLocalOffset(32)->CompareObj(added), 0);
}

TEST(IrSpecialTable, SharesEqualDataAndDropsWhatNoDeviceUses)
{
    UDSingleDB database = SmallDatabase();
    // Two devices bring the same C3 D4, but the table stores it once behind A1 B2.
    database.InsertDevice(2, 0, MultiSystemDevice(6, {0xC3, 0xD4}), 6);
    database.InsertDevice(3, 0, MultiSystemDevice(7, {0xC3, 0xD4}), 7);
    database.BuildSpecialTableCheckPoint(true);
    EXPECT_EQ(ToBytes(database.GetPtrSpecialTable().SpecialTableStoreToMemory()), Hex("A1B2 C3D4"));
    database.DeleteAllDevicesOnTheClass(1);
    // Nothing refers to A1 B2 once class 1 is empty. Removing it shifts C3 D4 to the front, so the
    // devices' references have to be moved along, which the next line verifies through device 7.
    EXPECT_EQ(database.DeleteUnusedMultiSystemData(), 1);
    EXPECT_EQ(ToBytes(database.FindDevice(3, 7)->GetPtrObjSpecial().GetPtrData()), Hex("C3D4"));
}

TEST(IrImage, HoldsTheTablesAtTheirOffsets)
{
    const Bytes image = ImageOf(SmallDatabase());
    // The header gives 0x32E (814) for the class offsets and 0x342 for what follows them, 20 bytes
    // or ten classes later. Ten maps of 0x50 bytes fill the space from 0x0E to 0x32E.
    EXPECT_EQ(Slice(image, 0, 16), Hex("0000 000E 0342 032E 50 0102 0F0803 0102"));
    EXPECT_EQ(Slice(image, 814, 8), Hex("0366 0371 037C 037D"));
    // Each class ends with FF, so an empty one is a single FF. The second record holds 0384, the
    // address of A1 B2 in this image: 0x366 + 11 + 11 + 8.
    EXPECT_EQ(Slice(image, 0x366, image.size() - 0x366),
              Hex("0011 08 00 67 04FB FF0802 FF  0005 08 01 67 0384 FF0546 FF  FFFFFFFFFFFFFFFF  A1B2"));

    UDSingleDB read;
    ASSERT_TRUE(read.UdFromMemory(image, 0));
    EXPECT_EQ(ImageOf(read), image);
}

// The offsets fit the bytes: the record at 0x2F and its FF take 11 bytes up to 0x3A, and nine more
// FF lead to 0x43, the address stored in the record.
TEST(IrImage, SurvivesDamage)
{
    // Ten classes without key maps, of which the last eight are empty.
    SweepDamage(Hex("0000 000E 0022 000E 00 0102 0F0803  002F 003A 003B 003C 003D 003E 003F 0040 0041 0042"
                    "21 80 45 07 FC 13 92 91 15 40 0F 7A 00  0005 08 00 67 0043 FF0546 FF  FFFFFFFFFFFFFFFFFF  A1B2"),
                ReadImage);
}

TEST(IrImage, ReportsWhatIsWrongAndChangesNothing)
{
    // Each case overwrites one word of a valid image. Offset 832 is 814 + 9 * 2, the entry of the
    // last class, and 0x9000 points far behind the 902 bytes.
    const std::tuple<std::size_t, std::uint16_t, const char*> cases[] = {{4, 0x32E, "Error [UDO-FRF01]"},
                                                                         {4, 0x343, "Error [UDO-FRF02]"},
                                                                         {6, 0x330, "Error [UDO-FRF04]"},
                                                                         {832, 0x9000, "Error [UDO-FRF05]"}};
    for (const auto& [offset, word, message] : cases) {
        const RecordedPrompts prompts;
        UDSingleDB database = SmallDatabase();
        Bytes image = ImageOf(database);
        StoreNumber<std::uint16_t>(image, offset, word, Endian::Big);
        EXPECT_FALSE(database.UdFromMemory(image, 0));
        EXPECT_THAT(prompts.Texts(), ElementsAre(message));
        EXPECT_TRUE(database.IsExistingDevice(0, 17));
    }
}

TEST(IrImage, WarnsWhenNearlyFullAndFailsWhenFull)
{
    const RecordedPrompts prompts;
    // The image needs exactly 902 bytes, 0x384 + 2. It still succeeds when it fills the buffer to
    // the last byte, though with a warning; one byte less yields no image.
    Bytes image(902);
    EXPECT_EQ(SmallDatabase().UdBuildAsFixedMemory(image), 902u);
    EXPECT_THAT(prompts.Texts(), ElementsAre("The database has exceeded 64KB limitation."));
    EXPECT_EQ(SmallDatabase().UdBuildAsFixedMemory(ByteSpan(image).first(901)), std::nullopt);
}

TEST(IrImage, EndsAtItsEndOffsetInTheSecondYR5Layout)
{
    // Offsets count from the start of the buffer, with the two bytes before the segment: 2 + 3
    // maps + 2 + 6 + 10 = 23, or 0x17, for the first class. The third offset, 0x1F, ends the data,
    // so the EEEE behind it must not turn up in the system table.
    const UDObjFile::YR5Layout layout{.maps = 3, .classes = 2, .tvcrCount = 1, .segment = 2, .mapBytes = 1};
    const Bytes image =
        Hex("EEEE 01 01 01 1234 0017 001E 001F  01 00 07 A0 B0 C1 C2 05 00 00  00090400 67FF FF  FF EEEE");
    UDSingleDB database;
    ASSERT_TRUE(database.UdFromBinaryBuffer_YR5_Rev2(layout, image));
    EXPECT_THAT(database.GetPtrUDObjFile().GetTVCRWords(), ElementsAre(0x1234));
    EXPECT_TRUE(database.FindDevice(0, 9));
    EXPECT_EQ(ToBytes(database.GetPtrSpecialTable().SpecialTableStoreToMemory()), Hex("FFFF"));
}

TEST(IrDatabaseFile, StreamHasItsFieldsInOrder)
{
    const Bytes stream = StreamOf(OneSmallDatabase());
    EXPECT_EQ(Slice(stream, 0, 38), Hex("1000 2000 0100 0100  1000 1000  0000 0E00 4203 0000 2E03 50 0102 0F0803"
                                        "0100 0000 0A00 0700 FF00"));
    // The length 0x24 covers the same 36 bytes that lie between 0x342 and 0x366 in the image. With
    // the 6 bytes before them, the next part starts at 416 + 6 + 36.
    EXPECT_EQ(Slice(stream, 12 + 16 + 388, 8), Hex("1000 24000000 6AFC"));
    EXPECT_EQ(Slice(stream, 416 + 6 + 36, 34),
              Hex("1000 01000000 00000000 01000000 02000000 02000000 A1B2  0A00 1000 1000 50000000"));

    UDMultiDB read;
    // A stream short by its last byte is refused, and the object keeps its own count of four
    // databases instead of the stream's one.
    CMemFile cut(Slice(stream, 0, stream.size() - 1));
    EXPECT_FALSE(read.LoadFile(cut));
    EXPECT_EQ(read.GetCountDB(), 4);
    CMemFile whole(stream);
    ASSERT_TRUE(read.LoadFile(whole));
    EXPECT_EQ(StreamOf(read), stream);

    TinyDatabase().CopyTo(*read.GetPtrSingleDB(0));
    SweepDamage(StreamOf(read), ReadStream);
}

TEST(IrDatabaseFile, IsReadFromHexRecordsUnlessItHasAUnifiedOne)
{
    const PrivateFolder folder;
    const RecordedPrompts prompts;
    const CString path = folder / "QZSYS.DAT";
    UDMultiDB databases;
    // Saving needs an existing container file, so it fails while there is none.
    EXPECT_FALSE(databases.SaveFile(path));
    EXPECT_THAT(prompts.Texts(), ElementsAre("Unable to found QZSYS.DAT"));

    ASSERT_TRUE(SmallDatabase().UdSaveAsHexFile(folder / "QZ100DB2", nullptr, TLHexFile::Flavour::Plain));
    EXPECT_TRUE(UDSingleDB().UdFromFileHex16(folder / "QZ100DB2", 0));
    COstraDb file;
    ASSERT_TRUE(file.Create(path) && file.AddFile(folder / "QZ100DB2") && file.Open(path, false));
    ASSERT_TRUE(databases.LoadFile(path)) << "beside another reader";
    // The record name ends in 2, and its devices appear in database 2.
    EXPECT_TRUE(databases.IsExistingDevice(2, 0, 17));
    EXPECT_EQ(prompts.Texts().back(), "Different multi-system table [#1-#2]");

    // QZ100DB0 takes precedence as soon as it exists: its unreadable content fails the load
    // although the good hex record is still there. Saving afterwards replaces it.
    ASSERT_TRUE(file.Open(path, true) && file.Add("QZ100DB0", CString("rubbish")));
    file.Close();
    EXPECT_FALSE(databases.LoadFile(path));
    ASSERT_TRUE(OneSmallDatabase().SaveFile(path) && databases.LoadFile(path));
    EXPECT_EQ(databases.GetCountDB(), 1);
}

TEST(IrDatabaseFile, CopiesDevicesBetweenDatabases)
{
    UDMultiDB databases = OneSmallDatabase();
    AddClasses(databases.AddDB());
    // The destination comes first, then the source, each as database, class and setup number.
    ASSERT_TRUE(databases.CopyDeviceEx({1, 6, 40}, {0, 1, 5}));
    EXPECT_FALSE(databases.CopyDeviceEx({1, 6, 40}, {0, 1, 6}));
    // Merging moves device 40 from class 6 of database 1 to class 5 of database 0, and its system
    // data must come with it.
    ASSERT_TRUE(databases.SpecialCombin());
    EXPECT_FALSE(databases.IsExistingDevice(1, 6, 40));
    EXPECT_EQ(ToBytes(databases.FindDevice(0, 5, 40)->GetPtrObjSpecial().GetPtrData()), Hex("A1B2"));
}

// Function 100 + n is the button with map index n.
class NumberedTable : public UDCodeTable {
public:
    using UDCodeTable::w_AddField;

protected:
    std::optional<int> v_GetMapIndex(int functionId) const override { return functionId - 100; }
};

TEST(IrCodeTable, MergesTypedCodesOrLeavesTheOldDevice)
{
    NumberedTable table;
    table.SetSetupNumber(17);
    ASSERT_TRUE(table.w_AddField(101) && table.SetExistingDataState(101, true));
    ASSERT_TRUE(table.SetDataCodeFromHumanHex(101, "12, 3 ab", true));
    // A lone digit counts as a byte. In this mode both the byte order and the bits of each byte
    // are reversed: 12 03 AB becomes D5 C0 48.
    EXPECT_EQ(table.GetDataCode(101), Hex("D5 C0 48"));
    EXPECT_FALSE(table.SetDataCodeFromHumanHex(101, "1G", false));
    EXPECT_FALSE(table.SetFunctionName(101, "Full", "fifteen letters"));

    UDSingleDB database = SmallDatabase();
    EXPECT_FALSE(table.AppendToYvrDB(database, 17, 0)) << "three bytes for a key of one";
    EXPECT_EQ(RecordsOf(database, 0), Hex("0011 08 00 67 04FB FF0802"));
    ASSERT_TRUE(table.SetDataCodeFromHumanHex(101, "5a", false) && table.SetSystemCodeFromHumanHex(101, "40", false));
    // Appends the complement of the system byte, so 40 becomes 40 BF.
    ASSERT_TRUE(table.DP_AddBarToSystemCodeForByteSize(101));

    CMemFile file;
    ASSERT_TRUE(table.WriteToFile(file));
    EXPECT_EQ(Slice(file.Data(), 64, 18), Hex("0100 6500 0000 01 02 5A00000000000000 40BF"));
    file.Seek(0);
    NumberedTable read;
    ASSERT_TRUE(read.ReadFromFile(file) && read.AppendToYvrDB(database, 17, 0));
    // Keys without a code in the table get the dummy code, FF until another is set, so the former
    // 08 is gone. Map index 1 is the third slot, which takes 5A.
    EXPECT_EQ(RecordsOf(database, 0), Hex("0011 08 00 67 40BF FFFF5A"));
    ASSERT_TRUE(read.SetDummyCode(Hex("EE")) && read.ReplaceToYvrDB(database, 17, 0));
    EXPECT_EQ(RecordsOf(database, 0), Hex("0011 08 00 67 40BF EEEE5A"));
}

TEST(IrModelCollection, FindsAppendedModelsAndLoadsTheirImages)
{
    const PrivateFolder folder;
    ByteWriter image(Endian::Big);
    // The offsets follow from the layout: 200 + 8 + 10 = 218, then 7 bytes for each class. Class 2
    // therefore holds setup number 3, which the last check looks up.
    image.Fill(200, 1).U16(218).U16(225).U16(232).U16(239).Append(Hex("01 00 07 A0 B0 C1 C2 05 00 00"));
    for (int setupNumber = 1; setupNumber <= 4; ++setupNumber)
        image.U8(setupNumber).Append(Hex("05 00 67 FF 2A 00"));
    image.Fill(256 - image.Size(), 0xFF);
    ASSERT_TRUE(TLHexFile(TLHexFile::Flavour::Plain).SaveAsHexFile(folder / "cable.hex", image.Data()));

    DBFileCollection collection;
    ASSERT_TRUE(collection.CreateDB(folder / "models"));
    EXPECT_EQ(FileBytes(folder / "models"), Hex("2857 0101 00000000"));
    ASSERT_TRUE(collection.AppendModel_CABLE_YR4("First", folder / "cable.hex"));
    ASSERT_TRUE(collection.AppendModel_CABLE_YR4("Cable1", folder / "cable.hex"));
    EXPECT_FALSE(collection.AppendModel_CABLE_YR4("Third", folder / "missing.hex"));
    // Two models are counted; the append that failed for want of its file must not leave a partial
    // model behind.
    EXPECT_EQ(FileSize(folder / "models"), 8u + 2 * (192 + 4 * 544 + 64 + 256));

    EXPECT_FALSE(collection.FindModel("Third"));
    ASSERT_TRUE(collection.FindModel("CABLE1"));
    EXPECT_EQ(KeyOf(collection.GetModel().GetSegments().at(0).GetDatabase().FindDevice(2, 3).value(), 0), 0x2Au);
}

} // namespace
