/*
 * Drives the learning of buttons with a fake clock and a folder that plays the remote: a file
 * written to learn/ is a signal from a key, and a call of OnTimer is one step of the slide. The
 * learner answers through the movie's variables, above all flob.ls_text, and through callbacks
 * that the fixture records. A typical test lets a button be chosen, waits for "READY...", writes a
 * signal and waits for the next text. Times are read from the fake clock, in milliseconds.
 */
#include "link/usb_functions.h"
#include "link/usb_learning.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <cstdlib>
#include <filesystem>
#include <map>

using testing::ElementsAre;
using State = CUsbLearning::SlotState;

namespace {

class Variables : public MovieVariables {
public:
    void SetVariable(const CString& name, const CString& value) override { values[name] = value; }
    // A name that was not set reads as empty and is not added by asking, which the map's own index
    // operator would do.
    CString GetVariable(const CString& name) const override
    {
        const auto found = values.find(name);
        return found == values.end() ? CString() : found->second;
    }

    std::map<CString, CString> values;
};

class Learning : public testing::Test {
protected:
    Learning()
    {
        setenv("QZ_REMOTE", remote.c_str(), 1);
        // The learner already exists here but fetches this object through its callback, so it only
        // has to be there before the first step.
        usb = std::make_unique<CUsbFunctions>();
        unsetenv("QZ_REMOTE");
        CreateFolder(remote);
        // Marks buttons 3 and 51 as the ones to learn. Tests that select no button get these two,
        // one after the other.
        learning.Prepare([](int button) { return button == 3 || button == 51; });
    }

    // Replaces the whole file, so a signal that grows is written again from its start each time.
    void Point(const CString& name, std::string_view signal) { PutFile(remote + "learn/" + name, signal); }
    // Writes a learn file a piece at a time, `pause` milliseconds apart, while the slide's timer steps; it must not be
    // taken before it is whole.
    void WriteSlowly(const CString& name, std::initializer_list<const char*> pieces, int pause)
    {
        CString text;
        for (const char* piece : pieces) {
            // The pause comes before each piece but the first: 1500 ms are 15 steps. None follows
            // the last piece, so the caller can measure from the moment the file was complete.
            if (!text.IsEmpty()) {
                for (int tick = 0; tick < pause / 100; ++tick) {
                    learning.OnTimer();
                    clock.Sleep(100);
                }
                ASSERT_EQ(Text(), "READY...") << "taken before " << piece;
            }
            text += piece;
            Point(name, text.str());
        }
    }
    CString Text() { return movie.values["flob.ls_text"]; }
    // Steps until the text changes, as the slide's timer would, 100 ms apart. `since` gets how long the text before
    // stood.
    CString StepUntilTextChanges(std::int64_t& since)
    {
        // Counts from this call, so it gives the full time that a text stood only if called right
        // after the step that brought it. Both calls then end 100 ms after their change, and the
        // two delays cancel out.
        const std::int64_t started = clock.Ticks();
        const CString text = StepUntilTextChanges();
        since = clock.Ticks() - started;
        return text;
    }
    // Steps until the text changes, as the slide's timer would, 100 ms apart.
    CString StepUntilTextChanges(int mostSteps = 1000)
    {
        // The default of 1000 steps is 100 seconds, more than the time after which a button is
        // given up. If nothing changes, the old text is returned, which a test can use to show
        // that nothing happened.
        const CString before = Text();
        for (int step = 0; step < mostSteps && Text() == before; ++step) {
            learning.OnTimer();
            clock.Sleep(100);
        }
        return Text();
    }

