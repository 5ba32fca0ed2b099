/*
 * Exercises file access, hex files and indexed text files against real files in a private folder,
 * or against memory files where no path is needed. Many cases sit right at a limit, such as a
 * block's end, a line one character too long or a size beyond 32 bits. Where messages or dialogs
 * matter, a RecordedPrompts stands in for the user and must exist before the call that asks.
 */
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "toolkit/file_ex.h"
#include "toolkit/file_info.h"
#include "toolkit/hex_file.h"
#include "toolkit/text_file.h"

#include <filesystem>

using testing::ElementsAre;
using Flavour = TLHexFile::Flavour;

TEST(TLFile, OpensByModeBits)
{
    const PrivateFolder folder;
    // The file does not exist yet, and this mode does not create it: the object stays closed and
    // keeps the error.
    TLFile file(folder / "a", 0x1004);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.HasError());

    PutFile(folder / "a", "abcdef");
    Bytes buffer(10);
    ASSERT_TRUE(file.Open(folder / "a", 0x1004));
    EXPECT_FALSE(file.WriteExt(buffer));
    EXPECT_FALSE(file.ReadExt(buffer));
    // The read of ten bytes failed, yet it consumed the six that were there, so the position is at
    // the end.
    EXPECT_EQ(file.SeekCurrent(0), 6);
    EXPECT_FALSE(file.Seek(0x80000000));

    // Opening again replaces the file held so far. Mode 9 also empties the file, or "cdef" would
    // still follow "xy".
    ASSERT_TRUE(file.Open(folder / "a", 9));
    EXPECT_TRUE(file.WriteExt(AsBytes("xy")));
    // The file is still open here, so written bytes must reach the disk without waiting for a
    // close.
    EXPECT_EQ(FileText(folder / "a"), "xy");
}

TEST(TLFile, MemoryModeStaysInsideItsBlock)
{
    Bytes block = Hex("00 01 02 03 04 05 06 07 08 09");
    TLFile file;
    file.OpenMemoryFile(block);
    EXPECT_TRUE(file.Seek(5));
    EXPECT_EQ(file.ReadBlock(3), Hex("05 06 07"));
    // After the read the position is 8 of 10, so three bytes do not fit. The refusal must not move
    // the position: the next two bytes land at 8 and 9.
    EXPECT_FALSE(file.WriteExt(Hex("AA BB CC")));
    EXPECT_TRUE(file.WriteExt(Hex("AA BB")));
    EXPECT_EQ(Slice(block, 7, 3), Hex("07 AA BB"));
    // Seeking past the end is allowed; it is the read from there that fails.
    EXPECT_TRUE(file.Seek(99));
    EXPECT_FALSE(file.ReadExt(block));
}

TEST(TLFile, ShowsItsFailures)
{
    const RecordedPrompts prompts;
    const PrivateFolder folder;
    PutFile(folder / "a", "abc");
    TLFile file;
    // Messages are still off, so this failure leaves no text; the same call after EnableMessages
    // gives the first entry of the list below.
    file.Open(folder / "missing", TLFile::kRead);
    file.EnableMessages(true);
    file.Open(folder / "missing", TLFile::kRead);
    file.Open(std::string(1283, 'x'), TLFile::kRead);
    EXPECT_TRUE(TLFile::IsCanRead(folder / "a", 3, 3));
    // The file has three bytes, fewer than the 4 asked for. This static check shows its message
    // without EnableMessages on any object.
    EXPECT_FALSE(TLFile::IsCanRead(folder / "a", 4, 9));
    EXPECT_EQ(TLFile::PathCombin("", "a"), "");
    TLFileEx::Msg_FileOpenError("dir\\a.bin");
    EXPECT_THAT(prompts.Texts(),
                ElementsAre("File open error [LFOM-012]", "Too long file path name [OM-01]",
                            "Invalid data file\n" + folder / "a", "Error:PathAddTo", "File open error\n\ndir/a.bin"));
}

TEST(TLFile, DeletesMatchingFilesButNoFolders)
{
    const PrivateFolder folder;
    for (const char* name : {"a.tmp", "B.TMP", "c.dat", "d.tmp/e.tmp"})
        PutFile(folder / name, "");
    // Only a.tmp and B.TMP go: the pattern ignores case, the folder d.tmp matches but is kept, and
    // e.tmp inside it is not reached.
    EXPECT_EQ(TLFile::DeleteMultipleFiles(folder.Path(), "*.tmp"), 2);
    EXPECT_TRUE(TLFile::IsExistingFile(folder / "c.dat") && TLFile::IsExistingFile(folder / "d.tmp/e.tmp"));
}

