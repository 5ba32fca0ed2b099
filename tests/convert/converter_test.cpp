/*
 * Reads and converts small made-up files: editor documents, remote control files of two
 * generations, RCC files and controller files. The fixture fills one editor document and keeps one
 * generation 1 file as the usual destination, which some tests write more than once. Where a
 * refused file is reported to the user, the test expects a single recorded message. The expected
 * numbers rest on the contents of the samples, so a change there has to be matched here.
 */
#include "convert/controller_file.h"
#include "convert/editor_mapping.h"
#include "convert/file_converter.h"
#include "convert/rcc_file.h"
#include "convert/samples.h"
#include "remotefile/gen2_samples.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

using namespace convert_samples;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Keeps the page's own order, so the expectations also check how the buttons are sorted.
std::vector<int> ButtonIds(const R1DKLPage& page)
{
    std::vector<int> ids;
    for (const R1DKLButton& button : page.GetButtons())
        ids.push_back(button.GetButtonID());
    return ids;
}

class Converter : public testing::Test {
protected:
    Converter() { FillEditorDocument(document); }

    // Checks for exactly one prompt and clears it, so that the next check in the same test counts
    // from zero. If the count is wrong the helper returns early and the messages stay.
    void ExpectOneMessage(const char* start)
    {
        ASSERT_EQ(prompts.messages.size(), 1U) << start;
        EXPECT_THAT(prompts.messages[0].text.str(), StartsWith(start));
        prompts.messages.clear();
    }

    RecordedPrompts prompts;
    PrivateFolder folder;
    OneCodeDatabase database;
    // Constructed from the database, so it has to be declared after it.
    QZFile document{database};
    R1DKLFile file;
};

TEST(EditorMapping, IdsAndPlaces)
{
    using namespace editor_mapping;
    // Apart from the two main ids, the pairs fit one rule: add 2 to the low bits, keep seven bits,
    // and add 128 for the 0x1000 range. So 0x1005 gives 5 + 2 + 128 = 135, and 0x107E gives 126 +
    // 2, which wraps to 0, plus 128.
    for (const auto& [editor, gen1] : {std::pair{0xFFF3, 1}, {0xFFF4, 0}, {0x1005, 135}, {0x2000, 2}, {0x107E, 128}}) {
        EXPECT_EQ(Gen1DeviceId(editor), gen1);
        EXPECT_EQ(EditorDeviceId(gen1), editor);
    }
    EXPECT_EQ(Gen1Position(2054), (CPoint{1, 1}));
    EXPECT_EQ(Gen1Position(336), (CPoint{1, 4}));
    EXPECT_EQ(Gen1Position(2309), (CPoint{0, 4}));
    // Ids without a place give an empty optional, not a default position.
    for (const int none : {0, 347, 1040, 2090})
        EXPECT_EQ(Gen1Position(none), std::nullopt);
    // The colour loses precision on the round trip: each five-bit field goes in as 31 and comes
    // back as 29, while the top bit is kept.
    EXPECT_EQ(EditorInfoWord(Gen1Backlight(0xFFFF)), 0xF7BD);
}

