#pragma once

// The devices of an earlier editor's document, with their pages and items. Children point at their parents, so none
// of these is ever copied or moved.

#include "editordoc/codes.h"
#include "irdb/names/key_owner.h"

#include <list>

class QZDevice;
class QZObjPage;

struct ObjMacroStep {
    enum class Kind : std::uint8_t { Function, PageJump, Learned, Preprogrammed, Pause };

    Kind kind = Kind::Function;
    std::uint16_t deviceId = 0;
    std::uint16_t pageId = 0;
    // By kind: the function, the type of jump, the id of one of that device's codes, or tenths of a second.
    std::uint16_t value = 0;
};

using ObjMacro = std::vector<ObjMacroStep>;

// One key or screen button.
class ObjItem : public KeyOwnerItem {
public:
    // In `flags`.
    static constexpr unsigned kStandsForDevice = 0x0001;
    static constexpr int kAlignShift = 14;

    explicit ObjItem(const QZObjPage& page) : m_page(page) {}
    ObjItem(const ObjItem&) = delete;

    int GetButtonMapID() const override { return mapId; }
    const KeyOwnerPage* GetParentPage() const override;
    const KeyOwnerDevice* GetParentDevice() const override;

    bool IsExtended() const { return extendedMapId != 0; }
    bool IsMacro() const { return !beforeMacro.empty() || !afterMacro.empty(); }

    std::uint16_t mapId = 0;
    // An extended item only makes the item with this id larger.
    std::uint16_t extendedMapId = 0;
    std::uint16_t flags = 0;
    CString caption;
    CString function;
    // On a main device: the device that this item stands for, or 0.
    std::uint16_t associatedDeviceId = 0;
    std::optional<std::uint16_t> changeToDeviceId;
    bool sleepTimer = false;
    bool pressHold = false;
    // In fifths of the hold time's unit.
    std::uint8_t pressHoldValue = 0;
    std::optional<ObjPrep> prep;
    std::optional<ObjLearn> learn;
    ObjMacro beforeMacro;
    ObjMacro afterMacro;

private:
    const QZObjPage& m_page;
};

class QZObjPage : public KeyOwnerPage {
public:
    enum class Kind : std::uint8_t { HardButtons, LCD };
    using ItemPosition = std::list<ObjItem>::const_iterator;

    static constexpr int kHardButtonPageId = 255;

    explicit QZObjPage(const QZDevice& device) : m_device(device) {}
    QZObjPage(const QZObjPage&) = delete;

    int GetPageID() const override { return m_id; }
    void SetPageID(int id) { m_id = id; }
    const KeyOwnerDevice* GetParentDevice() const override;
    bool IsPageHidden() const { return m_hidden; }
    void SetPageHidden(bool hidden) { m_hidden = hidden; }
    bool IsPageLCD() const { return m_kind == Kind::LCD; }
    void SetPageTypeLCD() { m_kind = Kind::LCD; }
    void SetPageTypeHardButton() { m_kind = Kind::HardButtons; }
    const CString& GetPageName() const { return m_name; }
    void SetPageName(const CString& name) { m_name = name; }
    // Bit 0 switches the backlight on; bits 2-5, 7-10 and 12-15 are its colour.
    std::uint16_t GetInfoWord() const { return m_infoWord; }
    void SetInfoWord(std::uint16_t word) { m_infoWord = word; }

    int CountItem() const { return static_cast<int>(m_items.size()); }
    const std::list<ObjItem>& Items() const { return m_items; }
    const ObjItem* FindObjItemFirst(ItemPosition& position) const;
    const ObjItem* FindObjItemNext(ItemPosition& position) const;
    // For an extended item, the first answers the item that it extends; the second answers it itself.
    const ObjItem* GetObjItemWithMapID(int mapId) const;
    const ObjItem* GetPtrItemWithMapIDAbs(int mapId) const;
    ObjItem& AddNewItem(int mapId);
    bool SetItemTextCaption(int mapId, const CString& caption);
    bool SetItemTextFunction(int mapId, const CString& function);

private:
    friend class QZArchive;

    const QZDevice& m_device;
    std::uint16_t m_id = 0;
    Kind m_kind = Kind::LCD;
    bool m_hidden = false;
    std::uint16_t m_infoWord = 0;
    CString m_name;
    std::list<ObjItem> m_items;
};

// A device's names, and the captions of its codes.
struct QZDirText {
    // Ids count from 1. 0, which adding answers once they have run out, is the empty text.
    CString GetText(int id) const;
    std::uint16_t AddText(const CString& text);
    void SetDeviceName(const CString& name) { deviceName = name; }
    void SetDeviceNameOnRc(const CString& name) { deviceNameOnRc = name; }

    CString deviceName;
    CString deviceNameOnRc;
    CStringArray items;
};

// How a device's codes leave the remote.
struct QZOptions {
    std::uint8_t enableIR = 1;
    std::uint8_t enableRF = 0;
    std::uint16_t receiverDatabaseId = 0;
    std::uint8_t emitterIR = 0;
    std::uint8_t emitterTwoWay = 0;
};

class QZDevice : public KeyOwnerDevice {
public:
    static constexpr int kMainListenId = 0xFFF3;
    static constexpr int kMainWatchId = 0xFFF4;
    // Any other id is a number with one of these bits.
    static constexpr int kListenBit = 0x1000;
    static constexpr int kWatchBit = 0x2000;
    static constexpr std::uint16_t kNoPunchThrough = 0xFFFF;
    // In `Info::flags`.
    static constexpr unsigned kFavorites = 0x0002;

    struct Info {
        std::uint16_t id = 0;
        std::uint16_t flags = 0;
        // Of the kind of file that the device was made for.
        std::uint16_t fileId = 0;
        std::array<std::uint16_t, 6> punchThrough{};
        std::uint16_t classId = 0;
        std::uint16_t setupNumber = 0;
    };

    QZDevice() { info.punchThrough.fill(kNoPunchThrough); }
    QZDevice(const QZDevice&) = delete;

    const CString& GetDeviceName() const { return texts.deviceName; }
    int GetDeviceID() const { return info.id; }
    void SetInfo_DeviceID(int id) { info.id = id; }
    bool IsDeviceMainListen() const { return info.id == kMainListenId; }
    bool IsDeviceMainWatch() const { return info.id == kMainWatchId; }
    bool IsDeviceMAIN() const { return IsDeviceMainListen() || IsDeviceMainWatch(); }
    bool IsDeviceFAV() const override { return info.flags & kFavorites; }

    const QZObjPage* GetPageHardButton() const;
    int CountPagesLCD() const;
    const QZObjPage* GetPageWithID(int id) const;
    // Those with the ids from 0 to their count, in that order.
    std::vector<const QZObjPage*> GetLCDPages() const;
    // An LCD page gets the next id.
    QZObjPage& AddNewPage(QZObjPage::Kind kind);

    Info info;
    QZOptions options;
    QZDirLearn learned;
    QZDirPrep preprogrammed;
    QZDirText texts;

private:
    friend class QZArchive;

    std::list<QZObjPage> m_pages;
};
