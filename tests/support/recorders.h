#pragma once

#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/trace.h"

#include <deque>

// Stands in for the user while it lives: notes every message box and file dialog, and gives the answers lined up.
class RecordedPrompts : public Prompts {
public:
    Answer Show(const MessageRequest& request) override
    {
        messages.push_back(request);
        return Next(answers).value_or(Answer::Ok);
    }

    std::optional<CString> Choose(const FileRequest& request) override
    {
        fileRequests.push_back(request);
        return Next(files);
    }

    CStringArray Texts() const
    {
        CStringArray texts;
        for (const MessageRequest& message : messages)
            texts.push_back(message.text);
        return texts;
    }

    std::deque<Answer> answers; // OK once they run out
    std::deque<CString> files;  // cancelled once they run out
    std::vector<MessageRequest> messages;
    std::vector<FileRequest> fileRequests;

private:
    template <typename T>
    static std::optional<T> Next(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T first = queue.front();
        queue.pop_front();
        return first;
    }

    Takeover m_takeover{*this};
};

// Collects the traces while it lives.
class RecordedTraces : public TraceSink {
public:
    void Write(const CString& text) override { texts.push_back(text); }

    CStringArray texts;

private:
    Takeover m_takeover{*this};
};

// A clock that moves only when somebody sleeps.
class FakeClock : public Clock {
public:
    LocalTime Now() override { return now; }
    std::int64_t Ticks() override { return m_ticks; }
    void Sleep(int milliseconds) override { m_ticks += milliseconds; }

    LocalTime now{2008, 3, 5, 14, 9, 5, 30, 250};

private:
    std::atomic<std::int64_t> m_ticks = 0;
    Takeover m_takeover{*this};
};

// The real clock, put forward by hand: a test steps it as a timer's ticks would pass, and whoever sleeps still waits.
class SteppedClock : public Clock {
public:
    LocalTime Now() override { return m_usual.Now(); }
    std::int64_t Ticks() override { return m_usual.Ticks() + m_ahead; }
    void Sleep(int milliseconds) override { m_usual.Sleep(milliseconds); }
    void Advance(int milliseconds) { m_ahead += milliseconds; }

private:
    Clock& m_usual = Clock::Get();
    std::atomic<std::int64_t> m_ahead = 0;
    Takeover m_takeover{*this};
};
