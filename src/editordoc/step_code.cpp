/*
 * Resolves a macro step to the code entry that it names, and a preprogrammed entry to its bytes.
 */
#include "editordoc/step_code.h"

std::optional<StepCode> FindStepCode(const QZFile& file, const ObjMacroStep& step)
{
    using Kind = ObjMacroStep::Kind;
    // For the other kinds the value is a function, a jump type or a time, and must not be looked
    // up as an id.
    if (step.kind != Kind::Learned && step.kind != Kind::Preprogrammed)
        return std::nullopt;
    const QZDevice* device = file.GetDeviceWithID(step.deviceId);
    if (!device)
        return std::nullopt;
    StepCode code{.device = device};
    if (step.kind == Kind::Learned)
        code.learn = device->learned.GetPtrLearnWithID(step.value);
    else
        code.prep = device->preprogrammed.GetPtrPrepWithID(step.value);
    return code.learn || code.prep ? std::optional(code) : std::nullopt;
}

std::optional<Bytes> PrepCodeData(const QZFile& file, const QZOBJ_PREP& prep, bool useStored)
{
    // A code that only names a button goes to the database even when stored bytes are wanted.
    if (prep.IsStored() && useStored)
        return ToBytes(prep.StoredData());
    return file.GetDatabase().Decode(prep);
}
