/*
 * Writes sample files of several foreign formats to a private folder, loads them through
 * TUBFormatConverter and checks the browser model that comes out. The Browser fixture holds one
 * model that each Load fills anew, and its Panel and Button helpers reach into it by position.
 * Further tests draw bitmaps, play pulse codes and turn the model's codes into drag items for
 * different target modules. The last tests damage the sample files and run the whole load, browse
 * and convert path on them.
 */
#include "browser/model/code_conversion.h"
#include "browser/samples.h"
#include "irdb/signal/signal.h"
#include "platform/ui/drawing/dc.h"
#include "remotefile/gen2_samples.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <algorithm>

using namespace browser_samples;
using namespace convert_samples;
using testing::ElementsAre;
using Kind = UBActionIRCode::Kind;
using Target = YRLearn::TargetModule;

namespace {

CStringArray Descriptions(const UBItemButton& button)
{
    CStringArray texts;
    for (const auto& action : button.actions.Items())
        texts.push_back(action->Describe());
    return texts;
}

CStringArray PanelNames(const UBObjDevice& device)
{
    CStringArray names;
    for (const auto& panel : device.panels)
        names.push_back(panel->name);
    return names;
}

// One digit for each pixel's grey code, and a dot where nothing was drawn.
std::string Greys(const UBItemBitmap& bitmap)
{
    // The background colour 1 is none of the four greys, so untouched pixels can be told from
    // black ones. A colour outside the map makes at() throw, which fails the test.
    const std::map<COLORREF, char> digits{{0, '0'}, {0x808080, '1'}, {0xC0C0C0, '2'}, {0xFFFFFF, '3'}, {1, '.'}};
    // One row more than the bitmap has, so that drawing past its last row would show. A bitmap of
    // height 2 therefore gives three groups, and the third should be all dots.
    CBitmap screen({bitmap.size.cx, bitmap.size.cy + 1}, 1);
    CDC dc(screen);
    bitmap.Draw(dc, {});
    std::string text;
    for (int y = 0; y <= bitmap.size.cy; ++y) {
        for (int x = 0; x < bitmap.size.cx; ++x)
            text += digits.at(screen.GetPixel({x, y}));
        text += ' ';
    }
    return text;
}

class Browser : public testing::Test {
protected:
    // The model stays from one call to the next, so a test can check what a second load, good or
    // failed, does to the result of the first. References into the model should not be used after
    // a load that succeeds.
    bool Load(const CString& name, const Bytes& content)
    {
        PutFile(folder / name, content);
        return TUBFormatConverter::Load(model, folder / name);
    }

    // Group ids start at 1 while GetGroup counts from 0: Panel(2, 0, 0) is the first panel of
    // GetGroup(1)->At(0). The result of FindPanel is dereferenced at once, so the panel has to
    // exist.
    UBObjPanel& Panel(int groupId, int device, int panel) const
    {
        return *UBManagerNav(model).FindPanel(groupId, device, panel);
    }
    // The item must be a button, as the result of AsButton is dereferenced unchecked.
    UBItemButton& Button(int groupId, int device, int panel, int index) const
    {
        return *Panel(groupId, device, panel).items.At(index)->AsButton();
    }

