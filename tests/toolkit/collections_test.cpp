/*
 * Checks how collections number, store and reload their objects, and how the sort arrays and the
 * two text forms compare. Expected files are spelled out byte by byte, so these tests also pin the
 * stored format.
 */
#include "support/damage_sweep.h"
#include "support/test_data.h"
#include "toolkit/collection.h"
#include "toolkit/sort_arrays.h"
#include "toolkit/text.h"

using testing::ElementsAre;

TEST(TLCollection, HandsOutTheLowestFreeId)
{
    TLCollection collection;
    for (const int id : {1, 2, 3})
        EXPECT_EQ(collection.Add(Hex("00")), id);
    EXPECT_TRUE(collection.Delete(2));
    EXPECT_EQ(collection.Add(Hex("AA")), 2);
    // The new object takes the free id 2 but goes to the end: the ids now stand as 1, 3, 2, which
    // puts it at index 2.
    EXPECT_EQ(collection.ObjID2Index(2), 2);
    EXPECT_FALSE(collection.AddWithID(3, Hex("00")));
    // Cut to 16 bits this id would be 4, which is free, so the refusal shows that ids are not
    // silently shortened.
    EXPECT_FALSE(collection.AddWithID(0x10004, Hex("00")));
    collection.SetProcessingModeAdd(true);
    // In this mode the answer is 1 although an object with id 1 is still there.
    EXPECT_EQ(collection.Add(Hex("00")), 1);
}

TEST(TLCollection, CarriesUnknownHeaderFieldsFromOneFormToTheOther)
{
    CMemFile narrow(Hex("DD00 0000 0100 3412 0200 010203040506  0700 0200 AABB"));
    TLCollection collection;
    ASSERT_TRUE(collection.CollectionReadFromHandle(narrow));
    CMemFile wide;
    ASSERT_TRUE(collection.CollectionWriteToHandle32(wide));
    // The words 3412 and the six bytes after the fifth word must come through unchanged, while the
    // length in front of AABB widens from two bytes to four.
    EXPECT_EQ(wide.Data(), Hex("DD00 1100 0100 3412 0300 010203040506  0700 02000000 AABB"));

    SweepDamage(wide.Data(), [](ByteView bytes) {
        CMemFile file(bytes);
        TLCollectionText texts;
        return texts.CollectionReadFromHandle(file) && texts.FindTextA("\xAA\xBB", false);
    });
}

TEST(TLCollection, NarrowFormRefusesALargeObjectAndChangesNothing)
{
    const PrivateFolder folder;
    PutFile(folder / "large", NoiseBytes(102400));
    // 102400 bytes is the most that AddFileData takes, and one byte more is refused. The larger
    // accepted size is still beyond a 16-bit length, which the narrow form needs to fail on.
    PutFile(folder / "too large", NoiseBytes(102401));
    PutFile(folder / "stored", "former");
    TLCollection collection;
    EXPECT_FALSE(collection.AddFileData(folder / "too large"));
    ASSERT_EQ(collection.AddFileData(folder / "large", 9), 9);

    EXPECT_FALSE(collection.CollectionWriteToFile16(folder / "stored"));
    EXPECT_EQ(FileText(folder / "stored"), "former");
    ASSERT_TRUE(collection.CollectionWriteToFile32(folder / "stored"));
    ASSERT_TRUE(collection.CollectionReadFromFile(folder / "stored"));
    EXPECT_EQ(*collection.GetPtr(9), NoiseBytes(102400));
}

TEST(TLCollectionText, StoresTerminatedTexts)
{
    TLCollectionText texts;
    // An id that does not exist reads as an empty text, and replacing its text creates it.
    EXPECT_EQ(texts.GetTextPtrAbs(4), "");
    EXPECT_TRUE(texts.ReplaceTextA(4, "Tv"));
    EXPECT_EQ(*texts.GetPtr(4), Hex("54 76 00"));
    EXPECT_EQ(texts.FindTextA("TV", true), 4);
    EXPECT_FALSE(texts.FindTextA("TV", false));
}

TEST(SortArrays, SortAscendingAndStable)
{
    TLSortableDWordArray numbers{3, 0xFFFFFFFF, 1, 2};
    numbers.Sort();
    // 0xFFFFFFFF comes last, so values compare as unsigned; as signed numbers it would be -1 and
    // come first.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 0xFFFFFFFF));
    EXPECT_THROW(numbers.CompareAndSwap(3), std::out_of_range);

    TLSortStringArray texts{"b", "A", "a"};
    texts.Sort();
    EXPECT_THAT(texts, ElementsAre("A", "a", "b"));
}

TEST(TLText, ComparesInEitherForm)
{
    EXPECT_EQ(TLText(u"Télé").Compare("T\xE9l\xE9"), 0);
    // Byte 0x80 is the euro sign in Windows-1252, U+20AC, which lies above U+00E9. Comparing the
    // raw bytes 0x80 and 0xE9 would give -1 instead.
    EXPECT_EQ(TLText("\x80").CompareW(u"é"), 1);
    EXPECT_EQ(TLText("a").CompareA("\xE9"), -1);
}
