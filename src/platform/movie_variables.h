#pragma once

#include "platform/cstring.h"

// All that the logic knows of the movie: named texts. A variable that was never set reads as empty.
class MovieVariables {
public:
    virtual ~MovieVariables() = default;
    virtual void SetVariable(const CString& name, const CString& value) = 0;
    virtual CString GetVariable(const CString& name) const = 0;
};
