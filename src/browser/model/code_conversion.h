#pragma once

#include "irdb/signal/learn.h"

class CUBDragItemAction;
class UBActionIRCode;

// Turns an IR code of the browse model into the form that one remote needs.
class TUBCVActionIRCode {
public:
    explicit TUBCVActionIRCode(YRLearn::TargetModule target) : m_target(target) {}

    // A failure leaves the drag action as it was.
    bool Convert(CUBDragItemAction& drag, const UBActionIRCode& code, bool withName) const;

private:
    bool w_Preprogrammed(CUBDragItemAction& drag, const UBActionIRCode& code) const;
    std::optional<Bytes> w_Learned(const UBActionIRCode& code) const;

    YRLearn::TargetModule m_target;
};

// The same for a pulse code straight from a ".ccf" file. It knows two forms only, limits the short form's carrier,
// and always looks for a repeating part.
class CVActionIRCode {
public:
    static std::optional<Bytes> ToLearnedData(const UBActionIRCode& code, YRLearn::TargetModule target);
    static bool ToDragAction(CUBDragItemAction& drag, const UBActionIRCode& code, YRLearn::TargetModule target);
};
