#pragma once

// Real mouse and key events. They enter at the top-level window, so they reach whatever a user's would.

#include "platform/ui/controls/tool_bar_ctrl.h"
#include "platform/ui/controls/tree_ctrl.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <iosfwd>

// Points are in the given window. Qt takes the very corner of a top-level window to mean its middle.
void PressMouse(const CWnd& window, CPoint point);
void MoveMouse(const CWnd& window, CPoint point);
void ReleaseMouse(const CWnd& window, CPoint point);
void Click(const CWnd& window, CPoint point);
void Click(const CWnd& window);
void DoubleClick(const CWnd& window, CPoint point);
void RightClick(const CWnd& window, CPoint point);
void Drag(const CWnd& window, CPoint from, CPoint by);
// Presses in one window and lets go over a point of another, moving there by steps as a hand would.
void DragTo(const CWnd& from, CPoint start, const CWnd& to, CPoint end);
// Fails the test when the control is missing or hidden.
void ClickItem(const CWnd& dialog, int id);

// These give the window the focus first. The code is one of Key, or a capital letter.
void PressKey(const CWnd& window, int code, bool control = false);
void TypeText(const CWnd& window, const char* text);
// Goes to the window that has the keyboard, as a user's key does; fails the test when none has it.
void PressKeyWhereFocused(int code);

// Clicks an entry of the drop-down list that is open; fails the test when there is none with that text.
void PickFromDropDown(const CString& text);
CStringArray DropDownTexts();

// Handles the events that are waiting, and returns.
void PumpMessages();
// Runs the message loop until the condition holds; false when it still does not after some seconds.
bool PumpUntil(const std::function<bool()>& condition);
// Lines up what the user does in the next modal dialog that opens. A dialog that is still open afterwards fails the
// test and is cancelled.
void InNextDialog(std::function<void(CDialog&)> user);

// Read from the Qt controls. Rectangles are in the control's window; a missing button or item has an empty one.
CRect ButtonRect(const CToolBarCtrl& bar, int command);
bool IsButtonEnabled(const CToolBarCtrl& bar, int command);
CRect ItemRect(const CTreeCtrl& tree, HTREEITEM item);
bool IsChecked(const CWnd& radioButton);

void PrintTo(const CRect& rect, std::ostream* out);
void PrintTo(CSize size, std::ostream* out);
