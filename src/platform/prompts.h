#pragma once

#include "platform/cstring.h"
#include "platform/seam.h"

#include <optional>

class CWnd;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Error };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    CString text;
    CString caption; // empty for the application's own
    Icon icon = Icon::Warning;
    Buttons buttons = Buttons::Ok;
};

struct FileRequest {
    enum class Purpose { Open, Save };

    Purpose purpose = Purpose::Open;
    CString defaultExtension; // without its dot
    CString fileName;         // the suggestion, with or without a folder
    CString filter;           // "Setups (*.duz)|*.duz|All files|*.*||"
    bool confirmOverwrite = true;
    CWnd* parent = nullptr;
};

// The questions that the system puts to the user. A program with windows takes this seam over for as long as it
// runs; without one, messages go to the standard error stream and every question is cancelled.
class Prompts : public Seam<Prompts> {
public:
    virtual ~Prompts() = default;
    virtual Answer Show(const MessageRequest& request) = 0;
    virtual std::optional<CString> Choose(const FileRequest& request) = 0;
};

Answer MessageBox(const CString& text, const CString& caption = {}, Icon icon = Icon::Warning,
                  Buttons buttons = Buttons::Ok);
// Nothing when the user cancels.
std::optional<CString> ChooseFile(const FileRequest& request);
