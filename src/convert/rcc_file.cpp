/*
 * Reads a configuration file from front to back, keeping codes, pictures and the device tree and
 * stepping over the fields between them. Nothing is looked up by offset, so a read that takes too
 * many or too few bytes misplaces everything after it. RCCFile::Read sets the order of the
 * sections, and the nested records are read by the functions for devices, pages, buttons and
 * actions. Afterwards FindObject and CodeOf search what was loaded without touching the file.
 */
#include "convert/rcc_file.h"

#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "platform/trace.h"
#include "remotefile/record_search.h"

#include <charconv>

namespace {

constexpr int kLastUnreadableVersion = 106;
constexpr double kHighestVersion = 1e6;
constexpr std::size_t kLongestLearnedCode = 164;
constexpr std::size_t kLongestPreprogrammedCode = 48;
constexpr std::size_t kWaveFormatBytes = 16;
constexpr std::size_t kPageBlockBytes = 16;
// How a button looks in one of its states.
constexpr std::string_view kStateFields = "iiiiiiibbbbbbbbs";

std::map<int, RCCCode> ReadCodes(CArchiveRcc& in, std::size_t longest)
{
    std::map<int, RCCCode> codes;
    in.Repeat([&] {
        RCCCode& code = codes[in.Int()];
        // The braces fix the order of reading: data, then name. An id that occurs twice keeps its
        // last code. The resize below can shorten the data but not lengthen it.
        code = {in.Blob(), in.Text()};
        code.data.resize(std::min(code.data.size(), longest));
    });
    return codes;
}

void ExpectMark(CArchiveRcc& in, std::string_view mark, const char* complaint)
{
    if (AsText(in.ReadBlock(mark.size())) != mark)
        throw RCCSoundException(complaint);
}

void PassSound(CArchiveRcc& in)
{
    in.Pass("is");
    ExpectMark(in, "RIFF", "Not RIFF");
    in.Pass("i");
    ExpectMark(in, "WAVEfmt ", "Not WAVEfmt");
    // The size of the format chunk is passed over and 16 bytes are taken for it, so a sound with a
    // longer chunk fails at the next mark.
    in.Pass("i");
    in.Skip(kWaveFormatBytes);
    ExpectMark(in, "data", "Not data");
    in.Skip(in.Get<std::uint32_t>());
}

RCCActionObject ReadAction(CArchiveRcc& in)
{
    in.Pass("i");
    if (in.Int() != 0) {
        in.Pass("s");
        in.Pass(kStateFields);
    }
    in.Pass("iii");
    RCCActionObject action{.sendsCode = in.Int() != 0, .learned = in.Int() != 0};
    // The code's id and the two integers after it are in the file only when the action sends a
    // code. Otherwise codeId stays 0.
    if (action.sendsCode) {
        action.codeId = in.Int();
        in.Pass("ii");
    }
    in.Pass("iiiiii");
    if (in.Int() != 0)
        in.Repeat([&] { in.Pass("is"); });
    in.Pass("i");
    return action;
}

void ReadButton(CArchiveRcc& in, RCCPageObject& page)
{
    // The initialisers run in the order written, which is the file's order. The index is the
    // button's place on its page, taken before the button is added.
    RCCButtonObject button{.id = in.Int(), .index = static_cast<int>(page.buttons.size()), .name = in.Text()};
    in.Pass("ii");
    button.rect = {in.Int(), in.Int(), in.Int(), in.Int()};
    in.Pass("iis");
    for (RCCActionObjectList& list : button.actions)
        in.Repeat([&] { list.push_back(ReadAction(in)); });
    if (in.Int() != 0)
        in.Pass("ss");
    in.Pass("ii");
    for (CString& text : button.texts)
        in >> text;
    in.Pass("iiiiiii");
    button.blobs[0] = in.Blob();
    in.Pass("i");
    button.blobs[1] = in.Blob();
    in.Pass("iii");
    in.Pass(kStateFields);
    in.Pass(kStateFields);
    page.buttons.push_back(std::move(button));
}

RCCPageObject ReadPage(CArchiveRcc& in)
{
    RCCPageObject page{.id = in.Int(), .name = in.Text()};
    in.Pass("ii");
    in.Skip(kPageBlockBytes);
    in.Repeat([&] {
        in.Pass("s");
        ReadButton(in, page);
    });
    in.Repeat([&] { in.Pass("si"); });
    in.Pass("ibii");
    in.Skip(kPageBlockBytes);
    in.Pass("bi");
    in.Skip(kPageBlockBytes);
    return page;
}

// Ids are compared in the order device, then each page followed by its buttons, and the first
// match wins. The hard buttons are not searched.
RCCFile::Object FindInDevice(const RCCDeviceObject& device, int id)
{
    if (device.id == id)
        return &device;
    for (const RCCPageObject& page : device.pages) {
        if (page.id == id)
            return &page;
        if (const RCCButtonObject* button = FindById(page.buttons, id))
            return button;
    }
    return {};
}

} // namespace

