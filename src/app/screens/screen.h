#pragma once

#include "platform/movie_variables.h"

#include <array>
#include <functional>

// What the demonstration screens need of the window that they are shown in.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    virtual MovieVariables& Movie() = 0;
    // "1" while a screen has the window maximised, else "0".
    virtual const CString& GetWindowState() const = 0;
    virtual void SetWindowState(const CString& state) = 0;
    virtual void MinimizeWindow() = 0;
    virtual void MaximizeWindow() = 0;
    virtual void RestoreWindow() = 0;
    virtual void PostClose() = 0;
};

// The texts of a numbered family of movie variables, such as "flob.ls_de00" to "flob.ls_de23".
struct FlashList {
    FlashList(const char* listPrefix, std::size_t count) : prefix(listPrefix), entries(count) {}
    FlashList(const char* listPrefix, CStringArray texts) : prefix(listPrefix), entries(std::move(texts)) {}

    // Entries beyond the texts keep what they hold.
    FlashList& Fill(const CStringArray& texts);

    const char* prefix;
    CStringArray entries;
};

// One command to a demonstration screen, and the means of answering it.
class Screen {
public:
    struct Pair {
        const char* name;
        CString text;
    };
    using Pairs = std::vector<Pair>;
    using Titles = std::array<const char*, 3>;
    using Lists = std::initializer_list<std::reference_wrapper<const FlashList>>;

    // Which of the frame's buttons the movie shows.
    struct Offers {
        bool previous = true;
        bool save = true;
        bool next = true;
        bool send = true;
    };

    // How a screen's buttons differ from the usual: back and next go ten down and up, and the others say that they
    // were clicked.
    struct Buttons {
        // The message for a command without an argument, which then leads nowhere.
        const char* refuseNext = nullptr;
        const char* refuseBoth = nullptr;
        // Takes the user's entries from the movie before leaving; with `readsToSave` also before saving and sending.
        std::function<void()> readBack;
        bool readsToSave = false;
        const char* saved = "Save Button Click!";
        Pairs replies; // verb and message
        std::vector<std::string_view> unanswered;
    };

    Screen(ScreenHost& host, int number, CString verb, CString argument);

    bool Is(std::string_view verb) const { return m_verb == verb; }
    // The movie has drawn the screen, and waits to be given its content.
    bool IsDrawn() const { return Is("fl_comp"); }
    bool HasArgument() const { return !m_argument.IsEmpty(); }

    void Set(const Pairs& values) const;
    void Put(Lists lists) const;
    void Get(std::initializer_list<std::reference_wrapper<FlashList>> lists) const;
    // For values that the demonstration has no use for.
    void ReadAndDrop(FlashList list) const { Get({list}); }
    void ReadAndDrop(const Pairs& values) const;
    void Say(const CString& message) const { Set({{"msg.OK!", message}}); }
    void GoTo(int number) const { Set({{"flob.ls_next", Format("%04d", number)}}); }

    // A screen's content is published in this order, with its own values and lists in between.
    void SetTitles(const Titles& titles) const;
    void SetOffers(Offers offers) const;
    void SetModel() const { Set({{"flob.ls_modl", "YKF34 Setup"}}); }
    void SetWindowState() const { Set({{"flob.ls_fres", m_host.GetWindowState()}}); }
    void Complete() const { Set({{"flob.ls_comp", "true"}}); }
    void CompleteBatch() const { Set({{"flob.ls_midl", "true"}}); }
    // All of it, as the first screens do: with the frame's buttons, and the lists last.
    void Publish(const Titles& titles, Offers offers, const Pairs& values, Lists lists) const;
    // As the later screens do: the lists first, and the frame's buttons as they are.
    void Publish(Lists lists, const Titles& titles, const Pairs& values) const;

    // Ignores a command that is no button's.
    void Answer(const Buttons& buttons) const;

private:
    void Leave(const Buttons& buttons, bool forward) const;
    void Resize() const;

    ScreenHost& m_host;
    int m_number;
    CString m_verb;
    CString m_argument;
};

template <typename Module>
using ScreenHandler = void (Module::*)(const Screen&);

// The number of the screen whose four digits and underscore the command begins with; -1 for none.
int ScreenNumberOf(const CString& command);

// Calls the handler of the command's screen. The handlers serve the screens from `first` on, in steps of ten.
template <typename Module, std::size_t Count>
void DispatchTo(Module& module, const std::array<ScreenHandler<Module>, Count>& handlers, int first, ScreenHost& host,
                const CString& command, const CString& argument)
{
    const int number = ScreenNumberOf(command);
    const std::size_t index = (number - first) / 10;
    if (number >= first && number % 10 == 0 && index < Count)
        (module.*handlers[index])(Screen(host, number, command.Mid(5), argument));
}
