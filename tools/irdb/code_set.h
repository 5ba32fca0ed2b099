/*
 * Holds one set from reading to conversion: ReadAll builds it line by line, and ToDevice makes a
 * database record of it.
 */
#pragma once

#include "irdb/code/device.h"
#include "irdb/ids.h"
#include "protocol.h"

// The keys of one setup number, as its source lists them.
class CodeSet {
public:
    struct Key {
        std::uint32_t command;
        CString shortName;
        CString fullName;
    };

    static std::vector<CodeSet> ReadAll(const CString& path, const std::map<CString, Protocol>& protocols);

    UDObjDeviceEx ToDevice(const UDObjMap& map) const;

    CString place;
    int classId = 0;
    int setupNumber = 0;
    CString brand;
    std::map<int, Key> keys; // by button id

private:
    void ReadLine(const CString& word, SourceLine& line, const std::map<CString, Protocol>& protocols);
    void AddKey(int buttonId, std::uint32_t command, const CString& names);

    // Points into the map given to ReadAll, so that map must outlive the set.
    const Protocol* m_protocol = nullptr;
    // Empty until the system line is read, as 0 is a valid address.
    std::optional<std::uint32_t> m_address;
    int m_nextLcdButton = db_button::kFirstLcd;
};
