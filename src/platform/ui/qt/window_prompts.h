#pragma once

#include "platform/prompts.h"

// Puts the system's questions in real message boxes and file dialogs. A question from another thread is shown by
// the windows' thread while the asker waits.
class WindowPrompts : public Prompts {
public:
    explicit WindowPrompts(CString usualCaption) : m_usualCaption(std::move(usualCaption)) {}

    Answer Show(const MessageRequest& request) override;
    std::optional<CString> Choose(const FileRequest& request) override;

private:
    CString m_usualCaption;
};
