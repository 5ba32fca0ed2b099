/*
 * Keeps variables and base stations in vectors, so a pointer from Find or from the stations' Add
 * can go bad when a later Add makes the vector grow.
 */
#pragma once

// The variables and base stations of a file.

#include "platform/bytes.h"

class R2VZObjArchive;

struct VZOBJ_VARIABLE_ITEM {
    std::uint16_t id = 0;
    std::uint16_t initialValue = 0;
    // Goes back to the file as it was read; 0 for a variable made by Add.
    std::uint8_t carriedOver = 0;
    CString name;
    // Never stored.
    std::uint16_t currentValue = 0;
};

struct R2VZObjVariables {
    bool Add(const CString& name, int value, int id);
    VZOBJ_VARIABLE_ITEM* Find(const CString& name);

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::vector<VZOBJ_VARIABLE_ITEM> items;
};

struct R2VZObjBaseStation {
    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    CString name;
    std::uint8_t rfId = 1;
    std::uint8_t irBlaster = 1;
};

struct R2VZObjBaseStationList {
    R2VZObjBaseStation* Add(const CString& name, int id);

    // A new list already uses id 1, so its first automatic id is 2.
    std::vector<R2VZObjBaseStation> items{{.id = 1, .name = "Default"}};
};
