#pragma once

#include "platform/clock.h"
#include "remotefile/gen2/editor_info.h"
#include "remotefile/gen2/handles/handle.h"

#include <array>
#include <memory>

class CWizardConfig;

// One generation-2 configuration. It owns all of its content and shares nothing with any other file, so a copy can
// be handed to another thread; one file and its handles belong to one thread at a time.
class R2DKLFile {
public:
    struct KeypadInfo {
        int value = 0;
        bool flagA = false;
        bool flagB = false;
    };
    using BacklightInfo = std::array<std::uint8_t, 4>;
    struct CreatedTime {
        LocalTime time;
        CString text;
    };
    // The group in the high half, the next index in the low half.
    using Position = std::uint32_t;

    R2DKLFile();
    R2DKLFile(const R2DKLFile&) = delete;
    R2DKLFile& operator=(const R2DKLFile&) = delete;
    virtual ~R2DKLFile();

    // These throw nothing. A file that turns out damaged or too new leaves this one empty, so load into a fresh
    // object when the present content must survive.
    bool ReadFile(const CString& path);
    bool ReadFile(CFile& file);
    bool ReadFromMemory(ByteView content);
    // Saving by path drops the images that no button uses. When it fails, the old file is still there.
    bool SaveFile(const CString& path);
    bool SaveFile(CFile& file);
    std::optional<Bytes> SaveToMemory();
    // Like saving by path and loading the other from there. Each file's own wizard object, if any, takes part.
    bool CopyTo(R2DKLFile& other);
    // Gives buttons the learned codes that their slots name. Answers how many of those could not be read; nothing
    // when the database does not open.
    std::optional<int> ApplyLearnedDB(const CString& path);
    bool IsLoaded() const;
    CString GetFilePathName() const;
    // Keeps the path, the editor information and the wizard object.
    void DeleteAll();

    // The object stays the caller's.
    void SetWizardClass(CWizardConfig* wizard);
    CWizardConfig* GetWizardClassPtr() const;

    // Editor information, once set, overrides this at the next save.
    void SetProductModel(int model);
    int GetProductModel() const;
    void SetKeypadInfo(int value, bool flagA, bool flagB);
    KeypadInfo GetKeypadInfo() const;
    void SetBacklightInfo(const BacklightInfo& info);
    BacklightInfo GetBacklightInfo() const;
    void SetEditorInfo(const R2EditorInfo& info);
    void SetEditorInfoPreset(R2Torv::ProductModel model);
    CreatedTime GetCreatedTime() const;
    bool Option_GetDisabledStanaloneEdit() const { return false; }

    static constexpr int GetDeviceIDSingleMain() { return R2Torv::kDeviceMain; }
    static constexpr int GetDeviceIDListen() { return R2Torv::kDeviceMain; }
    static constexpr int GetDeviceIDManual() { return R2Torv::kDeviceMain; }
    static constexpr int GetDeviceIDWatch() { return R2Torv::kDeviceActivities; }
    static constexpr int GetDeviceIDAutomatic() { return R2Torv::kDeviceActivities; }
    static constexpr int GetDeviceIDSingleFAV() { return R2Torv::kDeviceFavorites; }

    int GetCount(bool withMainDevices) const;
    bool IsExistingDevice(int id) const;
    R2DKLDevice GetDevice(int id);
    R2DKLDevice GetDeviceAt(int index);
    // In file order.
    std::vector<R2DKLDevice> GetDevices(int group = R2Torv::kAllGroups);
    // The Find operations, here and in the handles, leave the handle as it was when they answer false.
    bool FindDevice(R2DKLDevice& device, int id);
    bool FindFirstDevice(Position& position, R2DKLDevice& device, int group = R2Torv::kAllGroups);
    bool FindNextDevice(Position& position, R2DKLDevice& device);

    R2DKLDevice AddDevice(int group, const CString& name, int id = R2Torv::kAutomaticID);
    // References to a device or a button, anywhere in the file, follow these edits.
    bool DeleteDevice(int id);
    // Handles hold ids, so the two handles trade devices.
    bool SwapDeviceID(const R2DKLDevice& a, const R2DKLDevice& b);
    // The handle keeps the old id.
    bool ChangeDeviceIDTo(const R2DKLDevice& device, int newId);
    // Exchanges the contents of two hard buttons or of two LCD buttons.
    bool SwapButton(const R2DKLButton& a, const R2DKLButton& b);

    R2DKLBaseStations GetBaseStations();
    R2DKLVariables GetVariables();
    R2DKLImageList GetImageList();
    // Merges equal images; answers the references moved plus the unused images deleted.
    int OptimizeImages(bool deleteUnused);

    R2DKLFont AddFont(int fontId);
    R2DKLFont GetFont(int fontId);
    void DeleteAllFonts();

    R2DKLIndicator AddIndicator();
    R2DKLIndicator AddIndicator(int id);
    R2DKLIndicator GetIndicator(int id);
    void DeleteAllIndicators();
    // Merges equal indicators; answers the references moved.
    int OptimizeIndicators();

private:
    friend R2DKLHandle;

    bool w_Holds(const R2DKLDevice& device) const;
    void w_BuildLookups();

    std::unique_ptr<R2VZObjFile> m_record;
};
