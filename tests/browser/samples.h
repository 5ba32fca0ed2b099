/*
 * Builds small ".ccf" files and runs foreign files through reading, browsing and conversion.
 * CcfWriter appends big-endian records and hands back their offsets, which later records store as
 * links, until Finish enters the first device in the header. CcfSample uses it to make one file
 * with sound and broken links. The LoadAndUse functions take raw bytes, and Use then visits the
 * items of the resulting model. They answer false for input that can't be read or converted, so
 * they can be run on damaged bytes.
 */
#pragma once

// ".ccf" files, and the whole way from a foreign file to the screen, for tests, fuzzing and benchmarks.

#include "browser/import/ccf_file.h"
#include "browser/import/format_converter.h"
#include "browser/payload/drag_item.h"
#include "convert/controller_file.h"
#include "convert/file_converter.h"
#include "convert/rcc_file.h"
#include "convert/samples.h"

namespace browser_samples {

// Appends records and answers their offsets, so children are written before their parents.
class CcfWriter {
public:
    struct Reference {
        std::uint32_t offset;
        int kind; // 0 frame, 1 button
        CPoint at;
    };
    // What the two numbers mean depends on the type: for 2 they are a device and a button, for 3 a
    // device and a panel, for 4 the second is a time, and for 1 the second is the offset of a
    // code.
    struct Action {
        int type;
        std::uint32_t first;
        std::uint32_t second;
    };

    CcfWriter(int format, int layout) : m_format(format), m_layout(layout)
    {
        // The header takes 60 bytes plus 10 or 14, so the first record is at offset 70, or 74
        // below format 2.
        m_out.Fill(36).U16(format).U16(layout).Fill(20).Fill(format >= 2 ? 10 : 14);
    }

    // Lets a record refer to itself or to the one after it, as long as nothing else is appended in
    // between.
    std::uint32_t Next() const { return m_out.Size(); }
    // Overwrites four bytes that must have been written already; the file doesn't grow.
    void Patch(std::uint32_t at, std::uint32_t value)
    {
        StoreNumber<std::uint32_t>(m_out.Data(), at, value, Endian::Big);
    }
    Bytes Finish(std::uint32_t firstDevice)
    {
        // Offset 52 lies in the zeros the constructor left between 40 and 60.
        Patch(52, firstDevice);
        return m_out.Data();
    }

    // The top bit marks the result as a text, so it is not a plain offset: a text at 70 is
    // answered as 0x80000046. The length is stored in one byte, which limits a text to 255
    // characters.
    std::uint32_t Text(const CString& text)
    {
        return Add(Fields().U8(text.GetLength()).Append(AsBytes(text))) | 0x80000000;
    }

    std::uint32_t Bitmap(CSize size, std::uint16_t storedFlags, ByteView pixels)
    {
        // The first field counts the whole record, itself included: 8 bytes of head and, for three
        // bytes of pixels, 11 in all.
        return Add(Fields().U16(8 + pixels.size()).U16(size.cx).U16(size.cy).U16(storedFlags).Append(pixels));
    }

    // A lead-in and two bits, at 38 kHz.
    std::uint32_t Code(int kind = 0, std::optional<int> length = {})
    {
        // The 12 bytes after the head are the three pairs. At format 6 the true length is 32;
        // passing another length makes a record that lies about its size.
        const int head = m_format >= 6 ? 20 : 14;
        ByteWriter record = Fields().U16(length.value_or(head + 12)).Fill(head - 10).U16(kind).U16(109).U16(3).U16(0);
        return Add(record.U16(342).U16(171).U16(21).U16(64).U16(21).U16(1500));
    }

    std::uint32_t Actions(const std::vector<Action>& actions)
    {
        ByteWriter record = Fields().U8(actions.size()).U8(0);
        for (const auto& [type, first, second] : actions)
            record.U8(type).U32(first).U32(second);
        return Add(record);
    }

    Reference Button(const CString& name, std::uint32_t actions = 0, std::uint32_t bitmap = 0)
    {
        // Text appends the name to the file while this record is still being put together, so the
        // name comes first and the offset is taken only afterwards, in Add.
        ByteWriter record = Fields().U16(30).U16(20).U32(actions).U32(Text(name)).U32(0).U16(0x0309);
        record.U32(0).U32(0).U32(bitmap).U32(0);
        if (m_layout == 1)
            record.U32(0x00003021);
        else
            record.Fill(8).U32(0x00F081AC).U32(0);
        return {Add(record), 1, {5, -6}};
    }

    Reference Frame(const std::vector<Reference>& children)
    {
        ByteWriter record = Fields().U16(100).U16(50).Fill(12).U16(0x0200);
        if (m_layout > 1)
            record.U8(0).U8(172).U8(0);
        return {Add(WithReferences(record, children)), 0, {30, 40}};
    }

    std::uint32_t Panel(const CString& name, const std::vector<Reference>& items, std::uint32_t next = 0)
    {
        // The link to the next panel comes first, so patching at the panel's own offset changes
        // it.
        return Add(WithReferences(Fields().U32(next).U32(Text(name)), items));
    }

