/*
 * Exercises the handle classes through which callers edit a configuration, and the image code
 * behind them. Handles name their object by ID or by place and look it up when used, so the tests
 * change, move or delete objects and then check what the old handles report. The fixture builds
 * two devices that refer to each other, which lets one test follow all references through a
 * renumbering or a deletion. Copying a file onto itself serves as a round trip through the stored
 * form, and the last tests pin pixel formats, drawing and BMP output.
 */
#include "platform/ui/drawing/bmp_file.h"
#include "recorddb/compress.h"
#include "remotefile/gen2/images/picture_ex2.h"
#include "remotefile/gen2_samples.h"
#include "support/recorders.h"
#include "support/test_data.h"

using namespace gen2_samples;
using R2Torv::ActionType;
using R2Torv::ImageType;
using testing::ElementsAre;

namespace {

CStringArray Texts(const R2DKLActionList& list)
{
    CStringArray texts;
    for (const R2DKLAction& action : list.GetActions())
        texts.push_back(action.AsString());
    return texts;
}

// The TV's power key, and a key of the player that refers to the TV in every possible way.
class Gen2Handles : public testing::Test {
protected:
    // The macro ends up with four actions: alias, page jump, meta and a switch whose only case
    // holds another alias. Tests rely on these places, and an action inserted at 0 moves them all
    // by one.
    Gen2Handles()
    {
        macro.AddActionGeneric().SetAction_Alias(power);
        macro.AddActionGeneric().SetAction_PageJump(tv.GetLCDPageByIndex(0));
        macro.AddActionGeneric().SetAction_Meta(R2Torv::kMetaTurnOn, 3, 0);
        nested = macro.AddActionSwitch().AddCase(1);
        nested.AddActionGeneric().SetAction_Alias(power);
        dvd.GetPowerMetadata().GetPowerOnMetadata(true).AddActionAlias(3, 1, 273);
        dvd.SetPunchThrough(6, true, 3);
        dvd.SetDeviceLinkID(3);
        key.SetDeviceButton(true, 3);
    }

    // Reads the references back in the order in which the constructor set them. It goes through
    // the handles and not through stored values, so a reference whose action has been deleted
    // reads as 0.
    std::vector<int> DeviceReferences() const
    {
        const R2DKLActionList powerOn = dvd.GetPowerMetadata().GetPowerOnMetadata(false).GetActionList();
        return {macro.GetActionGenericAt(0).GetValue_Alias().deviceId,
                macro.GetActionGenericAt(1).GetValue_PageJump().deviceId,
                macro.GetActionGenericAt(2).GetAction_Meta().deviceId,
                nested.GetActionGenericAt(0).GetValue_Alias().deviceId,
                powerOn.GetActionGenericAt(0).GetValue_Alias().deviceId,
                dvd.GetPunchThrough(6),
                dvd.GetDeviceLinkID(),
                key.GetButtonDeviceID()};
    }

