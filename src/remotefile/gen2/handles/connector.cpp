#include "remotefile/gen2/handles/connector.h"

R2VZObjPage* R2DKLConnector::GetPtrVZObjPage(const R2DKLDevice& device, int pageId)
{
    R2VZObjDevice* record = device.Record();
    return record ? FindById(record->pages.items, pageId) : nullptr;
}

R2VZObjButton* R2DKLConnector::GetPtrVZObjButton(const R2DKLPage& page, int buttonId)
{
    R2VZObjPage* record = page.Record();
    return record ? record->buttons.Find(buttonId) : nullptr;
}

R2VZObjBtnGraphic* R2DKLConnector::GetPtrVZObjBtnGraphic(const R2DKLButton& button, int index)
{
    R2VZObjButton* record = button.Record();
    return record ? &record->graphics[index != 0] : nullptr;
}

R2DKLButton R2DKLConnector::GetMLButton(const R2DKLPage& page, int buttonId)
{
    return IfExisting(R2DKLButton(page.m_file, {page.m_deviceId, page.m_pageId, buttonId}));
}

R2VZObjActionGeneric* R2DKLConnector::GetPtrVZObjActionGeneric(const R2DKLAction& action)
{
    return dynamic_cast<R2VZObjActionGeneric*>(action.Record());
}

R2VZObjActionIRCode* R2DKLConnector::GetPtrVZObjActionIRCode(const R2DKLAction& action)
{
    return dynamic_cast<R2VZObjActionIRCode*>(action.Record());
}

R2VZObjActionSwitch* R2DKLConnector::GetPtrVZObjActionSwitch(const R2DKLAction& action)
{
    return dynamic_cast<R2VZObjActionSwitch*>(action.Record());
}