TEST_F(Converter, EditorDocumentToGeneration1)
{
    ASSERT_TRUE(CFileConverter::QZ350_TO_Torv(document, file));
    EXPECT_EQ(file.GetProductModel(), 16);
    EXPECT_TRUE(file.Option_GetDisabledStanaloneEdit());
    EXPECT_EQ(file.GetBaseStations().GetName(0), CString("Den"));
    EXPECT_EQ(file.GetBaseStations().GetRFSenderID(), 77);
    // The key names the amplifier by its editor id 0x1005, which becomes 135.
    EXPECT_EQ(file.FindDevice(1).FindPage(1).FindButton(2055).GetButtonDeviceIndex(), 135);

    const R1DKLDevice amp = file.FindDevice(135);
    EXPECT_EQ(amp.GetDeviceGroup(), 1);
    // Slot 1 of the editor's punch-through list is number 3 here, and the listening main device
    // that it names has id 1.
    EXPECT_EQ(amp.GetPunchThrough(3)->value, 1);
    // This is the sample's emitterIR. The conversion with a true flag in the test on disk takes
    // emitterTwoWay, 9, instead.
    EXPECT_EQ(amp.GetRFInfo()->emitterOption, 3);
    const R1DKLPage keys = amp.FindHardButtonPage();
    // The info word 0x3105 holds the five-bit fields 5, 8 and 12, counted from its low end; a
    // quarter of each, rounded down, is 1, 2 and 3.
    EXPECT_THAT(keys.GetBacklightColor().color, ElementsAre(1, 2, 3));
    // The sample page also has item 347, which has no place in this format, so 277 is left alone.
    ASSERT_THAT(ButtonIds(keys), ElementsAre(277));

    const R1DKLButton mute = keys.FindButton(277);
    EXPECT_EQ(mute.GetTextAlign(), 3);
    EXPECT_EQ(mute.GetPressHold(), 2);
    const R1DKLActionList before = mute.GetBeforeActionList(false);
    // The key's own learned code comes first, then the pause and the preprogrammed step of the
    // macro. Its third step refers to a learned item 9 that the sample lacks, and is left out.
    ASSERT_EQ(before.GetCount(), 3);
    EXPECT_TRUE(before.GetActionIRCodeAt(0).GetAttr_IsButtonData() && before.GetActionIRCodeAt(0).IsLearnedData160());
    // A pause of 5 in the document is 500 milliseconds here.
    EXPECT_EQ(before.GetActionGeneralAt(1).GetDelayTime_Msec(), 500);
    EXPECT_EQ(before.GetActionIRCodeAt(2).GetCaptionName(), "Input");
    EXPECT_EQ(before.GetActionIRCodeAt(2).GetRepeatCount(), 4);
    EXPECT_EQ(mute.GetAfterActionList(false).GetActionGeneralAt(0).GetValue_GotoPage().page, 1);
    EXPECT_EQ(mute.GetAfterActionList(false).GetActionGeneralAt(1).GetValue_Alias().device, 135);
}

TEST_F(Converter, NamedAndMultiZoneCodes)
{
    document.GetPtrFileHeader().multiZoneConversion = true;
    QZObjPage& keys = AddEditorDevice(document, 0x2000, "TV").AddNewPage(QZObjPage::Kind::HardButtons);
    keys.AddNewItem(274).prep.emplace().record.Store(StoredCode::kTrigger);
    QZOBJ_PREP& named = keys.AddNewItem(273).prep.emplace().record;
    // The record of item 273 has no button id that the database knows, so its code can't be found
    // and the whole conversion fails.
    EXPECT_FALSE(CFileConverterEx::FromEditor(document, file));

    // The reference still points into the document, so this one change lets the same conversion
    // succeed.
    named.buttonId = 273;
    ASSERT_TRUE(CFileConverterEx::FromEditor(document, file));
    const auto codeOf = [&](int id) {
        return file.FindDevice(2).FindPage(0).FindButton(id).GetBeforeActionList(false).GetActionIRCodeAt(0);
    };
    EXPECT_EQ(ToBytes(codeOf(273).GetPtrData()), Bytes(44, 0xDB));
    // The trigger needs no answer from the database and becomes data that starts with FF 32.
    EXPECT_EQ(Slice(codeOf(274).GetPtrData(), 0, 2), Hex("FF 32"));
    EXPECT_EQ(codeOf(274).GetRepeatCount(), 5);
    EXPECT_EQ(file.GetBaseStations().GetInfo(0)->builtInIR, 0);
}

TEST_F(Converter, ADeviceNeverFoldsOntoAnother)
{
    // By the rule in the mapping test, 0x80 + 2 folds to 2, the id of 0x2000; 0x7E + 2 folds to 0,
    // which belongs to a main device; and 0x81 + 2 folds to 3, which is free.
    AddEditorDevice(document, 0x2080, "Folds onto a later one");
    AddEditorDevice(document, 0x2000, "Owner");
    AddEditorDevice(document, 0x207E, "Folds onto a main device");
    AddEditorDevice(document, 0x2081, "Folds onto nothing");
    ASSERT_TRUE(CFileConverterEx::FromEditor(document, file));
    CStringArray names;
    for (const R1DKLDevice& device : file.GetDevices())
        names.push_back(device.GetDeviceName());
    // Owner keeps its id although the device that folds onto it was added earlier. Names are cut
    // to 16 characters.
    EXPECT_THAT(names, ElementsAre("Listen", "Owner", "Folds onto nothi", "Amp"));
}

