/*
 * Checks what the builder makes by reading it back: pictures are loaded again, glyphs are measured
 * bit by bit, and built files are searched for their fonts, codes and buttons. The glyph helpers
 * share one layout: a first byte that is not part of the picture, then the rows, each in whole
 * bytes with the leftmost pixel in the highest bit. If QZ_PICTURES names a folder, the font test
 * also saves a page of glyphs for each size there, to be looked at.
 */
#include "builder/action_metadata.h"
#include "builder/file_builder.h"
#include "builder/font_creator.h"
#include "builder/image.h"
#include "builder/label.h"
#include "remotefile/gen2/handles.h"
#include "support/living_room.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/processor.h"

#include <bit>
#include <cstdlib>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The glyphs of a font side by side, as the remote draws them.
CBitmap DrawGlyphs(const R2DKLFont& font, std::string_view text, int cellWidth)
{
    const int height = font.GetHeight();
    // Leaves a margin of two pixels on each side. The 24 characters drawn below, in cells of 16 by
    // 16, make a page of 388 by 20.
    CBitmap page({cellWidth * static_cast<int>(text.size()) + 4, height + 4}, RGB(255, 255, 255));
    Bytes glyph(font.GetBytesPerChar());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_TRUE(font.GetChar(glyph, text[i]));
        // With two bytes to a line, the pixel at x = 10 in row 3 is in byte 1 + 3 * 2 + 1 = 8,
        // under the mask 0x80 >> 2 = 0x20.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < cellWidth; ++x)
                if (glyph[1 + y * font.GetBytesPerLine() + x / 8] & (0x80 >> x % 8))
                    page.SetPixel({2 + static_cast<int>(i) * cellWidth + x, 2 + y}, RGB(0, 0, 0));
    }
    return page;
}

// Counts the black pixels of a glyph as set bits. The first byte is left out, as it is not part of
// the picture and would give even a blank some ink.
int InkOf(const R2DKLFont& font, char character)
{
    Bytes glyph(font.GetBytesPerChar());
    font.GetChar(glyph, character);
    int ink = 0;
    for (std::size_t i = 1; i < glyph.size(); ++i)
        ink += std::popcount(glyph[i]);
    return ink;
}

} // namespace

TEST(PictureFile, SavesInEachOfTheFourTypes)
{
    CImageEx picture({24, 16});
    picture.Bitmap().SetPixel({3, 4}, RGB(200, 0, 0));
    // The bytes that a file of each type begins with. Only these are compared, since what follows
    // depends on the encoder.
    const struct {
        PictureFormat type;
        Bytes start;
    } kTypes[] = {
        {PictureFormat::Bmp, Hex("42 4D")},
        {PictureFormat::Gif, Hex("47 49 46 38")},
        {PictureFormat::Jpeg, Hex("FF D8 FF")},
        {PictureFormat::Png, Hex("89 50 4E 47 0D 0A 1A 0A")},
    };
    const PrivateFolder folder;
    for (const auto& [type, start] : kTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto bytes = picture.Save(type);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(Slice(*bytes, 0, start.size()), start);
        // The name has no extension, so loading has to tell the type from the contents.
        const CString path = folder / Format("picture%d", static_cast<int>(type));
        ASSERT_TRUE(picture.Save(path, type));
        CImageEx loaded;
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_EQ(loaded.Bitmap().GetSize(), (CSize{24, 16}));
    }
}

TEST(PictureFile, SaysWhyItCannotLoadOrSave)
{
    RecordedPrompts prompts;
    CImageEx picture;
    const PrivateFolder folder;
    EXPECT_FALSE(picture.Load(folder / "missing.png"));
    PutFile(folder / "text.png", "not a picture");
    EXPECT_FALSE(picture.Load(folder / "text.png"));
    EXPECT_FALSE(picture.Save(PictureFormat::Png));
    // The texts stand in the order of the three failures above. The count is asserted first
    // because the lines below index the list.
    ASSERT_EQ(prompts.Texts().size(), 3u);
    EXPECT_THAT(prompts.Texts()[0].str(), StartsWith("Load image failed:\n2 - "));
    EXPECT_EQ(prompts.Texts()[1], "Load image failed:\nd - This is not a picture file.");
    EXPECT_EQ(prompts.Texts()[2], "Save image failed:\nd - The picture is empty.");
}

TEST(PictureFile, TrimsToTheTargetsProportionsAboutTheCentre)
{
    // The side that is too long is cut equally at both ends. For a square, 100 by 50 keeps its
    // height and loses (100 - 50) / 2 = 25 on the left and right. For 4 to 3, 40 by 90 keeps its
    // width, gets the height 40 * 3 / 4 = 30 and starts at (90 - 30) / 2 = 30.
    EXPECT_EQ(CImageEx({100, 50}).GetRectLockAspectRadio({1, 1}), (CRect{25, 0, 75, 50}));
    EXPECT_EQ(CImageEx({40, 90}).GetRectLockAspectRadio({4, 3}), (CRect{0, 30, 40, 60}));
}

