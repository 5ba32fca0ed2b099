#pragma once

// What the wizard's drop targets take from a drag of the browser: one IR code, in the remote's stored form.

#include "browser/windows/drag_control.h"

#include "remotefile/gen2/handles.h"
#include <functional>

// The browser message on which the wizard's windows receive drops, and the form in which they take codes.
constexpr unsigned kBrowserMessage = 1027;
constexpr TargetModule kWizardTarget = TargetModule::Long0950;

struct DroppedCode {
    static constexpr int kDefaultRepeatCount = 3;

    bool learned = false;
    // 160 bytes of a learned code, or 44 of a preprogrammed one.
    Bytes data;
    int repeatCount = kDefaultRepeatCount;
    CString caption;

    // Nothing unless the drag holds exactly one item with exactly one code that the remote can store.
    static std::optional<DroppedCode> From(const CUBDragControl& drag);
    bool StoreIn(const R2DKLActionIRCode& action) const;
};

// Answers a browser message as a drop target of the wizard's form: 17 with the main window, 18 and 20 with the
// target, and 21 by calling `drop`. `over` is told of each 18. Anything else, and a message without a payload, is 0.
LRESULT AnswerBrowserMessage(WPARAM query, LPARAM payload, const std::function<void(CUBDragControl&)>& drop,
                             const std::function<void(CUBDragControl&)>& over = {});
