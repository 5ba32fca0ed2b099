/*
 * Declares a dialog and the function list set in it, which know each other: the dialog holds the
 * list as a member, and the list keeps a reference back, through which its handlers can reach the
 * drag control, the target and BeginFunctionDrag. The host supplies the browser message, target
 * module, main window and drag control through setters; until then the message is zero, the
 * pointers are null and the target is Long0950. A class id and a setup number together stand for a
 * device, the pair that FillFunctions and GetIRCode take and GetDeviceAndSetup returns.
 */
#pragma once

// The IR database navigator: pick a device type, brand and model, or type a setup number, and drag a function's code
// out, or hand it to the host with "Test" or "Save".

#include "browser/windows/drag_control.h"
#include "irdb/catalog/brands.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/dialog.h"
#include "toolkit/ui/list_ctrl_ex.h"
#include "toolkit/ui/tool_bar.h"

// The list holds just a reference to the dialog, so this declaration is enough for it. The list
// itself has to be defined first, because the dialog contains one by value.
class TUBFormViewIRDB;
// Enough to declare GetIRCode; a caller needs the full type.
class UBActionIRCode;

// The functions of the device in force; it drags the one that the user pulls.
class TUBNavigatorFunctionList : public TLListCtrlEx {
public:
    explicit TUBNavigatorFunctionList(TUBFormViewIRDB& navigator) : m_navigator(navigator) {}

protected:
    bool OnCreate() override;
    void OnOwnNotification(const Notification& notification) override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;

private:
    TUBFormViewIRDB& m_navigator;
};

class TUBFormViewIRDB : public CDialog {
public:
    enum ControlId {
        kDeviceType = 31019,
        kFunctions = 31020,
        kBrand = 31021,
        kModel = 31022,
        kSetupEdit = 31023,
        kSetupSpin = 31024,
        kRepeatEdit = 31025,
        kRepeatSpin = 31026,
    };
    static constexpr int kToolBar = 31011;
    static constexpr int kSaveCommand = 57102;
    static constexpr int kTestCommand = 57103;
    static constexpr int kStartClassId = 16;

    // GetDeviceAndSetup wraps the pair in an optional, so test that before reading either number.
    struct Resolved {
        int classId;
        int setupNumber;
    };

    TUBFormViewIRDB();

    void SetBrowserMessage(unsigned message) { m_browserMessage = message; }
    void SetTargetModuleID(TargetModule target) { m_target = target; }
    void SetMainWindow(CWnd* window) { m_mainWindow = window; }
    // Keeps the bare pointer, as SetMainWindow does, so the object must outlive its use here.
    void SetDragControl(TLDragControlEx* drag) { m_drag = drag; }
    void SetSelection(int classId, int setupNumber);
    void SetSelection(int classId, const CString& brand, const CString& model);
    void EnableSaveButton(bool enable);

    // The device and setup number in force.
    std::optional<Resolved> GetDeviceAndSetup();
    void FillFunctions(int classId, int setupNumber);
    // The code of a function, in the form that the target takes.
    std::optional<UBActionIRCode> GetIRCode(int classId, int setupNumber, int buttonId) const;
    // Fills the navigator control for "Test" or "Save".
    bool FillNavigatorControl();
    void SendToHost(CIRNavigatorControl::Action action);
    void UpdateToolBar();
    bool BeginFunctionDrag(int row, CPoint point);

    TLToolBarCtrl& ToolBar() { return m_toolBar; }
    TUBNavigatorFunctionList& Functions() { return m_functions; }
    const CIRNavigatorControl& NavigatorControl() const { return m_control; }
    TLDragControlEx* DragControl() const { return m_drag; }
    unsigned BrowserMessage() const { return m_browserMessage; }
    TargetModule Target() const { return m_target; }
    static const DialogTemplate& Layout();

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void OnSize(CSize size) override;
    void OnPaint(CDC& dc) override;
    // Left empty along with OnCancel, so that the base class's own answer to OK or Cancel does not
    // run.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void RefillBrands();
    void RefillModels();
    void OnDeviceTypeChanged();
    void OnBrandChanged();
    void OnModelChosen();
    void OnSetupEdited();
    void OnSetupSpun(int delta);
    void OnRepeatSpun(int delta);
    void WriteSetupNumber(int setupNumber);
    int RepeatNumber() const;
    int SelectedFunction() const;
    bool SelectedFunctionHasCode();

    CComboBox m_deviceType;
    CComboBox m_brandCombo;
    CComboBox m_modelCombo;
    CEdit m_setupEdit;
    CEdit m_repeatEdit;
    // The list is handed *this while the dialog is still being constructed. That works because its
    // constructor binds the reference and calls nothing through it; keep it so.
    TUBNavigatorFunctionList m_functions{*this};
    TLToolBarCtrl m_toolBar;
    CString m_brand;
    TYvrSetupNumber m_catalog;
    CIRNavigatorControl m_control;
    TLDragControlEx* m_drag = nullptr;
    unsigned m_browserMessage = 0;
    TargetModule m_target = TargetModule::Long0950;
    CWnd* m_mainWindow = nullptr;
    bool m_modelChosen = false;
    bool m_saveAllowed = false;
    bool m_suppressSetupEdit = false;
};