    FakeClock clock;
    PrivateFolder folder;
    CString remote = folder / "remote/";
    std::unique_ptr<CUsbFunctions> usb;
    Variables movie;
    int notConnected = 0;
    bool boxOpen = false;
    CStringArray problems;
    std::vector<std::pair<int, PulseTrain>> heard;
    // What the slide would refuse, as a learned button cannot hold it.
    std::vector<int> refused;
    // Declared last because it holds a reference to the movie and callbacks into the members
    // above: they must be built before it and outlive it.
    CUsbLearning learning{movie,
                          {
                              .usb = [this] { return usb.get(); },
                              .showNotConnected = [this] { ++notConnected; },
                              .showProblem = [this](const CString& text) { problems.push_back(text); },
                              .busy = [this] { return boxOpen; },
                              .learned =
                                  [this](int button, const PulseTrain& signal) {
                                      // Each signal is noted before it is judged, so the list also
                                      // holds those that are of no use or refused. A single mark
                                      // is of no use; an exact match with the refused durations is
                                      // refused; the rest is kept. While no refusal is set up,
                                      // that list is empty and matches nothing that gets so far.
                                      heard.emplace_back(button, signal);
                                      if (signal.durations.size() <= 1)
                                          return CUsbLearning::Taken::OfNoUse;
                                      return signal.durations == refused ? CUsbLearning::Taken::Refused
                                                                         : CUsbLearning::Taken::Kept;
                                  },
                          }};
};

} // namespace

TEST_F(Learning, LearnsTheBadButtonsInItsOrder)
{
    EXPECT_EQ(movie.values["flob.ls_flag"], "0");
    EXPECT_EQ(Text(), " ");
    // Buttons 50 and 51 come first, then 0 to 49, then 52 in its own place. A button below 50
    // therefore stands two places further on: 7 is at position 9.
    EXPECT_EQ(learning.GetOrder()[0], 50);
    EXPECT_EQ(learning.GetOrder()[1], 51);
    EXPECT_EQ(learning.GetOrder()[2], 0);
    EXPECT_EQ(learning.GetOrder()[51], 49);
    EXPECT_EQ(learning.GetOrder()[52], 52);
    EXPECT_EQ(learning.GetSlotState(3), State::ToLearn);
    EXPECT_EQ(learning.GetSlotState(4), State::Untouched);
    EXPECT_EQ(learning.GetSelectedButton(), -1);

    // Of the two bad buttons, 51 is at position 1 and 3 at position 5, so 51 is asked for first.
    // The variable ls_posi holds the position, not the button.
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    EXPECT_EQ(learning.GetSelectedButton(), 51);
    EXPECT_EQ(movie.values["flob.ls_posi"], "1");
    EXPECT_EQ(movie.values["flob.ls_flag"], "1");
    Point("one.txt", "carrier 38000\n+9000 -4500 +560");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    EXPECT_EQ(movie.values["flob.ls_retn"], "GOOD");
    EXPECT_EQ(movie.values["flob.ls_resu"], "51");
    EXPECT_EQ(learning.GetSlotState(51), State::Learned);

    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    EXPECT_EQ(learning.GetSelectedButton(), 3);
    Point("two.txt", "+1000 -500 +1000");
    StepUntilTextChanges();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 51);
    // Marks and spaces take turns, beginning with a mark, so the signs are dropped and only the
    // lengths are kept.
    EXPECT_EQ(heard[0].second, (PulseTrain{38000, {9000, 4500, 560}}));
    EXPECT_EQ(heard[1].first, 3);
    // A file without a carrier line is heard at the usual 38000 hertz.
    EXPECT_EQ(heard[1].second, (PulseTrain{38000, {1000, 500, 1000}}));
    // Nothing is left to learn.
    EXPECT_EQ(StepUntilTextChanges(20), "GOOD!");
}

// The last attempt is cut short: the button is given up thirty seconds after the remote began to listen for it.
TEST_F(Learning, RetriesAfterAFailureAndATimeOutAndGivesUpAfterThirtySeconds)
{
    // This button was not marked as bad, but choosing it by hand is enough to have it learned.
    learning.SelectButton(7);
    EXPECT_EQ(learning.GetSelectedPosition(), 9);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // Taken at the first "READY...", because the time to give up counts from there and goes on
    // through the failure and the time-outs shown in between.
    const std::int64_t listening = clock.Ticks();
    Point("bad.txt", "not a signal");
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    const std::int64_t started = clock.Ticks();
    EXPECT_EQ(StepUntilTextChanges(), "TIME OUT! RETRY...");
    // The tolerance of 200 ms is two steps of the timer, as a change can only be seen at a step.
    EXPECT_NEAR(clock.Ticks() - started, CUsbLearning::kAttemptMilliseconds, 200);
    CString text;
    // Until the button is given up, the text may only go back and forth between listening and
    // timing out.
    while ((text = StepUntilTextChanges()) != "FAILED!")
        ASSERT_TRUE(text == "READY..." || text == "TIME OUT! RETRY...") << text.str();
    EXPECT_NEAR(clock.Ticks() - listening, CUsbLearning::kGiveUpMilliseconds, 200);
    EXPECT_EQ(movie.values["flob.ls_retn"], "FAILED");
    EXPECT_EQ(learning.GetSlotState(7), State::Failed);
    // The unreadable file was turned down before it became a signal, so the callback did not hear
    // of it.
    EXPECT_TRUE(heard.empty());
}

