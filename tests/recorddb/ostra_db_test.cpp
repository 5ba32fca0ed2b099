/*
 * Checks a database that keeps named records in one file, each slot holding a 24-byte header,
 * compressed info and compressed content, chained by offsets to the next. Most tests start from
 * the fixture's empty database, change it through COstraDb, then reopen the file or compare its
 * raw bytes, so that what reached the disk is tested and not just what memory holds. Others limit
 * the disk, compact the file, work on a copy in memory or damage the bytes. A database open for
 * writing shuts out other openings, so tests close it or reopen it with false before a second one
 * reads the file.
 */
#include "recorddb/compress.h"
#include "recorddb/ostra_db.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <ctime>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/stat.h>

using testing::ElementsAre;

namespace {

// Gives the names in the order the search meets them. The position is the search's only state: the
// first call sets it and each further call moves it on. Names that the search hides are missing
// here, though GetCount includes them.
CStringArray Listed(const COstraDb& db)
{
    CStringArray names;
    CString name;
    int position = 0;
    for (bool found = db.FindFirstRecord(position, name); found; found = db.FindNextRecord(position, name))
        names.push_back(name);
    return names;
}

bool AddBytes(COstraDb& db, const CString& name, const Bytes& content)
{
    CMemFile source(content);
    return db.AddFile(name, source);
}

// A missing record gives nullopt, while a record without content gives empty Bytes, so the two
// stay distinct in comparisons.
std::optional<Bytes> Content(COstraDb& db, const CString& name)
{
    CMemFile content;
    return db.ExtractFile(content, name) ? std::optional(content.Data()) : std::nullopt;
}

// Failure becomes empty Bytes, which then fails the comparison at the caller. The limit of 1000
// bytes is ample for the info of a short name.
Bytes Inflated(ByteView file, std::size_t offset, std::size_t length)
{
    return CCompressEx::Decompress(Slice(file, offset, length), 1000).value_or(Bytes());
}

class OstraDb : public testing::Test {
protected:
    // The database stays open for writing after this, and the assertion keeps a test from running
    // without one.
    void SetUp() override { ASSERT_TRUE(db.Create(path)); }

    RecordedPrompts prompts;
    FakeClock clock;
    PrivateFolder folder;
    CString path = folder / "QZSYS.DAT";
    COstraDb db;
};

} // namespace

TEST(CompressEx, ChecksumMatchesKnownValues)
{
    EXPECT_EQ(CCompressEx::Crc(AsBytes("")), 0u);
    // A single 01 gives the polynomial itself, and no bytes give 0. So the sum starts from zero,
    // takes the highest bit first and is not inverted at the end, unlike the CRC-32 of zlib.
    EXPECT_EQ(CCompressEx::Crc(Hex("01")), 0x04C11DB7u);
    EXPECT_EQ(CCompressEx::Crc(AsBytes("123456789")), 0x89A1897Fu);
}

TEST(CompressEx, InflatesOnlyWholeStreamsWithinTheLimit)
{
    const Bytes content(100000, 7);
    const Bytes stream = *CCompressEx::Compress(content);
    EXPECT_EQ(CCompressEx::Decompress(stream, content.size()), content);
    // The limit is exact: 100000 bytes pass a limit of 100000 and fail one of 99999.
    EXPECT_FALSE(CCompressEx::Decompress(stream, content.size() - 1));
    EXPECT_FALSE(CCompressEx::Decompress(Slice(stream, 0, stream.size() - 1), content.size()));

    const Bytes noise = NoiseBytes(150000);
    CMemFile file(*CCompressEx::Compress(noise));
    EXPECT_EQ(CCompressEx::Decompress(file, file.GetLength(), noise.size()), noise);
    // Reading starts at the file's current position. One byte in, the stream has lost its first
    // byte and the given length reaches past the end.
    file.Seek(1);
    EXPECT_FALSE(CCompressEx::Decompress(file, file.GetLength(), noise.size()));

    CMemFile empty, deflated, inflated;
    EXPECT_TRUE(CCompressEx::Compress(empty, deflated));
    // Even no content takes eight bytes: the two-byte zlib header, an empty final block 03 00, and
    // the Adler-32 sum of nothing, which is 1.
    EXPECT_EQ(deflated.Data(), Hex("78 9C 03 00 00 00 00 01"));
    EXPECT_TRUE(CCompressEx::Decompress(deflated, inflated));
}

