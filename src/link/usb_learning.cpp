/*
 * A state machine that OnTimer moves on by one step per call. From Idle it picks a button and has
 * the remote listen; while Listening it polls, and Take turns what was heard into a result, a
 * retry or further waiting. Failed and TimedOut are shown briefly before the same button is tried
 * again, whereas Good and GaveUp end the button and lead back to Idle. A choice made at an awkward
 * moment waits in m_chosenNext until the state allows it.
 */
#include "link/usb_learning.h"

#include "link/usb_functions.h"
#include "platform/clock.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int kLinkPauseMilliseconds = 100;

std::int64_t Now()
{
    return Clock::Get().Ticks();
}

} // namespace

CUsbLearning::CUsbLearning(MovieVariables& movie, Host host) : m_movie(movie), m_host(std::move(host))
{
    // Starts as 0 to 90, so that Prepare needs to rewrite only the front of the order.
    std::iota(m_order.begin(), m_order.end(), 0);
}

void CUsbLearning::Prepare(const std::function<bool(int button)>& isBadMarked, int /*flag*/)
{
    m_movie.SetVariable("flob.ls_flag", "0");
    m_movie.SetVariable("flob.ls_text", " ");
    // No button is listened for yet, whichever one the screen before named.
    m_movie.SetVariable("flob.ls_lbtn", "");
    // The power keys first, then the display's buttons, then the other hard keys.
    constexpr int kPowerKeys = 2;
    constexpr int kFirstPowerKey = 50;
    constexpr int kDisplayButtons = 50;
    for (int slot = 0; slot < kPowerKeys; ++slot)
        m_order[slot] = kFirstPowerKey + slot;
    // The order becomes 50, 51, then 0 to 49, while positions 52 to 90 keep their own numbers from
    // the constructor. Each button appears exactly once only because the power keys directly
    // follow the display's buttons.
    for (int slot = 0; slot < kDisplayButtons; ++slot)
        m_order[kPowerKeys + slot] = slot;
    // Later calls keep what has been learned so far. States set before the first call are
    // overwritten by it.
    if (m_hasStates)
        return;
    for (int button = 0; button < kSlotCount; ++button)
        m_states[button] = isBadMarked(button) ? SlotState::ToLearn : SlotState::Untouched;
    m_hasStates = true;
}

void CUsbLearning::SetSlotState(int button, SlotState state)
{
    if (button >= 0 && button < kSlotCount)
        m_states[button] = state;
}

CUsbLearning::SlotState CUsbLearning::GetSlotState(int button) const
{
    return button >= 0 && button < kSlotCount ? m_states[button] : SlotState::None;
}

void CUsbLearning::SelectButton(int button)
{
    // A signal coming in goes to the button that it began for, and a result is read to its end: the choice waits.
    if ((m_state == State::Listening && m_arriving) || IsShowingResult()) {
        // A later choice replaces an earlier one that is still waiting.
        m_chosenNext = button;
        return;
    }
    m_arriving = false;
    m_chosenNext.reset();
    m_selected = button >= 0 && button < kSlotCount ? button : -1;
    const auto found = std::find(m_order.rbegin(), m_order.rend(), m_selected);
    // The distance to rend is the index plus one: button 0 stands at index 2, the distance is 3,
    // and the position is 2. With nothing selected the position is -1.
    m_position = found == m_order.rend() ? -1 : static_cast<int>(std::distance(found, m_order.rend())) - 1;
    // From Idle the next tick starts on the chosen button with a fresh time limit.
    m_state = State::Idle;
}

void CUsbLearning::Hold()
{
    const std::int64_t now = Now();
    // Moving the starts along keeps the elapsed times unchanged. With a start at 1000 and the last
    // tick at 5000, a tick at 5200 moves the start to 1200, and 4000 have still passed. Before the
    // first tick there is nothing to add.
    const std::int64_t held = m_lastTick ? now - m_lastTick : 0;
    m_lastTick = now;
    m_buttonStarted += held;
    m_attemptStarted += held;
    m_shownSince += held;
}

