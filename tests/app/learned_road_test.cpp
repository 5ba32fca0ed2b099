// A device that the database does not know, found from the signals of its own remote control, by real clicks.

#include "app/running_program.h"
#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "irdb/signal/pulse_train.h"
#include "platform/clock.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/processor.h"

#include <atomic>
#include <filesystem>
#include <optional>

using testing::HasSubstr;

namespace {

// The code as a receiver records it, marks 100 microseconds long.
CString SignalFile(int setupNumber, int key)
{
    const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{device_class::kTv, setupNumber}, key);
    const PulseTrain train = PulseTrainOfCode(form.value()).value();
    CString text = Format("carrier %d\n", train.carrierHz);
    for (std::size_t i = 0; i < train.durations.size(); ++i)
        text += Format(i % 2 == 0 ? "pulse %d\n" : "space %d\n", train.durations[i] + (i % 2 == 0 ? 100 : -100));
    return text;
}

// Pulls the remote's cable while the first packet of a download is on the bus, whatever the speed of the machine.
class CablePulledInFirstPacket : public Clock {
public:
    explicit CablePulledInFirstPacket(const CString& remote) : m_remote(remote) {}

    LocalTime Now() override { return m_usual.Now(); }
    std::int64_t Ticks() override { return m_usual.Ticks(); }
    void Sleep(int milliseconds) override
    {
        // The simulated remote takes one millisecond a packet; the program's own pauses are longer.
        if (milliseconds == 1 && !m_pulled.exchange(true))
            std::filesystem::remove_all(m_remote.str());
        m_usual.Sleep(milliseconds);
    }

private:
    const CString m_remote;
    Clock& m_usual = Clock::Get();
    std::atomic<bool> m_pulled = false;
    Takeover m_takeover{*this};
};

class LearnedRoad : public testing::Test {
protected:
    LearnedRoad()
    {
        setenv("QZ_REMOTE", remote.c_str(), 1);
        CreateFolder(remote);
        program.emplace();
        EXPECT_TRUE(UDC_GetPtrApiRtl().IsLoaded() || UDC_InitLib());
    }
    ~LearnedRoad() override { unsetenv("QZ_REMOTE"); }

    const MovieUser& User() const { return program->user; }
    CWizardYKF34& Wizard() { return program->dialog.Wizard(); }

    void On(const char* title, std::initializer_list<const char*> items)
    {
        User().TakePicture(title);
        program->On(title, items);
    }

    // From the first screen to the TV's brand.
    void NameTheTv()
    {
        On("Set up your remote", {"Next"});
        User().Type("TV");
        User().Press(Key::kEnter);
        User().Press(Key::kEnter);
        On("What kind of device is each?", {"Next"});
        On("Which devices have inputs to switch?", {"Next"});
    }

    void Point(const CString& name, const CString& signal) const { PutFile(remote + "learn/" + name, signal); }

    const PrivateFolder folder;
    const CString remote = folder / "remote/";
    RecordedPrompts prompts;
    std::optional<RunningProgram> program;
};

TEST_F(LearnedRoad, FindsTheCodesTestsAndLearnsAButtonAndSendsThem)
{
    NameTheTv();
    On("What brand is your TV?", {"ZENITH", "Next"});
    On("What model is your TV?", {});
    User().Type("Z-27");
    User().Click("Next");
    User().TakePicture("model not found");
    ASSERT_TRUE(User().Sees("Z-27"));
    User().Click("Enter");
    On("How shall the remote learn your TV?", {"Find its codes", "Next"});

    constexpr std::array kKeys{db_button::kPowerOn, db_button::kChannelUp, db_button::kVolumeUp, db_button::kDigit0 + 1,
                               db_button::kUp};
    for (std::size_t key = 0; key < kKeys.size(); ++key)
        Point(Format("%d.txt", static_cast<int>(key)), SignalFile(12, kKeys[key]));
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("rlst") == "1|1|1|1|1"; }));
    On("Teach the remote five buttons of your TV", {"Next"});
    On("Which code set works your TV?", {"key 56"});
    EXPECT_EQ(Split(FileText(remote + "sent.log").Trimmed(), '\n').size(), 1u);
    User().Click("Next");
    On("Test your TV now?", {"Test now", "Do the same for my other devices", "Next"});
    On("Try the buttons of your TV", {"key 56", "Mark a button that did not work", "key 50", "Next"});
    EXPECT_EQ(Split(FileText(remote + "sent.log").Trimmed(), '\n').size(), 2u);

    Point("power.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("ba50") == "1"; }));
    On("Teach the remote your TV's buttons", {"Next"});
    On("Test your TV now?", {"Test later", "Next"});
    On("Main menu", {});
    // Send is offered once there are activities; the command is the same.
    Wizard().OnFlashCommand(Format("%04d_cb_send", Wizard().Config().currentSlide), "");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));
    User().TakePicture("sent");
    User().Click("OK");

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote + "config.bin")));
    EXPECT_TRUE(received.GetDevice(1)
                    .GetButton(R2Torv::kHardButtonPage, db_button::kPowerOn)
                    .GetBeforeActionList(false)
                    .HasLearnedData());
    EXPECT_TRUE(received.GetDevice(1)
                    .GetButton(R2Torv::kHardButtonPage, db_button::kVolumeUp)
                    .GetBeforeActionList(false)
                    .HasIRCode());
}

TEST_F(LearnedRoad, AnInterruptedDownloadKeepsTheDocumentAndCanBeTriedAgain)
{
    NameTheTv();
    On("What brand is your TV?", {"SAMSUNG", "Next"});
    On("What model is your TV?", {"LN40C530", "Next"});
    On("Test your TV now?", {"Test later", "Next"});
    const auto send = [&] { Wizard().OnFlashCommand(Format("%04d_cb_send", Wizard().Config().currentSlide), ""); };

    std::optional<CablePulledInFirstPacket> cable(remote);
    send();
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("The download was interrupted"); }));
    User().TakePicture("interrupted");
    cable.reset();
    EXPECT_FALSE(FileExists(remote + "config.bin"));
    User().Click("OK");
    EXPECT_EQ(Wizard().File().GetDevice(1).DeviceName(), "TV");

    CreateFolder(remote);
    send();
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));
    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote + "config.bin")));
    EXPECT_EQ(received.GetDevice(1).DeviceName(), "TV");
}

// The orange ring of the keyboard and the green outline of the key to teach are on one key, and move on together.
TEST_F(LearnedRoad, TheKeyboardIsOnTheKeyToTeach)
{
    NameTheTv();
    On("What brand is your TV?", {"SAMSUNG", "Next"});
    On("What model is your TV?", {"LN40C530", "Next"});
    On("Test your TV now?", {"Test now", "Next"});
    On("Try the buttons of your TV", {"Mark a button that did not work", "key 56", "key 50", "Next"});
    On("Teach the remote your TV's buttons", {});
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") != ""; }));
    const CString first = program->Variable("lbtn");
    EXPECT_EQ(User().Focus(), "key " + first);

    Point("power.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") != first && program->Variable("lbtn") != ""; }));
    EXPECT_EQ(User().Focus(), "key " + program->Variable("lbtn"));
}

} // namespace
