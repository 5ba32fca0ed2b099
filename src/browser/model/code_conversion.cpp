/*
 * Turns an IR code of the browse model into the form that a target module takes and stores it in a
 * drag action. The kind decides the way: preprogrammed data are handed over with flags, learned
 * data are changed between the short and the long form where needed, and pulses are turned into
 * learned data. In each way the repeat count and the name are written only after the drag action
 * has accepted the data. A second, narrower entry takes pulses alone and sets an upper limit for
 * the carrier.
 */
#include "browser/model/code_conversion.h"

#include "browser/model/item.h"
#include "browser/payload/drag_item.h"
#include "convert/conversions.h"
#include "platform/prompts.h"

using Kind = UBActionIRCode::Kind;
using Target = YRLearn::TargetModule;

namespace {

constexpr int kLearnedRepeatCount = 3;
constexpr std::size_t kStoredShortBytes = 116;
constexpr std::uint32_t kHighestShortCarrier = 90'000'000;

bool TakesLongForm(Target target)
{
    return target == Target::Long0950 || target == Target::Long3000;
}

bool StoreLearned(CUBDragItemAction& drag, const std::optional<Bytes>& data)
{
    // Missing data count as a failure here, so callers can pass on the result of a conversion
    // unchecked.
    if (!data || !drag.SetLearnedData(*data))
        return false;
    drag.SetRepeatCount(kLearnedRepeatCount);
    return true;
}

CString CaptionOf(const UBActionIRCode& code)
{
    // A code that stands alone has no button and so no caption.
    return code.button ? code.button->caption : CString();
}

void StoreName(CUBDragItemAction& drag, const CString& name)
{
    constexpr int kLongest = CUBDragItemAction::kLongestText;
    // A name of exactly kLongest characters is kept whole; a longer one is cut to one character
    // less than that.
    drag.SetText(name.GetLength() > kLongest ? name.Left(kLongest - 1) : name);
}

} // namespace

bool TUBCVActionIRCode::Convert(CUBDragItemAction& drag, const UBActionIRCode& code, bool withName) const
{
    // Stays false for the kinds None and Raw, which leave the drag action untouched.
    bool converted = false;
    if (code.kind == Kind::Preprogrammed || code.kind == Kind::PreprogrammedQZ350)
        converted = w_Preprogrammed(drag, code);
    else if (code.kind == Kind::LearnedShort || code.kind == Kind::Learned160)
        converted = StoreLearned(drag, w_Learned(code));
    else if (code.kind == Kind::Pulses)
        converted = StoreLearned(
            drag, code.pulses.Learn({.target = m_target, .detectRepeats = !code.pulses.RepeatPairsHeld().empty()}));

    if (converted && withName) {
        // A code named "ir code" on the button "Power" is stored as "Power". Without a caption,
        // the code's own name is used even if it is empty.
        const bool saysNothing = code.name.IsEmpty() || EqualsNoCase(code.name, "IR Code");
        StoreName(drag, saysNothing && !CaptionOf(code).IsEmpty() ? CaptionOf(code) : code.name);
    }
    return converted;
}

bool TUBCVActionIRCode::w_Preprogrammed(CUBDragItemAction& drag, const UBActionIRCode& code) const
{
    // The short form takes no preprogrammed codes, and this is refused without a message.
    if (m_target == Target::Short)
        return false;
    if (!TakesLongForm(m_target)) {
        MessageBox("Error on Plexa Code:CVI-QZP-2");
        return false;
    }
    // Only a message: the conversion goes on with the flags of an ordinary preprogrammed code.
    if (m_target == Target::Long3000 && code.kind != Kind::Preprogrammed)
        MessageBox("Error on Plexa Code:CVI-QZP-1");

    // The two flags passed to SetPrepData are always opposites. The QZ350 form is used only when
    // both the target and the kind call for it.
    const bool forQZ350 = m_target == Target::Long0950 && code.kind == Kind::PreprogrammedQZ350;
    if (!drag.SetPrepData(code.data, !forQZ350, forQZ350))
        return false;
    drag.SetRepeatCount(code.repeatValue);
    return true;
}

std::optional<Bytes> TUBCVActionIRCode::w_Learned(const UBActionIRCode& code) const
{
    if (m_target != Target::Short && !TakesLongForm(m_target))
        return std::nullopt;
    const bool isShort = code.kind == Kind::LearnedShort;
    // True when the code already has the target's form, short for short or long for either long
    // target; its bytes are then passed on unchanged.
    if (isShort == (m_target == Target::Short))
        return code.data;

    // Long3000 stands for the long form on either side, also when the target is Long0950. The code
    // is fitted to the exact size of its form before it is parsed, and a failure in either step
    // gives no data.
    YRLearn source(isShort ? Target::Short : Target::Long3000);
    YRLearn result(isShort ? Target::Long3000 : Target::Short);
    if (!source.FromBuffer(FittedCode(code.data, isShort ? kStoredShortBytes : YRLearn::kLongBytes)) ||
        !result.FromObject(source))
        return std::nullopt;
    return ToBytes(result.GetPtrLearnedData());
}

std::optional<Bytes> CVActionIRCode::ToLearnedData(const UBActionIRCode& code, Target target)
{
    // Only Long3000 gets the full carrier range; the other targets get the lower limit.
    return code.pulses.Learn({target, target == Target::Long3000 ? PulseCode::kHighestCarrier : kHighestShortCarrier});
}

bool CVActionIRCode::ToDragAction(CUBDragItemAction& drag, const UBActionIRCode& code, Target target)
{
    if (code.kind != Kind::Pulses || (target != Target::Short && !TakesLongForm(target)))
        return false;
    // Long0950 is served as Long3000, so it gets the full carrier range too.
    if (!StoreLearned(drag, ToLearnedData(code, target == Target::Short ? Target::Short : Target::Long3000)))
        return false;
    // Unlike Convert, this replaces only an empty name by the caption and keeps "IR Code".
    StoreName(drag, code.name.IsEmpty() ? CaptionOf(code) : code.name);
    return true;
}
