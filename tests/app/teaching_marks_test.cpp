// The crosses of the teaching screen, by real clicks on a simulated remote: a key has one, on itself and on no other
// key, while its button is to be taught and has learned nothing, however the screen is reached and whichever key is
// clicked.

#include "app/running_program.h"
#include "app/teaching_road.h"
#include "irdb/ids.h"
#include "support/input.h"
#include "support/test_data.h"

#include <set>

namespace {

constexpr int kOn = 50;
constexpr int kOff = 51;
constexpr int kChannelUp = 58;
constexpr int kMute = 61;
constexpr int kMenu = 62;

const CString kTaughtSignal = "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n";

class TeachingMarks : public TeachingRoad {
protected:
    // The search hears POWER ON of a ZENITH TV, a set is picked on the list and put back by Back, and the search
    // finds nothing the second time: the user goes on to teach the buttons one by one. The remote listens for ON.
    void TeachAfterASetWasPutBack()
    {
        FindTheCodesOfAnUnknownModel();
        PutASetBackAndTeach("TV");
    }

    // The same for a cable box, whose brand the database has no codes for: the list of sets that the search finds
    // holds only sets of another class.
    void TeachACableBoxAfterASetWasPutBack()
    {
        On("Set up your remote", {"Next"});
        User().Type("Cable");
        User().Press(Key::kEnter);
        User().Press(Key::kEnter);
        On("What kind of device is each?", {"Next"});
        On("Which devices have inputs to switch?", {"Next"});
        On("What brand is your Cable?", {"ABC", "Next"});
        On("What model is your Cable?", {});
        User().Type("X-9");
        User().Click("Next");
        User().Click("Enter");
        On("How shall the remote learn your Cable?", {"Find its codes", "Next"});
        PutASetBackAndTeach("Cable");
    }

    // From the search for the codes of `device`: it hears POWER ON, a set is picked and put back by Back, and the
    // user teaches the buttons one by one.
    void PutASetBackAndTeach(const char* device)
    {
        const auto on = [&](const char* before, const char* after, std::initializer_list<const char*> items) {
            On((before + std::string(device) + after).c_str(), items);
        };
        Point("power.txt", SignalFile(12, db_button::kPowerOn));
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("rlst") == "1|0|0|0|0"; }));
        on("Teach the remote five buttons of your ", "", {"Next"});
        on("Which code set works your ", "?", {});
        User().Click(Split(program->Variable("clst").str(), '|').front());
        User().Click("Back");
        on("Teach the remote five buttons of your ", "", {"Next"});
        ASSERT_TRUE(User().Sees("No found similar device on our database"));
        User().Click("I will do learning");
        on("Which buttons does your ", " need?", {"Next"});
        on("Teach the remote your ", "'s buttons", {});
        ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == Format("%d", kOn); }));
    }

    // On the test of `device`, OFF, MUTE and MENU are marked as not working, and Next goes back to the teaching
    // screen: exactly those are crossed, the remote asks for OFF first, and CH+ keeps what it learned.
    void MarkOnTheTestAndComeBack(const char* device)
    {
        User().Click("Mark a button that did not work");
        for (const int key : {kOff, kMute, kMenu})
            User().Click(Format("key %d", key));
        User().Click("Next");
        On(("Teach the remote your " + std::string(device) + "'s buttons").c_str(), {});
        User().TakePicture((std::string(device) + ", back from the test").c_str());
        EXPECT_EQ(Crossed(), (std::set<int>{kOff, kMute, kMenu}));
        ASSERT_TRUE(PumpUntil([&] { return !program->Variable("lbtn").IsEmpty(); }));
        EXPECT_EQ(program->Variable("lbtn"), Format("%d", kOff));
        EXPECT_FALSE(LearnedCode(kChannelUp).empty());
    }

    // CH+, clicked while `untaught` are crossed, learns: only its own cross goes, and the remote goes back to ON,
    // which keeps its cross until it learns.
    void LearnChannelUpWhileItIsListenedFor(const std::set<int>& untaught)
    {
        Point("channel up.txt", kTaughtSignal);
        ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("GOOD!"); }));
        std::set<int> left = untaught;
        left.erase(kChannelUp);
        EXPECT_EQ(Crossed(), left);
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("lbtn") == Format("%d", kOn); }));
        EXPECT_EQ(Crossed(), left) << "ON keeps its cross while it is listened for again";
    }

    // The remote listens for that key once it is clicked, and learns it.
    void Teach(int key)
    {
        User().Click(Format("key %d", key));
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("lbtn") == Format("%d", key); }));
        Point(Format("%d.txt", key), kTaughtSignal);
        ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("GOOD!"); }));
        ASSERT_FALSE(LearnedCode(key).empty());
    }
};

