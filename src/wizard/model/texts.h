#pragma once

#include "platform/cstring.h"

// Breaks the text at blanks and punctuation, and hyphenates words that are too long. Lines are joined by a carriage
// return and keep the blank that they were broken at.
CString WrapText(const CString& text, int width);
// For a label on the LCD: like WrapText, but a word that a button can hold stays whole.
CString FitText(const CString& text, int width);
// A name as it may stand in one of the movie's lists, which "|" separates.
CString ListSafe(const CString& name);
// A typed name as a device or activity gets it: on one line, trimmed, and short enough for the remote.
CString CleanDeviceName(const CString& typed);
// The name of a row of a movie list: "flob.ls_de" and 7 give "flob.ls_de07".
CString RowVariable(std::string_view prefix, int row);
// A row or button number as the movie gives it; -1 unless the text begins with a digit.
int ToIndex(const CString& text);

CString GetConnectionHelpText();
