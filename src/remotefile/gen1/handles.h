#pragma once

// A generation-1 configuration and the handles into it. As in generation 2, a handle names its object by ids and
// looks it up on every call. When there is no such object, or an index is bad, setters do nothing and getters answer
// 0, false, nothing, an empty text or an unbound handle, unless their comment names another value. Testing a handle
// tells whether its object exists. No handle may outlive its file.

#include "remotefile/gen1/ids.h"
#include "remotefile/stored_code_access.h"

#include <array>
#include <memory>

class R1DKLActionList;
class R1DKLBaseStations;
class R1DKLButton;
class R1DKLConnector;
class R1DKLDevice;
class R1DKLPage;
struct R1VZObjFile;

// Owns all of a configuration.
class R1DKLFile {
public:
    // The lowest id that a walk has not passed yet, so deleting during a walk is safe.
    using Position = int;

    R1DKLFile();
    virtual ~R1DKLFile();

    static constexpr int GetDeviceIDWatch() { return R1Torv::kDeviceWatch; }
    static constexpr int GetDeviceIDListen() { return R1Torv::kDeviceListen; }
    static constexpr int GetPageIDHardButtons() { return R1Torv::kHardButtonPage; }

    // A file that opens but is damaged leaves this one empty.
    bool ReadFile(const CString& path);
    bool ReadFromMemory(ByteView content);
    // When this fails, the old file is still there.
    bool SaveToFile(const CString& path);
    Bytes SaveToMemory();
    // Gives buttons the learned codes that their indices name. Answers how many of those could not be read; nothing
    // when the database does not open.
    std::optional<int> ApplyLearnedDB(const CString& path);
    // Leaves no base station either.
    void DeleteAll();

    int GetProductModel() const;
    void SetProductModel(int model);
    bool Option_GetDisabledStanaloneEdit() const;
    void Option_DisableStanaloneEdit(bool disable);
    R1DKLBaseStations GetBaseStations();

    int GetCount() const;
    // Replaces a device that has the id.
    R1DKLDevice AddDevice(int group, const CString& name, int id = R1Torv::kAutomaticID);
    bool DeleteDevice(int id);
    R1DKLDevice FindDevice(int id);
    // These go by ascending id.
    R1DKLDevice GetDeviceAt(int index);
    R1DKLDevice FindFirstDevice(Position& position);
    R1DKLDevice FindNextDevice(Position& position);
    std::vector<R1DKLDevice> GetDevices();

private:
    friend R1DKLConnector;

    std::unique_ptr<R1VZObjFile> m_record;
};

// The file's RF receivers, by index.
class R1DKLBaseStations {
public:
    struct Info {
        int receiverId = 0;
        int builtInIR = 0;
    };

    explicit R1DKLBaseStations(R1DKLFile& file) : m_file(&file) {}

    int GetCount() const;
    // Answers the new station's index.
    std::optional<int> AddBaseStation(const CString& name) const;
    // Asking first is not supported: the user is told so, the station goes, and the answer is false.
    bool DeleteBaseStation(int index, bool ask = false) const;
    std::optional<CString> GetName(int index) const;
    bool SetName(int index, const CString& name) const;
    std::optional<Info> GetInfo(int index) const;
    bool SetInfo(int index, const Info& info) const;
    int GetRFSenderID() const;
    void SetRFSenderID(int id) const;

private:
    R1DKLFile* m_file;
};

class R1DKLDevice {
public:
    struct RFInfo {
        int enableIR = 0;
        int enableRF = 0;
        int emitterOption = 0;
        bool twoWay = false;
        int baseStationIndex = 0;
    };
    struct PunchThrough {
        bool enabled = false;
        int value = 0;
    };
    struct PreProgramInfo {
        int classId = 0;
        int setupNumber = 0;
    };

    R1DKLDevice() = default;
    R1DKLDevice(R1DKLFile* file, int id) : m_file(file), m_id(id) {}