CString CArchiveRcc::Text()
{
    CString text;
    *this >> text;
    return text;
}

// A string has to be read to find its end, while the other fields have a fixed size. kStateFields,
// for example, is seven integers and eight bytes, 36 bytes in all, and then a string.
void CArchiveRcc::Pass(std::string_view fields)
{
    for (const char field : fields) {
        if (field == 's')
            Text();
        else
            Skip(field == 'i' ? sizeof(std::int32_t) : 1);
    }
}

void RCCPictureObject::SerializeSimple(CArchiveRcc& in)
{
    items.clear();
    in.Repeat([&] {
        IMAGE_OBJ& image = items[in.Int()];
        image = {.name = in.Text(), .kept = in.Int(), .flag = in.Int(), .data = in.Blob()};
        if (image.flag != 0)
            image.value = in.Int();
    });
}

CString RCCButtonObject::Caption() const
{
    for (const CString* text : {&name, &texts[3], &texts[1]}) {
        if (!text->IsEmpty())
            return *text;
    }
    return texts[2];
}

void RCCDeviceObject::SerializeSimple(CArchiveRcc& in)
{
    // Clearing first also gives the hard-button page its id, name and flag back, and keeps a
    // second read from appending sixteen more buttons.
    SetEmpty();
    id = in.Int();
    in.Repeat([&] {
        in.Pass("s");
        pages.push_back(ReadPage(in));
    });
    name = in.Text();
    in.Pass("isiiii");
    for (int index = 0; index < kHardButtons; ++index)
        ReadButton(in, hardButtons);
}

void RCCDevicesManager::SerializeSimple(CArchiveRcc& in)
{
    SetEmpty();
    in.Pass("i");
    in.Repeat([&] {
        in.Pass("s");
        items.emplace_back().SerializeSimple(in);
        in.Pass("iiis");
    });
}

const RCCDeviceObject* RCCDevicesManager::GetPtrRCCDeviceObject(int index) const
{
    return ElementAt(items, index);
}

bool RCCFile::Open(const CString& path)
{
    const auto content = ReadWholeFile(path);
    return content && Read(*content);
}

bool RCCFile::Read(ByteView content)
{
    CMemFile file(content);
    CArchiveRcc in(file);
    if (!w_HeaderInformation(in))
        return false;
    w_UserPreferenceManager(in);
    in.Repeat([&] { in.Pass("sii"); });
    learnedCodes = ReadCodes(in, kLongestLearnedCode);
    preprogrammedCodes = ReadCodes(in, kLongestPreprogrammedCode);
    pictures.SerializeSimple(in);
    in.Repeat([&] { PassSound(in); });
    in.Repeat([&] { in.Pass("s"); });
    mainDevice.SerializeSimple(in);
    devices.SerializeSimple(in);
    Trace("\nCompleted.");
    return true;
}

// The main device comes first, then the others in order, and later devices are skipped once
// something is found. The pointer refers into this object, so another Read can make it stale.
RCCFile::Object RCCFile::FindObject(int id) const
{
    Object found = FindInDevice(mainDevice, id);
    for (const RCCDeviceObject& device : devices.items) {
        if (std::holds_alternative<std::monostate>(found))
            found = FindInDevice(device, id);
    }
    return found;
}

const RCCCode* RCCFile::CodeOf(const RCCActionObject& action) const
{
    const auto& codes = action.learned ? learnedCodes : preprogrammedCodes;
    const auto found = codes.find(action.codeId);
    return action.sendsCode && found != codes.end() ? &found->second : nullptr;
}

bool RCCFile::w_HeaderInformation(CArchiveRcc& in)
{
    in.Pass("s");
    const std::string text = in.Text().TrimmedLeft().str();
    in.Pass("ii");

    // Text that does not start with a number leaves 0, which counts as too old. "1.5" becomes 150
    // and is read, while "1.0" becomes 100 and is refused. The cap keeps the product within an
    // int.
    double version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    in.version = version > 0 ? static_cast<int>(std::min(version, kHighestVersion) * 100) : 0;
    if (in.version <= kLastUnreadableVersion)
        MessageBox("Sorry, not able to open older version of rcc file.");
    return in.version > kLastUnreadableVersion;
}

void RCCFile::w_UserPreferenceManager(CArchiveRcc& in)
{
    in.Pass("isisiiis");
}
