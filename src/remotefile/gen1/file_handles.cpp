/*
 * A configuration's outer interface passes its work on to one owned record, which does the
 * loading, saving and learned code lookup. Devices are reached by id and come back as handles that
 * point to this file, so the file must stay where it is while they are used. Base stations are
 * reached by index instead, through a small object that resolves the file's record on every call.
 */
#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "platform/trace.h"
#include "remotefile/gen1/connector.h"

using Station = R1VZObjBaseStation;

namespace {

R1VZObjBaseStationList& StationsOf(R1DKLFile* file)
{
    // The station class is no friend of R1DKLFile, so it gets at the private record through the
    // connector, which is.
    return R1DKLConnector::Resolve(*file).baseStations;
}

} // namespace

// A new file's record already holds one base station, "Default", whereas DeleteAll leaves none.
R1DKLFile::R1DKLFile() : m_record(std::make_unique<R1VZObjFile>()) {}

// The destructor is defined here because the header only declares R1VZObjFile, and unique_ptr
// needs the complete type to delete it.
R1DKLFile::~R1DKLFile() = default;

bool R1DKLFile::ReadFile(const CString& path)
{
    auto content = ReadWholeFile(path);
    if (!content)
        Trace("File open error");
    // If the file cannot be read, Load is not called and the present configuration stays. Once
    // Load runs, the old content is gone whether or not it succeeds.
    return content && m_record->Load(std::move(*content));
}

bool R1DKLFile::ReadFromMemory(ByteView content)
{
    return m_record->Load(ToBytes(content));
}

bool R1DKLFile::SaveToFile(const CString& path)
{
    const bool saved = ReplaceFile(path, SaveToMemory());
    if (!saved)
        Trace("File create error");
    return saved;
}

Bytes R1DKLFile::SaveToMemory()
{
    // This also changes the record: Save puts new section positions, the version and a flag into
    // its header.
    return m_record->Save();
}

std::optional<int> R1DKLFile::ApplyLearnedDB(const CString& path)
{
    return m_record->ApplyLearnedDB(path);
}

void R1DKLFile::DeleteAll()
{
    // The header is reset as well, so the product model returns to 0, standalone editing is
    // enabled again and the RF sender id returns to 160.
    m_record->Empty();
}

int R1DKLFile::GetProductModel() const
{
    return m_record->header.GetProductModel();
}

void R1DKLFile::SetProductModel(int model)
{
    m_record->header.SetProductModel(model);
}

bool R1DKLFile::Option_GetDisabledStanaloneEdit() const
{
    return m_record->header.IsStandaloneEditDisabled();
}

void R1DKLFile::Option_DisableStanaloneEdit(bool disable)
{
    m_record->header.DisableStandaloneEdit(disable);
}

R1DKLBaseStations R1DKLFile::GetBaseStations()
{
    return R1DKLBaseStations(*this);
}

int R1DKLFile::GetCount() const
{
    return static_cast<int>(m_record->devices.size());
}

R1DKLDevice R1DKLFile::AddDevice(int group, const CString& name, int id)
{
    // When no automatic id is free, the -1 falls through to the refusal below.
    if (id < 0)
        id = LowestFreeId(m_record->devices, R1Torv::kFirstAutomaticDeviceID, R1Torv::kLastDeviceID).value_or(-1);
    if (id < 0 || id > R1Torv::kLastDeviceID)
        return {};
    // An existing device with this id is replaced as a whole, so its pages are lost too.
    PutInOrder(m_record->devices, {.id = static_cast<std::uint8_t>(id),
                                   .group = static_cast<std::uint16_t>(group),
                                   .name = name.Left(R1VZObjDevice::kLongestName)});
    return {this, id};
}

bool R1DKLFile::DeleteDevice(int id)
{
    return EraseById(m_record->devices, id);
}

R1DKLDevice R1DKLFile::FindDevice(int id)
{
    return IfExisting(R1DKLDevice(this, id));
}

R1DKLDevice R1DKLFile::GetDeviceAt(int index)
{
    // A bad index turns into id -1, which no device has, so the answer is unbound.
    return FindDevice(field::GetOrMinusOne(ElementAt(m_record->devices, index), &R1VZObjDevice::id));
}

R1DKLDevice R1DKLFile::FindFirstDevice(Position& position)
{
    position = 0;
    return FindNextDevice(position);
}

R1DKLDevice R1DKLFile::FindNextDevice(Position& position)
{
    return FindDevice(WalkOn(m_record->devices, position));
}

std::vector<R1DKLDevice> R1DKLFile::GetDevices()
{
    std::vector<R1DKLDevice> devices;
    // The list is a snapshot of ids. Deleting one of these devices later makes its handle test
    // false and leaves the others working.
    for (const R1VZObjDevice& device : m_record->devices)
        devices.emplace_back(this, device.id);
    return devices;
}

int R1DKLBaseStations::GetCount() const
{
    return static_cast<int>(StationsOf(m_file).size());
}

std::optional<int> R1DKLBaseStations::AddBaseStation(const CString& name) const
{
    // Stations are limited by count because, unlike devices, they have no id whose range would
    // limit them.
    if (GetCount() >= R1Torv::kMostBaseStations)
        return std::nullopt;
    // The station goes to the end, so with two present the new one gets index 2. The name is kept
    // whole here and cut to 62 characters when the file is saved.
    StationsOf(m_file).push_back({.name = name});
    return GetCount() - 1;
}

bool R1DKLBaseStations::DeleteBaseStation(int index, bool ask) const
{
    if (ask)
        MessageBox("The Torv has to be updated (R1DKLBaseStations::DeleteBaseStation)");
    // EraseAt must stand first: the other way round, `ask` would prevent the erasure. Later
    // stations move down by one, so indices obtained earlier no longer match them.
    return EraseAt(StationsOf(m_file), index) && !ask;
}

std::optional<CString> R1DKLBaseStations::GetName(int index) const
{
    const Station* station = ElementAt(StationsOf(m_file), index);
    return station ? std::optional(station->name) : std::nullopt;
}

bool R1DKLBaseStations::SetName(int index, const CString& name) const
{
    return field::Set(ElementAt(StationsOf(m_file), index), &Station::name, name);
}

std::optional<R1DKLBaseStations::Info> R1DKLBaseStations::GetInfo(int index) const
{
    const Station* station = ElementAt(StationsOf(m_file), index);
    return station ? std::optional(Info{station->receiverId, station->builtInIR}) : std::nullopt;
}

bool R1DKLBaseStations::SetInfo(int index, const Info& info) const
{
    Station* station = ElementAt(StationsOf(m_file), index);
    // A bad index fails at the first field, and the second is then not tried.
    return field::Set(station, &Station::receiverId, info.receiverId) &&
           field::Set(station, &Station::builtInIR, info.builtInIR);
}

int R1DKLBaseStations::GetRFSenderID() const
{
    return R1DKLConnector::Resolve(*m_file).header.rfSenderId;
}

void R1DKLBaseStations::SetRFSenderID(int id) const
{
    // The id belongs to the file, not to a station, and can be set with no stations present. It is
    // stored in one byte, so 300 becomes 44.
    R1DKLConnector::Resolve(*m_file).header.rfSenderId = id;
}