    explicit operator bool() const;
    bool IsDeviceMain() const;
    int GetDeviceID() const;
    int GetDeviceGroup() const;
    CString GetDeviceName() const;
    // Cut to 16 characters.
    void SetDeviceName(const CString& name) const;
    // Keeps the id, the group and the name.
    void DeleteAll() const;
    // Not supported: tells the user so and answers false.
    bool CopyFrom(const R1DKLDevice& other) const;

    // A page's id is its index, so the count is the only id that can be added, and the last the only one deleted.
    int GetCount() const;
    R1DKLPage AddPage(int id) const;
    bool DeletePage(int id) const;
    R1DKLPage FindPage(int id) const;
    R1DKLPage FindHardButtonPage() const;
    // An empty slot gives an unbound handle, but the cursor still moves on.
    R1DKLPage FindFirstPage(int& cursor) const;
    R1DKLPage FindNextPage(int& cursor) const;
    R1DKLPage GetFirstLCDPage() const;
    R1DKLPage GetLastLCDPage() const;
    R1DKLPage GetNextLCDPage(const R1DKLPage& from) const;
    R1DKLPage GetPrevLCDPage(const R1DKLPage& from) const;
    std::vector<R1DKLPage> GetLCDPages() const;

    void SetPunchThrough(int slot, bool enabled, int value) const;
    std::optional<PunchThrough> GetPunchThrough(int slot) const;
    void SetRFInfo(const RFInfo& info) const;
    std::optional<RFInfo> GetRFInfo() const;
    bool SetPreProgramInfo(int classId, int setupNumber) const;
    std::optional<PreProgramInfo> GetPreProgramInfo() const;

private:
    friend R1DKLConnector;

    R1DKLFile* m_file = nullptr;
    int m_id = -1;
};

class R1DKLPage {
public:
    struct Backlight {
        std::array<std::uint8_t, 3> color{};
        bool on = false;
    };

    R1DKLPage() = default;
    R1DKLPage(const R1DKLDevice& device, int id) : m_device(device), m_id(id) {}

    explicit operator bool() const;
    // -1 when missing.
    int GetPageID() const { return *this ? m_id : -1; }
    bool IsHardbuttonPage() const { return GetPageID() == R1Torv::kHardButtonPage; }
    // From 1, among the LCD pages that are not hidden.
    int GetVisiblePageNumber() const;
    R1DKLDevice GetParentDevice() const { return m_device; }

    bool IsHidden() const;
    void SetHidden(bool hidden) const;
    // Both texts are cut to 15 characters.
    CString GetPageTitle() const;
    void SetPageTitle(const CString& title) const;
    CString GetPageName() const;
    void SetPageName(const CString& name) const;
    Backlight GetBacklightColor() const;
    void SetBacklightColor(const Backlight& backlight) const;

    // -1 when missing.
    int GetCount() const;
    // Replaces a button that has the id.
    R1DKLButton AddButton(int id, const CString& name) const;
    bool DeleteButton(int id) const;
    bool IsExistingButton(int id) const;
    R1DKLButton FindButton(int id) const;
    // These go by ascending id.
    R1DKLButton FindFirstButton(R1DKLFile::Position& position) const;
    R1DKLButton FindNextButton(R1DKLFile::Position& position) const;
    std::vector<R1DKLButton> GetButtons() const;
    // Not supported: tells the user so and answers false.
    bool DeleteContents() const;

private:
    friend R1DKLConnector;

    R1DKLDevice m_device;
    int m_id = -1;
};

class R1DKLButton {
public:
    R1DKLButton() = default;
    R1DKLButton(const R1DKLPage& page, int id) : m_page(page), m_id(id) {}

    explicit operator bool() const;
    int GetButtonID() const { return *this ? m_id : 0; }
    R1DKLPage GetParentPage() const { return m_page; }
    R1DKLDevice GetParentDevice() const { return m_page.GetParentDevice(); }

