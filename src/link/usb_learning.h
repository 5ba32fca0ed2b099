#pragma once

#include "irdb/signal/pulse_train.h"
#include "link/usb_functions.h"
#include "platform/movie_variables.h"

#include <array>
#include <functional>
#include <optional>

// Teaches the remote one button after another from the device's own remote control. It is stepped from a slide's
// timer and never waits for the remote: each step asks it once and goes on. It reports to the movie through
//   flob.ls_flag  "1" while the remote listens
//   flob.ls_text  what is going on: "READY...", "GOOD!", "FAILED!", "NOT LEARNED!" and the like; each stays for a
//                 while to be read
//   flob.ls_posi  the position of the button in the learning order
//   flob.ls_lbtn  the number of the button that it is learning, until it is done with it
//   flob.ls_retn  "GOOD" or "FAILED" once a button is done with
//   flob.ls_resu  the number of that button
class CUsbLearning {
public:
    static constexpr int kSlotCount = 91;
    // A button is given up this long after the remote began to listen for it, unless a signal is coming in then; each
    // attempt within it lasts a third of it, the last one what is left.
    static constexpr std::int64_t kGiveUpMilliseconds = 30000;
    static constexpr std::int64_t kAttemptMilliseconds = 10000;
    // A failure or a result stays on screen this long before the remote listens again.
    static constexpr std::int64_t kShowMilliseconds = 2000;

    enum class SlotState { None = 0, ToLearn = 1, Learned = 2, Failed = 3, Untouched = 4 };
    // What became of a signal heard for a button. One of no use is asked for again; one refused is what the key
    // sends, and the button is done with, unlearned, as asking again would only hear the same.
    enum class Taken { Kept, OfNoUse, Refused };

    struct Host {
        std::function<CUsbFunctions*()> usb;
        // Asked once for each time that the remote is found disconnected.
        std::function<void()> showNotConnected;
        // Tells the user what the remote could not make sense of.
        std::function<void(const CString& problem)> showProblem;
        // True while the user answers a box. The button's clocks then stand still, so that the time spent reading is
        // not taken from it and nothing moves on behind the box.
        std::function<bool()> busy;
        // Takes what was heard for the button, and says what became of it.
        std::function<Taken(int button, const PulseTrain& signal)> learned;
    };

    CUsbLearning(MovieVariables& movie, Host host);

    // Resets the reports and the learning order; the first time also the slots' states, by whether a button is bad.
    void Prepare(const std::function<bool(int button)>& isBadMarked, int flag = 0);
    void SetSlotState(int button, SlotState state);
    SlotState GetSlotState(int button) const;
    // Learns this button next; one outside the slots stops learning. Without a choice the next one in the learning
    // order that is still to be learned is taken. While a signal is coming in, the choice waits until it has come, so
    // that the signal goes to the button that it began for, and until what it came to has stood its time to be read;
    // so it does while "GOOD!", "FAILED!" or "NOT LEARNED!" is shown.
    void SelectButton(int button);
    int GetSelectedButton() const { return m_selected; }
    int GetSelectedPosition() const { return m_position; }
    const std::array<int, kSlotCount>& GetOrder() const { return m_order; }

    void OnTimer();
    // Closes the link and opens it again, as after the remote was plugged in anew.
    void ResetUsbLink();
    bool IsRestarted() const { return m_restarted; }

private:
    enum class State { Idle, Listening, Failed, TimedOut, Good, GaveUp };

    bool SelectNextToLearn();
    void Hold();
    void Listen(CUsbFunctions& usb);
    void Take(const CUsbFunctions::Heard& heard);
    void EndArrival();
    bool TakeChosenNext();
    void Fail(State state, const char* text);
    // Done with the button: Good when it learned, else GaveUp.
    void Finish(State state, const char* text);
    void GiveUpUnlessArriving(CUsbFunctions& usb);
    void Report(const char* text, bool listening);
    bool HasShownLongEnough() const;
    bool HasListenedLongEnough() const;
    // What a button came to is on screen and has not stood its time yet.
    bool IsShowingResult() const;

    MovieVariables& m_movie;
    Host m_host;
    std::array<int, kSlotCount> m_order{};
    std::array<SlotState, kSlotCount> m_states{};
    bool m_hasStates = false;
    int m_selected = -1;
    int m_position = -1;
    State m_state = State::Idle;
    std::int64_t m_buttonStarted = 0;
    std::int64_t m_attemptStarted = 0;
    std::int64_t m_shownSince = 0;
    std::int64_t m_lastTick = 0;
    // A signal is coming in: the attempt lasts, and the button is not given up, until it has come.
    bool m_arriving = false;
    std::optional<int> m_chosenNext;
    bool m_notConnectedRaised = false;
    bool m_restarted = false;
};
