#pragma once

#include "platform/cstring.h"

// A kind of file that a program opens.
struct DocumentType {
    CString program;
    // SVG pictures: the program's own and, if it has a second, that of its documents.
    std::vector<std::string_view> icons;
    CString id;
    CString description;
    CString extension; // with its dot; may be empty
};

// Enters the type in the registry, and tells the desktop of it so that opening such a file starts the program.
// An extension that belongs to another type is left to it. False at the first registry write that fails.
bool RegisterDocumentType(const DocumentType& type);
