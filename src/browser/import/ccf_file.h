#pragma once

#include "browser/model/file.h"
#include "toolkit/file_info.h"

// The two numbers of a ".ccf" file's header that decide the layout of its records.
struct CFVersion {
    std::uint16_t format = 0;
    std::uint16_t layout = 0;
};

// The reader of ".ccf" files, the big-endian configurations of a touch-panel remote. The browse model has this
// format's shape, so the reader builds it directly.
class CFObjFile {
public:
    CFObjFile() { m_info.SetOpened(true); }

    // Tells the user what went wrong, once. Damage to an IR code or to a device's own actions does not fail the load.
    bool Load(const CString& path);
    // The path only serves the message.
    bool Read(ByteView content, const CString& path = {});
    void Reset();

    UBObjFile& GetModel() { return m_model; }
    const TLFileInfo& GetFileInfo() const { return m_info; }
    CFVersion GetVersion() const { return m_version; }

private:
    TLFileInfo m_info;
    CFVersion m_version;
    UBObjFile m_model;
};