// A refused signal is what the key sends each time: the button is done with, unlearned, and not listened for again.
TEST_F(Learning, ARefusedSignalEndsItsButtonAndTheNextIsLearned)
{
    // The lengths of the file below without their signs, as the callback compares them.
    refused = {500, 500, 500, 500, 500};
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    ASSERT_EQ(learning.GetSelectedButton(), 51);
    Point("refused.txt", "+500 -500 +500 -500 +500\n");
    // Unlike a failure, a refusal is not tried again: the button counts as failed at once, and
    // ls_lbtn is emptied while ls_resu still names the button.
    EXPECT_EQ(StepUntilTextChanges(), "NOT LEARNED!");
    EXPECT_EQ(movie.values["flob.ls_flag"], "0");
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "");
    EXPECT_EQ(movie.values["flob.ls_resu"], "51");
    EXPECT_EQ(movie.values["flob.ls_retn"], "FAILED");
    EXPECT_EQ(learning.GetSlotState(51), State::Failed);
    std::int64_t shown = 0;
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    EXPECT_EQ(learning.GetSelectedButton(), 3);

    // Chosen again, it is listened for again: a shorter press may be held.
    learning.SelectButton(51);
    // One step is enough to change the button. The text cannot show it, since it was "READY..."
    // for button 3 already, so the variable is looked at instead.
    learning.OnTimer();
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "51");
    Point("short.txt", "+500 -500 +500\n");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    EXPECT_EQ(learning.GetSlotState(51), State::Learned);
    // The refused signal was noted too, which makes the one that was kept the second.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, 51);
}

TEST_F(Learning, TheButtonsClocksStandStillWhileABoxIsAnswered)
{
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    Point("bad.txt", "not a signal");
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    // A box stays open for a minute: twice the time after which the button is given up.
    boxOpen = true;
    // 600 steps of 100 ms are the minute. Neither the time for showing the failure nor the time to
    // give up may run on during them.
    for (int tick = 0; tick < 600; ++tick) {
        learning.OnTimer();
        clock.Sleep(100);
    }
    EXPECT_EQ(Text(), "FAIL! RETRY...");
    boxOpen = false;
    // The box opened right after the failure appeared, so nearly all of its time on screen is
    // still to come when the box closes.
    std::int64_t shown = 0;
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_NEAR(shown, CUsbLearning::kShowMilliseconds, 200) << "the state is still to be read once the box is gone";
    EXPECT_EQ(learning.GetSelectedButton(), 7);
    Point("good.txt", "+9000 -4500 +560");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 7);
}

TEST_F(Learning, SaysOnceForEachDisconnectionThatTheRemoteIsNotThere)
{
    std::filesystem::remove_all(remote.str());
    // Five steps without the remote bring a single notice, as it is tied to the loss of the
    // connection and not to the step.
    for (int tick = 0; tick < 5; ++tick)
        learning.OnTimer();
    EXPECT_EQ(notConnected, 1);
    EXPECT_EQ(Text(), "NO CONNECTION!");

    CreateFolder(remote);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // The remote was seen again in between, so this is a new disconnection and brings a second
    // notice, again only one for two steps.
    std::filesystem::remove_all(remote.str());
    learning.OnTimer();
    learning.OnTimer();
    EXPECT_EQ(notConnected, 2);

    CreateFolder(remote);
    learning.ResetUsbLink();
    EXPECT_TRUE(learning.IsRestarted());
    // Written before the learner listens again after the reset. The file stays in its folder until
    // then and is learned once "READY..." has been shown.
    Point("one.txt", "+500 -500 +500");
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
}

