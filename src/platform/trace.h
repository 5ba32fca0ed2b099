#pragma once

#include "platform/cstring.h"
#include "platform/seam.h"

#include <optional>

// Where traces go: to the standard error stream when QZ_TRACE=1, else nowhere.
class TraceSink : public Seam<TraceSink> {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const CString& text) = 0;
};

// A remark that only a developer needs.
void Trace(const CString& text);

// What a check returns once it has traced why it failed: false, or an empty optional.
struct TracedFailure {
    constexpr operator bool() const { return false; }
    template <typename T>
    constexpr operator std::optional<T>() const
    {
        return std::nullopt;
    }
};

// Traces the reason for a failure and gives the failed result, so that a check reads `return TraceFailure("...")`.
TracedFailure TraceFailure(const CString& reason);