void CUsbLearning::OnTimer()
{
    if (m_host.busy && m_host.busy())
        return Hold();
    m_lastTick = Now();
    CUsbFunctions* usb = m_host.usb();
    if (!usb || !usb->Link().IsConnected()) {
        if (m_state != State::Idle || !m_notConnectedRaised)
            Report("NO CONNECTION!", false);
        // Idle has to be set before EndArrival, which takes a waiting choice only when Idle or
        // Listening. A button still selected starts afresh once the remote is back.
        m_state = State::Idle;
        EndArrival();
        // The flag is set before the call, so a tick that arrives during it does not ask again. It
        // is cleared when a connection is found.
        if (!std::exchange(m_notConnectedRaised, true))
            m_host.showNotConnected();
        return;
    }
    m_notConnectedRaised = false;

    switch (m_state) {
    case State::Idle:
        if (m_selected >= 0 || SelectNextToLearn()) {
            // Set here and not in Listen, so that all attempts share the 30 seconds: attempts run
            // from about 0 to 10, 12 to 22 and 24 to 30, with two seconds of message between them.
            m_buttonStarted = Now();
            Listen(*usb);
        }
        return;
    case State::Listening:
        return Take(usb->PollLearning());
    case State::Failed:
    case State::TimedOut:
        if (HasListenedLongEnough())
            return GiveUpUnlessArriving(*usb);
        // A choice that waited for a signal which then failed is taken here instead of a retry;
        // the next tick listens for it.
        if (HasShownLongEnough() && !TakeChosenNext())
            Listen(*usb);
        return;
    case State::Good:
    case State::GaveUp:
        if (!HasShownLongEnough())
            return;
        m_state = State::Idle;
        TakeChosenNext();
        return;
    }
}

// The time is up while a failure or a time-out is shown. After a time-out the remote still listens: a signal that it
// began to hear meanwhile keeps the button.
void CUsbLearning::GiveUpUnlessArriving(CUsbFunctions& usb)
{
    using enum CUsbFunctions::Heard::State;
    // After Failed there is nothing to poll for, so Waiting stands in and the button is given up.
    const auto heard = m_state == State::TimedOut ? usb.PollLearning() : CUsbFunctions::Heard{Waiting, {}, {}};
    if (heard.state != Arriving && heard.state != Heard)
        return Finish(State::GaveUp, "FAILED!");
    // Take and SelectButton rely on Listening while a signal arrives: only then is a new choice
    // held back. The button's own time stays used up, so a failure now ends it.
    m_state = State::Listening;
    m_attemptStarted = Now();
    Report("READY...", true);
    Take(heard);
}

void CUsbLearning::ResetUsbLink()
{
    // The three pauses block the caller for 300 milliseconds in all.
    Clock::Get().Sleep(kLinkPauseMilliseconds);
    CUsbFunctions* usb = m_host.usb();
    if (usb)
        usb->ResetLink();
    Clock::Get().Sleep(kLinkPauseMilliseconds);
    m_state = State::Idle;
    EndArrival();
    // If the remote is still missing at the next tick, the user is told again.
    m_notConnectedRaised = false;
    Clock::Get().Sleep(kLinkPauseMilliseconds);
    m_restarted = true;
}

bool CUsbLearning::SelectNextToLearn()
{
    // Looks through the learning order, comparing each button's state. Slots marked Failed do not
    // match, so a button given up is not taken again by itself.
    const auto next = std::ranges::find(m_order, SlotState::ToLearn, [&](int button) { return m_states[button]; });
    if (next == m_order.end())
        return false;
    SelectButton(*next);
    return true;
}

void CUsbLearning::Listen(CUsbFunctions& usb)
{
    m_attemptStarted = Now();
    m_movie.SetVariable("flob.ls_posi", Format("%d", m_position));
    m_movie.SetVariable("flob.ls_lbtn", Format("%d", m_selected));
    // A refusal is treated like a failed attempt and tried again after the message has been shown.
    if (!usb.StartLearning()) {
        Fail(State::Failed, "FAIL! RETRY...");
        return;
    }
    m_state = State::Listening;
    Report("READY...", true);
}