// Clicking CH+ while ON is listened for, or saving, leaves ON's cross; CH+ loses its own when it learns, and ON when
// it does.
TEST_F(TeachingMarks, AClickChoosesTheKeyToTeachAndOnlyLearningTakesACrossOff)
{
    TeachAfterASetWasPutBack();
    const std::set<int> untaught = Crossed();
    User().TakePicture("listening for ON");
    ASSERT_TRUE(untaught.contains(kOn));
    ASSERT_TRUE(untaught.contains(kChannelUp));

    User().Click(Format("key %d", kChannelUp));
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == Format("%d", kChannelUp); }));
    User().TakePicture("CH+ clicked");
    EXPECT_EQ(Crossed(), untaught) << "a click changes no cross";
    prompts.files.push_back(folder / "teaching.duz");
    User().Click("Save");
    ASSERT_TRUE(PumpUntil([&] { return FileExists(folder / "teaching.duz"); }));
    EXPECT_EQ(Crossed(), untaught) << "nor does saving";

    LearnChannelUpWhileItIsListenedFor(untaught);
    EXPECT_TRUE(LearnedCode(kOn).empty());
    Point("power on.txt", kTaughtSignal);
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("GOOD!"); }));
    std::set<int> left = untaught;
    left.erase(kChannelUp);
    left.erase(kOn);
    EXPECT_EQ(Crossed(), left);
    EXPECT_FALSE(LearnedCode(kOn).empty());
}

// Back from the test, the screen is as it was left: ON still to be taught, CH+ learned. On from the test, the crosses
// are the buttons marked there, and the remote asks for the first of them; CH+, tried there, sends what it learned.
TEST_F(TeachingMarks, TheCrossesFollowWhatTheDeviceIsToBeTaughtHoweverTheScreenIsReached)
{
    TeachAfterASetWasPutBack();
    Teach(kChannelUp);
    const std::set<int> untaught = Crossed();
    ASSERT_FALSE(untaught.contains(kChannelUp));
    ASSERT_TRUE(untaught.contains(kOn));
    ASSERT_TRUE(PumpLongUntil([&] { return !User().Sees("GOOD!"); }));
    program->On("Teach the remote your TV's buttons", {"Next"});
    On("Test your TV now?", {"Test now", "Next"});

    On("Try the buttons of your TV", {"Back"});
    On("Test your TV now?", {"Back"});
    On("Teach the remote your TV's buttons", {});
    ASSERT_TRUE(PumpUntil([&] { return !program->Variable("lbtn").IsEmpty(); }));
    EXPECT_EQ(program->Variable("lbtn"), Format("%d", kOn));
    EXPECT_EQ(Crossed(), untaught);

    // The test question was answered for every device.
    program->On("Teach the remote your TV's buttons", {"Next"});
    On("Try the buttons of your TV", {});
    User().Click(Format("key %d", kChannelUp));
    ASSERT_TRUE(PumpUntil([&] { return FileExists(remote + "sent.log"); }));
    EXPECT_EQ(FileText(remote + "sent.log").Left(15), "learned \"CH+\" x");
    MarkOnTheTestAndComeBack("TV");
}

// The walk of a cable box from the search to the teaching screen and on to the test and back: a click on CH+ while
// ON is listened for leaves every cross, and ON keeps its own until it learns; from the test, the crosses are the
// keys marked there, CH+ that learned before is not among them, and the remote asks for the first of them.
TEST_F(TeachingMarks, ACableBoxKeepsTheCrossesOfWhatItHasNotLearnedWhicheverKeyIsClicked)
{
    TeachACableBoxAfterASetWasPutBack();
    const std::set<int> untaught = Crossed();
    ASSERT_TRUE(untaught.contains(kOn));
    ASSERT_TRUE(untaught.contains(kChannelUp));
    User().Click(Format("key %d", kChannelUp));
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == Format("%d", kChannelUp); }));
    User().TakePicture("cable box, CH+ clicked");
    EXPECT_EQ(program->Variable(Format("ba%02d", kOn)), "0");
    EXPECT_EQ(Crossed(), untaught);

    LearnChannelUpWhileItIsListenedFor(untaught);

    program->On("Teach the remote your Cable's buttons", {"Next"});
    On("Test your Cable now?", {"Test now", "Next"});
    On("Try the buttons of your Cable", {});
    User().Click(Format("key %d", kOn));
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("POWER ON has no code yet, so nothing was sent"); }));
    User().Click("OK");
    MarkOnTheTestAndComeBack("Cable");
}

} // namespace