TEST_F(Learning, ASignalThatIsOfNoUseIsAskedForAgain)
{
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // Can be read, but holds one mark only, which the callback calls of no use. The same button is
    // then asked for again, and both signals are in the list at the end.
    Point("a.txt", "+500");
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    Point("b.txt", "+500 -500 +500");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(learning.GetSlotState(7), State::Learned);
}

TEST_F(Learning, TakesALearnFileOnlyOnceItHasStoppedGrowingAndIsWhole)
{
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // The first three pieces have no line end, so the longer waiting time applies and a pause of
    // 1500 ms must not end it. Put together, the pieces hold seven lengths, of which the last 889
    // would be missing if the file were taken too early.
    WriteSlowly("slow.txt", {"carrier 36000\n+889 -889 +1778", " -1778 +889", " -889 +889", "\n"}, 1500);
    std::int64_t waited = 0;
    EXPECT_EQ(StepUntilTextChanges(waited), "GOOD!");
    EXPECT_GE(waited, SimulatedRemote::kStillMilliseconds);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, (PulseTrain{36000, {889, 889, 1778, 1778, 889, 889, 889}}));
    // A file that was learned is removed, so it cannot be taken again for the next button.
    EXPECT_FALSE(FileExists(remote + "learn/slow.txt"));

    // A script that writes a line a second.
    learning.SelectButton(9);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // The same kind of signal in words: a pulse is a mark and a space is a pause. Here each piece
    // ends its line, so the shorter waiting time applies, and a second between the lines must not
    // be enough to end it.
    WriteSlowly("lines.txt", {"carrier 38000\n", "pulse 9000\n", "space 4500\n", "pulse 560\n"}, 1000);
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    EXPECT_EQ(heard.back().second, (PulseTrain{38000, {9000, 4500, 560}}));

    // Without its line end, a file is taken once it has stood still the longer time.
    learning.SelectButton(8);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    Point("unended.txt", "+500 -500 +500");
    // Nothing is written after the call above, so the time measured is the wait for a file whose
    // last line is not ended.
    EXPECT_EQ(StepUntilTextChanges(waited), "GOOD!");
    EXPECT_GE(waited, SimulatedRemote::kStillWithoutLineEndMilliseconds);
}

TEST_F(Learning, SaysWhatIsWrongWithAFileAndKeepsEachStateOnScreenToBeRead)
{
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    // The last character is the letter O, not a zero. The message has to name the line and the
    // text that cannot be read.
    Point("bad.txt", "carrier 38000\n+9000 -4500 +56O\n");
    std::int64_t shown = 0;
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    EXPECT_THAT(problems, ElementsAre("The remote could not learn from learn/bad.txt: line 2 holds \"+56O\" where a "
                                      "mark such as +560 (in microseconds up to 1000000) or a space such as -560 "
                                      "belongs. The file was put aside as learn/bad.txt.refused."));
    // The file is renamed with its contents unchanged, so it is not read again and its writer can
    // still look at it.
    EXPECT_EQ(FileText(remote + "learn/bad.txt.refused"), "carrier 38000\n+9000 -4500 +56O\n");
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "7") << "still the button that it learns";
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);

    // A line that begins with # is a comment, so this file has no wrong line, only no signal, and
    // gets a message of its own.
    Point("empty.txt", "# nothing yet\n");
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    EXPECT_THAT(problems.back().str(), testing::HasSubstr("learn/empty.txt: it holds no mark."));

    CString text;
    while ((text = StepUntilTextChanges()) != "FAILED!")
        ASSERT_TRUE(text == "READY..." || text == "TIME OUT! RETRY...") << text.str();
    // Giving up empties the variable. After the failure has been shown long enough, learning goes
    // on with 51, the first of the bad buttons.
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "");
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "51");
}