void CUsbLearning::Take(const CUsbFunctions::Heard& heard)
{
    using enum CUsbFunctions::Heard::State;
    // While a signal is arriving no branch below applies, so neither the attempt's limit nor the
    // button's can cut it off.
    m_arriving = heard.state == Arriving;
    Taken taken = Taken::OfNoUse;
    // Without a handler a signal counts as kept. The handler needs m_selected, which Finish
    // clears, so it is called first.
    if (heard.state == Heard)
        taken = m_host.learned ? m_host.learned(m_selected, heard.signal) : Taken::Kept;
    if (taken == Taken::Kept) {
        Finish(State::Good, "GOOD!");
    } else if (taken == Taken::Refused) {
        Finish(State::GaveUp, "NOT LEARNED!");
    } else if (heard.state == Heard || heard.state == Failed) {
        // One that fails after the time is up ends the button: there is no time left to try again.
        if (HasListenedLongEnough())
            Finish(State::GaveUp, "FAILED!");
        else
            Fail(State::Failed, "FAIL! RETRY...");
        // Called after the state has been settled, so a tick that arrives meanwhile finds the
        // outcome recorded.
        if (!heard.problem.IsEmpty() && m_host.showProblem)
            m_host.showProblem(heard.problem);
    } else if (!m_arriving && HasListenedLongEnough()) {
        Finish(State::GaveUp, "FAILED!");
    } else if (!m_arriving && Now() - m_attemptStarted >= kAttemptMilliseconds) {
        Fail(State::TimedOut, "TIME OUT! RETRY...");
    }
    if (!m_arriving)
        EndArrival();
}

// What the signal came to stays on screen its time; a button chosen meanwhile is taken once it has.
void CUsbLearning::EndArrival()
{
    m_arriving = false;
    if (m_state == State::Idle || m_state == State::Listening)
        TakeChosenNext();
}

bool CUsbLearning::TakeChosenNext()
{
    // Emptied before SelectButton runs, since that may store the choice again; clearing it
    // afterwards would lose it.
    const auto chosen = std::exchange(m_chosenNext, std::nullopt);
    if (chosen)
        SelectButton(*chosen);
    return chosen.has_value();
}

void CUsbLearning::Fail(State state, const char* text)
{
    m_state = state;
    m_shownSince = Now();
    Report(text, false);
}

void CUsbLearning::Finish(State state, const char* text)
{
    const bool good = state == State::Good;
    // Clearing the selection makes the next Idle tick move on to another button. A button must be
    // selected on entry, as its number is used as an index unchecked.
    const int button = std::exchange(m_selected, -1);
    m_states[button] = good ? SlotState::Learned : SlotState::Failed;
    m_state = state;
    m_shownSince = Now();
    Report(text, false);
    m_movie.SetVariable("flob.ls_lbtn", "");
    m_movie.SetVariable("flob.ls_resu", Format("%d", button));
    m_movie.SetVariable("flob.ls_retn", good ? "GOOD" : "FAILED");
}

bool CUsbLearning::HasShownLongEnough() const
{
    return Now() - m_shownSince >= kShowMilliseconds;
}

bool CUsbLearning::HasListenedLongEnough() const
{
    return Now() - m_buttonStarted >= kGiveUpMilliseconds;
}

bool CUsbLearning::IsShowingResult() const
{
    // Once the time has passed this is false even though the state changes only at the next tick,
    // so a choice made in between takes effect at once.
    return (m_state == State::Good || m_state == State::GaveUp) && !HasShownLongEnough();
}

void CUsbLearning::Report(const char* text, bool listening)
{
    m_movie.SetVariable("flob.ls_text", text);
    m_movie.SetVariable("flob.ls_flag", listening ? "1" : "0");
}
