#pragma once

// What the key registry needs to know of an editor document, whose classes implement these.

class KeyOwnerDevice {
public:
    virtual ~KeyOwnerDevice() = default;
    virtual bool IsDeviceFAV() const = 0;
};

class KeyOwnerPage {
public:
    virtual ~KeyOwnerPage() = default;
    virtual int GetPageID() const = 0;
    virtual const KeyOwnerDevice* GetParentDevice() const = 0;
};

class KeyOwnerItem {
public:
    virtual ~KeyOwnerItem() = default;
    // 0 when the handle is attached to no item.
    virtual int GetButtonMapID() const = 0;
    virtual const KeyOwnerPage* GetParentPage() const = 0;
    // Null when the item has no page.
    virtual const KeyOwnerDevice* GetParentDevice() const = 0;
};
