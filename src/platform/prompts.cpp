/*
 * Passes questions to the Prompts object that is current, or else to a console one that prints the
 * message and answers at once, without reading any input.
 */
#include "platform/prompts.h"

#include "platform/encoding.h"

#include <cstdio>

namespace {

class ConsolePrompts : public Prompts {
public:
    Answer Show(const MessageRequest& request) override
    {
        std::fprintf(stderr, "%s\n", Utf8FromText(request.text).c_str());
        // The answer is the most cautious one that the buttons offer: YesNo has no Cancel and so
        // gets No.
        if (request.buttons == Buttons::Ok)
            return Answer::Ok;
        return request.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }

    std::optional<CString> Choose(const FileRequest&) override { return std::nullopt; }
};

Prompts& CurrentPrompts()
{
    static ConsolePrompts usual;
    return Prompts::Current(usual);
}

} // namespace

Answer MessageBox(const CString& text, const CString& caption, Icon icon, Buttons buttons)
{
    return CurrentPrompts().Show({text, caption, icon, buttons});
}

std::optional<CString> ChooseFile(const FileRequest& request)
{
    return CurrentPrompts().Choose(request);
}
