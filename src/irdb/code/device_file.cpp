// The device file: a 64-byte header, the format, the system data, the key map and the keys.

#include "irdb/code/device.h"

#include "irdb/store/multi_db.h"
#include "platform/files/file_system.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kHeaderBytes = 64;
constexpr std::uint8_t kSignature[] = {0xCD, 0x11, 0x07};
constexpr std::size_t kKeyBytes = 8;

int WordAt(ByteView header, std::size_t offset)
{
    return LoadNumber<std::uint16_t>(header, offset);
}

} // namespace

bool UDObjDeviceEx::DeviceWriteToFile(const CString& path) const
{
    CMemFile file;
    return DeviceWriteToFileQZ01(file) && ReplaceFile(path, file.Data());
}

bool UDObjDeviceEx::DeviceReadFromFile(const CString& path)
{
    CMemFile file(ReadWholeFile(path).value_or(Bytes()));
    return DeviceReadFromFileQZ01(file, nullptr);
}

bool UDObjDeviceEx::DeviceWriteToFileQZ01(CFile& file) const
{
    if (!std::in_range<std::uint16_t>(m_header.setupNumber) || !std::in_range<std::uint16_t>(m_header.formatNumber))
        return false;

    ByteWriter out;
    out.Append(kSignature).Append(m_header.keptAfterVersion);
    out.U16(m_format.GetBytesOfBinData()).U16(m_map.GetBytesOfMapData()).U16(m_special.GetBytesOfData());
    out.U16(m_header.keyCount).U16(m_header.setupNumber).U16(m_header.formatNumber).U16(m_header.carrier);
    out.Append(m_header.keptAfterCarrier).Fill(4);
    const auto writeCode = [&](std::uint64_t code) { out.U32(code).U32(code >> 32); };
    writeCode(m_header.dummyCode);
    writeCode(m_header.systemCode);
    out.Fill(kHeaderBytes - out.Size());

    out.Append(m_format.GetBinData()).Append(m_special.GetPtrData()).Append(m_map.GetMapData());
    std::for_each_n(m_keys.begin(), m_header.keyCount, writeCode);
    return file.Write(out.Data());
}

bool UDObjDeviceEx::DeviceReadFromFileQZ01(CFile& file, const UDMultiDB* database)
{
    const auto header = file.ReadExactly(kHeaderBytes);
    if (!header)
        return false;
    const int version = (*header)[1];
    UDObjDeviceEx device;
    const bool read = version == 0 ? database && device.ReadVersion10(file, *header, *database)
                                   : version == kSignature[1] && device.ReadVersion11(file, *header);
    if (read)
        *this = device;
    return read;
}

bool UDObjDeviceEx::ReadVersion10(CFile& file, ByteView header, const UDMultiDB& database)
{
    const auto stored = database.FindDevice(WordAt(header, 18), WordAt(header, 16), WordAt(header, 4));
    if (!stored)
        return false;
    *this = *stored;
    return ReadKeys(file, WordAt(header, 14));
}

bool UDObjDeviceEx::ReadVersion11(CFile& file, ByteView header)
{
    m_header = {.mapBytes = WordAt(header, 10),
                .setupNumber = WordAt(header, 16),
                .formatNumber = WordAt(header, 18),
                .carrier = LoadNumber<std::uint16_t>(header, 20),
                .dummyCode = LoadNumber<std::uint64_t>(header, 32),
                .systemCode = LoadNumber<std::uint64_t>(header, 40)};
    std::ranges::copy(header.subspan(3, m_header.keptAfterVersion.size()), m_header.keptAfterVersion.begin());
    std::ranges::copy(header.subspan(22, m_header.keptAfterCarrier.size()), m_header.keptAfterCarrier.begin());

    // A device that never had a format is stored without one.
    const int formatBytes = WordAt(header, 8);
    return (formatBytes == 0 || m_format.FormatReadFromFile_QZ01(file, m_header.formatNumber, formatBytes)) &&
           m_special.SpecialReadFromFile_QZ01(file, WordAt(header, 12)) &&
           m_map.MapReadFromFile_QZ01(file, m_header.mapBytes) && ReadKeys(file, WordAt(header, 14));
}

bool UDObjDeviceEx::ReadKeys(CFile& file, int count)
{
    const auto keys = SetInfoNumOfKey(count) ? file.ReadExactly(count * kKeyBytes) : std::nullopt;
    if (!keys)
        return false;
    for (int position = 0; position < count; ++position)
        m_keys[position] = LoadNumber<std::uint64_t>(*keys, position * kKeyBytes);
    return true;
}
