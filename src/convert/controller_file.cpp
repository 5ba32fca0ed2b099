/*
 * Reads a controller file front to back through one archive: a model name, two integers, counted
 * groups with counted entries, and a device name. Nothing seeks back, so the order and width of
 * the reads are the file's layout.
 */
#include "convert/controller_file.h"

#include "platform/files/archive.h"
#include "platform/files/file_system.h"
#include "platform/prompts.h"

#include <algorithm>

namespace {

constexpr std::array<std::string_view, 3> kModels{"KVC700", "KVC-700", "KVC800"};
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kDeviceNameBytes = 16;

CString ReadName(CArchive& in)
{
    return TextUpToZero(in.ReadBlock(kNameBytes));
}

CXRBActionGroup ReadGroup(CArchive& in)
{
    CXRBActionGroup group{ReadName(in), in.Get<std::uint8_t>()};
    // A count of zero or less gives a group without entries.
    for (auto count = in.Get<std::int32_t>(); count > 0; --count)
        group.entries.push_back({ReadName(in), in.Get<std::uint8_t>(), group.code});
    return group;
}

} // namespace

bool CXRBFile::Load(const CString& path)
{
    const auto content = ReadWholeFile(path);
    return content && Read(*content);
}

bool CXRBFile::Read(ByteView content)
{
    CMemFile file(content);
    CArchive in(file, CArchive::load);
    *this = {ReadName(in)};
    // The object is already reset here, so a rejected file leaves nothing but its model name.
    if (std::ranges::find(kModels, modelName.str()) == kModels.end()) {
        MessageBox("Unknown file format");
        return false;
    }
    in >> values[0] >> values[1];
    for (auto count = in.Get<std::int32_t>(); count > 0; --count)
        groups.push_back(ReadGroup(in));
    // The device name starts right after these bytes.
    in.Skip(sizeof(std::int32_t));
    deviceName = TextUpToZero(in.ReadBlock(kDeviceNameBytes));
    return true;
}