    std::uint32_t Device(const CString& name, std::uint32_t firstPanel, std::uint32_t next = 0,
                         std::uint32_t actions = 0)
    {
        ByteWriter record = Fields().U32(next).U32(Text(name)).Fill(8).U32(actions);
        // The offset of the first panel comes after a gap of 40 bytes in layout 1 and 56 in the
        // others.
        return Add(record.Fill(m_layout == 1 ? 40 : 56).U32(firstPanel).U8(0));
    }

private:
    static ByteWriter Fields() { return ByteWriter(Endian::Big); }

    static ByteWriter WithReferences(ByteWriter record, const std::vector<Reference>& references)
    {
        record.U8(references.size()).U8(0);
        // Nine bytes for each reference. A negative position wraps in the unsigned field: -6 is
        // stored as 0xFFFA.
        for (const auto& [offset, kind, at] : references)
            record.U16(at.x).U16(at.y).U32(offset).U8(kind);
        return record;
    }

    std::uint32_t Add(const ByteWriter& record)
    {
        const std::uint32_t offset = Next();
        m_out.Append(record.Data());
        return offset;
    }

    int m_format;
    int m_layout;
    ByteWriter m_out{Endian::Big};
};

// A player with a framed macro button, and a TV whose power button the macro uses.
inline Bytes CcfSample(int format = 6, int layout = 2)
{
    CcfWriter out(format, layout);
    const std::uint32_t picture = out.Bitmap({5, 2}, layout == 1 ? 0x8100 : 0x0104, Bytes{0x87, 0x1B, 0xFC});
    const auto power = out.Button("Power", out.Actions({{1, 0, out.Code()}}), picture);
    // The button is listed twice, around a reference to offset 2, where no record starts.
    const std::uint32_t keys = out.Panel("Keys", {power, {1, 2, {}}, power});
    const std::uint32_t tv = out.Device("TV", keys);

    // The TV has to be written first, because the macro stores the offsets of its device, panel
    // and button.
    const std::uint32_t macro = out.Actions({{2, tv, power.offset},
                                             {2, 999, 1},
                                             {3, tv, keys},
                                             {3, tv, 0xFFFFFFFF},
                                             {4, 0, 250},
                                             {9, 0, 0},
                                             {8, 0, 3},
                                             {1, 0, out.Code(1)},
                                             {1, 0, out.Code(0, 13)}});
    // The DVD is the first device and links to the TV as the next, though it is written after it.
    return out.Finish(out.Device("DVD", out.Panel("Start", {out.Frame({out.Button("Watch", macro)})}), tv));
}

// The results are thrown away: what counts is that drawing, describing and converting come to an
// end on odd data. Only the button's first code is converted.
inline void UseItem(UBItem& item)
{
    if (const UBItemFrame* frame = item.AsFrame())
        frame->bitmap.Render();
    const UBItemButton* button = item.AsButton();
    if (!button)
        return;
    for (const UBItemBitmap& bitmap : button->bitmaps)
        bitmap.Render();
    for (const auto& action : button->actions.Items())
        action->Describe();
    CUBDragItemAction drag;
    if (const UBActionIRCode* code = button->actions.FirstIRCode())
        code->ToDragAction(drag, YRLearn::TargetModule::Short);
}

// Decodes the bitmaps, describes the actions and converts the codes.
inline bool Use(const UBObjFile& model)
{
    for (const UBObjDeviceList& group : model.Groups()) {
        for (const auto& device : group.devices) {
            for (const auto& panel : device->panels)
                panel->items.ForEach(UseItem);
        }
    }
    // Always true, so that it can end a chain of conditions.
    return true;
}

template <typename Source>
bool Browse(const Source& source)
{
    UBObjFile model;
    TUBFormatConverter::Convert(source, model);
    return Use(model);
}

template <typename Source>
bool ReadUnlessDamaged(Source& source, ByteView bytes)
{
    // Only the archive's own exception counts as damage. Any other gets through to the caller and
    // shows up as a failure.
    try {
        return source.Read(bytes);
    } catch (const CArchiveException&) {
        return false;
    }
}

inline bool LoadAndUseCcf(ByteView bytes)
{
    CFObjFile file;
    // Read is called without a catch here, so damage has to show in what it returns.
    return file.Read(bytes) && Use(file.GetModel());
}

inline bool LoadAndUseRcc(ByteView bytes)
{
    RCCFile file;
    R1DKLFile converted;
    if (!ReadUnlessDamaged(file, bytes) || !Browse(file) || !CFileConverterEx::FromRcc(file, converted))
        return false;
    // Works on the converted file, so it is reached only once reading, browsing and conversion
    // have all succeeded.
    CFileConverter::Torv_RebuildButtonsForKVCEditor_RCC(converted);
    return true;
}

inline bool LoadAndUseController(ByteView bytes)
{
    CXRBFile file;
    return ReadUnlessDamaged(file, bytes) && Browse(file);
}

inline bool LoadAndUseEditorDocument(ByteView bytes)
{
    // The document is built on the database, so the database is declared first and destroyed last.
    const convert_samples::OneCodeDatabase database;
    QZFile file(database);
    R1DKLFile converted;
    return file.Load(bytes) && Browse(file) && CFileConverterEx::FromEditor(file, converted);
}

} // namespace browser_samples
