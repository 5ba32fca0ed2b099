#include "remotefile/gen2/handles/base_stations.h"

#include "remotefile/gen2/handles/connector.h"

using Station = R2VZObjBaseStation;

namespace {

R2DKLBaseStation HandleOf(R2DKLFile* file, const Station* station)
{
    return station ? R2DKLBaseStation(file, station->id) : R2DKLBaseStation();
}

} // namespace

R2VZObjBaseStation* R2DKLBaseStation::Record() const
{
    return m_file ? FindById(FileRecord()->baseStations.items, m_id) : nullptr;
}

int R2DKLBaseStation::GetObjectID() const
{
    return field::GetOrMinusOne(Record(), &Station::id);
}

int R2DKLBaseStation::GetRFID() const
{
    return field::GetOrMinusOne(Record(), &Station::rfId);
}

int R2DKLBaseStation::GetIndexThis() const
{
    return m_file ? IndexOfId(FileRecord()->baseStations.items, m_id) : -1;
}

std::optional<R2DKLBaseStation::Info> R2DKLBaseStation::GetInfo() const
{
    const Station* station = Record();
    return station ? std::optional(Info{station->rfId, station->irBlaster}) : std::nullopt;
}

bool R2DKLBaseStation::SetInfo(int rfId, int irBlaster) const
{
    return field::Set(Record(), &Station::rfId, rfId) && field::Set(Record(), &Station::irBlaster, irBlaster);
}

CString R2DKLBaseStation::GetName() const
{
    return field::Get(Record(), &Station::name);
}

bool R2DKLBaseStation::SetName(const CString& name) const
{
    return field::Set(Record(), &Station::name, name);
}

bool R2DKLBaseStation::DeleteThis() const
{
    return m_file && EraseById(FileRecord()->baseStations.items, m_id);
}

int R2DKLBaseStations::GetCount() const
{
    return m_file ? static_cast<int>(FileRecord()->baseStations.items.size()) : 0;
}

R2DKLBaseStation R2DKLBaseStations::AddBaseStationEx(const CString& name, int id) const
{
    return HandleOf(m_file, m_file ? FileRecord()->baseStations.Add(name, id) : nullptr);
}

R2DKLBaseStation R2DKLBaseStations::GetBaseStation(const CString& name) const
{
    const auto hasName = [&](const Station& station) { return station.name == name; };
    return HandleOf(m_file, m_file ? FindRecord(FileRecord()->baseStations.items, hasName) : nullptr);
}

R2DKLBaseStation R2DKLBaseStations::GetBaseStation(int id) const
{
    return IfExisting(R2DKLBaseStation(m_file, id));
}

R2DKLBaseStation R2DKLBaseStations::GetBaseStationAt(int index) const
{
    return HandleOf(m_file, m_file ? ElementAt(FileRecord()->baseStations.items, index) : nullptr);
}

void R2DKLBaseStations::DeleteAll() const
{
    if (m_file)
        FileRecord()->baseStations.items.clear();
}