TEST_F(Converter, Generation1ToEditorDocumentOnDisk)
{
    ASSERT_TRUE(CFileConverter::QZF_TO_TQ4000(document, folder / "a.bin"));
    ASSERT_TRUE(CFileConverter::TQ4000_TO_QZF(folder / "a.bin", folder / "a.qzt"));
    QZFile back;
    ASSERT_TRUE(back.FileOpen(folder / "a.qzt"));
    // The document that went in had id 66, so the header isn't carried through unchanged.
    EXPECT_EQ(back.GetPtrFileHeader().fileId, 65);
    EXPECT_EQ(back.GetPtrFileHeader().kind, 144);

    const QZObjPage& screen = *back.GetDeviceWithID(0xFFF3)->GetPageWithID(0);
    EXPECT_EQ(screen.CountItem(), 7);
    EXPECT_EQ(screen.GetObjItemWithMapID(2054)->flags, 0x8001);
    // The link to the amplifier was put on item 2055 and is found on 2054 after the round trip.
    EXPECT_EQ(screen.GetObjItemWithMapID(2054)->associatedDeviceId, 0x1005);

    const QZDevice& amp = *back.GetDeviceWithIndex(1);
    const ObjItem& mute = *amp.GetPageHardButton()->GetObjItemWithMapID(277);
    EXPECT_EQ(mute.GetParentDevice(), &amp);
    EXPECT_EQ(amp.info.punchThrough[1], 0xFFF3);
    EXPECT_EQ(mute.learn->data, Bytes(160, 0x22));
    EXPECT_EQ(mute.pressHoldValue, 10);
    // The learned code has gone back into the item itself, so the pause and the preprogrammed step
    // remain.
    ASSERT_EQ(mute.beforeMacro.size(), 2U);
    // The step's value is the id of a record in the device's own table, and that record names its
    // text by id in turn.
    const ObjPrep& prep = *amp.preprogrammed.GetPtrPrepWithID(mute.beforeMacro[1].value);
    EXPECT_EQ(amp.texts.GetText(prep.textId), "Input");
    // Numbers are stored low byte first: class 16 is 1000 and setup number 12 is 0C00. The repeat
    // count 4 and the first code byte, 11, end the slice.
    EXPECT_EQ(Slice(prep.record.ToBytes(), 0, 19), Hex("1801 00000000 008B 0000 1000 0C00 000000 04 11"));
    EXPECT_EQ(prep.record.ToBytes().size(), QZOBJ_PREP::kBytes);

    ASSERT_TRUE(CFileConverter::QZF_TO_QZ300_320(document, folder / "b.bin", true));
    ASSERT_TRUE(file.ReadFile(folder / "b.bin"));
    EXPECT_EQ(file.FindDevice(1).FindPage(1).GetCount(), 0);
    EXPECT_EQ(file.FindDevice(135).GetRFInfo()->emitterOption, 9);

    // Both source files were written before this point, so the failures come from writing the
    // results.
    const FullDisk full(50);
    EXPECT_FALSE(CFileConverter::QZF_TO_QZ300(folder / "a.qzt", folder / "b.bin"));
    EXPECT_FALSE(CFileConverter::Torv2QZF(folder / "a.bin", folder / "a.qzt"));
}

TEST_F(Converter, EditorDocumentsHaveAFormatOfTheirOwn)
{
    QZFile small;
    small.Receivers().Add("R", 4, 1);
    // The argument 65 appears as 4100. The receiver appears as a count of 1, its name behind a
    // length byte, 0152, and then 04 and 01.
    EXPECT_EQ(small.Save(65), Hex("515A444F431A 0100 4100 0000 00 00 00 01000000 0152 04 01 0100 00000000"));

    PutFile(folder / "foreign.qzf", Bytes(600, 1));
    EXPECT_FALSE(document.FileOpen(folder / "foreign.qzf"));
    ExpectOneMessage("Unknown file format");
    // A refused file leaves the open document alone, with its two devices.
    EXPECT_EQ(document.CountDevice(), 2);
}

TEST_F(Converter, ReadsRccFiles)
{
    RCCFile rcc;
    ASSERT_TRUE(rcc.Read(RccSample()));
    EXPECT_EQ(rcc.pictures.items.at(5).value, 0);
    EXPECT_EQ(rcc.pictures.items.at(6).value, 42);
    EXPECT_EQ(rcc.mainDevice.hardButtons.buttons.size(), 16U);
    // Pages and buttons are found through the same lookup, so the expected type is named here;
    // std::get throws if the object is of another one.
    EXPECT_EQ(std::get<const RCCPageObject*>(rcc.FindObject(201))->name, "Screen");
    EXPECT_EQ(std::get<const RCCButtonObject*>(rcc.FindObject(212))->index, 2);

    EXPECT_FALSE(rcc.Read(RccStart("1.06").Data()));
    ExpectOneMessage("Sorry, not able to open older version of rcc file.");
    // A bad mark in the sound block is thrown as an exception, unlike the old version above, which
    // is reported as a message.
    EXPECT_THAT([&] { rcc.Read(RccStart("2", "junk").Data()); },
                testing::ThrowsMessage<CArchiveException>(testing::StrEq("Not data")));
}

