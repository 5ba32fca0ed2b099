#pragma once

#include "platform/cstring.h"

// Conversions between the suite's 8-bit text (Windows-1252), its 16-bit wide text and the system's UTF-8.
// A character that 8-bit text cannot hold becomes '?'.

std::u16string WideFromText(std::string_view text);
CString TextFromWide(std::u16string_view wide);

// For showing text, or for making a file name of it. A message may quote a path, so whatever already is well-formed
// UTF-8 passes unchanged.
CString Utf8FromText(std::string_view text);
// The way back, for a file name that becomes a text in a document. Bytes that are not UTF-8 pass unchanged.
CString TextFromUtf8(std::string_view utf8);