    CString GetButtonName() const;
    // Cut to 30 characters.
    void SetButtonName(const CString& name) const;
    int GetTextAlign() const;
    void SetTextAlign(int align) const;
    void SetScreenPos(int x, int y) const;
    bool IsDeviceButton() const;
    int GetButtonDeviceIndex() const;
    void SetDeviceButton(bool on, int index) const;
    // The hold time; nothing when press-and-hold is off.
    std::optional<int> GetPressHold() const;
    // The time saturates at 12.
    void SetPressHold(bool on, int time) const;
    bool IsSleepTimer() const;
    void SetSleepTimer(bool on) const;

    R1DKLActionList GetBeforeActionList(bool create) const;
    R1DKLActionList GetAfterActionList(bool create) const;
    // Everything but the id.
    bool CopyFrom(const R1DKLButton& other) const;

private:
    friend R1DKLConnector;

    R1DKLActionList GetActionList(int selector, bool create) const;

    R1DKLPage m_page;
    int m_id = -1;
};

class R1DKLAction;
class R1DKLActionGeneral;
class R1DKLActionIRCode;

// What a button plays before or after its press; at most 255 actions.
class R1DKLActionList {
public:
    R1DKLActionList() = default;
    R1DKLActionList(const R1DKLButton& button, int selector) : m_button(button), m_selector(selector) {}

    explicit operator bool() const;
    int GetCount() const;
    R1Torv::ActionType GetActionTypeAt(int index) const;
    R1DKLAction GetActionAt(int index) const;
    // Unbound unless the action is of that class.
    R1DKLActionGeneral GetActionGeneralAt(int index) const;
    R1DKLActionIRCode GetActionIRCodeAt(int index) const;
    // The index of the first such action from `start` on, or -1. Beware: 0 when the list is missing.
    int FindAction(int start, R1Torv::ActionType type) const;
    bool DeleteAt(int index) const;

    // All of these append.
    R1DKLActionGeneral AddActionGeneral() const;
    R1DKLActionIRCode AddActionIRCode() const;
    R1DKLActionIRCode AddActionDefaultIRCode_Prep(ByteView data) const;
    R1DKLActionIRCode AddActionDefaultIRCode_Learned160(ByteView data) const;

private:
    friend R1DKLConnector;

    R1DKLButton m_button;
    int m_selector = 0;
};

class R1DKLAction {
public:
    R1DKLAction() = default;
    R1DKLAction(const R1DKLActionList& list, int index) : m_list(list), m_index(index) {}

    explicit operator bool() const;
    // Not supported: tells the user so and answers false. Test the handle itself instead.
    bool IsValid() const;

private:
    friend R1DKLConnector;

    R1DKLActionList m_list;
    int m_index = -1;
};

// Any action but an IR code. Each setter sets the type too, and keeps the low byte of an id.
class R1DKLActionGeneral : public R1DKLAction {
public:
    struct Alias {
        int device = 0;
        int page = 0;
        int value = 0;
    };
    struct GotoPage {
        int jumpType = 0;
        int device = 0;
        int page = 0;
    };

    using R1DKLAction::R1DKLAction;

    // The time saturates at 65535.
    void SetAction_Sleep(int milliseconds) const;
    void SetAction_Beep() const;
    void SetAction_Alias(const Alias& alias) const;
    void SetAction_GotoPage(const GotoPage& jump) const;
    int GetDelayTime_Msec() const;
    Alias GetValue_Alias() const;
    GotoPage GetValue_GotoPage() const;
};

class R1DKLActionIRCode : public R1DKLAction, public StoredCodeAccess<R1DKLActionIRCode> {
public:
    using R1DKLAction::R1DKLAction;

    bool IsIsLearnedData160() const { return IsLearnedData160(); }
    bool IsMultizoneCode() const;
    void UpdateMultiZoneAttribute() const;

private:
    friend StoredCodeAccess;

    static constexpr auto kKindPreprogrammed = R1Torv::kCodePreprogrammed;
    static constexpr auto kKindLearned160 = R1Torv::kCodeLearned160;
    static constexpr int kLongestCaption = 63;

    StoredCode* Code() const;
};
