#pragma once

// What windows are told: input, their controls' notifications, and the suite's own numbered messages.

#include "platform/cstring.h"
#include "platform/ui/geometry.h"

#include <optional>

class CWnd;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr unsigned WM_CLOSE = 0x0010;
// The suite's own messages count from here.
constexpr unsigned WM_USER = 0x0400;

// Letters and digits have the code of their capital; keys without a name here have 0.
namespace Key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kF1 = 112; // F2 to F12 follow
} // namespace Key

struct KeyPress {
    int code = 0;
    char character = 0; // what it types, if anything
    bool control = false;
    bool shift = false;
    bool alt = false;
};

struct MouseEvent {
    CPoint point; // in the window that is told
    CPoint screenPoint;
    bool leftButton = false; // held down
};

// A press on its way to a window.
struct InputMessage {
    enum class Kind { KeyDown, LButtonDown, RButtonDown };

    Kind kind;
    CWnd* target = nullptr;
    KeyPress key;
    MouseEvent mouse;
};

enum class Notice {
    Clicked,
    DoubleClicked,
    TextChanged,
    SelectionChanged,
    SelectionConfirmed, // a choice from a drop-down list, also of what was chosen already
    ListClosed,
    BeginDrag,
    Spun,
    EndLabelEdit,
};

// How a command's button should look now. Whatever is left unset stays as it is.
struct CCmdUI {
    int id = 0;
    std::optional<bool> enabled;
    std::optional<bool> checked;
};

// What a control tells its parent. A plain command is a click of its id.
struct Notification {
    int id = 0;
    Notice code = Notice::Clicked;
    int item = -1;
    int subItem = 0;
    CPoint point;
    int delta = 0; // of a spin button: positive for its lower arrow
    std::optional<CString> text;
    int data = 0; // of the option that a label edit ended with
};
