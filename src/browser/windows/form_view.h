/*
 * Holds one loaded model and the three child windows that present it: a tree, a panel and a list
 * of one button's actions. The tree and the action list are members of the view and keep a
 * reference back to it, so they live and die with it. The view and the action list each store a
 * target module, a browser message and have a setter for a drag control. Other windows, such as
 * the host's hex editor and the parent bar, are reached through borrowed pointers that start as
 * null.
 */
#pragma once

// The universal browser: one remote file of any supported format as a tree of panels, the panel shown, and the
// actions of the selected button, with a hex editor for pulse codes.

#include "browser/model/file.h"
#include "browser/windows/panel_window.h"
#include "platform/ui/dialog.h"
#include "toolkit/file_info.h"
#include "toolkit/settings/registry_manager.h"
#include "toolkit/ui/bars/form_bar.h"
#include "toolkit/ui/list_ctrl_ex.h"
#include "toolkit/ui/tree_ctrl_ex.h"

class TLControlWndExt;
class TUBFormView;
class TUBFormViewHexEdit;

class TUBWndActionList : public TLListCtrlEx {
public:
    explicit TUBWndActionList(TUBFormView& view) : m_view(view) {}

    // Null empties the list.
    void ShowItem(const UBItemButton* button);
    const UBItemButton* GetButton() const { return m_button; }
    // Drops the pointer but leaves the rows and the selected row as they are; ShowItem with null
    // is the call that empties the list as well.
    void Forget() { m_button = nullptr; }

    void SetTargetModuleID(TargetModule target) { m_target = target; }
    void SetBrowserMessage(unsigned message) { m_browserMessage = message; }
    void SetDragControl(TLDragControlEx* drag) { m_drag = drag; }

protected:
    bool OnCreate() override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnOwnNotification(const Notification& notification) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;

private:
    const UBAction* ActionAt(int row) const;
    void BeginDrag(int row, CPoint point);

    TUBFormView& m_view;
    // Borrowed: nothing here keeps the button alive, so call Forget or ShowItem before the button
    // it points to is destroyed.
    const UBItemButton* m_button = nullptr;
    int m_selectedRow = -1;
    // The same default as the view's own m_target, so the two agree even before SetTargetModuleID
    // is called.
    TargetModule m_target = TargetModule::Long0950;
    unsigned m_browserMessage = 0;
    // Not owned, and null until SetDragControl is called.
    TLDragControlEx* m_drag = nullptr;
};

class TUBWndTreeCtrl : public TLTreeCtrlEx {
public:
    explicit TUBWndTreeCtrl(TUBFormView& view) : m_view(view) {}

    void Fill(const UBObjFile& model);

protected:
    void OnLButtonDown(const MouseEvent& mouse) override;

private:
    TUBFormView& m_view;
};

class TUBFormView : public CFormView {
public:
    enum ControlId { kTreeLabel = 31014, kPanelLabel = 31017, kActionsLabel = 31018 };
    static constexpr int kOpenCommand = 57100;
    static constexpr int kHexEditorCommand = 57107;
    static constexpr const char* kLastDocument = "LastDocUniB";

    TUBFormView();
    ~TUBFormView() override;

    void SetBrowserMessage(unsigned message);
    void SetTargetModuleID(TargetModule target);
    void SetDragControl(TLDragControlEx* drag);
    void SetParentBar(TLControlWndExt* bar) { m_parentBar = bar; }
    void SetRegistry(const TLRegistryManagerEx& registry) { m_registry = registry; }
    // Set before the window is made: the labels then say where the panes' content comes from.
    void SetImported(bool imported) { m_imported = imported; }
    void SetHostHexEditor(TUBFormViewHexEdit* editor) { m_hostHexEditor = editor; }

    void OpenFileDialog();
    // A file that the converter refuses leaves the former one shown.
    bool LoadFile(const CString& path);
    void OpenLastDocument();
    void UpdateCaption();
    void ShowInHexEditor(const UBActionIRCode& code);
    void ShowHexBar(bool show);
    bool IsHexBarVisible() const { return m_hexBarVisible; }

    UBObjFile& Model() { return m_model; }
    const TLFileInfo& FileInfo() const { return m_fileInfo; }
    TUBWndPanel& PanelWindow() { return m_panel; }
    TUBWndTreeCtrl& Tree() { return m_tree; }
    TUBWndActionList& ActionList() { return m_actions; }

    static const DialogTemplate& Layout();
    // Where the panes go in a client area of that size.
    struct Panes {
        CRect tree;
        CRect panel;
        CRect actions;
        CPoint treeLabel;
        CPoint panelLabel;
        CPoint actionsLabel;
    };
    // Static, so it needs no window: the positions can be worked out from a size alone.
    static Panes LayOut(CSize client);

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
    void OnSize(CSize size) override;
    void OnCommand(const Notification& notification) override;
    void OnUpdateCommand(CCmdUI& state) override;

private:
    void MakeHexBar();

    TLFileInfo m_fileInfo;
    TLRegistryManagerEx m_registry;
    bool m_imported = false;
    std::unique_ptr<CTLFormBarG> m_hexBar;
    bool m_hexBarVisible = false;
    // Not owned, unlike m_hexBar above; whoever sets it must keep the editor alive while the view
    // can use it.
    TUBFormViewHexEdit* m_hostHexEditor = nullptr;
    TargetModule m_target = TargetModule::Long0950;
    unsigned m_browserMessage = 0;
    TLControlWndExt* m_parentBar = nullptr;
    // Declared before the three windows, so it is built before them and destroyed after them. Keep
    // that order if a window holds pointers into the model.
    UBObjFile m_model;
    TUBWndPanel m_panel;
    // The view is still under construction when it passes itself here, so the constructors of the
    // tree and the action list may store the reference but must not use it.
    TUBWndTreeCtrl m_tree{*this};
    TUBWndActionList m_actions{*this};
};