TEST_F(OstraDb, NewFileIsOneFreeRecord)
{
    const Bytes file = FileBytes(path);
    const auto infoLength = LoadNumber<std::uint32_t>(file, 4);
    EXPECT_EQ(Slice(file, 0, 4), Hex("57 51 11 00"));
    EXPECT_EQ(file.size(), 24 + infoLength);
    EXPECT_EQ(LoadNumber<std::uint32_t>(file, 12), 66u);
    // The info's capacity leaves ten bytes more than its present compressed length.
    EXPECT_EQ(LoadNumber<std::uint32_t>(file, 20), infoLength + 10);
    // The 66 bytes are 8 + 2 + 56, all zero but for the flag 0x8000 at offset 8, which marks the
    // slot free. A live record has 1 there, as the next test shows.
    EXPECT_EQ(Inflated(file, 24, infoLength), ByteWriter().Fill(8).U16(0x8000).Fill(56).Data());
}

TEST_F(OstraDb, FirstRecordHasTheDocumentedLayout)
{
    ASSERT_TRUE(db.Add("A", 5));
    const Bytes file = FileBytes(path);
    const Bytes info = Inflated(file, 24, LoadNumber<std::uint32_t>(file, 4));
    const std::uint32_t content = 24 + LoadNumber<std::uint32_t>(file, 20);
    // The content's compressed stream takes 12 bytes, and eight spare ones follow before the next
    // slot.
    const std::uint32_t next = content + 12 + 8;

    // The 66 bytes of a nameless info and one for the letter of "A".
    ASSERT_EQ(info.size(), 67u);
    // The capacity is reckoned before the record has its place: with no next offset yet, and room for eight more.
    Bytes unplaced = info;
    StoreNumber<std::uint32_t>(unplaced, 4, 0);
    EXPECT_EQ(LoadNumber<std::uint32_t>(file, 20), CCompressEx::Compress(unplaced)->size() + 8);
    EXPECT_EQ(Slice(info, 0, 16), ByteWriter().U32(0).U32(next).U32(1).U32(12).Data());
    EXPECT_EQ(Slice(info, 20, 4), Hex("04000000"));
    // After four zero bytes come two equal times of sixteen bytes, as 16-bit words from the year
    // down to milliseconds, then the name as length, letter and closing zero: 4 + 32 + 3 = 39.
    // Offsets 16 to 19 and 24 to 27 are left uncompared.
    EXPECT_EQ(Slice(info, 28, 39), Hex("00000000 D807 0300 0500 0E00 0900 0500 1E00 FA00"
                                       "         D807 0300 0500 0E00 0900 0500 1E00 FA00 01 41 00"));
    EXPECT_EQ(Inflated(file, content, 12), Hex("05 00 00 00"));
    // Each spare byte holds the low eight bits of its own file offset, so the one at 0x105 would
    // hold 05.
    for (std::uint32_t position = next - 8; position < next; ++position)
        EXPECT_EQ(file[position], position & 0xFF);
    EXPECT_EQ(Slice(file, next, 4), Hex("57 51 11 00"));
}

