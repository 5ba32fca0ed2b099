/*
 * Builds minimal input for the converters: an editor document with two devices, an RCC stream and
 * a controller file, besides a code database with one answer. The stream writer puts its fields
 * out in a fixed order, so a field added or left out shifts everything after it. Ids in the
 * samples refer to each other, and a few refer to nothing, which the converters have to cope with.
 * The version, the sound mark and the model are parameters, so a test can ask for a variant that
 * is refused.
 */
#pragma once

// Small files of the formats that are converted, for tests and fuzzing.

#include "convert/conversions.h"
#include "editordoc/file.h"
#include "remotefile/gen1/handles.h"

namespace convert_samples {

// Knows the code of the power key only.
struct OneCodeDatabase : YvrDbBaseModule {
    // The answer depends on buttonId alone; an empty optional means that the code is unknown.
    std::optional<Bytes> Decode(const QZOBJ_PREP& code) const override
    {
        return code.buttonId == 273 ? std::optional(Bytes(44, 0xDB)) : std::nullopt;
    }
};

// The reference is to the device inside the file, so what the caller changes later lands in the
// document.
inline QZDevice& AddEditorDevice(QZFile& file, int id, const CString& name)
{
    QZDevice& device = file.AddNewDevice(QZFile::kGroupListen);
    device.SetInfo_DeviceID(id);
    device.texts.SetDeviceName(name);
    return device;
}

// A listening main device with a key for the amplifier, which has a learned key and a macro.
inline void FillEditorDocument(QZFile& file)
{
    using Kind = ObjMacroStep::Kind;
    // Replaces the whole header, so members not named here take their defaults.
    file.GetPtrFileHeader() = {.fileId = 66, .kind = QZFile::kKindSixKeys, .standaloneEditDisabled = true};
    file.Receivers().Add("Den", 4, 1);
    file.SetRFSenderID(77);

    QZDevice& main = AddEditorDevice(file, QZDevice::kMainListenId, "Listen");
    main.AddNewPage(QZObjPage::Kind::HardButtons);
    ObjItem& key = main.AddNewPage(QZObjPage::Kind::LCD).AddNewItem(2055);
    key.caption = "?";
    // The amplifier is added further down. The link goes by id, so it can be set before the device
    // exists.
    key.changeToDeviceId = 0x1005;

    QZDevice& amp = AddEditorDevice(file, 0x1005, "Amp");
    amp.info.punchThrough[1] = QZDevice::kMainListenId;
    amp.options = {.enableIR = 1, .enableRF = 1, .receiverDatabaseId = 1, .emitterIR = 3, .emitterTwoWay = 9};
    // The first record of the device, which the macro below refers to as 1.
    ObjPrep& prep = *amp.preprogrammed.AddNewPrep();
    prep.textId = amp.texts.AddText("Input");
    prep.record = {.classId = 16, .setupNumber = 12, .repeatCount = 4};
    prep.record.Store(Bytes(44, 0x11));

    QZObjPage& keys = amp.AddNewPage(QZObjPage::Kind::HardButtons);
    keys.SetInfoWord(0x3105);
    keys.AddNewItem(347);
    ObjItem& mute = keys.AddNewItem(277);
    mute.caption = "Mute";
    mute.flags = 0x8000;
    mute.pressHold = true;
    mute.pressHoldValue = 10;
    mute.learn = ObjLearn{.data = Bytes(160, 0x22)};
    // The last number of a step is its value: 5 for the pause, record 1 for the preprogrammed
    // code, and item 9, which this page doesn't have, for the learned one.
    mute.beforeMacro = {{Kind::Pause, 0, 0, 5}, {Kind::Preprogrammed, 0x1005, 0, 1}, {Kind::Learned, 0x1005, 0, 9}};
    mute.afterMacro = {{Kind::PageJump, QZDevice::kMainListenId, 0, 0}, {Kind::Function, 0x1005, 255, 7}};
}

// Writes the stream of a QZ-6000 file.
struct RccWriter : ByteWriter {
    struct Button {
        int id = -1;
        CString name;
        CString text3;
        int codeId = 0; // none; a negative one is learned
    };

    RccWriter& Ints(std::initializer_list<int> values)
    {
        // Negative numbers wrap, so a button id of -1 is written as FF FF FF FF.
        for (const int value : values)
            U32(value);
        return *this;
    }

    RccWriter& Zeros(int ints, int bytes = 0)
    {
        // Zeros(7, 8), for example, writes 4 * 7 + 8 = 36 bytes.
        Fill(4 * ints + bytes);
        return *this;
    }

    RccWriter& Str(const CString& text = {})
    {
        // One length byte comes before the characters, so an empty text is a single zero byte and
        // 255 characters are the limit.
        U8(text.GetLength()).Append(AsBytes(text));
        return *this;
    }

