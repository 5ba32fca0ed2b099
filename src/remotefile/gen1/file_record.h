#pragma once

#include "remotefile/gen1/records.h"

// The head of a file. Its record is kept as bytes, since parts of it that mean nothing here must survive a save.
class R1VZObjFileHeader {
public:
    // Each value is the offset of the field that holds the position.
    enum class Section { End = 14, Devices = 30, BaseStations = 34 };

    R1VZObjFileHeader();

    std::uint32_t PositionOf(Section section) const;
    void SetPosition(Section section, std::uint32_t position);
    int GetProductModel() const;
    void SetProductModel(int model);
    bool IsStandaloneEditDisabled() const;
    void DisableStandaloneEdit(bool disable);

    // Both tell the archive the version and the model.
    void Read(R1VZObjArchive& in);
    void Write(R1VZObjArchive& out);

    std::uint8_t rfSenderId = 160;

private:
    std::array<std::uint8_t, 70> m_record{};
    std::uint8_t m_firstExtraByte = 16;
};

struct R1VZObjBaseStation {
    CString name;
    std::uint8_t receiverId = 0;
    std::uint8_t builtInIR = 0;
};

using R1VZObjBaseStationList = std::vector<R1VZObjBaseStation>;

// The root of a generation-1 configuration's records.
struct R1VZObjFile {
    // Leaves no base station, not even the default one.
    void Empty() { *this = {.baseStations = {}}; }
    bool Load(Bytes content);
    Bytes Save();
    std::optional<int> ApplyLearnedDB(const CString& path);

    R1VZObjFileHeader header;
    R1VZObjBaseStationList baseStations{{.name = "Default"}};
    R1VZObjDeviceList devices;
};
