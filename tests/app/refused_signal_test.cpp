// What the screens say, by real clicks, when a signal cannot be learned and when a button's function was taken away.

#include "app/running_program.h"
#include "app/teaching_road.h"
#include "irdb/catalog/api.h"
#include "irdb/signal/pulse_train.h"
#include "link/usb_learning.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/learn_file.h"
#include "support/published_frames.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/model/device.h"
#include "wizard/model/remote_file.h"

#include <QTest>

#include <optional>

using namespace published;

namespace {

// Fourteen nibble values, and the mark and gaps: more lengths than twelve time values keep apart.
CString FourteenNibbles()
{
    return LearnFile(AsReceived(Signal({Xmp(0x0123'4567'89AB'CDCD)}), 6), 38000);
}

// An air conditioner's message of 168 bits, held so that it comes twice: 339 marks and spaces, more than a learned
// button holds however few time values it has, and however briefly its key is pressed.
std::vector<int> HeldTooLong()
{
    std::vector<bool> bits;
    for (int bit = 0; bit < 168; ++bit)
        bits.push_back(bit * 7 % 3 == 0);
    const Frame message = PulseDistanceMessage(bits, 40000);
    return AsReceived(Signal({message, message}), 1, 80, 20);
}

class RefusedSignal : public TeachingRoad {};

} // namespace

// Each refusal says why, what the button keeps and how to go on; the remote then goes on with another button, and
// nothing on the screen asks for the same press again.
TEST_F(RefusedSignal, TheTeachingScreenSaysWhyAndGoesOnWithAnotherButton)
{
    SteppedClock clock;
    const std::vector<int> held = HeldTooLong();
    const std::vector<int> counted = AsReceived(Signal(HeldAndLetGo()), 2);
    TryTheButtons();
    On("Try the buttons of your TV", {"Mark a button that did not work", "key 50", "key 57", "Next"});
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == "50"; }));
    Point("power.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n");
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("ba50") == "1"; }));
    const Bytes power = LearnedCode(50);

    const char* const tooLong =
        "%s cannot learn this signal: it is too long. A learned button keeps up to %d marks and "
        "spaces, and this one has %d. A shorter press may fit: click the button on the picture, "
        "and press the key only briefly.\n\n%s To go on without it, teach another button, or "
        "click Next.";
    const char* const tooLongBriefly =
        "%s cannot learn this signal: it is too long. This key of your old remote control cannot be learned: even its "
        "briefest press sends %d marks and spaces, and a learned button keeps up to %d.\n\n%s To go on without it, "
        "teach another button, or click Next.";
    const LearnedRecord heldRecord = LearnPulseTrain({38000, held});
    const LearnedRecord countedRecord = LearnPulseTrain({38000, counted});
    ASSERT_EQ(heldRecord.refusal, LearnedRecord::Refusal::FirstFrameTooLong);
    ASSERT_EQ(countedRecord.refusal, LearnedRecord::Refusal::TooLong);
    // The numbers agree with the advice: a press that a shorter one may mend counts all that it sent, seven frames of
    // 67 marks and spaces and the gaps between them, and a key that cannot be learned counts what it sends once; each
    // is more than a learned button keeps.
    EXPECT_EQ(countedRecord.needed, 475u);
    EXPECT_GT(countedRecord.needed, countedRecord.room);
    EXPECT_EQ(heldRecord.needed, 339u);
    EXPECT_GT(heldRecord.needed, heldRecord.room);
    // The keys as the picture names them.
    const struct {
        const char* key;
        const char* label;
        CString signal;
        CString text;
    } refusals[] = {
        {"57", "VOL-", FourteenNibbles(),
         "VOL- cannot learn this signal: it has more different lengths than a learned button can hold, and would play "
         "some of them as one, or too far off. This key of your old remote control cannot be learned: pressing it "
         "again sends the same signal.\n\nVOL- is left without a code. To go on without it, teach another button, or "
         "click Next."},
        {"57", "VOL-", LearnFile(counted, 38000),
         Format(tooLong, "VOL-", static_cast<int>(countedRecord.room), static_cast<int>(countedRecord.needed),
                "VOL- is left without a code.")},
        {"57", "VOL-", LearnFile(held, 38000),
         Format(tooLongBriefly, "VOL-", static_cast<int>(heldRecord.needed), static_cast<int>(heldRecord.room),
                "VOL- is left without a code.")},
        {"50", "ON", FourteenNibbles(),
         "POWER ON cannot learn this signal: it has more different lengths than a learned button can hold, and would "
         "play some of them as one, or too far off. This key of your old remote control cannot be learned: pressing "
         "it again sends the same signal.\n\nPOWER ON keeps the code that it had. To go on without it, teach another "
         "button, or click Next."},
        {"50", "ON", LearnFile(counted, 38000),
         Format(tooLong, "POWER ON", static_cast<int>(countedRecord.room), static_cast<int>(countedRecord.needed),
                "POWER ON keeps the code that it had.")},
        {"50", "ON", LearnFile(held, 38000),
         Format(tooLongBriefly, "POWER ON", static_cast<int>(heldRecord.needed), static_cast<int>(heldRecord.room),
                "POWER ON keeps the code that it had.")},
    };
    int shown = 0;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.text.str());
        const CString key = refusal.key;
        const Bytes kept = LearnedCode(ToInt(key.str()));
        User().Click("key " + key);
        ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == key; }));
        Point(Format("refused %d.txt", shown), refusal.signal);
        ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("NOT LEARNED!"); }));
        EXPECT_EQ(User().TextOf("popup text"), refusal.text);
        User().TakePicture(Format("not learned %d", ++shown));
        User().Click("OK");
        EXPECT_EQ(User().TextOf("learning button"), Format("For the button %s", refusal.label));
        EXPECT_FALSE(User().Sees("RETRY"));
        EXPECT_EQ(LearnedCode(ToInt(key.str())), kept);
        // Once what the press came to has stood its time, the remote does not listen for the same button again.
        clock.Advance(CUsbLearning::kShowMilliseconds);
        QTest::qWait(300);
        EXPECT_NE(program->Variable("lbtn"), key);
    }
    EXPECT_EQ(LearnedCode(50), power);
    EXPECT_EQ(program->Variable("ba57"), "0");
    User().TakePicture("after the refusals");
}

