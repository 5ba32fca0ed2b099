#include "wizard/slides/search/learning.h"

#include "wizard/processor.h"

#include <algorithm>

using Refusal = LearnedRecord::Refusal;
using Taken = CUsbLearning::Taken;

namespace {

bool IsRefused(const LearnedRecord& learned)
{
    return learned.refusal == Refusal::TooLong || learned.refusal == Refusal::FirstFrameTooLong ||
           learned.refusal == Refusal::TooManyLengths;
}

// No press of the key gives a signal that a learned button holds; a press too long otherwise may fit when briefer.
bool MeansUnlearnable(Refusal refusal)
{
    return refusal == Refusal::FirstFrameTooLong || refusal == Refusal::TooManyLengths;
}

CString NameOf(const R2DKLButton& button)
{
    const CString name = button.ButtonName();
    return name.IsEmpty() ? CString("The button") : name;
}

// A refused signal leaves its button as it was: with its code, or with none.
CString WhatItKeeps(const R2DKLButton& button, const CString& subject)
{
    return Format(button.GetBeforeActionList(false).HasIRCode() ? "%s keeps the code that it had."
                                                                : "%s is left without a code.",
                  subject.c_str());
}

// The button's refusal is this one from now on, or none.
void NoteRefusal(SlideMemory& memory, const R2DKLButton& button, Refusal refusal)
{
    if (!button)
        return;
    std::erase_if(memory.refusedSignals, [&](const auto& entry) { return entry.first == button.Address(); });
    if (refusal != Refusal::None)
        memory.refusedSignals.emplace_back(button.Address(), refusal);
}

// The key sends what was taught each time: saying why, and what to do instead of pressing it again.
CString TaughtRefusal(const R2DKLButton& button, const LearnedRecord& learned)
{
    const CString name = NameOf(button);
    if (learned.refusal == Refusal::TooLong)
        return Format("%s cannot learn this signal: it is too long. A learned button keeps up to %zu marks and spaces, "
                      "and this one has %zu. A shorter press may fit: click the button on the picture, and press the "
                      "key only briefly.\n\n%s To go on without it, teach another button, or click Next.",
                      name.c_str(), learned.room, learned.needed, WhatItKeeps(button, name).c_str());
    if (learned.refusal == Refusal::FirstFrameTooLong)
        return Format("%s cannot learn this signal: it is too long. This key of your old remote control cannot be "
                      "learned: even its briefest press sends %zu marks and spaces, and a learned button keeps up to "
                      "%zu.\n\n%s To go on without it, teach another button, or click Next.",
                      name.c_str(), learned.needed, learned.room, WhatItKeeps(button, name).c_str());
    return Format("%s cannot learn this signal: it has more different lengths than a learned button can hold, and "
                  "would play some of them as one, or too far off. This key of your old remote control cannot be "
                  "learned: pressing it again sends the same signal.\n\n%s To go on without it, teach another button, "
                  "or click Next.",
                  name.c_str(), WhatItKeeps(button, name).c_str());
}

// What the search heard for a button and a learned button could not hold.
struct Refused {
    CString name;
    Refusal refusal;
    bool hasCode;
};

// "POWER ON", "CH+ and VOL+", "CH+, VOL+ and UP".
CString NameList(CStringArray names)
{
    const CString last = names.back();
    names.pop_back();
    return names.empty() ? last : Join(names, ", ") + " and " + last;
}

// The sentence for one name or for several, each with the names in front.
CString Named(const CStringArray& names, const char* one, const char* several)
{
    return Format(names.size() == 1 ? one : several, NameList(names).c_str());
}

// Each reason is told once, for all of its buttons, so that the box stays short however many were refused; then what
// the buttons keep, and what the next screens do with them.
CString SearchRefusals(const std::vector<Refused>& refused)
{
    const auto names = [&](const auto& picked) {
        CStringArray found;
        for (const Refused& each : refused)
            if (picked(each))
                found.push_back(each.name);
        return found;
    };
    const CStringArray all = names([](const Refused&) { return true; });
    const CStringArray tooManyLengths =
        names([](const Refused& each) { return each.refusal == Refusal::TooManyLengths; });
    const CStringArray tooLong = names([](const Refused& each) { return each.refusal == Refusal::TooLong; });
    const CStringArray tooLongBriefly =
        names([](const Refused& each) { return each.refusal == Refusal::FirstFrameTooLong; });
    const CStringArray neverLearned = names([](const Refused& each) { return MeansUnlearnable(each.refusal); });
    const CStringArray kept = names([](const Refused& each) { return each.hasCode; });
    const CStringArray left = names([](const Refused& each) { return !each.hasCode; });

    const CString everyName = NameList(all);
    CStringArray paragraphs{Format("A learned button cannot hold what the search heard for %s.", everyName.c_str())};
    if (!tooManyLengths.empty())
        paragraphs.push_back(Named(tooManyLengths,
                                   "%s: the key of your old remote control cannot be learned, as its signal has more "
                                   "different lengths than a learned button can hold. A key that cannot be learned "
                                   "sends the same signal each time that it is pressed.",
                                   "%s: these keys of your old remote control cannot be learned, as their signals have "
                                   "more different lengths than a learned button can hold. A key that cannot be "
                                   "learned sends the same signal each time that it is pressed."));
    if (!tooLongBriefly.empty())
        paragraphs.push_back(Named(tooLongBriefly,
                                   "%s: the key of your old remote control cannot be learned, as even its briefest "
                                   "press sends more than a learned button keeps.",
                                   "%s: these keys of your old remote control cannot be learned, as even their "
                                   "briefest presses send more than a learned button keeps."));
    if (!tooLong.empty())
        paragraphs.push_back(Named(tooLong, "%s: its signal is too long for a learned button; a shorter press may fit.",
                                   "%s: their signals are too long for a learned button; a shorter press may fit."));
    CString next;
    if (!kept.empty())
        next += Named(kept, "%s keeps the code that it had. ", "%s keep the codes that they had. ");
    if (!left.empty())
        next += Named(left, "%s is left without a code. ", "%s are left without a code. ");
    next += Format("The next screens show %s with a cross, among the buttons to teach", everyName.c_str());
    next += tooLong.empty() ? CString(".")
                            : Named(tooLong, ": there, press the key for %s only briefly.",
                                    ": there, press the keys for %s only briefly.");
    // The teaching screen leaves a key that cannot be learned alone, unless it is clicked.
    if (!neverLearned.empty())
        next += Format(" The remote does not ask for %s there, and goes on with the other buttons.",
                       NameList(neverLearned).c_str());
    paragraphs.push_back(next);
    return Join(paragraphs, "\n\n");
}

} // namespace

