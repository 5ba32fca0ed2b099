#include "remotefile/gen2/handles/button.h"

#include "remotefile/gen2/handles/connector.h"
#include "remotefile/gen2/images/image_ex.h"

using Button = R2VZObjButton;

namespace {

R2DKLActionList Bind(R2DKLFile* file, Button::PressList& list, bool create)
{
    list.inUse = list.inUse || create;
    return list.inUse ? R2DKLActionList(file, list.actions) : R2DKLActionList();
}

R2VZObjButtonList* SiblingsOf(const R2DKLButton& button)
{
    if (!button)
        return nullptr;
    return &R2DKLConnector::GetPtrVZObjPage(button.GetParentDevice(), button.Address().pageId)->buttons;
}

} // namespace

R2VZObjButton* R2DKLButton::Record() const
{
    return R2DKLConnector::GetPtrVZObjButton(GetParentPage(), m_address.buttonId);
}

int R2DKLButton::ButtonMapID() const
{
    return field::Get(Record(), &Button::id);
}

R2DKLPage R2DKLButton::GetParentPage() const
{
    return {m_file, m_address.deviceId, m_address.pageId};
}

R2DKLDevice R2DKLButton::GetParentDevice() const
{
    return {m_file, m_address.deviceId};
}

CString R2DKLButton::ButtonName() const
{
    return GetBtnGraphic(0).GetText();
}

void R2DKLButton::SetButtonName(const CString& name) const
{
    GetBtnGraphic(0).SetText(name);
}

CRect R2DKLButton::GetPosition() const
{
    return field::Get(Record(), &Button::rect).Rect();
}

void R2DKLButton::SetPosition(const CRect& rect) const
{
    field::Set(Record(), &Button::rect, rect);
}

bool R2DKLButton::IsDeviceButton() const
{
    return field::HasBits(Record(), &Button::flags, Button::kDeviceButton);
}

int R2DKLButton::GetButtonDeviceID() const
{
    return field::Get(Record(), &Button::deviceId);
}

void R2DKLButton::SetDeviceButton(bool on, int deviceId) const
{
    field::SetBits(Record(), &Button::flags, Button::kDeviceButton, on);
    field::Set(Record(), &Button::deviceId, on ? deviceId : 0);
}

bool R2DKLButton::IsBadMarked() const
{
    return field::HasBits(Record(), &Button::flags, Button::kBadMark);
}

void R2DKLButton::SetBadMark(bool on) const
{
    field::SetBits(Record(), &Button::flags, Button::kBadMark, on);
}

bool R2DKLButton::IsSleepTimer() const
{
    return field::HasBits(Record(), &Button::kind, Button::kSleepTimer);
}

void R2DKLButton::SetSleepTimer(bool on) const
{
    field::SetBits(Record(), &Button::kind, Button::kSleepTimer, on);
}

int R2DKLButton::GetMasterButtonMapID() const
{
    return field::Get(Record(), &Button::masterId);
}

void R2DKLButton::SetMasterButtonID(int id) const
{
    field::Set(Record(), &Button::masterId, id);
}

bool R2DKLButton::HasSlaveButton() const
{
    const R2VZObjButtonList* buttons = SiblingsOf(*this);
    return buttons && buttons->CountSlaves(m_address.buttonId) > 0;
}

int R2DKLButton::GetIrDbButtonID() const
{
    return field::Get(Record(), &Button::irDbButtonId);
}

void R2DKLButton::SetIrDbButtonID(int id) const
{
    field::Set(Record(), &Button::irDbButtonId, id);
}

R2DKLButton::ActionType R2DKLButton::GetActionType() const
{
    return {field::Get(Record(), &Button::actionKind), field::Get(Record(), &Button::actionValue)};
}

void R2DKLButton::SetActionType(int kind, int value) const
{
    field::Set(Record(), &Button::actionKind, kind);
    field::Set(Record(), &Button::actionValue, value);
}

R2DKLActionList R2DKLButton::GetBeforeActionList(bool create) const
{
    Button* button = Record();
    return button ? Bind(m_file, button->Before(), create) : R2DKLActionList();
}

R2DKLActionList R2DKLButton::GetAfterActionList(bool create) const
{
    Button* button = Record();
    return button ? Bind(m_file, button->After(), create) : R2DKLActionList();
}

R2DKLBtnGraphic R2DKLButton::GetBtnGraphic(int index) const
{
    return {*this, index};
}

bool R2DKLButton::CopyTo(const R2DKLButton& other) const
{
    const Button* source = Record();
    Button* target = other.Record();
    if (!source || !target || source->IsLcd() != target->IsLcd())
        return false;
    target->CopyContentFrom(*source);
    return true;
}

bool R2DKLButton::CopyActionsTo(const R2DKLButton& other) const
{
    if (!*this || !other)
        return false;
    other.Record()->CopyActionsFrom(*Record());
    return true;
}

void R2DKLButton::BringToBack() const
{
    if (R2VZObjButtonList* buttons = SiblingsOf(*this))
        buttons->BringToBack(m_address.buttonId);
}

bool R2DKLButton::DeleteThis() const
{
    return GetParentPage().DeleteButton(m_address.buttonId);
}

void R2DKLButton::Draw(CDC& dc, int graphicIndex) const
{
    R2DKLImageEx(GetBtnGraphic(graphicIndex).GetImage(false)).Draw(dc, GetPosition().TopLeft());
}
