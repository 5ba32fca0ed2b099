#pragma once

#include "platform/cstring.h"
#include "platform/seam.h"

// Where traces go: to the standard error stream when QZ_TRACE=1, else nowhere.
class TraceSink : public Seam<TraceSink> {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const CString& text) = 0;
};

// A remark that only a developer needs.
void Trace(const CString& text);
