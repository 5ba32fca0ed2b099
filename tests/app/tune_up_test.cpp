// The tune-up road and the rest of the wizard's slides, through the real movie on a filled setup.

#include "app/running_program.h"
#include "platform/files/path.h"
#include "support/living_room.h"
#include "support/test_data.h"
#include "wizard/slides/slide_manager.h"

namespace {

class FilledSetup : public testing::Test {
protected:
    FilledSetup()
    {
        {
            EngineDriver engine;
            SetUpDevices(engine, {"TV", "DVD"});
            engine.Send("cb_acti");
            if (engine.Set("sl00", "ADD 2|Watch DVD|DVD").Next() == slide::kPunchThroughMode)
                engine.Choose(2);
            engine.prompts.files = {path};
            engine.Send("cb_save");
        }
        program.emplace(CStringArray{path});
    }

    const PrivateFolder folder;
    const CString path = folder / "Living room.duz";
    std::optional<RunningProgram> program;
};

TEST_F(FilledSetup, EverySlideHasAScreenAndAHelpPage)
{
    ASSERT_TRUE(FileExists(path));
    ASSERT_EQ(program->Title(), "Main menu");
    // The first slides of the roads start them anew, so the tune-up slides come first, while the setup is whole.
    std::vector<int> numbers = CWSlideManager::SlideNumbers();
    std::ranges::stable_partition(numbers, [](int number) { return number >= slide::kActivityDevice; });
    for (const int number : numbers) {
        const CString code = Format("%04d", number);
        SCOPED_TRACE(code.str());
        EXPECT_TRUE(FileExists(ProgramFolder() + "Movie/screens/" + code + ".qml"));
        // Both forms of the main menu share a page, as do those of an activity's power.
        const int page = number == slide::kMainMenuQZ520          ? slide::kMainMenu
                         : number == slide::kActivityPowerVariant ? slide::kActivityPower
                                                                  : number;
        EXPECT_TRUE(
            FileExists(ProgramFolder() + Format(page % 10 == 0 ? "Help/SL%03d.qml" : "Help/SL%03dB.qml", page / 10)));
        program->dialog.Movie().SetVariable("flob.ls_next", code);
        const CString title = program->Title();
        program->user.TakePicture("slide " + code);
        EXPECT_NE(title, "");
        EXPECT_NE(title, "This step cannot be shown");
        // A slide may open a box on show; it is closed so that the next one can load.
        while (program->user.CanUse("OK") && program->user.TextOf("popup title") != "")
            program->user.Click("OK");
    }
}

} // namespace