TEST(RemoteFonts, AreRenderedLegiblyInTheirThreeSizes)
{
    R2DKLFile file;
    ASSERT_TRUE(CRCFontCreator::CreateDKLFonts(file));
    const struct {
        int id;
        int width;
        int height;
    } kFonts[] = {{remote_font::kSmall, 10, 14}, {remote_font::kRegular, 16, 16}, {remote_font::kLarge, 18, 18}};
    for (const auto& [id, width, height] : kFonts) {
        SCOPED_TRACE(id);
        const R2DKLFont font = file.GetFont(id);
        ASSERT_TRUE(font);
        EXPECT_EQ(font.GetHeight(), height);
        // Lines are rounded up to whole bytes: widths of 10 and 16 take two, and 18 takes three.
        EXPECT_EQ(font.GetBytesPerLine(), (width + 7) / 8);
        EXPECT_EQ(InkOf(font, ' '), 0);
        // Capitals have more ink than the dot, and bold more than regular.
        EXPECT_GT(InkOf(font, 'W'), 2 * InkOf(font, '.'));
        EXPECT_GT(InkOf(font, '.'), 0);
        Bytes glyph(font.GetBytesPerChar());
        ASSERT_TRUE(font.GetChar(glyph, 'i'));
        // The first byte is measured against the cell: for a letter as narrow as this one it must
        // be less than the full width, yet not zero.
        EXPECT_LT(glyph[0], width);
        EXPECT_GT(glyph[0], 0);
        if (const char* pictures = std::getenv("QZ_PICTURES")) {
            CImageEx page;
            page.Bitmap() = DrawGlyphs(font, "Watch DVD 0123 Vol+ gjpq", width);
            EXPECT_TRUE(page.Save(Format("%s/font%d.png", pictures, id), PictureFormat::Png));
        }
    }
    EXPECT_GT(InkOf(file.GetFont(remote_font::kRegular), 'H'), InkOf(file.GetFont(remote_font::kSmall), 'H'));
}

TEST(FileBuilder, BuildsAFileThatOpensAgainWithItsFontsAndCodes)
{
    EngineDriver engine;
    // Slide numbers are compared by their tens, so any slide in the main menu's group of ten will
    // do.
    ASSERT_EQ(SetUpDevices(engine, {"TV", "DVD"}) / 10, slide::kMainMenu / 10);
    R2DKLFile copy;
    // Building works on a copy because it adds the fonts to the file it is given; the last check
    // shows that the original got none.
    ASSERT_TRUE(engine.wizard.File().CopyTo(copy));
    const auto built = CWFileBuilder::Build(copy, engine.wizard.Config().styles);
    ASSERT_TRUE(built);

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(*built));
    for (const int id : {remote_font::kRegular, remote_font::kSmall, remote_font::kLarge})
        EXPECT_TRUE(received.GetFont(id)) << id;
    const R2DKLActionList volumeUp =
        received.GetDevice(1).GetButton(R2Torv::kHardButtonPage, 0x113).GetBeforeActionList(false);
    ASSERT_EQ(volumeUp.GetCount(), 1);
    EXPECT_TRUE(volumeUp.GetActionIRCodeAt(0).IsPrep44());
    // The wizard's document is left as it was.
    EXPECT_FALSE(engine.wizard.File().GetFont(remote_font::kRegular));
}

TEST(TestFiles, PutTestButtonsSevenAndUpOnFurtherPages)
{
    R2DKLFile file;
    const R2DKLDeviceEx device = file.AddDevice(R2Torv::kGroupDevices, "TV", 1);
    const R2DKLMetadataInputs inputs = device.GetInputsMetadata();
    inputs.SetInputMethod(1);
    inputs.SetKnownInputMethod(true);
    for (int input = 0; input < 8; ++input) {
        const R2DKLMetadata record = inputs.AddMetadata();
        record.SetName(Format("HDMI %d", input + 1));
        // Each input gets an action of its own, with delays from 100 to 107, so that none of the
        // eight is empty.
        record.GetActionList().AddActionGeneric().SetAction_Delay(100 + input);
    }
    R2DKLFile test;
    ASSERT_TRUE(CWActionMetadata::BuildMetadataTestFile(test, inputs));
    // The device to try is the last one in the test file.
    const R2DKLDevice tried = test.GetDevices().back();
    EXPECT_EQ(tried.DeviceName(), "Test via Download");
    CStringArray firstPage;
    for (int place = 0; place < 6; ++place)
        firstPage.push_back(tried.GetButton(R2Torv::kFirstLCDPage, R2Torv::kFirstSoftButton + place).ButtonName());
    EXPECT_THAT(firstPage, ElementsAre("HDMI 1", "HDMI 2", "HDMI 3", "HDMI 4", "HDMI 5", "HDMI 6"));
    // Six buttons fill a page, so the seventh input, at index 6, is the first button of the second
    // page, and index 7 comes right after it.
    EXPECT_EQ(tried.GetButton(R2Torv::kFirstLCDPage + 1, R2Torv::kFirstSoftButton).ButtonName(), "HDMI 7");
    EXPECT_EQ(tried.GetButton(R2Torv::kFirstLCDPage + 1, R2Torv::kFirstSoftButton + 1).ButtonName(), "HDMI 8");
}
