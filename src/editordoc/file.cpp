/*
 * Loads, saves and extends a document whose whole state is one content value. Opening a file goes
 * through Load and copying one through Save, and both leave the format to QZArchive. Added
 * receivers and devices get the lowest free id, found by trying upwards.
 */
#include "editordoc/file.h"

#include "editordoc/archive.h"
#include "platform/files/file_system.h"
#include "remotefile/record_search.h"
#include "toolkit/file_ex.h"

namespace {

const YvrDbBaseModule kProgramDatabase;

} // namespace

bool QZOptionReceivers::Add(const CString& name, int receiverId, int builtInIR)
{
    if (std::ranges::find(items, name, &Receiver::name) != items.end())
        return false;
    std::uint16_t databaseId = 1;
    // Asks whether an index was found, not what it is, so a receiver at index 0 counts too. With
    // ids 1 and 3 in use, the new one gets 2.
    while (IndexOfDatabaseId(databaseId))
        ++databaseId;
    items.push_back({name, static_cast<std::uint8_t>(receiverId), static_cast<std::uint8_t>(builtInIR), databaseId});
    return true;
}

std::optional<int> QZOptionReceivers::IndexOfDatabaseId(int databaseId) const
{
    const auto found = std::ranges::find(items, databaseId, &Receiver::databaseId);
    return found != items.end() ? std::optional<int>(found - items.begin()) : std::nullopt;
}

QZFile::QZFile() : QZFile(kProgramDatabase) {}

bool QZFile::FileOpen(const CString& path)
{
    const auto content = ReadWholeFile(path);
    if (content && Load(*content))
        return true;
    // The format is examined only here, to choose the message. That needs content, so a file that
    // could not be read comes first.
    if (!content)
        TLFileEx::Msg_FileOpenError(path);
    else if (!QZArchive::IsKnownFormat(*content))
        TLFileEx::Msg_UnknownFileFormat(path);
    else
        TLFileEx::Msg_FileReadingError(path);
    return false;
}

bool QZFile::FileCopyToEx(const CString& path, int fileId)
{
    const bool saved = ReplaceFile(path, Save(fileId));
    if (!saved)
        TLFileEx::Msg_FileWriteError(path);
    return saved;
}

bool QZFile::Load(ByteView content)
{
    // Reads into a separate document, so an archive that breaks off halfway leaves this one as it
    // was.
    QZFile loaded(m_database);
    CMemFile file(content);
    try {
        QZArchive(file, CArchive::load).Transfer(loaded);
    } catch (const CArchiveException&) {
        return false;
    }
    // Moving the list keeps its nodes in place, so the pages' references to their devices stay
    // valid. Pointers to the devices held before do not.
    m_content = std::move(loaded.m_content);
    return true;
}

Bytes QZFile::Save(int fileId)
{
    // The wanted file id is in the header only for the transfer; the document gets its own back
    // afterwards.
    const int ownId = std::exchange(m_content.header.fileId, fileId);
    CMemFile file;
    QZArchive(file, CArchive::store).Transfer(*this);
    SetFileID(ownId);
    return std::move(file).TakeData();
}

const QZDevice* QZFile::GetDeviceWithIndex(int index) const
{
    return index >= 0 && index < CountDevice() ? &*std::next(Devices().begin(), index) : nullptr;
}

const QZDevice* QZFile::GetDeviceWithID(int id) const
{
    return FindRecord(Devices(), [id](const QZDevice& device) { return device.GetDeviceID() == id; });
}

QZDevice& QZFile::AddNewDevice(int group)
{
    // Any group but listening counts as watching. With 0x1000 and 0x1002 taken, a listening device
    // gets 0x1001.
    int id = group == kGroupListen ? QZDevice::kListenBit : QZDevice::kWatchBit;
    while (GetDeviceWithID(id))
        ++id;
    QZDevice& device = m_content.devices.emplace_back();
    device.SetInfo_DeviceID(id);
    device.info.fileId = m_content.header.fileId;
    return device;
}
