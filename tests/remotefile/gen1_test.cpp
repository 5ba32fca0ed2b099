/*
 * Builds first-generation remote files through light handles for devices, pages, buttons and
 * actions, and compares what is saved with literal bytes or reads it back. The handles own
 * nothing: they find their object in the file anew at each call, so they go on working after the
 * file is read again and fail gently once the object is gone. The tests cover the layout, an older
 * version, limits on counts and lengths, page order and the merging of learned codes.
 */
#include "remotefile/gen1/handles.h"
#include "support/test_data.h"

using R1Torv::ActionType;
using testing::ElementsAre;

namespace {

// The members must keep this order, as each handle is made from the one before it. The page and
// button stay reachable through them in all tests.
class Gen1 : public testing::Test {
protected:
    Gen1() { file.SetProductModel(R1Torv::kModelSixKeys); }

    R1DKLFile file;
    R1DKLDevice device = file.AddDevice(2, "TV", 1);
    R1DKLPage page = device.AddPage(0);
    R1DKLButton button = page.AddButton(273, "Pwr");
    R1DKLActionList actions = button.GetBeforeActionList(true);
};

TEST_F(Gen1, WritesEveryRecord)
{
    device.SetPunchThrough(0, true, 5);
    page.SetPageTitle("T");
    page.SetPageName("N");
    page.SetHidden(true);
    page.SetBacklightColor({{1, 2, 3}, true});
    button.SetPressHold(true, 3);
    button.SetDeviceButton(true, 9);
    actions.AddActionGeneral().SetAction_GotoPage({1, 2, 3});
    actions.AddActionDefaultIRCode_Prep(Hex("AABB")).SetCaptionName("C");

    // The 1E010000 at offset 14 is the length 0x11E = 286 of everything but the two checksum
    // bytes. The byte 11 at offset 20 is the version, 17. Further offsets point at the records
    // that follow, so a change of size in one record moves those behind it.
    const Bytes expected = Hex("4600 00000000 546F727600000000 1E010000 3A 00 11 01 01 1000 1000 10 10 80"
                               "64000000 52000000 000100" +
                               std::string(58, '0') +
                               "10A0 00000000000000000000"
                               "1200 00 A0 01  0C 00 00 00 08 44656661756C7400"
                               "0F00 7600 02  00 00000000  00 73000000"
                               "3600 DB01 0580 00000000000000000000 A9000000 00 00 0000 00000000"
                               "54560000000000000000000000000000 0000 0200 0000 0000 0000"
                               "0A00 7501 01 C0 B3000000"
                               "00000000 E1000000 54000000000000000000000000000000 010203 80"
                               "11 00 4E000000000000000000000000000000"
                               "0B00 0001 01 1101 EC000000"
                               "80 00 00 0000 09 3C 06010000 00000000 00 00 08 5077720000000000"
                               "02  04 01000203  0A 01 03 01 00 02 AABB 09 0000 0000 0000 02 4300");
    std::uint16_t sum = 0;
    // Adds up little-endian 16-bit words from offset 4, so bytes 01 02 add 0x0201 = 513. The sum
    // wraps at 65536, and an odd last byte would be left out.
    for (std::size_t at = 4; at + 1 < expected.size(); at += 2)
        sum += expected[at] + 256 * expected[at + 1];
    const Bytes saved = file.SaveToMemory();
    EXPECT_EQ(saved, ByteWriter().Append(expected).U16(sum).Data());

    R1DKLFile reopened;
    ASSERT_TRUE(reopened.ReadFromMemory(saved));
    EXPECT_EQ(reopened.SaveToMemory(), saved);
    // A file one byte short is refused, and the refusal empties the object instead of keeping what
    // it held.
    EXPECT_FALSE(reopened.ReadFromMemory(ByteView(expected).first(expected.size() - 1)));
    EXPECT_EQ(reopened.GetCount(), 0);
}

TEST_F(Gen1, ReadsTheFormerVersionAndRefusesOthers)
{
    constexpr std::size_t kPageRecord = 0xB3;
    Bytes saved = file.SaveToMemory();
    // No page record: the title stands in the buttons' directory. The one action has no attributes.
    saved.resize(kPageRecord);
    const Bytes former = Hex("0000 0000 4F6C6400000000000000000000000000 01 0700 CE000000"
                             "00 00 00 0000 00 00 E0000000 00000000 00 00 00"
                             "01 0A 01 03 01 00 00 05 2000 0100 02 5800");
    saved.insert(saved.end(), former.begin(), former.end());
    // The length field must match the new size.
    StoreNumber<std::uint32_t>(saved, 14, saved.size());

    saved[20] = 16;
    ASSERT_TRUE(file.ReadFromMemory(saved));
    // The page handle was made before the read and now finds the page of the new content.
    EXPECT_EQ(page.GetPageTitle(), "Old");
    EXPECT_EQ(page.FindButton(7).GetBeforeActionList(false).GetActionIRCodeAt(0).GetCaptionName(), "X");
    // Versions 16 and 17 are read, 18 is not.
    saved[20] = 18;
    EXPECT_FALSE(file.ReadFromMemory(saved));
}

TEST_F(Gen1, CountsAndTimesDoNotWrapAndLargeFilesSave)
{
    EXPECT_FALSE(file.AddDevice(1, "", 255));
    const R1DKLDevice last = file.AddDevice(1, "A name beyond sixteen", 254);
    // Three hundred rounds pass the 255 that a one-byte count holds. Further additions must be
    // refused, as a wrapped count would hide records that are there.
    for (int i = 0; i < 300; ++i) {
        last.AddPage(i);
        file.GetBaseStations().AddBaseStation(std::string(70, 's'));
        const R1DKLActionList list = page.AddButton(R1Torv::kAutomaticID, "").GetAfterActionList(true);
        for (int count = 0; count < 15; ++count)
            list.AddActionDefaultIRCode_Learned160(Bytes(160));
        // 70000 milliseconds do not fit 16 bits. They are held at 65535, where wrapping would give
        // 4464.
        actions.AddActionGeneral().SetAction_Sleep(70000);
    }
    button.SetPressHold(true, 13);

    const PrivateFolder folder;
    ASSERT_TRUE(file.SaveToFile(folder / "big"));
    const Bytes saved = FileBytes(folder / "big");
    EXPECT_GT(saved.size(), 640000U);
    {
        const FullDisk full(100);
        // The save fails, yet the next read finds the earlier file whole, so a save must not spoil
        // the old file before the new one is complete.
        EXPECT_FALSE(file.SaveToFile(folder / "big"));
    }
    ASSERT_TRUE(file.ReadFile(folder / "big"));
    EXPECT_THAT((std::array{last.GetCount(), page.GetCount(), actions.GetCount(), file.GetBaseStations().GetCount()}),
                ElementsAre(255, 255, 255, 48));
    EXPECT_EQ(last.GetDeviceName(), "A name beyond si");
    EXPECT_EQ(file.GetBaseStations().GetName(1)->GetLength(), 62);
    EXPECT_EQ(actions.GetActionGeneralAt(254).GetDelayTime_Msec(), 65535);
    EXPECT_EQ(button.GetPressHold(), 12);
}

TEST_F(Gen1, PagesKeepTheirOrder)
{
    // Page 1 does not exist yet, and page numbers may not leave a gap.
    EXPECT_FALSE(device.AddPage(2));
    const R1DKLPage first = device.AddPage(1);
    const R1DKLPage second = device.AddPage(2);
    first.SetHidden(true);
    // Visible numbers start at 0 and skip hidden pages: page 0 has 0, page 1 is hidden, so page 2
    // has 1.
    EXPECT_EQ(second.GetVisiblePageNumber(), 1);
    EXPECT_EQ(device.GetNextLCDPage(first).GetPageID(), 2);
    // Page 0 stands outside the LCD pages: it has no next one, and page 1 has none before it.
    // Hidden pages do take part in this order.
    EXPECT_FALSE(device.GetNextLCDPage(page));
    EXPECT_FALSE(device.GetPrevLCDPage(first));
    // Only the last page can go, which keeps the numbers free of gaps.
    EXPECT_FALSE(device.DeletePage(1));
    EXPECT_TRUE(device.DeletePage(2));
    EXPECT_EQ(device.GetLastLCDPage().GetPageID(), 1);
}

TEST_F(Gen1, HandlesOutliveTheirObjects)
{
    const R1DKLActionIRCode code = actions.AddActionIRCode();
    EXPECT_FALSE(actions.GetActionGeneralAt(0));
    EXPECT_EQ(actions.FindAction(0, ActionType::Delay), -1);
    // A device of the same number replaces the former one with all its pages, so the older handles
    // lead to nothing from here on.
    file.AddDevice(2, "Replaces it", 1);
    EXPECT_FALSE(code.SetPrepData44(Bytes(44), 1, 1));
    // A handle without its object counts -1, not the 0 of an empty one.
    EXPECT_EQ(page.GetCount(), -1);
    // The same call gave -1 on the living list, so 0 from a dead handle does not mean that an
    // action was found.
    EXPECT_EQ(actions.FindAction(0, ActionType::Delay), 0);
    EXPECT_FALSE(button.GetAfterActionList(true));
    EXPECT_FALSE(device.FindPage(-1));
    EXPECT_FALSE(device.GetPunchThrough(6));
    EXPECT_FALSE(file.GetBaseStations().GetInfo(-1));
}

TEST_F(Gen1, LearnedCodesAreAppended)
{
    // 0xEC is where the button's record starts in the saved bytes, as in the layout test, and the
    // field lies three bytes into it.
    constexpr std::size_t kLearnedIndexField = 0xEC + 3;
    actions.AddActionIRCode();
    actions.AddActionGeneral().SetAction_Beep();
    Bytes saved = file.SaveToMemory();
    // The checksum is not renewed after this change, and the read accepts the file all the same.
    saved[kLearnedIndexField] = 1;
    ASSERT_TRUE(file.ReadFromMemory(saved));

    const PrivateFolder folder;
    // The size leaves room for two codes of 160 bytes behind the first 8032 bytes.
    PutFile(folder / "Learn2.dat", Bytes(8032 + 2 * 160, 7));
    EXPECT_EQ(file.ApplyLearnedDB(folder / "Learn2.dat"), 0);
    // The IR action added without data is no longer in the list, so the beep moves to the front
    // and the learned code follows it.
    EXPECT_EQ(actions.GetActionTypeAt(0), ActionType::Beep);
    EXPECT_EQ(ToBytes(actions.GetActionIRCodeAt(1).GetPtrData()), Bytes(160, 7));
    EXPECT_TRUE(actions.GetActionIRCodeAt(1).GetAttr_IsButtonData());
}

} // namespace