    void Action(int codeId)
    {
        // The sign tells the kind of code and the size is its id: -1 writes 1 and 1, for learned
        // code 1, while 2 writes 0 and 2.
        Ints({0, 1}).Str("look").Zeros(7, 8).Str().Ints({0, 0, 0, 1, codeId < 0, std::abs(codeId), 0, 0});
        Zeros(6).Ints({1, 1, 0}).Str("note").Zeros(1);
    }

    void Add(const Button& button)
    {
        // The last number tells whether an action follows, so it has to agree with the condition
        // below.
        Ints({button.id}).Str(button.name).Ints({0, 0, 10, 20, 50, 61, 0, 0}).Str().Ints({button.codeId != 0});
        if (button.codeId != 0)
            Action(button.codeId);
        Ints({0, 1}).Str("a").Str("b").Zeros(2).Str().Str().Str(button.text3).Str();
        Zeros(7).Ints({4, 0, 0, 0}).Zeros(3).Zeros(7, 8).Str().Zeros(7, 8).Str();
    }

    void Device(int id, const CString& name, const std::vector<Button>& screen)
    {
        // The second number tells whether a screen page follows. The page's id is the device's
        // plus one, so device 200 has page 201.
        Ints({id, !screen.empty()});
        if (!screen.empty()) {
            Str("page").Ints({id + 1}).Str("Screen").Zeros(2, 16).Ints({static_cast<int>(screen.size())});
            for (const Button& button : screen)
                Str("button").Add(button);
            Ints({1}).Str("x").Zeros(2).Zeros(2, 17).Zeros(1, 17);
        }
        Str(name).Zeros(1).Str().Zeros(4);
        // Sixteen hard buttons are written for each device with no count before them. Index 6
        // alone has a name and a code; the others have id -1.
        for (int index = 0; index < 16; ++index)
            Add(index == 6 ? Button{.name = "Key", .codeId = 2} : Button());
    }
};

// All that comes before the devices.
inline RccWriter RccStart(const CString& version = "1.07", const CString& soundMark = "data")
{
    RccWriter out;
    out.Str("QZ-6000").Str(version).Zeros(2);
    out.Zeros(1).Str().Zeros(1).Str().Zeros(3).Str().Ints({1}).Str("item").Zeros(2);
    // The number goes out low byte first, so the bytes of the code are 01 02 03 04.
    out.Ints({1, 1, 4, 0x04030201}).Str("Learned");
    out.Ints({1, 2, 4, 0x0D0C0B0A}).Str("A rather long code name");
    out.Ints({2, 5}).Str("plain").Ints({0, 0, 4, 0, 6}).Str("valued").Ints({0, 1, 0, 42});
    // The mark of the data chunk stands after 8 + 28 = 36 bytes, as in a plain WAV file. The
    // length, 2, and two bytes of sound follow it.
    out.Ints({1, 1}).Str("beep").Text("RIFF", 8).Text("WAVEfmt ", 28).Text(soundMark, 4).U32(2).U16(0);
    out.Ints({1}).Str("text");
    return out;
}

inline Bytes RccSample()
{
    RccWriter out = RccStart();
    out.Device(100, "Main", {});
    out.Ints({0, 1}).Str();
    out.Device(200, "VCR",
               {{210, "", "12", -1}, {211, "Twin", "12", 2}, {212, "Play", "288", 2}, {213, "Lost", "9", 8}});
    out.Zeros(3).Str();
    return out.Data();
}

inline Bytes ControllerSample(const CString& model = "KVC-700", int entries = 9)
{
    ByteWriter out;
    // An empty group comes first, so that a reader has to handle a count of 0 before the group
    // with code 3 and its entries.
    out.Text(model, 32).U32(0).U32(0).U32(2).Text("Empty", 32).U8(0).U32(0).Text("Lights", 32).U8(3).U32(entries);
    for (int i = 0; i < entries; ++i)
        out.Text(Format("Scene %d", i), 32).U8(i);
    // The name has 22 characters and the field takes 20.
    return out.U32(0).Text("A name of twenty chars", 20).Data();
}

// Loads a generation-1 file, and converts it into a document and back.
inline bool LoadAndConvertGeneration1(ByteView bytes)
{
    R1DKLFile file;
    if (!file.ReadFromMemory(bytes))
        return false;
    // Saving has to cope with whatever could be read; the resulting bytes aren't needed.
    file.SaveToMemory();
    QZFile document;
    // The way back runs if the first conversion succeeded, and it writes into the file that was
    // the source.
    return CFileConverterEx::ToEditor(file, document) && CFileConverterEx::FromEditor(document, file);
}

} // namespace convert_samples