    // Members are initialised in this order: the file has to exist before its devices, and the
    // devices before their buttons. The constructor body then links them.
    R2DKLFile file;
    R2DKLDeviceEx tv = AddDeviceWithPages(file, "TV", 3);
    R2DKLDeviceEx dvd = AddDeviceWithPages(file, "DVD", 7);
    R2DKLButton power = tv.GetHardbuttonPage().AddButton(273, "Power");
    R2DKLButton key = dvd.GetLCDPageByIndex(0).AddButton(2049, "Watch");
    R2DKLActionList macro = key.GetBeforeActionList(true);
    R2DKLActionList nested;
};

TEST_F(Gen2Handles, IdsAreTheLowestFreeAndStayInRange)
{
    // IDs 3 and 7 are taken by the fixture, so the first free one is 1.
    EXPECT_EQ(file.AddDevice(292, "").DeviceID(), 1);
    EXPECT_FALSE(file.AddDevice(1, "", 3));
    EXPECT_FALSE(file.AddDevice(1, "", 544));
    EXPECT_TRUE(file.AddDevice(1, "", 513));
    // There are four devices by now, as the next lines show, but this count leaves out the one
    // with ID 513.
    EXPECT_EQ(file.GetCount(false), 3);
    EXPECT_THAT(file.GetDevices(290), ElementsAre(tv, dvd));
    EXPECT_EQ(file.GetDevices(-1).size(), 4U);
    // Runs until the file refuses another device, which happens at 512 devices, counting 513 as
    // well.
    while (file.AddDevice(1, "")) {
    }
    EXPECT_EQ(file.GetCount(true), 512);

    const RecordedPrompts prompts;
    // Device 1 was added without pages. LCD pages need the hardbutton page first, so the call
    // returns an empty handle and shows a prompt.
    EXPECT_FALSE(file.GetDevice(1).AddPage(5));
    EXPECT_THAT(prompts.Texts(), ElementsAre("Please add a hardbutton page before adding LCD pages."));
    EXPECT_FALSE(tv.AddPage(257));
    // Pages 1 and 2 exist already, the hardbutton page and the LCD page of the fixture.
    EXPECT_EQ(tv.AddPage().PageID(), 3);
    EXPECT_EQ(tv.GetPage(3).AddButton().ButtonMapID(), 4096);
    EXPECT_EQ(file.GetBaseStations().AddBaseStation("Den").GetObjectID(), 2);
}

TEST_F(Gen2Handles, ReferencesFollowTheirDevice)
{
    // Zero is no usable ID, 7 belongs to the player and 544 is out of range.
    for (const int refused : {0, 7, 544})
        EXPECT_FALSE(file.ChangeDeviceIDTo(tv, refused));
    ASSERT_TRUE(file.ChangeDeviceIDTo(tv, 542));
    // The handle still asks for device 3, which no longer exists, so it is empty although the
    // button itself lives on under 542.
    EXPECT_FALSE(power);
    EXPECT_THAT(DeviceReferences(), testing::Each(542));

    // The swap exchanges the IDs of two existing devices, so the TV moves from 542 to 9 and the
    // references have to move with it.
    ASSERT_TRUE(file.SwapDeviceID(file.GetDevice(542), file.AddDevice(1, "Other", 9)));
    EXPECT_EQ(file.GetDevice(9).DeviceName(), "TV");
    EXPECT_THAT(DeviceReferences(), testing::Each(9));

    ASSERT_TRUE(file.DeleteDevice(9));
    // The alias, the jump and the meta action have been removed from the macro, and so has the
    // alias inside the switch. These read 0 because they are gone, while the player's own settings
    // were reset.
    EXPECT_THAT(DeviceReferences(), testing::Each(0));
    EXPECT_THAT(Texts(macro), ElementsAre("Switch (), Case 1= 0 Actions"));
    EXPECT_FALSE(key.IsDeviceButton());
}

TEST_F(Gen2Handles, DeletingAPageOrAButtonDropsWhatLeadsThere)
{
    const R2DKLButton master = tv.GetHardbuttonPage().AddSlaveButton(274, 273);
    // Button 274 already has 273 as its master, so the two now name each other. Deleting one has
    // to take its slave along and still come to an end.
    power.SetMasterButtonID(274); // a circle
    EXPECT_TRUE(master.HasSlaveButton());
    EXPECT_TRUE(master.DeleteThis());
    EXPECT_FALSE(power);
    // The alias to the deleted button has left the macro, so the page jump has moved up to index
    // 0. Deleting the pages then removes the jump as well.
    EXPECT_EQ(macro.GetActionTypeAt(0), ActionType::PageJump);
    tv.DeletePages(true, true);
    EXPECT_EQ(macro.GetActionTypeAt(0), ActionType::Meta);
    EXPECT_EQ(tv.GetCount(true, true), 0);
}

TEST_F(Gen2Handles, SwapButtonNeedsTwoOfAKind)
{
    // One is a hardbutton and the other an LCD button, so nothing is exchanged.
    EXPECT_FALSE(file.SwapButton(power, key));
    EXPECT_EQ(power.ButtonName(), "Power");

    const R2DKLButton mute = dvd.GetHardbuttonPage().AddButton(280, "Mute");
    ASSERT_TRUE(file.SwapButton(power, mute));
    EXPECT_EQ(power.ButtonName(), "Mute");
    // The buttons swap their contents while the handles keep their places, so power now reads
    // "Mute". The alias follows the content to its new place on the player, where 118H is 280.
    EXPECT_EQ(macro.GetActionAt(0).AsString(), "Alias: Device= DVD(ID= 7H), PageID= 1H, ButtonID= 118H, Name= Power");
}

TEST_F(Gen2Handles, ACopiedDeviceRefersToItself)
{
    // Inserted at index 0 as a jump to the player's own page 2. In the copy the same jump must
    // lead to the copy's page 2 and not back to device 7.
    macro.AddActionGeneric(0).SetAction_PageJump(7, 2);
    for (int i = 0; i < 2000; ++i) // far more than a small fixed buffer would hold
        dvd.GetHardbuttonPage().AddButton().GetAfterActionList(true).AddActionDefaultIRCode_Learned160(Bytes(160));
    R2DKLFile other;
    const R2DKLDevice copy = other.AddDevice(292, "", 20);
    ASSERT_TRUE(dvd.CopyTo(copy));
    EXPECT_EQ(copy.DeviceName(), "DVD");
    // The copy takes over the name and the pages but keeps its own ID and group, 292 instead of
    // 290.
    EXPECT_EQ(copy.DeviceGroup(), 292);
    EXPECT_EQ(copy.GetButton(2, 2049).GetBeforeActionList(false).GetActionGenericAt(0).GetJumpPage(), copy.GetPage(2));

    const R2DKLPage page = copy.AddPage(9);
    ASSERT_TRUE(copy.GetPage(2).CopyTo(page));
    EXPECT_EQ(page.GetButton(2049).ButtonName(), "Watch");
}

TEST_F(Gen2Handles, HandlesOutliveTheirObjects)
{
    const R2DKLActionGeneric alias = macro.GetActionGenericAt(0);
    const R2DKLActionListStatic kept(macro);
    // Adding buttons and moving them to the back changes the button list many times over, and the
    // alias handle must still find its action.
    for (int i = 0; i < 50; ++i)
        key.GetParentPage().AddButton().BringToBack();
    EXPECT_EQ(alias.GetAliasButton(), power);

    // Copying a file onto itself saves and reloads it, so list and action handles taken before
    // lose their objects. They then read as empty and ignore writes, while the static list has a
    // copy of its own with the four actions.
    ASSERT_TRUE(file.CopyTo(file));
    EXPECT_EQ(macro.GetCount(), 0);
    EXPECT_FALSE(macro.AddActionGeneric());
    EXPECT_EQ(alias.GetType(), ActionType::Missing);
    alias.SetAction_Beep();
    EXPECT_EQ(kept.GetCount(), 4);

    const R2DKLMetadata record = dvd.GetPowerMetadata().GetPowerOnMetadata(false);
    file.DeleteAll();
    // IsValid stays true after the button is gone, so it does not tell whether the object still
    // exists. Reads fall back to defaults, such as an empty rectangle, grey text or -1.
    EXPECT_TRUE(key.IsValid());
    EXPECT_EQ(key.GetPosition(), CRect());
    EXPECT_EQ(key.GetBtnGraphic(0).GetTextColor(), 0x808080U);
    EXPECT_FALSE(key.GetBtnGraphic(0).GetImage(true));
    EXPECT_EQ(key.GetParentPage().GetCount(), -1);
    EXPECT_EQ(dvd.GetPunchThrough(0), -1);
    EXPECT_EQ(record.GetPowerOnOffDelay(), -1);
    EXPECT_FALSE(record.AddActionAlias(1, 1, 1));
    EXPECT_FALSE(file.GetDeviceAt(-1));
    EXPECT_FALSE(R2DKLActionSwitch().GetCaseAt(3).actions);
}

TEST_F(Gen2Handles, CountsAndLengthsDoNotWrap)
{
    // A prepared code may hold at most 255 bytes, as its length is stored in one byte. A learned
    // code must have exactly 160.
    EXPECT_FALSE(macro.AddActionDefaultIRCode_Prep(Bytes(256)));
    EXPECT_FALSE(macro.AddActionDefaultIRCode_Learned160(Bytes(159)));
    // Goes to the front, so the macro holds five actions before the new switch, which gets index
    // 5.
    macro.AddActionGeneric(0).SetAction_Delay(70000);
    const R2DKLActionSwitch choice = macro.AddActionSwitch();
    const R2DKLIndicator indicator = file.AddIndicator();
    for (int i = 0; i < 300; ++i) {
        macro.AddActionGeneric();
        choice.AddCase(i);
        indicator.AddImage(Bytes(2));
    }
    key.GetParentPage().SetPageName(std::string(300, 'n'));

    // The limits apply to the stored form, so the file goes through one round trip. The 306
    // actions must come back as 255, where a wrapped byte would give 50.
    ASSERT_TRUE(file.CopyTo(file));
    // The reload has cut off the old list handle, so it is fetched again through the button, which
    // is found by its IDs.
    macro = key.GetBeforeActionList(false);
    EXPECT_EQ(macro.GetCount(), 255);
    EXPECT_EQ(macro.GetActionAt(0).AsString(), "Delay: 65535 msec");
    EXPECT_EQ(macro.GetActionSwitchAt(5).GetCaseCount(), 255);
    EXPECT_EQ(indicator.GetCount(), 255);
    EXPECT_EQ(key.GetParentPage().PageName().GetLength(), 243);
}

TEST_F(Gen2Handles, PagesWalkInListOrder)
{
    tv.AddPage(9).SetHidden(true);
    const R2DKLPage last = tv.AddPage(4);
    // The LCD pages stand in the order they were added, 2, 9 and 4, and not by ID. The hidden page
    // 9 counts here, but it is skipped in the next check, which gives 1 for the same page.
    EXPECT_EQ(tv.GetLCDPageByIndex(2), last);
    EXPECT_EQ(last.GetPageIndexNumber(false, false), 1);
    R2DKLPage found;
    EXPECT_FALSE(last.FindNextPage(found));
    // Page 2 is the first LCD page, and the hardbutton page before it does not count as a previous
    // one.
    EXPECT_FALSE(tv.GetPage(2).FindPreviousPage(found));
    ASSERT_TRUE(last.FindPreviousPage(found));
    EXPECT_EQ(found.PageID(), 9);
}

TEST_F(Gen2Handles, Metadata)
{
    const R2DKLMetadataPower manager = tv.GetPowerMetadata();
    // The flag decides whether a missing record is created. Asking with false leaves the file as
    // it is and gives an empty handle.
    EXPECT_FALSE(manager.GetPowerOffMetadata(false));
    manager.GetPowerOffMetadata(true).SetName("Off");
    EXPECT_EQ(manager.GetPowerOnMetadata(false).GetName(), "");
    manager.SetPowerMethod(R2Torv::kMethodMixed);
    EXPECT_FALSE(manager.IsMixed());

    const R2DKLMetadataInputs inputs = tv.GetInputsMetadata();
    inputs.SetKnownInputMethod(true);
    inputs.SetPostponedInputMethod(true);
    // The two input methods exclude each other, so setting the second one clears the first.
    EXPECT_FALSE(inputs.IsKnownInputMethod());
    const R2DKLMetadata first = inputs.AddMetadata();
    const R2DKLActionGeneric alias = first.AddActionAlias(3, 1, 273);
    ASSERT_TRUE(inputs.SwapOrder(first, inputs.AddMetadata()));
    // The handles follow their record to its new place, so the alias taken before the swap still
    // leads to the power key.
    EXPECT_EQ(first.GetItemIndex(), 1);
    EXPECT_EQ(alias.GetAliasButton(), power);
    EXPECT_TRUE(first.FindAliasAction(3, 1, 273));
    EXPECT_EQ(inputs.GetUpButton().GetItemID(), 3843);
}

TEST_F(Gen2Handles, AttributeSettersChangeOnlyTheirBit)
{
    // The setters read their number differently: 2 switches the favourite on, while for managed
    // inputs 3 means on and 2 means off. The extra device follows the second pattern, with 2
    // giving false and 1 giving true.
    tv.SetAttrFavoriteDevice(2);
    tv.SetManagedInputs(3);
    tv.SetExtraDevice(2, 1);
    EXPECT_TRUE(tv.IsFavoriteDevice());
    EXPECT_TRUE(tv.IsManagedInputs());
    EXPECT_EQ(tv.GetExtraDevice().second, true);
    EXPECT_EQ(tv.GetExtraDevice().first, false);
    tv.SetManagedInputs(2);
    EXPECT_FALSE(tv.IsManagedInputs());
    EXPECT_TRUE(tv.IsFavoriteDevice());
}

TEST_F(Gen2Handles, VariablesAndCodes)
{
    const R2DKLActionList list = power.GetAfterActionList(true);
    const R2DKLActionGeneric set = list.AddActionGeneric();
    // With false the action refuses a variable the file does not know, and with true it creates
    // it. Names are compared without regard to case, so "INPUT" is then taken.
    EXPECT_FALSE(set.SetAction_Variable("Input", 4, false));
    EXPECT_TRUE(set.SetAction_Variable("Input", 4, true));
    EXPECT_FALSE(file.GetVariables().AddVariable("INPUT", 0));
    EXPECT_THAT(Texts(list), ElementsAre("Set Variable '1H': Name= Input, Value= 4"));

    Bytes trigger = Hex("6432D407070123459291B112900A142A049C");
    trigger.resize(44, 0xFF);
    const R2DKLActionIRCode exact = list.AddActionIRCode();
    const R2DKLActionIRCode variant = list.AddActionIRCode();
    exact.SetPrepData44(trigger, 2, 0);
    // Both codes count as trigger codes, but only the unchanged one has its repeat count raised
    // from 2 to 5. The variant, which differs in its first byte, stays at 2.
    trigger[0] = 0xFF;
    variant.SetPrepData44(trigger, 2, 0);
    for (const auto& code : {exact, variant}) {
        EXPECT_TRUE(code.IsTriggerCode());
        code.UpdateMultiZoneAttribute();
    }
    EXPECT_EQ(exact.GetRepeatCount(), 5);
    EXPECT_EQ(variant.GetRepeatCount(), 2);
    // The code added first sorts before the second, and a code equals itself. A handle to a
    // variable action is never equal, not even to itself, and gives 1.
    EXPECT_THAT((std::array{exact.Compare(variant), variant.Compare(exact), exact.Compare(exact), set.Compare(set)}),
                ElementsAre(-1, 1, 0, 1));
    // The search includes its starting index: the list holds the variable at 0 and the codes at 1
    // and 2.
    EXPECT_EQ(list.FindAction(2, ActionType::IRCode), 2);
}

TEST_F(Gen2Handles, GlyphsAndSlidesRespectTheBuffer)
{
    const R2DKLFont font = file.AddFont(1);
    ASSERT_TRUE(font.PreCreateFont(8, 2, 1));
    // A glyph of this font is three bytes, one byte followed by two rows of one byte. The buffer
    // has to hold all three, so two bytes are refused.
    EXPECT_TRUE(font.AppendChar(0, Hex("04 AA BB")));
    EXPECT_FALSE(font.AppendChar(2, Hex("04 AA BB")));
    Bytes small(2);
    Bytes enough(3);
    EXPECT_FALSE(font.GetChar(small, 0));
    EXPECT_FALSE(font.GetChar(enough, 1));
    // Asking for 128 returns the glyph stored at 0, while 1, which has no glyph, fails.
    EXPECT_TRUE(font.GetChar(enough, 128));
    EXPECT_EQ(enough, Hex("04 AA BB"));

    const R2DKLIndicator indicator = file.AddIndicator();
    indicator.AddImage(Hex("010203"));
    EXPECT_EQ(indicator.GetImageAt(small, 0), std::nullopt);
    EXPECT_EQ(indicator.GetImageAt(enough, 0), 3);

    const R2DKLIndicator twin = file.AddIndicator();
    // The first indicator's three bytes are padded with a zero to an even length, so this image is
    // equal to it. The two merge, and the page that used the second is led to the first.
    twin.AddImage(Hex("01020300"));
    tv.GetPage(2).SetBatteryIndicator(twin.GetIndicatorID(), {});
    EXPECT_EQ(file.OptimizeIndicators(), 1);
    EXPECT_EQ(tv.GetPage(2).GetBatteryIndicator().id, 1);
    EXPECT_FALSE(twin);
}

TEST_F(Gen2Handles, EqualImagesMergeAndSharedOnesStay)
{
    key.GetBtnGraphic(0).GetImage(true).SetBinaryData(ImageType::Raw16, Hex("0100 0100 0000"));
    key.GetBtnGraphic(1).GetImage(true).SetBinaryData(ImageType::TwoLevel, Hex("0100 0100 0000"));
    {
        // The temporary image counts while this object lives and is gone at the end of the block,
        // before the images are merged.
        const R2DKLTemporaryImage temporary(file);
        EXPECT_EQ(file.GetImageList().GetCount(), 3);
    }
    // The two images hold the same bytes, though they were set with different types, and become
    // one. Deleting it from one graphic must leave it to the other, and only the last user removes
    // it.
    EXPECT_EQ(file.OptimizeImages(true), 1);
    key.GetBtnGraphic(0).DeleteImage();
    EXPECT_EQ(key.GetBtnGraphic(1).GetImage(false).GetDimension(), (CSize{1, 1}));
    key.GetBtnGraphic(1).DeleteImage();
    EXPECT_EQ(file.GetImageList().GetCount(), 0);
}

TEST_F(Gen2Handles, PixelFormats)
{
    const R2DKLImage image = file.GetImageList().CreateNewImage();
    const R2DKLImageEx converter(image);
    CBitmap bitmap({3, 2}, RGB(0, 7, 255));
    bitmap.SetPixel({2, 1}, RGB(8, 8, 8));

    converter.LoadFromDibBits(bitmap, false);
    // After the size, 16-bit pixels follow with the bottom row first, which is why the dark pixel
    // (2, 1) comes third. The colour 0, 7, 255 becomes 003F: green 7 / 4 = 1 in bit 5 and blue 31.
    EXPECT_EQ(ToBytes(image.GetPtrData()), Hex("0300 0200 3F00 3F00 4108 3F00 3F00 3F00"));
    converter.LoadFromDibBits(bitmap, true);
    // In the compressed form a word with the low byte 20 repeats the pixel before it, and its high
    // byte is the count. Pixels therefore lose bit 5, turning 003F into 001F. The last row is one
    // pixel and two repeats, while a run of two is written out.
    EXPECT_EQ(ToBytes(image.GetPtrData()), Hex("0300 0200 1F00 1F00 4108 1F00 2002"));
    converter.LoadFromDibBitsMONO2BITS(bitmap, false);
    EXPECT_EQ(ToBytes(image.GetPtrData()), Hex("0300 0200 000C 0000"));
    converter.LoadFromDibBits(CBitmap({300, 1}, RGB(0, 0, 255)), true);
    // Runs are split at 255 pixels: one pixel and FE (254) repeats, then a single pixel, then one
    // and 2B (43) repeats, which makes 255 + 1 + 44 = 300.
    EXPECT_EQ(ToBytes(image.GetPtrData()), Hex("2C01 0100 1F00 20FE 1F00 1F00 202B"));

    const RecordedPrompts prompts;
    // The last argument is the limit in bytes. Ten by ten pixels need 4 + 100 * 2 = 204, so 203 is
    // refused and the image keeps its former content.
    EXPECT_FALSE(converter.LoadFromDibBits(CBitmap({10, 10}), false, 203));
    EXPECT_EQ(image.GetDimension(), (CSize{300, 1}));
    EXPECT_TRUE(converter.LoadFromDibBits(CBitmap({10, 10}), false, 204));

    CPictureEx2 picture;
    // BMP rows are padded to four bytes, and the EEEE filler must not reach the result. Green
    // grows from five bits to six with a zero at the end, so 7FFF becomes FFDF and 0020 becomes
    // 0040.
    picture.Load(BmpFile::Headers({1, 2}, 16, 0).Append(Hex("FF7F EEEE 2000 EEEE")).Data());
    EXPECT_EQ(picture.DIB_To_DIB16BMP(false, 99), Hex("0100 0200 DFFF 4000"));
    picture.Load(BmpFile::Headers({1, 1}, 24, 0).Fill(4).Data());
    EXPECT_EQ(picture.DIB_To_DIB16BMP(false, 99), std::nullopt);
    EXPECT_THAT(prompts.Texts(),
                ElementsAre("Exceeded limitation: DD16", "Incompatiable system configuration [SCP-24]"));
}

TEST_F(Gen2Handles, PagesDrawEveryImageType)
{
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    CBitmap art({9, 2}, RGB(248, 0, 0));
    art.SetPixel({8, 0}, 0);
    CPictureEx2 picture;
    picture.LoadFromBitmap(art);
    const ByteView bmp = picture.GetRawData();

    // The button is as large as the art, 9 by 2. The probes in drawn hit its last column in both
    // rows, black over red, and the pixel just right of it, which must stay white.
    key.SetPosition({20, 30, 29, 32});
    const R2DKLImage image = key.GetBtnGraphic(0).GetImage(true);
    const auto drawn = [&](const std::optional<CRect>& clip = {}) {
        CBitmap screen({176, 220});
        CDC dc(screen);
        key.GetParentPage().Draw(dc, 0, clip);
        return std::array{screen.GetPixel({28, 30}), screen.GetPixel({28, 31}), screen.GetPixel({29, 31})};
    };
    const std::array<COLORREF, 3> inColor{0, RGB(248, 0, 0), kWhite};

    for (const bool compress : {false, true}) {
        R2DKLImageEx(image).LoadFromDibBits(art, compress);
        EXPECT_EQ(drawn(), inColor);
    }
    R2DKLImageEx(image).LoadFromDibBitsMONO2BITS(art, false);
    // The clip only decides whether a button is drawn at all. It covers a single pixel of the
    // button, yet the black pixel at (28, 30) appears. In two levels the red turns white.
    EXPECT_THAT(drawn(CRect{21, 30, 22, 31}), ElementsAre(0, kWhite, kWhite));
    image.SetBinaryData(ImageType::CompressedPictureFile, CCompressEx::Compress(bmp).value(), bmp.size());
    EXPECT_EQ(image.GetDimension(), (CSize{9, 2}));
    EXPECT_EQ(drawn(), inColor);
    EXPECT_THAT(drawn(CRect{0, 0, 5, 5}), testing::Each(kWhite));
    // A stream that inflates past its stated size is not drawn.
    image.SetBinaryData(ImageType::CompressedPictureFile, CCompressEx::Compress(bmp).value(), bmp.size() - 1);
    EXPECT_THAT(drawn(), testing::Each(kWhite));
    image.SetBinaryData(ImageType::CompressedPictureFile, CCompressEx::Compress(bmp).value(), bmp.size());
    ASSERT_TRUE(R2DKLImageEx(image).StretchImage());
    EXPECT_EQ(image.GetDimension(), (CSize{240, 320}));

    R2DKLButton hit;
    const R2DKLButton background = key.GetParentPage().AddButton();
    background.SetPosition({0, 0, 176, 220});
    background.GetBtnGraphic(0).SetAttrBackgroundImage(true);
    // The background button was added later and also covers this point, but buttons marked as
    // background are passed over.
    EXPECT_TRUE(key.GetParentPage().FindButton(hit, CPoint{20, 30}) && hit == key);
}

TEST(Gen2Images, GreyPaletteBmp)
{
    // The nine bytes are three pixels of three bytes, and four grey levels lie 40 (64) apart. 90
    // is 144, and 144 / 64 gives index 2.
    const auto grey = R2DKLImageEx::MakeColormapped_16bits(Hex("000000 FFFFFF 909090"), {3, 1}, 9, 4).value();
    EXPECT_THAT(grey.indices, ElementsAre(0, 3, 2));
    R2DKLImageEx image;
    // The pixels start at 46 (70), after 14 + 40 bytes of headers and four palette entries of four
    // bytes. The indices 0, 3 and 2 are packed from the top as 00 11 10 00, which is 38, and
    // padded to four bytes.
    EXPECT_EQ(image.SaveBMP_ToBuffer(grey.indices, {3, 1}, 2, grey.palette),
              Hex("424D 4A000000 00000000 46000000 28000000 03000000 01000000 0100 0200 00000000 04000000"
                  "00000000 00000000 04000000 04000000 00000000 40404000 80808000 C0C0C000 38000000"));
    EXPECT_EQ(image.GetStatus(), "OK");
    // Three bits per pixel are refused too, although the message speaks only of more than eight.
    EXPECT_FALSE(image.SaveBMP_ToBuffer(grey.indices, {3, 1}, 3, grey.palette));
    EXPECT_EQ(image.GetStatus(), "Error : nBits > 8????");
}

} // namespace
