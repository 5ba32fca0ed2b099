#pragma once

#include "platform/files/archive.h"
#include "toolkit/file_ex.h"

// Runs a reader that throws on a damaged file, and turns that into the usual message and an answer of false.
template <typename Read>
bool ReadReportingDamage(const CString& path, Read read)
{
    try {
        return read();
    } catch (const CArchiveException&) {
        TLFileEx::Msg_FileReadingError(path);
        return false;
    }
}
