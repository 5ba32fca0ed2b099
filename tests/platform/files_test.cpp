/*
 * Checks path rules, file replacement and the archive's string format in temporary folders and
 * memory files. Failure is part of most of these tests: a full disk, a taken name or a false
 * length must be refused without harming what was there.
 */
#include "platform/files/archive.h"
#include "platform/files/disk_file.h"
#include "platform/files/path.h"
#include "support/damage_sweep.h"
#include "support/test_data.h"

#include <gtest/gtest-spi.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(Path, ConfinesStoredNamesToTheFolder)
{
    // Two dots within a name are allowed. Refused is ".." as a whole part of the path, even in
    // "a\..\b", which would end up inside the folder again.
    EXPECT_EQ(ConfineToFolder("/themes", "Red\\tv..png"), "/themes/Red/tv..png");
    for (const char* name : {"", "/etc/passwd", "\\x", "C:\\x", "..", "a/../../b", "a\\..\\b"})
        EXPECT_FALSE(ConfineToFolder("/themes", name)) << name;
}

TEST(Path, MatchesPatternsWithoutRegardToCase)
{
    // As on Windows, "*.*" also matches a name without a dot.
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
    EXPECT_TRUE(MatchesPattern("TV.one.PNG", "t?.*.png"));
    EXPECT_FALSE(MatchesPattern("tv.png.bak", "*.png"));
}

TEST(FileSystem, FindsFilesWrittenWithBackslashesAndAnotherCase)
{
    const PrivateFolder folder;
    PutFile(folder / "Wohnzimmer ü/Icons/TV.png", "picture");
    EXPECT_EQ(FileText(folder / "wohnzimmer ü\\ICONS\\tv.png"), "picture");
    // A folder exists under this name, but it must not open as a file.
    EXPECT_FALSE(CDiskFile().Open(folder / "Wohnzimmer ü"));
}

TEST(FileSystem, MovingNeverOverwrites)
{
    const PrivateFolder folder;
    PutFile(folder / "a", "a");
    PutFile(folder / "b", "b");
    EXPECT_FALSE(MoveFile(folder / "a", folder / "b"));
    EXPECT_EQ(FileText(folder / "b"), "b");
}

TEST(ReplaceFile, LeavesTheOldFileAndNoLitterOnAFullDisk)
{
    const PrivateFolder folder;
    PutFile(folder / "setup", "old");
    {
        // The limit holds within this block, so the checks after it run with a normal disk again.
        // The new content of 200 bytes cannot fit into 100.
        const FullDisk full(100);
        EXPECT_FALSE(ReplaceFile(folder / "setup", NoiseBytes(200)));
    }
    EXPECT_EQ(FileText(folder / "setup"), "old");
    // One entry means that no half-written temporary file stayed behind.
    EXPECT_EQ(ListFolder(folder.Path())->size(), 1u);
}

TEST(ReplaceFile, KeepsLinksAndPermissions)
{
    const PrivateFolder folder;
    PutFile(folder / "real", "old");
    // These permissions include the right to execute, which a newly written file does not normally
    // get, so losing them would show.
    fs::permissions((folder / "real").str(), fs::perms::owner_all);
    fs::create_symlink("real", (folder / "link").str());

    EXPECT_TRUE(ReplaceFile(folder / "link", AsBytes("new")));
    // Reading through the real name shows that the link was followed. Had the link itself been
    // replaced, this file would still say "old".
    EXPECT_EQ(FileText(folder / "real"), "new");
    EXPECT_EQ(fs::status((folder / "real").str()).permissions(), fs::perms::owner_all);
}

TEST(Archive, PrefixesAStringByItsLength)
{
    // Up to 0xFE the length takes one byte. FF announces 16 bits, low byte first, and FF FFFF
    // announces 32. The 16-bit form ends at 0xFFFD because 0xFFFE there marks a wide string.
    const std::pair<std::size_t, const char*> cases[] = {
        {0xFE, "FE"}, {0xFF, "FF FF00"}, {0xFFFD, "FF FDFF"}, {0xFFFE, "FF FFFF FEFF0000"}};
    for (const auto& [length, prefix] : cases) {
        const CString text = std::string(length, 'x');
        CMemFile file;
        CArchive(file, CArchive::store) << text;
        EXPECT_EQ(Slice(file.Data(), 0, file.GetLength() - length), Hex(prefix));

        CString read;
        file.Seek(0);
        CArchive(file, CArchive::load) >> read;
        EXPECT_EQ(read, text);
    }
}

TEST(Archive, ReadsWideStringsAndRefusesLengthsBeyondTheFile)
{
    // FF FEFF marks a wide string of 2 characters, U+00E9 and U+20AC, which become E9 and 80 in
    // Windows-1252. The second string claims 0x7FFFFFFF characters with a single byte left.
    CMemFile file(Hex("FF FEFF 02 E900 AC20   FF FFFF FFFFFF7F 41"));
    CArchive in(file, CArchive::load);
    CString text;
    in >> text;
    EXPECT_EQ(text, "\xE9\x80");
    EXPECT_THROW(in >> text, CArchiveException);
    // An archive opened for loading must also refuse to store.
    EXPECT_THROW(in << text, CArchiveException);
}

TEST(DamageSweep, CatchesAnUncheckedCount)
{
    // Takes the first four bytes as a count and allocates that much unchecked. With the count of 1
    // it works, but damaged bytes can ask for gigabytes, and the sweep has to report that as a
    // failure.
    const auto trusting = [](ByteView bytes) { return !Bytes(ByteReader(bytes).U32().value_or(0)).empty(); };
    EXPECT_NONFATAL_FAILURE(SweepDamage(Hex("01000000"), trusting), "allocates");
}
