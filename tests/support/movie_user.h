#pragma once

#include "platform/ui/wnd.h"

#include <vector>

class QQuickItem;

// Someone at the real movie, with real clicks and keys. While one lives, any warning from a movie fails the test.
// Items are found by name, and only while they can be seen and used: a button, a choice or a list entry by its text,
// a text box or a list by its variable ("ls_de00"), a key of the pictured remote as "key 50".
class MovieUser {
public:
    // The movie control need not have its window yet.
    explicit MovieUser(const CWnd& movie);
    MovieUser(const MovieUser&) = delete;
    MovieUser& operator=(const MovieUser&) = delete;
    ~MovieUser();

    // These fail the test when there is no such item. An entry that is scrolled out of its list is scrolled to.
    void Click(const CString& name) const;
    void ClickIn(const CString& list, const CString& name) const;
    // Replaces what the text box holds.
    void Fill(const CString& name, const char* text) const;

    void Type(const char* text) const;
    void Press(int code, bool control = false) const;

    bool CanUse(const CString& name) const;
    // Whether a text on show contains these words.
    bool Sees(const CString& words) const;
    // An item on show, the item that holds it, and where it is in the movie's window.
    struct Placed {
        CString name;
        CString holder;
        CRect rect;
    };
    // Those whose names begin so, in no particular order: the keys of a pictured remote ("key "), and their crosses.
    std::vector<Placed> Placements(const CString& prefix) const;
    // Empty when there is no such item: "title" and "popup title" are always there while their screen or popup is.
    CString TextOf(const CString& name) const;
    // Where an item is in the movie's window, empty when there is none.
    CRect RectOf(const CString& name) const;
    // The name of the item that has the keyboard.
    CString Focus() const;

    // What the movie shows at a point of its window.
    COLORREF ColourAt(CPoint point) const;
    // Writes NAME.png into the folder that QZ_PICTURES names, if it names one.
    void TakePicture(const CString& name) const;

private:
    QQuickItem* Root() const;
    QQuickItem* Find(const CString& name) const;
    void ClickBelow(QQuickItem* root, const CString& name) const;

    const CWnd& m_movie;
};