// The search keeps what it heard; once none of its code sets is taken, the box names the key that cannot be learned,
// what its button keeps, and what the next screens do with it: with the code of a set chosen before, and without.
TEST_F(RefusedSignal, TheSearchNamesWhatCannotBeLearnedAndWhatItsButtonKeeps)
{
    const auto heard = [&](const char* rows) {
        return PumpLongUntil([&] { return program->Variable("rlst") == rows; });
    };
    const auto unknownCode = [](int command) { return LearnFile(AsReceived(Signal({Nec(0xE7, command)}), 2), 38000); };
    const char* const box = "A learned button cannot hold what the search heard for POWER ON.\n\nPOWER ON: the key of "
                            "your old remote control cannot be learned, as its signal has more different lengths than "
                            "a learned button can hold. A key that cannot be learned sends the same signal each time "
                            "that it is pressed.\n\nPOWER ON %s The next screens show POWER ON with a cross, among "
                            "the buttons to teach. The remote does not ask for POWER ON there, and goes on with the "
                            "other buttons.";
    FindTheCodesOfAnUnknownModel();

    Point("0.txt", FourteenNibbles());
    Point("1.txt", unknownCode(0x3C));
    ASSERT_TRUE(heard("1|1|0|0|0"));
    On("Teach the remote five buttons of your TV", {"Next"});
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("No found similar device"); }));
    User().Click("I will do learning");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("A learned button cannot hold"); }));
    User().TakePicture("search, left without a code");
    EXPECT_EQ(User().TextOf("popup text"), Format(box, "is left without a code."));
    EXPECT_FALSE(User().Sees("again with the other buttons"));
    User().Click("OK");
    On("Which buttons does your TV need?", {"Back"});

    // A code set taken, then turned back from to search again.
    On("Teach the remote five buttons of your TV", {});
    constexpr std::array kKeys{db_button::kPowerOn, db_button::kChannelUp};
    for (std::size_t key = 0; key < kKeys.size(); ++key) {
        const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{device_class::kTv, 12}, kKeys[key]);
        Point(Format("set %zu.txt", key), LearnFile(PulseTrainOfCode(form.value()).value().durations, 38000));
    }
    ASSERT_TRUE(heard("1|1|0|0|0"));
    On("Teach the remote five buttons of your TV", {"Next"});
    On("Which code set works your TV?", {"Next"});
    On("Test your TV now?", {"Back"});
    On("Which code set works your TV?", {"Back"});
    const Bytes power = LearnedCode(50);
    ASSERT_FALSE(power.empty());
    On("Teach the remote five buttons of your TV", {});
    Point("2.txt", FourteenNibbles());
    Point("3.txt", unknownCode(0x3D));
    ASSERT_TRUE(heard("1|1|0|0|0"));
    On("Teach the remote five buttons of your TV", {"Next"});
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("No found similar device"); }));
    User().Click("I will do learning");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("A learned button cannot hold"); }));
    User().TakePicture("search, keeps its code");
    EXPECT_EQ(User().TextOf("popup text"), Format(box, "keeps the code that it had."));
    User().Click("OK");
    EXPECT_EQ(LearnedCode(50), power);
    On("Which buttons does your TV need?", {"Next"});
    On("Teach the remote your TV's buttons", {});
    EXPECT_EQ(program->Variable("ba50"), "0") << "POWER ON has its cross";
    // The remote begins with the next button to teach, and POWER ON is still taught when it is clicked.
    ASSERT_TRUE(PumpUntil([&] { return !program->Variable("lbtn").IsEmpty(); }));
    User().TakePicture("teaching begins past POWER ON");
    EXPECT_EQ(program->Variable("lbtn"), "51");
    EXPECT_EQ(User().TextOf("learning button"), "For the button OFF");
    User().Click("key 50");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == "50"; }));
    EXPECT_EQ(User().TextOf("learning button"), "For the button ON");
    Point("4.txt", unknownCode(0x3E));
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("ba50") == "1"; }));
    EXPECT_NE(LearnedCode(50), power);
}

TEST_F(RefusedSignal, AButtonWhoseFunctionWasTakenAwaySaysSoWhenTried)
{
    TryTheButtons();
    On("Try the buttons of your TV", {"Take a button's function away", "key 57", "Try a button", "key 57"});
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("took its function away"); }));
    User().TakePicture("function taken away");
    EXPECT_EQ(User().TextOf("popup text"), "VOL- does nothing now: you took its function away, so nothing was sent. To "
                                           "give it back, click Start over: it undoes every change to your TV since "
                                           "this screen was shown.");
    User().Click("OK");
    EXPECT_FALSE(FileExists(remote + "sent.log"));

    User().Click("Start over");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Erase and Discard"); }));
    User().Click("Start Over");
    ASSERT_TRUE(PumpUntil([&] { return User().CanUse("key 57"); }));
    On("Try the buttons of your TV", {"key 57"});
    ASSERT_TRUE(PumpUntil([&] { return FileExists(remote + "sent.log"); }));
    EXPECT_FALSE(User().Sees("took its function away"));
}
