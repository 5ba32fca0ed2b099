// From the first screen to a working activity on the remote, by real clicks and keys.

#include "app/running_program.h"
#include "support/input.h"
#include "support/played_steps.h"
#include "support/recorders.h"
#include "support/test_data.h"

using testing::ElementsAre;

namespace {

// Walks a setup wizard page by page. The helpers SetUpDevices, ChooseActivities, SetUpPower and
// SetUpInputs must run in that order, because each starts on the page that the one before it left
// open.
class WholeRoad : public testing::Test {
protected:
    WholeRoad()
    {
        // The variable is set before emplace, so the program's constructor already runs with the
        // remote's folder in its environment. That is why the member is an optional: a plain
        // member would be built before this body.
        setenv("QZ_REMOTE", remote.Path().c_str(), 1);
        program.emplace();
    }
    // The body runs before the members are destroyed, so the program is torn down with the
    // variable already gone.
    ~WholeRoad() override { unsetenv("QZ_REMOTE"); }

    const MovieUser& User() const { return program->user; }

    // An empty string stands for a bare Enter, with nothing typed before it. The lists of devices
    // and of inputs both end that way.
    void TypeLines(std::initializer_list<const char*> lines) const
    {
        for (const char* line : lines) {
            User().Type(line);
            User().Press(Key::kEnter);
        }
    }

    void SetUpDevices()
    {
        program->On("Set up your remote", {"Next"});
        TypeLines({"TV", "DVD", ""});
        program->On("What kind of device is each?", {"Next"});
        program->On("Which devices have inputs to switch?", {"Next"});
        program->On("What brand is your TV?", {"SAMSUNG", "Next"});
        program->On("What model is your TV?", {"LN40C530", "Next"});
        program->On("Test your TV now?", {"Test now", "Do the same for my other devices", "Next"});
        TestTheTvsVolume();
        program->On("What brand is your DVD?", {"SONY", "Next"});
        program->On("What model is your DVD?", {"DVP-NS50P", "Next"});
        program->On("Test your DVD now?", {"Test later", "Next"});
    }

    // A click on VOL+ in the picture sends set 11's code for it, system 0707 and command 07, through the remote.
    void TestTheTvsVolume()
    {
        // ElementsAre accepts exactly one line, so nothing may have been sent before this click.
        // That holds because the TV is the first device tested. Trimming drops the last line
        // break, which would otherwise split off an empty entry.
        program->On("Try the buttons of your TV", {"key 56"});
        EXPECT_THAT(
            Split(FileText(remote / "sent.log").Trimmed(), '\n'),
            ElementsAre("preprogrammed \"VOL+\" x3 "
                        "673AC400070F01345F9291B3901641AC100AFFFFFFFFFFFFFFFFFFFFFFFFFF00070700000700000000000000"));
        User().Click("Next");
    }

    // "Watch TV" is picked in the list and removed again, so the later pages ask about "Watch DVD"
    // alone.
    void ChooseActivities()
    {
        program->On("Main menu", {"Activities"});
        program->On("What do you want to do with one touch?", {"Add", "Watch DVD", "Add"});
        User().ClickIn("activities", "Watch TV");
        program->On("What do you want to do with one touch?", {"Remove", "Next"});
        program->On("Which device plays the sound?", {"My TV", "Next"});
        program->On("Set up \"Watch DVD\"", {"Next"});
    }

    // The TV gets separate keys for on and off, the DVD one key for both. The macro checked at the
    // end depends on this difference.
    void SetUpPower()
    {
        // Each asks for its button, even where the codes of the set bind one already.
        for (const auto& [title, key] : {std::pair{"How is your TV switched on?", "key 50"},
                                         std::pair{"How is your TV switched off?", "key 51"}}) {
            program->On(title, {});
            EXPECT_TRUE(User().Sees("Click a button on the remote")) << title;
            // Nothing is picked yet, so the keyboard is on the remote as a whole; the arrows take it to a key.
            if (CString(title).EndsWith("off?")) {
                EXPECT_EQ(User().Focus(), "remote picture");
                User().Press(Key::kDown);
                EXPECT_EQ(User().Focus(), "key 0");
            }
            User().Click(key);
            User().Click("Next");
        }
        // The test page holds Next back; the way on is to try the code and answer "It works".
        EXPECT_FALSE(User().CanUse("Next"));
        program->On("Does your TV switch on and off?", {"Switch on", "It works"});
        program->On("How is your DVD switched on?", {"One button", "key 50", "Next"});
        program->On("Does your DVD switch on and off?", {"It works"});
    }

    void SetUpInputs()
    {
        program->On("Which inputs does your TV have?", {});
        TypeLines({"Player", "HDMI 2", ""});
        program->On("How do you change the input of your TV?", {"Next"});
        program->On("Which button selects each input?", {"key 2", "Next"});
        program->On("Does your TV change to each input?", {"HDMI 2", "Try this input", "It works"});
        program->On("What should \"Watch DVD\" switch on?", {"Next"});
        program->On("Which input of your TV does \"Watch DVD\" need?", {"Player", "Next"});
        program->On("Is \"Watch DVD\" right?", {"Next"});
    }

    // Members are destroyed in reverse order, so the folder and the recorder of prompts both
    // outlive the program that uses them.
    const PrivateFolder remote;
    RecordedPrompts prompts;
    std::optional<RunningProgram> program;
};

// A fatal failure inside a helper ends only that helper. ASSERT_NO_FATAL_FAILURE ends the test
// too, so later steps don't click on the wrong page.
TEST_F(WholeRoad, EndsWithWatchDvdOnTheRemote)
{
    // Has to be in place before Save is clicked, as it answers the prompt for a file name.
    prompts.files = {remote / "Living room.duz"};
    ASSERT_NO_FATAL_FAILURE(SetUpDevices());
    ASSERT_NO_FATAL_FAILURE(ChooseActivities());
    ASSERT_NO_FATAL_FAILURE(SetUpPower());
    ASSERT_NO_FATAL_FAILURE(SetUpInputs());
    ASSERT_NO_FATAL_FAILURE(program->On("Your activities are ready", {"Save", "Send my setup"}));
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));

    EXPECT_TRUE(FileExists(remote / "Living room.duz"));
    EXPECT_THAT(prompts.Texts(), ElementsAre());
    EXPECT_THAT(FileText(remote / "sent.log").str(), testing::ContainsRegex("\"P-ON\".*\"HDMI2\""));

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote / "config.bin")));
    // Device 32 is the TV and 48 the player. On the first run both are switched on, then the macro
    // waits 3000 ms before it picks HDMI1, the input named "Player". The TV's P-ON may be sent
    // again on a second run, since its off code is on another key.
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received)),
                ElementsAre("32/11 P-ON", "48/11 P-ON", "3000 ms", "32/11 HDMI1"));
    // The player has one power button, which must not be pressed while it is on.
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received), 1), ElementsAre("32/11 P-ON", "3000 ms", "32/11 HDMI1"));
}

} // namespace