TEST_F(Converter, RccToGeneration1)
{
    PutFile(folder / "a.Rcc", RccSample());
    ASSERT_TRUE(CFileConverter::MultiFormat_TO_Torv(folder / "a.Rcc", file, false));
    const R1DKLPage screen = file.FindDevice(2).FindPage(1);
    // The ids come from each button's third text. Two buttons ask for 12; the first gets it and
    // the second, Twin, moves to 4096.
    EXPECT_THAT(ButtonIds(screen), ElementsAre(9, 12, 288, 4096));
    const auto codeOf = [](const R1DKLButton& button) {
        return button.GetBeforeActionList(false).GetActionIRCodeAt(0);
    };
    EXPECT_EQ(Slice(codeOf(screen.FindButton(12)).GetPtrData(), 0, 5), Hex("01020304 00"));
    EXPECT_TRUE(codeOf(screen.FindButton(12)).IsLearnedData160());
    // The code's name is cut to 14 characters, which leaves a trailing space.
    EXPECT_EQ(codeOf(screen.FindButton(288)).GetCaptionName(), "A rather long ");

    ASSERT_TRUE(R1DKLMultiFormat::ReadFile(file, folder / "a.Rcc"));
    // This reader puts 288 on page 0 instead of the screen and captions its code with the button's
    // name. The page handle taken before the read shows the new contents.
    EXPECT_THAT(ButtonIds(screen), ElementsAre(9, 12, 4096));
    EXPECT_EQ(codeOf(file.FindDevice(2).FindPage(0).FindButton(288)).GetCaptionName(), "Play");

    PutFile(folder / "short.rcc", Slice(RccSample(), 0, 300));
    EXPECT_FALSE(R1DKLMultiFormat::ReadFile(file, folder / "short.rcc"));
    ExpectOneMessage("File reading error");
}

TEST_F(Converter, Generation2ToGeneration1)
{
    R2DKLFile source;
    gen2_samples::AddDeviceWithPages(source, "Main", R2Torv::kDeviceMain);
    const R2DKLPage page = gen2_samples::AddDeviceWithPages(source, "TV").GetLCDPageByIndex(0);
    // A button without actions, which the result leaves out.
    page.AddButton(2050, "Blank");
    const R2DKLActionList actions = page.AddButton(2049, "Menu").GetBeforeActionList(true);
    actions.AddActionGeneric().SetAction_Beep();
    actions.AddActionIRCode().SetPrepData44(Bytes(44, 5), 9, 0);
    ASSERT_TRUE(source.SaveFile(folder / "a.duz"));

    ASSERT_TRUE(R1DKLMultiFormat::ReadFile(file, folder / "a.duz"));
    // Two devices went in, and the main one isn't counted in the result.
    EXPECT_EQ(file.GetCount(), 1);
    const R1DKLPage screen = file.FindDevice(2).FindPage(1);
    ASSERT_THAT(ButtonIds(screen), ElementsAre(2049));
    // A beep stood before the code in the source, yet the code is at index 0 here.
    const R1DKLActionIRCode code = screen.FindButton(2049).GetBeforeActionList(false).GetActionIRCodeAt(0);
    EXPECT_EQ(ToBytes(code.GetPtrData()), Bytes(44, 5));
    EXPECT_EQ(code.GetRepeatCount(), 3);
}

TEST_F(Converter, ReadsControllerFiles)
{
    CXRBFile controller;
    ASSERT_TRUE(controller.Read(ControllerSample("KVC800")));
    // The field in the file holds 20 characters, of which 16 are kept.
    EXPECT_EQ(controller.deviceName, "A name of twenty");
    EXPECT_TRUE(controller.groups.at(0).entries.empty());
    EXPECT_EQ(controller.groups.at(1).entries.at(8).groupCode, 3);
    EXPECT_FALSE(controller.Read(ControllerSample("KVC 700")));
    ExpectOneMessage("Unknown file format");
}

TEST_F(Converter, Generation1SurvivesDamage)
{
    ASSERT_TRUE(CFileConverterEx::FromEditor(document, file));
    // The damage is applied to the bytes of a file that was converted successfully, and each
    // result goes through loading and both conversions as far as it can be read.
    SweepDamage(file.SaveToMemory(), LoadAndConvertGeneration1);
}

} // namespace
