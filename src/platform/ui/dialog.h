#pragma once

#include "platform/ui/wnd.h"

#include <map>
#include <span>

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Custom, // a plain window, unless a control is bound to its id
    Label,
    Group,
    Button,
    Radio,
    Edit,
    Spin,
    ComboBox,
    ListBox,
    List,
};

// Rectangles and sizes of a template are in dialog units: about a quarter of a letter's width, an eighth of a line.
struct DialogItem {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Label;
    const char* text = "";
    CPoint at;
    CSize size;
    unsigned style = 0;
};

struct DialogTemplate {
    int id = 0;
    const char* caption = "";
    CSize size;
    std::span<const DialogItem> items; // in tab order
    // With Style::kPopup the dialog is a window of its own; without, it lies inside its parent.
    unsigned style = Style::kPopup;
};

// A window whose controls come from a template, which must outlive it.
class CDialog : public CWnd {
public:
    // A popup without a parent belongs to the innermost running modal dialog, else to the main window.
    explicit CDialog(const DialogTemplate& layout, CWnd* parent = nullptr) : m_layout(&layout), m_owner(parent) {}
    ~CDialog() override;

    // Answers what EndDialog was given, or -1 when the window could not be made. The window is gone by then.
    int DoModal();
    // Modeless, and hidden until ShowWindow.
    bool Create(CWnd* parent = nullptr);
    bool Create(const DialogTemplate& layout, CWnd* parent);
    // Ends DoModal; a modeless dialog is only hidden.
    void EndDialog(int result);

    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const CString& text);
    void EnableDlgItem(int id, bool enable);

    // The innermost running modal dialog, else the application's main window; null when there is neither.
    static CWnd* ActiveOwner();

protected:
    // The place to call DDX_Control; runs before the controls are made.
    virtual void DoDataExchange() {}
    // Makes `control` the template's item of that id.
    void DDX_Control(int id, CWnd& control) { m_bound[id] = &control; }
    // The controls exist and the dialog is centred, but not yet shown.
    virtual void OnInitDialog() {}
    // Also reached by an Enter or an Esc that no control used; closing the window cancels.
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    void OnCommand(const Notification& notification) override;
    bool OnKeyDown(const KeyPress& key) override;
    void OnClose() override { OnCancel(); }

private:
    bool CreateItem(const DialogItem& item);

    const DialogTemplate* m_layout;
    CWnd* m_owner;
    std::map<int, CWnd*> m_bound;
    std::vector<std::unique_ptr<CWnd>> m_ownControls;
    std::optional<int> m_result;
};

// A dialog that serves as a view inside another window.
class CFormView : public CDialog {
public:
    // For its host to call once the view is in place.
    virtual void OnInitialUpdate() {}

protected:
    explicit CFormView(const DialogTemplate& layout) : CDialog(layout) {}
};