TEST_F(OstraDb, FindsNamesInAnyCaseAndHidesSystemRecords)
{
    PutFile(folder / "notes.txt", "hello");
    // "info" replaces "INFO", as names match in any case. The bare prefix "$SYS$_" is an ordinary
    // visible name; only a longer name that begins with it is hidden.
    ASSERT_TRUE(db.Add("INFO", "one") && db.Add("$SYS$_KEY", -2) && db.Add("$SYS$_", "") && db.Add("info", "two") &&
                db.AddFile(folder / "notes.txt"));

    CString text;
    std::int32_t value = 0;
    EXPECT_TRUE(db.Extract(text, "Info") && db.Extract(value, "$sys$_key"));
    EXPECT_EQ(text, "two");
    EXPECT_EQ(value, -2);
    // The record exists, but its empty text is not the four bytes that a number needs.
    EXPECT_FALSE(db.Extract(value, "$SYS$_"));
    EXPECT_EQ(db.GetCount(), 4);
    // The replacing record stands behind "$SYS$_", not in the first slot, because it is written
    // before the slot of "INFO" is given up.
    EXPECT_THAT(Listed(db), ElementsAre("$SYS$_", "info", "notes.txt"));
    EXPECT_EQ(COstraDb::INT2STR(255), "INT_000000FF");
}

TEST_F(OstraDb, KeepsNamesOfEveryLength)
{
    // The lengths are 0, 254, 65534 and 70000, the last too large for 16 bits, so the stored
    // length cannot have one fixed short form.
    const CStringArray names = {"", std::string(0xFE, 'n'), std::string(0xFFFE, 'n'), AsText(NoiseBytes(70000))};
    for (const CString& name : names)
        ASSERT_TRUE(db.Add(name, name.GetLength()));
    ASSERT_TRUE(db.Open(path, false));
    EXPECT_EQ(Listed(db), names);
    std::int32_t length = 0;
    EXPECT_TRUE(db.Extract(length, names[3]));
    EXPECT_EQ(length, 70000);
}

TEST_F(OstraDb, ReusesAFreeSlotOnlyWhenTheContentEndsBeforeTheNextRecord)
{
    // Stored uncompressed, 100 bytes take 111; the slot has eight bytes to spare after its content.
    const std::pair<std::size_t, bool> cases[] = {{107, true}, {108, false}};
    for (const auto& [length, reused] : cases) {
        ASSERT_TRUE(db.Create(path));
        // The long name makes the slot's info part roomy enough for "small", so the content alone
        // decides. "last" gives the freed slot a neighbour that it must not run into.
        ASSERT_TRUE(AddBytes(db, "a rather long name", NoiseBytes(100)) && db.Add("last", 1));
        ASSERT_TRUE(db.Delete("a rather long name"));
        const auto size = FileSize(path);
        ASSERT_TRUE(AddBytes(db, "small", NoiseBytes(length)));
        // The slot offers 111 + 8 = 119 bytes. Noise of 107 bytes takes 118 and fits; 108 bytes
        // take 119 and would end right at the next record, so the record goes to the end and the
        // file grows.
        EXPECT_EQ(FileSize(path) == size, reused) << length;
        const CStringArray order = reused ? CStringArray{"small", "last"} : CStringArray{"last", "small"};
        EXPECT_EQ(Listed(db), order) << length;
        ASSERT_TRUE(db.Open(path, false));
        EXPECT_EQ(Content(db, "small"), NoiseBytes(length)) << length;
    }
}

TEST_F(OstraDb, KeepsEveryRecordThroughThousandsOfChanges)
{
    // The fixed seed repeats the same changes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::map<CString, Bytes> expected;
    for (int step = 0; step < 2000; ++step) {
        // The last two to five characters are taken, so one number gives up to four names, such as
        // "95", "095", "0095" and "00095". Names thus recur often, which brings replacements and
        // successful deletions.
        const CString name = COstraDb::INT2STR(random() % 150).Right(2 + random() % 4);
        // The times are part of the compressed info, so varying them varies its length too.
        clock.now.milliseconds = random() % 1000;
        if (random() % 4 == 0) {
            // Deletion must succeed exactly when the map held the name. A missing name returns
            // false and does no harm.
            ASSERT_EQ(db.Delete(name), expected.erase(name) == 1);
            continue;
        }
        expected[name] = NoiseBytes(random() % (step % 50 == 0 ? 70000 : 300), step);
        ASSERT_TRUE(AddBytes(db, name, expected[name]));
    }

    ASSERT_TRUE(db.Open(path, false));
    EXPECT_EQ(db.GetCount(), std::ssize(expected));
    for (const auto& [name, content] : expected)
        EXPECT_EQ(Content(db, name), content) << name.str();
}