TEST(TLFile, MeasuresFilesOfFourGibibytesAndMore)
{
    const PrivateFolder folder;
    PutFile(folder / "large", "");
    // Growing the file by resizing writes no data, so on a file system with sparse files the five
    // gibibytes take up next to no room.
    std::filesystem::resize_file((folder / "large").str(), std::uint64_t{5} << 30);
    EXPECT_EQ(TLFile::GetFileSizeEx(folder / "large"), std::uint64_t{5} << 30);
    // A size that does not fit gives 0 rather than its low 32 bits, which would pass for a
    // plausible one gibibyte.
    EXPECT_EQ(TLFile::GetFileSize32(folder / "large"), 0u);
}

TEST(TLFile, LeavesAHandleThatItWrapsOpen)
{
    const PrivateFolder folder;
    PutFile(folder / "a", "ab");
    CDiskFile handle;
    ASSERT_TRUE(handle.Open(folder / "a"));
    Bytes byte(1);
    {
        // The inner scope ends the wrapper before the handle is checked. Both share one position:
        // the wrapper reads "a", so the handle goes on with "b", 0x62.
        TLFile wrapped(handle);
        EXPECT_TRUE(wrapped.ReadExt(byte));
    }
    EXPECT_TRUE(handle.IsOpen());
    EXPECT_EQ(handle.Read(byte), 1u);
    EXPECT_EQ(byte, Hex("62"));
}

TEST(TLFileBulkRead, ServesItsBlockAndIsEmptyAfterAFailure)
{
    CMemFile file(Hex("01 02 03 04"));
    TLFileBulkRead reader;
    Bytes pair(2);
    ASSERT_TRUE(reader.BulkRead(file, 3) && reader.Read(pair));
    EXPECT_EQ(pair, Hex("01 02"));
    // One byte of the block of three is left, too few for a pair.
    EXPECT_FALSE(reader.Read(pair));
    // The file has one byte left, so loading two fails. That also drops the old block, whose last
    // byte can no longer be read.
    EXPECT_FALSE(reader.BulkRead(file, 2));
    EXPECT_FALSE(reader.Read(ByteSpan(pair).first(1)));
}

TEST(TLFileInfo, KeepsItsPathWhenADialogIsCancelled)
{
    RecordedPrompts prompts;
    // One answer is lined up, so the first dialog gets a path and the second finds the queue
    // empty, which counts as cancelled.
    prompts.files = {"/home/x/y.dat"};
    TLFileInfo info;
    EXPECT_TRUE(info.OpenFileDialog("dat", "", "", nullptr));
    EXPECT_FALSE(info.SaveAsDialog("dat", "", "", nullptr));
    EXPECT_EQ(info.GetFileName(), "y.dat");
}

TEST(TLHexFile, WritesEachFlavour)
{
    // The last byte of a line brings the line's sum to zero modulo 256. For 16 bytes of 0x41 the
    // sum is 0x10 + 0x410 = 0x420, so E0 follows. Plain splits after 16 bytes, whereas Addressed
    // puts all 17 on one line.
    const std::tuple<Flavour, Bytes, const char*> cases[] = {
        {Flavour::Plain, Bytes(17, 0x41),
         ":1000000041414141414141414141414141414141E0\r\n:0100100041AE\r\n:000000010000FF\r\n"},
        {Flavour::NoEndText, {}, ":0000000000\r\n"},
        {Flavour::Addressed, Bytes(17, 0x41), ":1100000041414141414141414141414141414141419E\r\n:00000001FF\r\n"},
    };
    const PrivateFolder folder;
    for (const auto& [flavour, image, text] : cases) {
        ASSERT_TRUE(TLHexFile(flavour).SaveAsHexFile(folder / "a.hex", image));
        EXPECT_EQ(FileText(folder / "a.hex"), text);
    }
}

