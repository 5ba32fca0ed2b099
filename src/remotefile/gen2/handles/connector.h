#pragma once

#include "remotefile/fields.h"
#include "remotefile/gen2/handles.h"
#include "remotefile/gen2/records/file.h"
#include "remotefile/record_search.h"

// The way from handles to records, for the library's own use. Every answer is null when there is no such record, and
// is good only until the next edit.
class R2DKLConnector {
public:
    static R2VZObjDevice* GetPtrVZObjDevice(const R2DKLDevice& device) { return device.Record(); }
    static R2VZObjPage* GetPtrVZObjPage(const R2DKLDevice& device, int pageId);
    static R2VZObjButton* GetPtrVZObjButton(const R2DKLPage& page, int buttonId);
    static R2VZObjButton* GetPtrVZObjButton(const R2DKLButton& button) { return button.Record(); }
    static R2VZObjBtnGraphic* GetPtrVZObjBtnGraphic(const R2DKLButton& button, int index);
    static R2DKLButton GetMLButton(const R2DKLPage& page, int buttonId);

    static R2VZObjActionList* GetPtrVZObjActionList(const R2DKLActionList& list) { return list.Record(); }
    static R2VZObjAction* GetPtrVZObjAction(const R2DKLAction& action) { return action.Record(); }
    static R2VZObjActionGeneric* GetPtrVZObjActionGeneric(const R2DKLAction& action);
    static R2VZObjActionIRCode* GetPtrVZObjActionIRCode(const R2DKLAction& action);
    static R2VZObjActionSwitch* GetPtrVZObjActionSwitch(const R2DKLAction& action);

    static R2VZObjMetadataManager* GetPtrVZObjMetadataManager(const R2DKLMetadataMgrComm& manager)
    {
        return manager.Record();
    }
    static R2VZObjMetadata* GetPtrVZObjMetadata(const R2DKLMetadata& metadata) { return metadata.Record(); }
};
