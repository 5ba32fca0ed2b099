#pragma once

// The wizard's universal browser: other remotes' files on the left, the remote's screen and the selected button's
// actions on the right. Buttons and codes dragged from the left land on the right, and every edit goes straight
// into the setup.

#include "browser/windows/child_window.h"
#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/controls/edit.h"
#include "toolkit/ui/list_ctrl_ex.h"
#include "wizard/dialogs/browser_lcd.h"

// Picks a delay: one of eight at a click, or any typed number of seconds.
class CDlgBrowserDelay : public CDialog {
public:
    static constexpr int kSecondsEdit = 2486;
    static constexpr int kNewDelay = 300;

    explicit CDlgBrowserDelay(int milliseconds = kNewDelay);
    int GetMilliseconds() const { return m_milliseconds; }

private:
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void OnOK() override;

    int m_milliseconds;
};

// The before-press actions of one button of the setup, one row each but for switches.
class CDlgBrowserActionList : public TLListCtrlEx {
public:
    // An unbound button empties the list.
    void ShowActions(const R2DKLButton& button);
    const R2DKLButton& GetButton() const { return m_button; }
    void AddDelay();
    void DeleteSelected();
    // Moves the action of one row before that of another; -1 moves it to the end.
    void MoveRow(int row, int beforeRow);

protected:
    bool OnCreate() override;
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnOwnNotification(const Notification& notification) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;

private:
    void AddRow(const R2DKLAction& action, int row, int index);
    void Renumber();
    // The action of the selected row, or nothing.
    std::optional<int> SelectedAction() const;
    void Drop(const CUBDragControl& drag);
    void BeginRowDrag(int row, CPoint point);

    R2DKLButton m_button;
    int m_draggedRow = -1;
    TLDragControlEx m_rowDrag;
};

class CDlgBrowser : public CDialog {
public:
    enum ControlId {
        kTransferButton = 3,
        kBrowseButton = 4,
        kAddDelayButton = 5,
        kDevicesButton = 6,
        kActivitiesButton = 7,
        kPreviousButton = 8,
        kNextButton = 9,
        kHelpButton = 10,
        kBrowserFrame = 10003,
        kHexEditorFrame = 10005,
        kPreviewFrame = 10006,
        kActionList = 10007,
        kHardButtonList = 10009,
        kCaptionEdit = 10015,
        kDeleteButton = 2492,
    };

    explicit CDlgBrowser(R2DKLFile& file);

    CDlgBrowserLCDWnd& Preview() { return m_preview; }
    CDlgBrowserActionList& ActionList() { return m_actions; }
    CListBox& HardButtons() { return m_hardButtons; }
    LUniBrowserChildWnd& Browser() { return m_browser; }

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void ShowHardButton();
    CRect FramePlace(int id) const;

    LUniBrowserChildWnd m_browser;
    CDlgBrowserLCDWnd m_preview;
    CDlgBrowserActionList m_actions;
    CListBox m_hardButtons;
    CEdit m_caption;
};
