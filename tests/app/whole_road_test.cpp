// From the first screen to a working activity on the remote, by real clicks and keys.

#include "app/running_program.h"
#include "support/input.h"
#include "support/played_steps.h"
#include "support/recorders.h"
#include "support/test_data.h"

using testing::ElementsAre;

namespace {

class WholeRoad : public testing::Test {
protected:
    WholeRoad()
    {
        setenv("QZ_REMOTE", remote.Path().c_str(), 1);
        program.emplace();
    }
    ~WholeRoad() override { unsetenv("QZ_REMOTE"); }

    const MovieUser& User() const { return program->user; }

    // Clicks the items in turn, on the screen with that title.
    void On(const char* title, std::initializer_list<const char*> items)
    {
        if (HasFatalFailure())
            return;
        ASSERT_EQ(program->Title(), title);
        for (const char* item : items)
            User().Click(item);
    }

    void TypeLines(std::initializer_list<const char*> lines) const
    {
        for (const char* line : lines) {
            User().Type(line);
            User().Press(Key::kEnter);
        }
    }

    void SetUpDevices()
    {
        On("Set up your remote", {"Next"});
        TypeLines({"TV", "DVD", ""});
        On("What kind of device is each?", {"Next"});
        On("Which devices have inputs to switch?", {"Next"});
        On("What brand is your TV?", {"SAMSUNG", "Next"});
        On("What model is your TV?", {"LN40C530", "Next"});
        On("Test your TV now?", {"Test now", "Next"});
        TestTheTvsVolume();
        On("What brand is your DVD?", {"SONY", "Next"});
        On("What model is your DVD?", {"DVP-NS50P", "Next"});
        On("Test your DVD now?", {"Test later", "Next"});
    }

    // A click on VOL+ in the picture sends set 11's code for it, system 0707 and command 07, through the remote.
    void TestTheTvsVolume()
    {
        On("Try the buttons of your TV", {"key 56"});
        EXPECT_THAT(
            Split(FileText(remote / "sent.log").Trimmed(), '\n'),
            ElementsAre("preprogrammed \"VOL+\" x3 "
                        "673AC400070F01345F9291B3901641AC100AFFFFFFFFFFFFFFFFFFFFFFFFFF00070700000700000000000000"));
        User().Click("Next");
    }

    void ChooseActivities()
    {
        On("Main menu", {"Activities"});
        On("What do you want to do with one touch?", {"Add", "Watch DVD", "Add"});
        User().ClickIn("activities", "Watch TV");
        On("What do you want to do with one touch?", {"Remove", "Next"});
        On("Which device plays the sound?", {"My TV", "Next"});
        On("Set up \"Watch DVD\"", {"Next"});
    }

    void SetUpPower()
    {
        On("How is your TV switched on?", {"Next"});
        On("How is your TV switched off?", {"Next"});
        EXPECT_FALSE(User().CanUse("Next"));
        On("Does your TV switch on and off?", {"Switch on", "It works"});
        On("How is your DVD switched on?", {"One button", "key 50", "Next"});
        On("Does your DVD switch on and off?", {"It works"});
    }

    void SetUpInputs()
    {
        On("Which inputs does your TV have?", {});
        TypeLines({"Player", "HDMI 2", ""});
        On("How do you change the input of your TV?", {"Next"});
        On("Which button selects each input?", {"key 2", "Next"});
        On("Does your TV change to each input?", {"HDMI 2", "Try this input", "It works"});
        On("What should \"Watch DVD\" switch on?", {"Next"});
        On("Which input of your TV does \"Watch DVD\" need?", {"Player", "Next"});
        On("Is \"Watch DVD\" right?", {"Next"});
    }

    const PrivateFolder remote;
    RecordedPrompts prompts;
    std::optional<RunningProgram> program;
};

TEST_F(WholeRoad, EndsWithWatchDvdOnTheRemote)
{
    prompts.files = {remote / "Living room.duz"};
    ASSERT_NO_FATAL_FAILURE(SetUpDevices());
    ASSERT_NO_FATAL_FAILURE(ChooseActivities());
    ASSERT_NO_FATAL_FAILURE(SetUpPower());
    ASSERT_NO_FATAL_FAILURE(SetUpInputs());
    ASSERT_NO_FATAL_FAILURE(On("Your activities are ready", {"Save", "Send my setup"}));
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));

    EXPECT_TRUE(FileExists(remote / "Living room.duz"));
    EXPECT_THAT(prompts.Texts(), ElementsAre());
    EXPECT_THAT(FileText(remote / "sent.log").str(), testing::ContainsRegex("\"P-ON\".*\"HDMI2\""));

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote / "config.bin")));
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received)),
                ElementsAre("32/11 P-ON", "48/11 P-ON", "3000 ms", "32/11 HDMI1"));
    // The player has one power button, which must not be pressed while it is on.
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received), 1), ElementsAre("32/11 P-ON", "3000 ms", "32/11 HDMI1"));
}

} // namespace
