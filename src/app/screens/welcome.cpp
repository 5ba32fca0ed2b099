// The demonstration's first screens: the welcome and a new file.

#include "app/screens/modules.h"

using namespace sample;

namespace {

// There is nothing to save or send yet.
void OnOpeningQuestion(const Screen& screen, const Screen::Titles& titles, const Screen::Pair& answer,
                       const char* refusal)
{
    if (screen.IsDrawn())
        screen.Publish(titles, {.save = false, .send = false}, {answer}, {});
    // Only next needs an answer, so back works without an argument. Save and send are silenced
    // besides being withdrawn from the frame, so a command for either does nothing.
    screen.Answer({.refuseNext = refusal, .unanswered = {"cb_save", "cb_send"}});
}

} // namespace

void CModule1::OnScreen0000(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, {}, {});
    // Has to precede Answer, whose replies for these two verbs show the refusal without looking at
    // the argument.
    if ((screen.Is("cb_arch") || screen.Is("cb_save")) && screen.HasArgument())
        return screen.GoTo(10);
    const char* const refusal = "Not exist don't show check value!";
    screen.Answer(
        {.replies = {{"cb_arch", refusal}, {"cb_save", refusal}}, .unanswered = {"cb_next", "cb_prev", "cb_send"}});
}

void CModule1::OnScreen0010(const Screen& screen)
{
    // `next` keeps its default of true, so it is the one frame button on offer.
    if (screen.IsDrawn())
        screen.Publish({"Click Next To begin Setup"}, {.previous = false, .save = false, .send = false}, {}, {});
    // Next is neither refused nor silenced, so it leads to screen 20 even without an argument.
    screen.Answer({.replies = {{"cb_demo", "Demo Button Click!"}}, .unanswered = {"cb_prev", "cb_save", "cb_send"}});
}

void CModule1::OnScreen0020(const Screen& screen)
{
    OnOpeningQuestion(screen, {"Are you starting a new file,", "or are you editing an existing file?"},
                      {"flob.ls_rbtn", "2"}, kSelectRadioButton);
}

void CModule1::OnScreen0030(const Screen& screen)
{
    OnOpeningQuestion(screen, {"Setup your Testing Preferences", "for this Setup session"}, {"flob.ls_rbtn", "2"},
                      kSelectRadioButton);
}

void CModule1::OnScreen0040(const Screen& screen)
{
    // As with the other questions, the refusal appears when the command's argument is empty.
    OnOpeningQuestion(screen, {"Create a unique file name for your", "YKF34 Configuration."},
                      {"flob.ls_fnam", "Test Value"}, "Input File Name");
}
