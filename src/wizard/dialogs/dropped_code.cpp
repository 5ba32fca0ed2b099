/*
 * Turns a single dragged IR code into a record of the size the remote stores, writes it into a
 * button's action, and answers the browser's drag messages for windows that accept drops. A window
 * passes its message to AnswerBrowserMessage, whose drop callback can call From and then StoreIn.
 */
#include "wizard/dialogs/dropped_code.h"

#include "remotefile/gen2/handles/actions/action.h"

namespace {

constexpr std::size_t kLongestData = 512;
constexpr int kLongestCaption = 128;
constexpr std::size_t kLearnedBytes = 160;
constexpr std::size_t kPreprogrammedBytes = 44;
// The QZ-350 form puts a record head before the 44 bytes that the remote stores.
constexpr std::size_t kQZ350Head = 18;
constexpr std::uint8_t kLearnedFill = 0xFF;

} // namespace

// Accepts exactly one item with one action, learned or preprogrammed; anything else gives no
// value.
std::optional<DroppedCode> DroppedCode::From(const CUBDragControl& drag)
{
    if (drag.Items().size() != 1 || drag.Items().front()->actions.size() != 1)
        return std::nullopt;
    const CUBDragItem& item = *drag.Items().front();
    const CUBDragItemAction& action = item.actions.front();
    if (!action.IsLearned() && !action.IsPrep() && !action.IsPrepQZ350())
        return std::nullopt;

    ByteView bytes = action.IsLearned() ? action.GetLearnedData() : action.GetPrepData();
    bytes = bytes.first(std::min(bytes.size(), kLongestData));
    DroppedCode code;
    code.learned = action.IsLearned();
    if (code.learned) {
        // A short learned code fills the rest of the remote's record with the unused byte.
        code.data = ToBytes(bytes.first(std::min(bytes.size(), kLearnedBytes)));
        // A 100-byte code gets 60 fill bytes; a longer one was cut to 160 above.
        code.data.resize(kLearnedBytes, kLearnedFill);
    } else {
        const std::size_t start = action.IsPrepQZ350() ? kQZ350Head : 0;
        // A QZ-350 code needs 18 + 44 = 62 bytes, other preprogrammed codes 44. Shorter ones are
        // refused, not padded.
        if (bytes.size() < start + kPreprogrammedBytes)
            return std::nullopt;
        code.data = ToBytes(bytes.subspan(start, kPreprogrammedBytes));
    }
    const std::optional<int> repeat = action.GetRepeatCount();
    code.repeatCount = repeat && *repeat >= 1 ? *repeat : kDefaultRepeatCount;
    code.caption = item.looks[0].GetText().Left(kLongestCaption);
    return code;
}

bool DroppedCode::StoreIn(const R2DKLActionIRCode& action) const
{
    // The flag selects the setter that matches the data's length, 160 or 44 bytes.
    const bool stored =
        learned ? action.SetLearnedData160(data, repeatCount, 0) : action.SetPrepData44(data, repeatCount, 0);
    if (stored)
        action.SetCaptionName(caption);
    return stored;
}

LRESULT AnswerBrowserMessage(WPARAM query, LPARAM payload, const std::function<void(CUBDragControl&)>& drop,
                             const std::function<void(CUBDragControl&)>& over)
{
    // This query is answered before the payload is looked at, so it needs no drag object.
    if (query == drag_query::kMainWindow)
        return DragMainWindow();
    auto* const drag = reinterpret_cast<CUBDragControl*>(payload);
    if (!drag)
        return 0;
    switch (query) {
    case drag_query::kDragOver:
        if (over)
            over(*drag);
        return AsAnswer(kWizardTarget);
    case drag_query::kDropQuery:
        // Agrees to any drag; whether its content is usable is decided in the drop callback.
        return AsAnswer(kWizardTarget);
    case drag_query::kDrop:
        drop(*drag);
        return AsAnswer(kWizardTarget);
    default:
        return 0;
    }
}
