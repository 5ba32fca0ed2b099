#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjButton;

// One physical key or touch button, with the actions that it plays and its two graphics.
class R2DKLButton : public R2DKLHandle {
public:
    struct ActionType {
        int kind = 0;
        int value = 0;
    };

    R2DKLButton() = default;
    R2DKLButton(R2DKLFile* file, const R2ButtonAddress& address) : R2DKLHandle(file), m_address(address) {}

    explicit operator bool() const { return Record() != nullptr; }
    friend bool operator==(const R2DKLButton&, const R2DKLButton&) = default;

    // The ids that the handle holds, whether or not the button exists.
    const R2ButtonAddress& Address() const { return m_address; }
    int ButtonMapID() const;
    R2DKLPage GetParentPage() const;
    R2DKLDevice GetParentDevice() const;

    // The name is the text of the first graphic.
    CString ButtonName() const;
    void SetButtonName(const CString& name) const;
    CRect GetPosition() const;
    void SetPosition(const CRect& rect) const;
    bool IsDeviceButton() const;
    int GetButtonDeviceID() const;
    void SetDeviceButton(bool on, int deviceId) const;
    bool IsBadMarked() const;
    void SetBadMark(bool on) const;
    bool IsSleepTimer() const;
    void SetSleepTimer(bool on) const;
    int GetMasterButtonMapID() const;
    void SetMasterButtonID(int id) const;
    bool IsSlaveButton() const { return GetMasterButtonMapID() != 0; }
    bool HasSlaveButton() const;
    int GetIrDbButtonID() const;
    void SetIrDbButtonID(int id) const;
    ActionType GetActionType() const;
    void SetActionType(int kind, int value) const;

    // Unbound when the list is not in use and `create` is false. A list that is saved empty goes out of use.
    R2DKLActionList GetBeforeActionList(bool create) const;
    R2DKLActionList GetAfterActionList(bool create) const;
    // Any index but 0 means the second graphic.
    R2DKLBtnGraphic GetBtnGraphic(int index) const;

    // Only between two hard buttons or two LCD buttons. The other keeps its id and its master.
    bool CopyTo(const R2DKLButton& other) const;
    bool CopyActionsTo(const R2DKLButton& other) const;
    void BringToBack() const;
    bool DeleteThis() const;

    void Draw(CDC& dc, int graphicIndex) const;

private:
    friend R2DKLConnector;

    R2VZObjButton* Record() const;

    R2ButtonAddress m_address;
};