bool StoreLearnedRecord(const R2DKLButton& button, const LearnedRecord& learned)
{
    if (!button || !learned)
        return false;
    const R2DKLActionList actions = button.GetBeforeActionList(true);
    actions.DeleteAll();
    actions.AddActionDefaultIRCode_Learned160(learned.bytes);
    // Named as a preprogrammed code is, so that whoever reads the codes can tell which button this one works.
    actions.GetActionIRCodeAt(0).SetCaptionName(button.ButtonName());
    button.SetBadMark(false);
    return true;
}

Taken StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal)
{
    const LearnedRecord learned = LearnPulseTrain(signal);
    SlideMemory& memory = page.Processor().memory;
    if (IsRefused(learned)) {
        const R2DKLButton button = page.Device().GetButtonByWizardButtonIndex(index, false);
        NoteRefusal(memory, button, learned.refusal);
        page.Box().ShowNotice(TaughtRefusal(button, learned));
        return Taken::Refused;
    }
    if (!learned)
        return Taken::OfNoUse;
    const R2DKLButton button = page.Device().GetButtonByWizardButtonIndex(index, true);
    if (!StoreLearnedRecord(button, learned))
        return Taken::OfNoUse;
    NoteRefusal(memory, button, Refusal::None);
    // It holds what the user taught it now, and no longer what the search heard.
    std::erase(memory.learnedInSearch[page.Device().DeviceID()], button.Address());
    return Taken::Kept;
}

void KeepWhatTheSearchHeard(const CWizardSlidePage& page)
{
    const CWDevice device = page.Device();
    SlideMemory& memory = page.Processor().memory;
    CFunctionNameHandler names;
    names.LoadFromDevice(device);
    std::vector<R2ButtonAddress>& learned = memory.learnedInSearch[device.DeviceID()];
    std::vector<Refused> refused;
    for (const auto& [name, signal] : memory.heardInSearch[device.DeviceID()]) {
        const R2DKLButton button = names.GetButtonByName(name, device);
        const bool fromTheSearch = std::ranges::find(learned, button.Address()) != learned.end();
        // What the user taught a button stays, whenever it was taught.
        if (!button || (button.GetBeforeActionList(false).HasLearnedData() && !fromTheSearch))
            continue;
        const LearnedRecord record = LearnPulseTrain(signal);
        if (StoreLearnedRecord(button, record)) {
            if (!fromTheSearch)
                learned.push_back(button.Address());
            NoteRefusal(memory, button, Refusal::None);
        } else if (IsRefused(record)) {
            refused.push_back({name, record.refusal, button.GetBeforeActionList(false).HasIRCode()});
            NoteRefusal(memory, button, record.refusal);
        }
    }
    if (!refused.empty())
        page.Box().ShowNotice(SearchRefusals(refused));
}

bool IsKnownUnlearnable(const CWizardSlidePage& page, const R2DKLButton& button)
{
    const auto refusal = RefusalOf(page, button);
    return refusal && MeansUnlearnable(*refusal);
}

std::optional<Refusal> RefusalOf(const CWizardSlidePage& page, const R2DKLButton& button)
{
    const auto& refused = page.Processor().memory.refusedSignals;
    const auto found =
        std::ranges::find_if(refused, [&](const auto& entry) { return button && entry.first == button.Address(); });
    if (found == refused.end())
        return std::nullopt;
    return found->second;
}
