#pragma once

#include "platform/cstring.h"

#include <optional>

// The file of the running program.
std::optional<CString> ProgramFile();

// No shell is involved: each argument arrives as it is. A program without a folder is looked for in the PATH.
// Does not wait; false when the program could not be started.
bool StartProgram(const CString& program, const CStringArray& arguments);
// Waits for it and discards its output; false unless it reported success.
bool RunProgram(const CString& program, const CStringArray& arguments);