TEST_F(OstraDb, FailedAdditionLeavesTheFormerRecordAlive)
{
    ASSERT_TRUE(AddBytes(db, "codes", Hex("01 02")));
    {
        const FullDisk full(1000);
        // Noise does not compress, so 5000 bytes cannot fit the 1000 that the disk still takes.
        // The limit ends with the block, before the file is opened again.
        EXPECT_FALSE(AddBytes(db, "codes", NoiseBytes(5000)));
    }
    EXPECT_THAT(prompts.Texts(), ElementsAre("Failed on adding record"));
    ASSERT_TRUE(db.Open(path, false));
    EXPECT_EQ(Content(db, "codes"), Hex("01 02"));
}

TEST_F(OstraDb, ReadersShareTheFileAndCannotChangeIt)
{
    ASSERT_TRUE(db.Add("A", 5));
    COstraDb second;
    // While db is open for writing, even a reader is kept out.
    EXPECT_FALSE(second.Open(path, false));
    EXPECT_FALSE(second.Create(path));

    const Bytes before = FileBytes(path);
    ASSERT_TRUE(db.Open(path, false) && second.Open(path, false));
    EXPECT_FALSE(db.Add("B", 1));
    EXPECT_FALSE(db.Delete("A"));
    db.CompactDb();
    EXPECT_TRUE(db.IsExistingRecord("A"));
    EXPECT_EQ(FileBytes(path), before);

    // A failed opening also lets go of the file that was open before, hence the count of 0.
    EXPECT_FALSE(db.Open(folder / "missing", false));
    EXPECT_EQ(db.GetCount(), 0);
}

