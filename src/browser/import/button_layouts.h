#pragma once

// How buttons of formats without looks or places of their own appear in the browser.

#include "browser/model/file.h"

// A button in plain colours, with a font that lets the caption fit.
UBItemButton& AddPlainButton(UBObjPanel& panel, const CString& caption, const CRect& place);

// The physical keys fill two panels. An id that a layout does not know gets an empty place.
enum class KeyLayout { Controls, Digits };
CRect KeyPlace(KeyLayout layout, int buttonId, bool withoutSkipKeys = false);
bool IsDigitKey(int buttonId);
