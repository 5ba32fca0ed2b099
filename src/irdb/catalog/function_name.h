#pragma once

#include "platform/cstring.h"

// Shortens the name of a key's function to a label for a remote's display. Unless told to keep its case, the label is
// in capitals.
class TYvrFunctionName {
public:
    static CString ConvertNameLengthTo5(const CString& name, bool keepCase);
    static CString ConvertNameLengthTo(int width, const CString& name, bool keepCase);
};