TEST_F(Learning, ASignalThatIsComingInKeepsItsButtonPastTheGiveUp)
{
    // Steps for a given time whatever the text does, unlike the fixture's helpers, which stop at a
    // change.
    const auto stepFor = [&](std::int64_t milliseconds) {
        for (const std::int64_t end = clock.Ticks() + milliseconds; clock.Ticks() < end; clock.Sleep(100))
            learning.OnTimer();
    };
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    ASSERT_EQ(learning.GetSelectedButton(), 51);
    // Two time-outs pass, and the third attempt, the last, is nearly over when the file begins.
    stepFor(CUsbLearning::kGiveUpMilliseconds - 1500);
    ASSERT_EQ(Text(), "READY...");
    // Begins about 1.5 seconds before the button would be given up. Five pieces with a second
    // between them take four seconds, so the last is written some 2.5 seconds after that moment,
    // and the signal must still go to button 51.
    WriteSlowly("lines.txt", {"carrier 38000\n", "pulse 9000\n", "space 4500\n", "pulse 560\n", "space 4500\n"}, 1000);
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 51);
    EXPECT_EQ(learning.GetSlotState(51), State::Learned);
    EXPECT_EQ(learning.GetSlotState(3), State::ToLearn);

    // One that begins while a time-out is shown, just before the button would be given up, is the same button's. A
    // failure early on moves the last time-out across the give-up.
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    ASSERT_EQ(learning.GetSelectedButton(), 3);
    // The time to give up counts from here for button 3, so the steps below are reckoned from this
    // value and not from the failure.
    const std::int64_t listening = clock.Ticks();
    stepFor(2500);
    Point("bad.txt", "not a signal\n");
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    // Goes to half a second before the give-up, whatever time has passed already: the target time
    // less the present one.
    stepFor(listening + CUsbLearning::kGiveUpMilliseconds - 500 - clock.Ticks());
    ASSERT_EQ(Text(), "TIME OUT! RETRY...");
    Point("late.txt", "+1000 -500 +1000\n");
    // The time-out is followed by listening again for the same button, as ls_lbtn shows, although
    // its thirty seconds are over by the time the signal has been taken.
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    EXPECT_EQ(movie.values["flob.ls_lbtn"], "3");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    EXPECT_EQ(heard.back().first, 3);
}

// A button chosen while a signal is coming in waits for it, and then for what it came to to be read to its end; so
// does one chosen while "GOOD!" or "FAILED!" is shown.
TEST_F(Learning, AnotherButtonChosenWhileASignalIsComingInWaitsForItAndForItsResultToBeRead)
{
    std::int64_t shown = 0;
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(), "READY...");
    Point("half.txt", "carrier 38000\n+9000 -4500");
    // This step lets the learner notice the unfinished file. Only then is a signal coming in when
    // the other button is chosen.
    learning.OnTimer();
    learning.SelectButton(9);
    Point("half.txt", "carrier 38000\n+9000 -4500 +560\n");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    ASSERT_EQ(heard.size(), 1u);
    // The signal belongs to the button that was listened for when it began, not to the one chosen
    // since.
    EXPECT_EQ(heard[0].first, 7);
    EXPECT_EQ(learning.GetSlotState(7), State::Learned);
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    EXPECT_EQ(learning.GetSelectedButton(), 9);

    // A signal of no use: the failure stays as long.
    Point("short.txt", "+500\n");
    // The same order again: the file is noticed first, then another button is chosen.
    learning.OnTimer();
    learning.SelectButton(8);
    EXPECT_EQ(StepUntilTextChanges(), "FAIL! RETRY...");
    EXPECT_EQ(heard.back().first, 9);
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    // After a failure the same button would normally be asked for again; the choice made in the
    // meantime takes its place, but only after the failure has been shown in full.
    EXPECT_EQ(learning.GetSelectedButton(), 8);

    Point("good.txt", "+500 -500 +500\n");
    EXPECT_EQ(StepUntilTextChanges(), "GOOD!");
    // Chosen while the success is on screen. The choice must not cut that short, so the next
    // "READY..." comes only after the full time.
    learning.SelectButton(9);
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    EXPECT_EQ(learning.GetSelectedButton(), 9);

    CString text;
    while ((text = StepUntilTextChanges()) != "FAILED!")
        ASSERT_TRUE(text == "READY..." || text == "TIME OUT! RETRY...") << text.str();
    // The same while the final failure is shown. Button 7 was learned before, and choosing it
    // still has it listened for again, ahead of the bad buttons that are left.
    learning.SelectButton(7);
    EXPECT_EQ(StepUntilTextChanges(shown), "READY...");
    EXPECT_GE(shown, CUsbLearning::kShowMilliseconds);
    EXPECT_EQ(learning.GetSelectedButton(), 7);
}
