#pragma once

#include "editordoc/file.h"

// The code that a macro step of the document sends: a learned or a preprogrammed entry of one of its devices.
struct StepCode {
    const QZDevice* device = nullptr;
    // Exactly one of the two is set.
    const ObjLearn* learn = nullptr;
    const ObjPrep* prep = nullptr;
};

// Nothing for a step that sends no code, or whose device or entry is gone.
std::optional<StepCode> FindStepCode(const QZFile& file, const ObjMacroStep& step);

// A preprogrammed code's bytes: those stored with it when `useStored`, else decoded from the document's database.
std::optional<Bytes> PrepCodeData(const QZFile& file, const QZOBJ_PREP& prep, bool useStored = true);
