#pragma once

#include "platform/bytes.h"

class R2VZObjArchive;

// Short names under which the OEM model's firmware finds devices, pages and buttons.
struct R2VZOemLookup {
    struct CLookupObject {
        CString tag;
        std::uint16_t value1 = 0;
        std::uint16_t value2 = 0;
    };

    void Add(const CString& tag, int value1, int value2);
    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::vector<CLookupObject> entries;
};

// The three tables differ only in what is put into them.
using R2VZOemDeviceLookup = R2VZOemLookup;
using R2VZOemPageLookup = R2VZOemLookup;
using R2VZOemButtonLookup = R2VZOemLookup;
