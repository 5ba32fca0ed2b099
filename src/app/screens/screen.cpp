/*
 * Answers one command of the movie by writing variables back into it and, for some buttons, by
 * acting on the host's window. A screen publishes its content when the movie reports that it is
 * drawn, and passes its commands to Answer for the usual button behaviour. Both Publish forms set
 * the completion variable last, when the content is in place.
 */
#include "app/screens/screen.h"

#include "wizard/model/texts.h"

#include <algorithm>

FlashList& FlashList::Fill(const CStringArray& texts)
{
    // Copies only what fits both sides: 7 texts leave entries 7 onwards alone, and 91 texts for 48
    // entries lose their last 43.
    std::copy_n(texts.begin(), std::min(texts.size(), entries.size()), entries.begin());
    return *this;
}

Screen::Screen(ScreenHost& host, int number, CString verb, CString argument)
    : m_host(host), m_number(number), m_verb(std::move(verb)), m_argument(std::move(argument))
{
}

void Screen::Set(const Pairs& values) const
{
    for (const auto& [name, text] : values)
        m_host.Movie().SetVariable(name, text);
}

void Screen::Put(Lists lists) const
{
    for (const FlashList& list : lists)
        for (int row = 0; row < std::ssize(list.entries); ++row)
            m_host.Movie().SetVariable(RowVariable(list.prefix, row), list.entries[row]);
}

void Screen::Get(std::initializer_list<std::reference_wrapper<FlashList>> lists) const
{
    // The list's present size decides how many variables are read, so an empty list reads none.
    for (FlashList& list : lists)
        for (int row = 0; row < std::ssize(list.entries); ++row)
            list.entries[row] = m_host.Movie().GetVariable(RowVariable(list.prefix, row));
}

void Screen::ReadAndDrop(const Pairs& values) const
{
    for (const Pair& value : values)
        m_host.Movie().GetVariable(value.name);
}

void Screen::SetTitles(const Titles& titles) const
{
    // A title that the screen left out is a null pointer here, so the conversion to CString has to
    // accept null.
    Set({{"flob.ls_tit1", titles[0]}, {"flob.ls_tit2", titles[1]}, {"flob.ls_tit3", titles[2]}});
}

void Screen::SetOffers(Offers offers) const
{
    const auto flag = [](bool offered) { return offered ? "1" : "0"; };
    Set({{"flob.ls_fpre", flag(offers.previous)},
         {"flob.ls_fsav", flag(offers.save)},
         {"flob.ls_fnex", flag(offers.next)},
         {"flob.ls_fsen", flag(offers.send)}});
}

void Screen::Publish(const Titles& titles, Offers offers, const Pairs& values, Lists lists) const
{
    SetTitles(titles);
    SetOffers(offers);
    SetModel();
    Set(values);
    SetWindowState();
    Put(lists);
    Complete();
}

void Screen::Publish(Lists lists, const Titles& titles, const Pairs& values) const
{
    Put(lists);
    SetTitles(titles);
    SetModel();
    Set(values);
    SetWindowState();
    Complete();
}

void Screen::Answer(const Buttons& buttons) const
{
    // This comes first, so an unanswered verb stays silent even if it also has a reply.
    if (std::ranges::any_of(buttons.unanswered, [&](std::string_view verb) { return Is(verb); }))
        return;
    for (const auto& [verb, message] : buttons.replies)
        if (Is(verb))
            return Say(message);

    if (Is("cb_next") || Is("cb_prev")) {
        Leave(buttons, Is("cb_next"));
    } else if (Is("cb_save") || Is("cb_send")) {
        // With readsToSave set, readBack must be set too, as calling an empty std::function
        // throws.
        if (buttons.readsToSave)
            buttons.readBack();
        Say(Is("cb_save") ? buttons.saved : "Send Button Click!");
    } else if (Is("cb_help")) {
        Say("Help Button Click!");
    } else if (Is("cb_mini")) {
        m_host.MinimizeWindow();
    } else if (Is("cb_resi")) {
        Resize();
    } else if (Is("cb_exit")) {
        m_host.PostClose();
    }
}

void Screen::Leave(const Buttons& buttons, bool forward) const
{
    // With only refuseNext set, going back is never refused; refuseBoth also covers next when that
    // has no message of its own.
    const char* refusal = forward && buttons.refuseNext ? buttons.refuseNext : buttons.refuseBoth;
    if (refusal && !HasArgument())
        return Say(refusal);
    if (buttons.readBack)
        buttons.readBack();
    // From screen 570, next writes "0580" to flob.ls_next and back writes "0560" to flob.ls_prev.
    if (forward)
        GoTo(m_number + 10);
    else
        Set({{"flob.ls_prev", Format("%04d", m_number - 10)}});
}

// The argument is the movie's view of the present state.
void Screen::Resize() const
{
    const bool maximize = m_argument == "0";
    if (maximize)
        m_host.MaximizeWindow();
    else
        m_host.RestoreWindow();
    // The host must have the new state first, because SetWindowState reads it from there for the
    // movie.
    m_host.SetWindowState(maximize ? "1" : "0");
    SetWindowState();
}

int ScreenNumberOf(const CString& command)
{
    // Formatting the number again checks the prefix: "0570_cb_next" gives 570, while "57_cb_next"
    // does not begin with four digits and an underscore and gives -1.
    const int number = ToIndex(command.Left(4));
    return command.StartsWith(Format("%04d_", number)) ? number : -1;
}
