#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

// Why the sources cannot be built. Thrown while a line is being read, it gains that line's file and number.
struct SourceError : std::runtime_error {
    explicit SourceError(const CString& reason) : std::runtime_error(reason.str()) {}
};

void Require(bool condition, const CString& reason);

// A line that is used up word by word.
class SourceLine {
public:
    SourceLine(CString place, CString text) : m_place(std::move(place)), m_rest(std::move(text)) {}

    // "file:line"
    const CString& Place() const { return m_place; }
    bool AtEnd() const { return m_rest.IsEmpty(); }
    CString Word();
    std::uint32_t Number(std::uint32_t smallest, std::uint32_t largest);
    CString Rest();

private:
    CString m_place;
    CString m_rest;
};

std::uint32_t ParseNumber(const CString& word, std::uint32_t smallest, std::uint32_t largest);
void WithPlace(const CString& place, const std::function<void()>& work);
// The reader must use each line up.
void ReadSource(const CString& path, const std::function<void(SourceLine&)>& reader);
