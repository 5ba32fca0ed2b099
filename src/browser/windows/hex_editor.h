#pragma once

// Shows a pulse code as hexadecimal words, lets the user edit them, and drags the result out as a code.

#include "browser/windows/drag_control.h"
#include "platform/ui/dialog.h"
#include "toolkit/ui/hex_edit.h"
#include "toolkit/ui/tool_bar.h"

class TUBFormViewHexEdit;
class UBActionIRCode;

// The grip from which the edited code is dragged.
class TUBDragHandle : public CWnd {
public:
    explicit TUBDragHandle(TUBFormViewHexEdit& editor) : m_editor(editor) {}

protected:
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;

private:
    TUBFormViewHexEdit& m_editor;
};

class TUBFormViewHexEdit : public CDialog {
public:
    enum ControlId { kHexEdit = 123, kDragHandle = 32703, kDragLabel = 32705 };
    static constexpr int kToolBar = 31012;
    static constexpr std::size_t kMostDataWords = 1024;

    TUBFormViewHexEdit();

    // Only pulse codes; false for any other.
    bool ShowAction(const UBActionIRCode& code);
    // Converts the edited words for the target; false with nine words or fewer.
    bool BuildAction(CUBDragItemAction& drag) const;

    void SetTargetModuleID(TargetModule target) { m_target = target; }
    void SetBrowserMessage(unsigned message) { m_browserMessage = message; }
    TLHexEditCtrl& HexEdit() { return m_hexEdit; }
    TLDragControlEx& DragControl() { return m_drag; }
    unsigned BrowserMessage() const { return m_browserMessage; }
    TargetModule Target() const { return m_target; }
    // Starts a drag of the edited code from a point of the window.
    bool BeginDrag(CWnd& window, CPoint point);
    static const DialogTemplate& Layout();

protected:
    void DoDataExchange() override
    {
        DDX_Control(kHexEdit, m_hexEdit);
        DDX_Control(kDragHandle, m_handle);
    }
    void OnInitDialog() override;
    void OnSize(CSize size) override;
    void OnCommand(const Notification& notification) override;
    // Enter and Esc belong to the editor, not to a dialog that could close.
    void OnOK() override {}
    void OnCancel() override {}

private:
    TLToolBarCtrl m_toolBar;
    TLHexEditCtrl m_hexEdit;
    TUBDragHandle m_handle{*this};
    TargetModule m_target = TargetModule::Long0950;
    unsigned m_browserMessage = 0;
    TLDragControlEx m_drag;
};