TEST_F(OstraDb, CompactionDropsFreeAndHiddenRecordsAndKeepsABackup)
{
    ASSERT_TRUE(AddBytes(db, "gone", NoiseBytes(3000)) && db.Add("$SYS$_KEY", 1) && db.Add("kept", 2));
    ASSERT_TRUE(db.Delete("gone"));
    const Bytes before = FileBytes(path);
    // std::tm counts months from 0 and years from 1900, so 2 and 108 stand for the 03 and 2008 in
    // the backup's name below. With -1 the library works out summer time itself.
    std::tm written{.tm_min = 5, .tm_hour = 9, .tm_mday = 14, .tm_mon = 2, .tm_year = 108, .tm_isdst = -1};
    const timespec times[] = {{std::mktime(&written), 0}, {std::mktime(&written), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    // The result is false even though the compaction is carried out, as the lines below show, so
    // false does not mean that nothing happened.
    EXPECT_FALSE(db.CompactDb());
    EXPECT_EQ(db.GetCount(), 1);
    EXPECT_LT(FileSize(path), 300u);
    EXPECT_EQ(FileBytes(folder / "QZSYS.DAT_BACKUP_2008_0314_0905.WQF"), before);
    // Just the database and its backup are left, with no working file beside them.
    EXPECT_EQ(ListFolder(folder.Path())->size(), 2u);
    EXPECT_TRUE(db.Add("added", 3));
}

TEST_F(OstraDb, FailedCompactionPutsTheBackupBack)
{
    ASSERT_TRUE(AddBytes(db, "codes", NoiseBytes(3000)));
    {
        const FullDisk full(1000);
        db.CompactDb();
    }
    // The same object must still read the record, so it has to open the restored file again, and
    // the count of one file shows that no backup is left over.
    EXPECT_EQ(Content(db, "codes"), NoiseBytes(3000));
    EXPECT_EQ(ListFolder(folder.Path())->size(), 1u);
}

TEST_F(OstraDb, MemoryDatabaseReachesTheDiskOnlyWhenSaved)
{
    // Closed first, since the file could not be opened a second time while it is held for writing.
    db.Close();
    CMemOstraDb memory;
    EXPECT_FALSE(memory.Add("A", 1));
    ASSERT_TRUE(memory.MemOpen(path) && AddBytes(memory, "A", NoiseBytes(3000)));
    {
        const FullDisk full(1000);
        EXPECT_FALSE(memory.MemSave());
    }
    ASSERT_TRUE(db.Open(path, false));
    // The addition lived in memory only, and the save that failed left the file on disk readable
    // and unchanged in content.
    EXPECT_EQ(db.GetCount(), 0);

    ASSERT_TRUE(memory.MemSave(folder / "copy"));
    // Saving under another name makes that the database's path from then on.
    EXPECT_EQ(memory.GetFilePathName(), folder / "copy");
    ASSERT_TRUE(db.Open(folder / "copy", false));
    EXPECT_EQ(Content(db, "A"), NoiseBytes(3000));

    memory.MemNew();
    // After MemNew there is no database to add to, and a copy of it is an empty file. Create with
    // an empty name then gives a usable one that has no file.
    EXPECT_FALSE(memory.Add("B", 2));
    EXPECT_TRUE(memory.CopyTo(folder / "empty") && FileBytes(folder / "empty").empty());
    ASSERT_TRUE(memory.Create("") && memory.Add("B", 2));
    // The two prompts come from the two refused additions; the failed save adds none of its own.
    EXPECT_EQ(prompts.Texts(), CStringArray(2, "Failed on adding record"));
}

TEST_F(OstraDb, ExtractsIntoAFileOrEmptiesIt)
{
    ASSERT_TRUE(db.Add("A", "text"));
    const CString out = folder / "out.bin";
    PutFile(out, "former");
    EXPECT_FALSE(db.ExtractFile(out, "B"));
    // The target is emptied even when the record is missing, so old content cannot pass for a
    // result.
    EXPECT_EQ(FileText(out), "");
    EXPECT_TRUE(db.ExtractFile(out, "a"));
    EXPECT_EQ(FileBytes(out), Hex("74 65 78 74 00"));

    db.Close();
    EXPECT_FALSE(db.ExtractFile(out, "a") || db.IsExistingRecord("a"));
    EXPECT_EQ(db.GetFilePathName(), "");
}

TEST_F(OstraDb, ChecksTheHeaderButNotTheChecksums)
{
    db.Close();
    const Bytes valid = FileBytes(path);
    const std::tuple<std::size_t, const char*, bool> cases[] = {
        {0, "FD 10 99", true}, {2, "12", false}, {2, "10", true}, {0, "58", false}, {8, "00000000", true}};
    for (const auto& [offset, patch, accepted] : cases) {
        Bytes file = valid;
        std::ranges::copy(Hex(patch), file.begin() + offset);
        PutFile(path, file);
        EXPECT_EQ(COstraDb::TestDb(path), accepted) << patch;
    }
}

TEST(OstraElements, ChainThatReturnsToItselfFails)
{
    CMemFile file;
    ASSERT_TRUE((COstraElement{.offset = 0, .infoCapacity = 60, .next = 100}.WriteInfo(file)));
    // This element's next offset is its own, so a reader that simply followed the chain would
    // never end.
    ASSERT_TRUE((COstraElement{.offset = 100, .infoCapacity = 60, .next = 100}.WriteInfo(file)));
    EXPECT_FALSE(COstraElements().Read(file));
}

TEST_F(OstraDb, SurvivesDamage)
{
    // Replacing "A" leaves a free slot among the live ones, so damage can hit both kinds.
    ASSERT_TRUE(db.Add("A", "first") && db.Add("B", 2) && db.Add("A", "second"));
    // Each damaged file goes through opening, reading and adding. The work is done in memory, so
    // the addition does not write to the file.
    SweepDamage(FileBytes(path), [&](ByteView bytes) {
        PutFile(folder / "damaged", bytes);
        CMemOstraDb damaged;
        return damaged.MemOpen(folder / "damaged") && Content(damaged, "A") && damaged.Add("B", 3);
    });
}