    RecordedPrompts prompts;
    PrivateFolder folder;
    UBObjFile model;
};

TEST_F(Browser, ReadsEveryCcfLayout)
{
    // The pairs reach both sides of each switch in CcfWriter: the header is longer below format 2,
    // the head of a code is longer from format 6 on, and frames and buttons change with the
    // layout.
    for (const auto& [format, layout] : {std::pair{6, 2}, {1, 1}, {5, 0}}) {
        SCOPED_TRACE(layout);
        // The extension in capitals must be recognised too.
        ASSERT_TRUE(Load("a.CCF", CcfSample(format, layout)));
        const UBObjDevice& dvd = *model.GetGroup(1)->At(0);
        EXPECT_EQ(dvd.file, &model);
        // The sample writes only "Start"; "Properties" is added by the import.
        EXPECT_THAT(PanelNames(dvd), ElementsAre("Start", "Properties"));

        const UBItemFrame& frame = *Panel(2, 0, 0).items.At(0)->AsFrame();
        // Layout 2 stores 172 as a byte of its own. The other layouts have no such byte and must
        // reach the same shade without it.
        EXPECT_EQ(frame.colors[0], 172);
        const UBItemButton& watch = *frame.children.At(0)->AsButton();
        // Relative to the frame, not to the panel: the button is at 5, -6 and measures 30 by 20,
        // which gives 35 and 14 for the far edges. The frame's own position of 30, 40 is not
        // added.
        EXPECT_EQ(watch.DirectoryRect(), (CRect{5, -6, 35, 14}));
        EXPECT_EQ(watch.CaptionFontHeight(), 16);
        // Layouts 0 and 2 store 0x00F081AC, a byte for each colour: 0, 240, 129, 172. Layout 1
        // stores the shorter form 0x00003021, in which the last two shades come in the other
        // order.
        EXPECT_THAT(watch.colors, ElementsAre(0, 240, layout == 1 ? 172 : 129, layout == 1 ? 129 : 172, 0, 0, 0, 0));
        EXPECT_EQ(watch.Background(UBItemButton::kReleased), 0xFFFFFFU);
        // The sample's macro has nine actions, and eight are left. The one of type 9 is dropped,
        // while the one that points to device 999 stays with empty names. The jump to 0xFFFFFFFF
        // names a device but no panel.
        EXPECT_THAT(Descriptions(watch), ElementsAre("TV - Keys - Power", " -  - ", "Jump to TV - Keys", "Jump to TV",
                                                     "Delay 250 msec", "Beep 3", "IR Data", "Learned Data"));
        EXPECT_FALSE(watch.actions.LastJump()->NamesPanel());

        // The panel lists three references, and the middle one points to offset 2, inside the
        // header. It is skipped, so index 1 is the second reference to the power button.
        ASSERT_EQ(Panel(2, 1, 0).items.Items().size(), 2U);
        const UBItemButton& power = Button(2, 1, 0, 1);
        EXPECT_EQ(power.actions.FirstIRCode()->pulses.pairs.back().off, 1500);
        // The sample marks the bitmap 0x8100 in layout 1 and 0x0104 otherwise, and both must
        // decode to this picture.
        EXPECT_EQ(Greys(power.bitmaps[UBItemButton::kReleased]), "33333 12300 ..... ");
    }
    // Broken references inside a readable file are passed over without a message.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Browser, EndlessCcfTreesFailAndKeepTheModel)
{
    ASSERT_TRUE(Load("a.ccf", CcfSample()));
    const UBObjPanel* shown = &Panel(2, 0, 0);
    // Each round wraps the last frame in a new one that refers to it width times. A depth of 20
    // and a width of 4 need only 21 frame records, yet a reader that follows each reference would
    // visit about 4^20, or 10^12, frames.
    const auto nested = [](int depth, int width) {
        return [=](CcfWriter& out) {
            auto frame = out.Frame({});
            for (int i = 0; i < depth; ++i)
                frame = out.Frame(std::vector(width, frame));
            return out.Device("D", out.Panel("P", {frame}));
        };
    };
    const std::vector<std::function<std::uint32_t(CcfWriter&)>> cases{
        [](CcfWriter& out) {
            // The first field of a device is the offset of the next one, so this device follows
            // itself for ever. The panel in the next case does the same.
            const std::uint32_t device = out.Device("D", 0);
            out.Patch(device, device);
            return device;
        },
        [](CcfWriter& out) {
            const std::uint32_t panel = out.Panel("P", {});
            out.Patch(panel, panel);
            return out.Device("D", panel);
        },
        [](CcfWriter& out) {
            // Next() is the offset this frame is about to get, so the frame contains itself. It
            // works because Frame appends nothing before its own record.
            return out.Device("D", out.Panel("P", {out.Frame({{out.Next(), 0, {}}})}));
        },
        nested(40, 1),
        nested(20, 4),
    };
    for (const auto& write : cases) {
        CcfWriter out(6, 2);
        EXPECT_FALSE(Load("b.ccf", out.Finish(write(out))));
    }
    // One message for each file that failed. The count is taken before the three loads below, so
    // it says nothing about theirs.
    EXPECT_EQ(prompts.messages.size(), cases.size());
    EXPECT_FALSE(Load(".ccf", CcfSample()));
    EXPECT_FALSE(TUBFormatConverter::Load(model, folder / "missing.qzd"));
    EXPECT_FALSE(Load("short.kvf", Slice(ControllerSample(), 0, 100)));
    // Only the address is compared. It is still the panel from the first load, so no failed load
    // replaced the model.
    EXPECT_EQ(&Panel(2, 0, 0), shown);
}

TEST_F(Browser, ACcfFileMayEndInATextAndHaveDamagedDeviceActions)
{
    CcfWriter out(6, 2);
    // The name is the second field, 4 bytes into the device record. Patching it lets the text be
    // written last, so the file ends with its final letter. The actions offset 0x7000000 lies far
    // past the end; it costs one message but not the load.
    const std::uint32_t device = out.Device("", 0, 0, 0x7000000);
    out.Patch(device + 4, out.Text("Last"));
    ASSERT_TRUE(Load("a.ccf", out.Finish(device)));
    EXPECT_EQ(model.FindDevice(device)->Name(), "Last");
    EXPECT_EQ(prompts.messages.size(), 1U);
}

TEST_F(Browser, HitsAndSelectsThroughFrames)
{
    ASSERT_TRUE(Load("a.ccf", CcfSample()));
    const UBItemList& items = Panel(2, 0, 0).items;
    UBItem& watch = *items.At(0)->AsFrame()->children.At(0);
    // Nothing has been drawn here, so the position is set by hand: the frame's 30, 40 plus the
    // button's 5, -6.
    watch.drawnAt = {35, 34};
    // The far edges count as inside: 35 + 30 = 65 and 34 + 20 = 54 still hit, and 66 does not.
    EXPECT_EQ(items.HitTest({65, 54}), &watch);
    EXPECT_EQ(items.HitTest({66, 54}), nullptr);
    items.SetSelectionAll(true);
    // With the frame deselected, the search has to go on into its children to find a selected
    // item.
    items.At(0)->selected = false;
    EXPECT_EQ(items.FindSelected(), &watch);
    EXPECT_EQ(model.GetGroup(1)->At(0)->FindPanelWithItem(watch.id), &watch.panel);
    EXPECT_EQ(UBManagerNav(model).FindPanel(1, 0, 0), nullptr);
}

TEST(BrowserBitmaps, DecodeUpToTheEndOfTheirData)
{
    const auto bitmap = [](CSize size, std::uint16_t format, const char* hex) {
        return UBItemBitmap{size, format, std::make_shared<Bytes>(Hex(hex))};
    };
    // One bit for each pixel, and a new byte for each row: 0xA0 starts with 101, drawn as 313, and
    // 0x40 with 010, drawn as 131.
    EXPECT_EQ(Greys(bitmap({3, 2}, 0x00D0, "A0 40")), "313 131 ... ");
    // Two bits for each pixel: 0x18 is 00 01 10 00, drawn as 012. Rows are padded to an even
    // number of bytes, so both FF bytes must be skipped.
    EXPECT_EQ(Greys(bitmap({3, 2}, 0x0001, "18 FF E4 FF")), "012 321 ... ");
    // A row of five pixels takes two bytes, and the second row has only one. Its fifth pixel has
    // no data and stays undrawn.
    EXPECT_EQ(Greys(bitmap({5, 2}, 0x0001, "1B 40 E4")), "01231 3210. ..... ");
    // One byte for each pixel; the fourth is missing.
    EXPECT_EQ(Greys(bitmap({2, 2}, 0x0002, "00 D7 F0")), "03 3. .. ");
    // Under this format the byte 0 draws nothing, though it gave black in the case above.
    EXPECT_EQ(Greys(bitmap({2, 1}, 0x0402, "00 00")), ".. .. ");
    // A size of 256 million pixels backed by a single byte must give an empty bitmap.
    EXPECT_TRUE(bitmap({16000, 16000}, 2, "00").Render().IsEmpty());
    EXPECT_THAT((std::array{UBPaletteColor(51), UBPaletteColor(227), UBPaletteColor(255)}),
                ElementsAre(RGB(153, 102, 51), 0x724030, 0x0F0F0F));
}

TEST_F(Browser, ShowsControllerFiles)
{
    ASSERT_TRUE(Load("a.kvf", ControllerSample()));
    EXPECT_EQ(model.GetGroup(0)->name, "XRB Base Staion");
    EXPECT_THAT(PanelNames(*model.GetGroup(0)->At(0)), ElementsAre("Lights (1/2)", "Lights (2/2)"));
    EXPECT_EQ(Button(1, 0, 0, 7).DirectoryRect(), CRect::At({20, 185}, {205, 19}));
    EXPECT_EQ(Button(1, 0, 1, 0).actions.FirstIRCode()->data,
              Hex("6432D407070123459291B112900A142A049CFFFF FFFFFFFFFFFFFFFFFFFFFFFF 02FFFFFF 08FFFFFF FFFFFFFF"));
}

TEST_F(Browser, ShowsRccFiles)
{
    ASSERT_TRUE(Load("a.rcc", RccSample()));
    EXPECT_EQ(Button(1, 0, 0, 0).DirectoryRect(), (CRect{120, 0, 170, 28}));
    EXPECT_THAT(PanelNames(*model.GetGroup(1)->At(0)), ElementsAre("Hard Buttons", "Screen"));
    EXPECT_EQ(Button(2, 0, 1, 0).DirectoryRect(), (CRect{7, 15, 37, 45}));
    EXPECT_EQ(Button(2, 0, 1, 0).caption, "12");
    EXPECT_THAT(Descriptions(Button(2, 0, 1, 0)), ElementsAre("Learned Data (Learned)"));
    EXPECT_THAT(Descriptions(Button(2, 0, 1, 1)), ElementsAre("IR Code (A rather long )"));
    EXPECT_THAT(Descriptions(Button(2, 0, 1, 3)), ElementsAre());
}

TEST_F(Browser, ShowsEditorDocuments)
{
    QZFile document;
    FillEditorDocument(document);
    AddEditorDevice(document, 0x2000, "Favourites").info.flags = QZDevice::kFavorites;
    ASSERT_TRUE(Load("a.qza", document.Save(66)));
    EXPECT_TRUE(model.listsFirstGroupByDevice);
    // The device flagged as favourites does not count here.
    EXPECT_EQ(model.GetGroup(1)->devices.size(), 1U);
    EXPECT_EQ(Button(1, 0, 2, 0).caption, "Amp");
    EXPECT_EQ(Button(1, 0, 2, 0).DirectoryRect(), CRect::At({10, 30}, {80, 25}));
    EXPECT_EQ(Button(2, 0, 0, 1).DirectoryRect(), CRect::At({90, 32}, {65, 18}));
    EXPECT_THAT(Descriptions(Button(2, 0, 0, 1)),
                ElementsAre("Learned Data (Learned Data)", "IR Code (Preprogrammed)"));
    EXPECT_EQ(Panel(2, 0, 1).items.Items().size(), 1U);

    // The changed document is loaded into the same model, so the second load must also clear the
    // flag that the first one set.
    document.GetPtrFileHeader().kind = QZFile::kKindTwelveKeys;
    ASSERT_TRUE(Load("a.qzf", document.Save(65)));
    EXPECT_FALSE(model.listsFirstGroupByDevice);
    EXPECT_THAT(PanelNames(*model.GetGroup(1)->At(0)), ElementsAre("Group1"));
}

TEST_F(Browser, ShowsGeneration2Files)
{
    R2DKLFile source;
    const R2DKLPage page = gen2_samples::AddDeviceWithPages(source, "TV").GetLCDPageByIndex(0);
    for (const int id : {2048, 2052})
        page.AddButton(id, "A caption that is long").GetBeforeActionList(true).AddActionDefaultIRCode_Prep(Bytes(44));
    ASSERT_TRUE(Load("a.duz", source.SaveToMemory().value()));
    // The two panels of hard buttons come first, so the page with the added buttons is panel 2
    // below.
    EXPECT_THAT(PanelNames(*model.GetGroup(0)->At(0)), ElementsAre("Hard buttons 1", "Hard buttons 2", "Page 1"));
    EXPECT_EQ(Button(1, 0, 2, 0).DirectoryRect(), CRect::At({88, 31}, {88, 59}));
    EXPECT_EQ(Button(1, 0, 2, 0).font.pixelHeight, 8);
}

// Learned data of 64 bytes has no form in the model; it is left out, not shown as a 160-byte learned code.
TEST_F(Browser, Generation2CodesKeepTheirKind)
{
    R2DKLFile source;
    const R2DKLPage page = gen2_samples::AddDeviceWithPages(source, "TV").GetLCDPageByIndex(0);
    const R2DKLActionList list = page.AddButton(2052, "Codes").GetBeforeActionList(true);
    list.AddActionDefaultIRCode_Prep(Bytes(44, 0x11));
    list.AddActionDefaultIRCode_Learned160(Bytes(160, 0x22));
    // Its fill byte differs from the other codes, so that the search below can find this code in
    // the saved bytes.
    list.AddActionDefaultIRCode_Learned160(Bytes(160, 0xA5));
    Bytes content = source.SaveToMemory().value();
    // The stored head of a code: kind, repeat count, repeat while pressed, flags, length; then its data.
    const Bytes marked(160, 0xA5);
    const auto data = std::search(content.begin(), content.end(), marked.begin(), marked.end());
    ASSERT_NE(data, content.end());
    // Makes sure that the length byte is where the layout above puts it, before the kind, five
    // bytes ahead of the data, is overwritten. The length itself stays 160, so the kind alone must
    // decide.
    ASSERT_EQ(*(data - 1), 160);
    *(data - 5) = 48;

    ASSERT_TRUE(Load("a.duz", content));
    const auto& actions = Button(1, 0, 2, 0).actions.Items();
    // Three codes were added; the one with the changed kind is gone.
    ASSERT_EQ(actions.size(), 2u);
    // A default code goes before the others.
    const auto& learned = static_cast<const UBActionIRCode&>(*actions[0]);
    const auto& prep = static_cast<const UBActionIRCode&>(*actions[1]);
    EXPECT_EQ(prep.kind, UBActionIRCode::Kind::Preprogrammed);
    EXPECT_EQ(prep.data, Bytes(44, 0x11));
    EXPECT_EQ(learned.kind, UBActionIRCode::Kind::Learned160);
    EXPECT_EQ(learned.data, Bytes(160, 0x22));
}

TEST(PulseCodes, PlayTheirPairsWithinBounds)
{
    // After the one pair played once, a single pair is left, so the claim of 500 repeat pairs has
    // to be cut to one. That pair is then played four times: 1 and 2 become 160 and 320, as 10 and
    // 20 become 1600 and 3200.
    PulseCode code{.carrierWord = 100, .oncePairs = 1, .repeatPairs = 500, .pairs = {{10, 20}, {1, 2}}};
    CWObjSignal signal;
    ASSERT_TRUE(code.Play(signal, Target::Long3000));
    EXPECT_THAT(signal.GetAllData(), ElementsAre(1600, 3200, 160, 320, 160, 320, 160, 320, 160, 320));
    ASSERT_TRUE(code.Play(signal, Target::Short));
    EXPECT_EQ(signal.GetAllData().front(), 1629U);

    // Carriers are in thousandths of a hertz, and a word of 109 gives about 38 kHz. A word of 0
    // cannot be divided by and gives 10 kHz. A word of 43 would give about 96.4 kHz and is held to
    // the highest allowed, 90 kHz.
    for (const auto& [word, highest, carrier] : {std::tuple{109, 90'000'000, 38'028'866},
                                                 {0, 90'000'000, 10'000'000},
                                                 {43, 90'000'000, 90'000'000},
                                                 {1, 444'000'000, 444'000'000}}) {
        code.carrierWord = word;
        EXPECT_NEAR(code.Carrier(highest), carrier, 100) << word;
    }
    // By the same formula the carrier is about 63 Hz, so 65535 periods last some 17 minutes. That
    // cannot be learned and must give no data.
    code = {.carrierWord = 0xFFFF, .oncePairs = 1, .pairs = {{0xFFFF, 0xFFFF}}};
    EXPECT_EQ(code.Learn({Target::Long3000}), std::nullopt);
}

TEST(PulseCodes, RepeatPairsThatAreNotHeldDoNotRepeat)
{
    // One frame three times over: looking for repeats would fold it.
    UBActionIRCode code(Kind::Pulses);
    // Three frames of three pairs make nine, so all pairs belong to the part played once and none
    // is left to repeat.
    code.pulses = {.carrierWord = 109, .oncePairs = 9};
    for (int frame = 0; frame < 3; ++frame)
        code.pulses.pairs.insert(code.pulses.pairs.end(), {{342, 171}, {21, 64}, {21, 1500}});
    const auto learned = [&](std::uint16_t claimedRepeats) {
        code.pulses.repeatPairs = claimedRepeats;
        CUBDragItemAction drag;
        EXPECT_TRUE(TUBCVActionIRCode(Target::Long3000).Convert(drag, code, false));
        return ToBytes(drag.GetLearnedData());
    };
    const Bytes once = learned(0);
    EXPECT_EQ(learned(5), once);
    // The claim of 5 from the last call still stands. Learning the pulses directly gives other
    // data, which shows that the conversion above did not fold the frames.
    EXPECT_NE(code.pulses.Learn({Target::Long3000}), once);
}

TEST_F(Browser, PulseCodesBecomeLearnedData)
{
    ASSERT_TRUE(Load("a.ccf", CcfSample()));
    UBItemButton& power = Button(2, 1, 0, 0);
    // Longer than an action name may be; the drag item gets the first part, and its name has 62
    // characters.
    power.caption = std::string(70, 'p');
    const UBActionIRCode& code = *power.actions.FirstIRCode();
    for (const auto& [target, size] : {std::pair{Target::Short, 106U}, {Target::Long3000, 160U}}) {
        CUBDragItemAction drag;
        ASSERT_TRUE(code.ToDragAction(drag, target));
        EXPECT_EQ(drag.GetLearnedData().size(), size);
        EXPECT_EQ(drag.GetRepeatCount(), 3);
        EXPECT_EQ(drag.GetActionName().GetLength(), 62);

        YRLearn learned(target);
        learned.FromBuffer(drag.GetLearnedData());
        EXPECT_NEAR(learned.GetCarrierFrequency(), 38e6, 0.5e6);
    }

    CUBDragItemAction drag;
    // Of the two targets, Long0810 takes no pulses and Long0950 does. The data is then carried on
    // from 160 bytes to 106 and back to 160, so each learned form is converted into the other.
    EXPECT_FALSE(CVActionIRCode::ToDragAction(drag, code, Target::Long0810));
    ASSERT_TRUE(CVActionIRCode::ToDragAction(drag, code, Target::Long0950));
    const UBActionIRCode longForm(Kind::Learned160, drag.GetLearnedData(), "ir code");
    ASSERT_TRUE(longForm.ToDragAction(drag, Target::Short));
    EXPECT_EQ(drag.GetText(), "ir code");
    const UBActionIRCode shortForm(Kind::LearnedShort, drag.GetLearnedData());
    EXPECT_EQ(shortForm.data.size(), 106U);
    ASSERT_TRUE(shortForm.ToDragAction(drag, Target::Long0950));
    EXPECT_EQ(drag.GetLearnedData().size(), 160U);
}

TEST_F(Browser, PreprogrammedCodesDependOnTheTarget)
{
    const UBActionIRCode code(Kind::PreprogrammedQZ350, Bytes(66));
    CUBDragItemAction drag;
    EXPECT_FALSE(code.ToDragAction(drag, Target::Short));
    EXPECT_FALSE(UBActionIRCode(Kind::Learned160, Bytes(265)).ToDragAction(drag, Target::Long3000));
    // The failed conversions have left no repeat count behind.
    EXPECT_EQ(drag.GetRepeatCount(), std::nullopt);

    // The item holds a delay before the conversion, which has to replace it and not add to it.
    drag.SetDelay(5);
    ASSERT_TRUE(code.ToDragAction(drag, Target::Long0950));
    EXPECT_TRUE(drag.IsPrepQZ350() && !drag.IsPrep() && !drag.IsDelay());
    EXPECT_EQ(drag.GetRepeatCount(), 20);
    // The same code becomes an ordinary preprogrammed one for this target, where Long0950 kept it
    // as a QZ350 code.
    ASSERT_TRUE(code.ToDragAction(drag, Target::Long3000));
    EXPECT_TRUE(drag.IsPrep());
    EXPECT_FALSE(code.ToDragAction(drag, Target::Long0810));
    // Three conversions failed in this test, but only two of them gave a message.
    EXPECT_THAT(prompts.Texts(), ElementsAre("Error on Plexa Code:CVI-QZP-1", "Error on Plexa Code:CVI-QZP-2"));
}

TEST(ForeignFiles, SurviveDamage)
{
    SweepDamage(CcfSample(), LoadAndUseCcf, 16 << 20);
    SweepDamage(CcfSample(1, 1), LoadAndUseCcf, 16 << 20);
    SweepDamage(ControllerSample("KVC700", 2), LoadAndUseController);
    QZFile document;
    FillEditorDocument(document);
    SweepDamage(document.Save(65), LoadAndUseEditorDocument);
}

TEST(ForeignFiles, RccSurvivesDamage)
{
    RccWriter out = RccStart();
    out.Device(100, "Main", {{210, "", "288", -1}});
    const Bytes file = out.Ints({0, 0}).Data();

    // The sixteen hard buttons are most of the file and repeat one record, so they stay whole.
    const ByteView name = AsBytes("Main");
    const auto hardButtons = std::search(file.begin(), file.end(), name.begin(), name.end()) + name.size();
    // Only the bytes up to the end of the name are damaged, and the untouched rest is joined on
    // again each time. If the damage shortens the start, the hard buttons move forward with it.
    SweepDamage({file.begin(), hardButtons}, [&](ByteView start) {
        return LoadAndUseRcc(ByteWriter().Append(start).Append({hardButtons, file.end()}).Data());
    });
}

} // namespace