TEST(TLHexFile, ReadsUntilTheEndOrABadLine)
{
    // The columns are flavour, input, byte limit (-1 for none), result and bytes written.
    // Checksums are not verified: FF is wrong for the first line and still passes. Plain ignores
    // addresses, and a missing end line is no error. A bad line stops the reading with false but
    // keeps the bytes before it. Addressed puts 41 at address 2, fills the gap with FF up to the
    // limit of 5, and takes nothing from the line of type 22.
    const std::tuple<Flavour, const char*, int, bool, const char*> cases[] = {
        {Flavour::Plain, ":020100004142FF\r\n:0100000043FF\r\n:00000001FF\r\nrest", -1, true, "41 42 43"},
        {Flavour::Plain, ":0100000041FF\n:0100000042FF\n", -1, true, "41 42"},
        {Flavour::Plain, ":0100000041FF\r\n:0100000042FF\r\n", 1, true, "41"},
        {Flavour::Plain, ":0100000041FF\r\n:01000000G2FF\r\n", -1, false, "41"},
        {Flavour::Plain, ":0100000041FF\r\n:010\r\n:0100000042FF\r\n", -1, false, "41"},
        {Flavour::Plain, ":01000000411FF\r\n", -1, false, ""},
        {Flavour::Addressed, ":0100FF2241FF\r\n:0100020041FF\r\n:00000001FF\r\n", 5, true, "FF FF 41 FF FF"},
    };
    for (const auto& [flavour, text, limit, result, image] : cases) {
        CMemFile input(AsBytes(text));
        CMemFile output;
        EXPECT_EQ(TLHexFile(flavour).ReadHexFile(output, input, limit), result) << text;
        EXPECT_EQ(output.Data(), Hex(image)) << text;
    }
}

TEST(TLHexFile, ReportsTheWholeLengthAndTellsFlavoursApart)
{
    const PrivateFolder folder;
    const CString path = folder / "a.hex";
    ASSERT_TRUE(TLHexFile(Flavour::Plain).SaveAsHexFile(path, NoiseBytes(2000)));
    // Without carriage returns the lines end in a bare line feed, which both the reading and the
    // detection must accept.
    PutFile(path, FileText(path).Replaced("\r", ""));
    Bytes buffer(4);
    // Only four bytes fit the buffer, but the answer is the length of the whole image, so a caller
    // can tell that it was cut. The noise is drawn byte by byte from one seed, so NoiseBytes(4)
    // equals the start of the longer run.
    EXPECT_EQ(TLHexFile(Flavour::Plain).ReadHexFile(buffer, path), 2000u);
    EXPECT_EQ(buffer, NoiseBytes(4));
    EXPECT_EQ(TLHexFile::GetFormatType(path), Flavour::Plain);

    PutFile(path, ":20000022");
    EXPECT_EQ(TLHexFile::GetFormatType(path), Flavour::Addressed);
    PutFile(path, ":20000000");
    EXPECT_FALSE(TLHexFile::GetFormatType(path));
}

TEST(TLHexFile, SurvivesDamage)
{
    SweepDamage(AsBytes(":020100004142FF\r\n:0100002243FF\r\n:00000001FF\r\n"), [](ByteView bytes) {
        CMemFile input(bytes);
        CMemFile output;
        return TLHexFile(Flavour::Addressed).ReadHexFile(output, input);
    });
}

TEST(TLTextFile, IndexesLinesByAnyLineEnd)
{
    const PrivateFolder folder;
    PutFile(folder / "a.txt", "one\r\ntwo\n\nthree\rfour");
    TLTextFile file;
    ASSERT_TRUE(file.Open(folder / "a.txt"));
    // CR LF, a lone LF and a lone CR each end one line, giving "one", "two", an empty line,
    // "three" and "four".
    EXPECT_EQ(file.GetLineCount(), 5);
    EXPECT_EQ(file.GetLine(0), "one");
    EXPECT_EQ(file.GetLine(1), "two\n\nthree");
    // The index one past the last line still gives an empty text; the one after that gives
    // nothing.
    EXPECT_EQ(file.GetLine(5), "");
    EXPECT_FALSE(file.GetLine(6));
    EXPECT_FALSE(file.GetLine(-1));
    EXPECT_EQ(file.FindText_OnLineStart("th"), 3);
}

TEST(TLTextFile, ReadsBeyondItsWindowAndRefusesLongLines)
{
    const PrivateFolder folder;
    std::string text;
    for (int line = 0; line < 100; ++line)
        text += std::string(999, 'x') + "\r\n";
    // A hundred lines of 1001 bytes put "far" at offset 100100, well away from the start of the
    // file.
    PutFile(folder / "a.txt", text + "far\r\n" + std::string(1000, 'y'));
    TLTextFile file;
    ASSERT_TRUE(file.Open(folder / "a.txt"));
    EXPECT_EQ(file.GetLine(0), std::string(999, 'x'));
    EXPECT_EQ(file.GetLine(100), "far");
    // 999 characters are served and 1000 are refused, while GetLineBytes still tells the real
    // length.
    EXPECT_FALSE(file.GetLine(101));
    EXPECT_EQ(file.GetLineBytes(101), 1000);
}
