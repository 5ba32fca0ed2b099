#pragma once

#include "platform/bytes.h"
#include "platform/ui/geometry.h"
#include "remotefile/gen2/ids.h"

class CDC;
class CFile;

class R2DKLAction;
class R2DKLActionGeneric;
class R2DKLActionIRCode;
class R2DKLActionList;
class R2DKLActionSwitch;
class R2DKLBaseStations;
class R2DKLBtnGraphic;
class R2DKLButton;
class R2DKLConnector;
class R2DKLDevice;
class R2DKLFile;
class R2DKLFont;
class R2DKLImage;
class R2DKLImageList;
class R2DKLIndicator;
class R2DKLMetadataInputs;
class R2DKLMetadataPower;
class R2DKLPage;
class R2DKLVariables;

class R2VZObjFile;

// What all handles share. A handle is a small value that names an object of a file and looks it up again on every
// call; like a pointer, a const handle can still change its object. When there is no such object (any more), setters
// do nothing and getters answer 0, false, nothing, an empty text or an unbound handle, unless their comment names
// another value. A bad index is treated likewise. No handle may outlive its file.
//
// IsValid tells whether a handle was ever bound; testing the handle itself tells whether its object exists now.
class R2DKLHandle {
public:
    bool IsValid() const { return m_file != nullptr; }
    R2DKLFile* GetPtrParentFile() const { return m_file; }

    friend bool operator==(const R2DKLHandle&, const R2DKLHandle&) = default;

protected:
    R2DKLHandle() = default;
    explicit R2DKLHandle(R2DKLFile* file) : m_file(file) {}

    R2VZObjFile* FileRecord() const;

    R2DKLFile* m_file = nullptr;
};

// Where an alias action points.
struct R2ButtonAddress {
    int deviceId = 0;
    int pageId = 0;
    int buttonId = 0;

    friend bool operator==(const R2ButtonAddress&, const R2ButtonAddress&) = default;
};
