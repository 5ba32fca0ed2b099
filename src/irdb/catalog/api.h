#pragma once

#include "irdb/code/device.h"
#include "irdb/ids.h"
#include "irdb/store/header.h"
#include "platform/ui/geometry.h"

#include <functional>
#include <memory>

class TDBTypeQZ1Mgr;
class UDSingleDB;
class UDTableClass;

// A device of the database.
struct UDHandle {
    int classId = 0;
    int setupNumber = 0;
};

// The IR code database as the rest of the suite sees it: devices by class and setup number, the codes behind their
// buttons and the buttons' names. Until InitRtl has succeeded it finds nothing.
class CPlexaAPI {
public:
    struct ClassLocation {
        UDSingleDB* database;
        int classIndex;
    };

    struct ClassCursor {
        int group = 0;
        int position = 0;
    };

    struct ClassEntry {
        int classId;
        CString name;
    };

    struct WrappedText {
        CString text; // the lines, joined by "\r\n"
        int lines;
    };

    CPlexaAPI();
    virtual ~CPlexaAPI();

    // Loads QZSYS.DAT from the program folder and the name tables from there or the given folder. A load that fails
    // changes nothing.
    bool InitRtl();
    bool InitRtl(const CString& folder);
    bool InitRtl(const CString& folder, const CString& databasePath);
    bool IsLoaded() const { return m_loaded; }
    // Null while not loaded.
    UDMultiDB* GetPtrMultiDB() const { return m_loaded ? m_database.get() : nullptr; }
    void SetModuleType(int type) { m_moduleType = type; }
    std::optional<DbVersion> UDGetDBVersion() const;
    void TestDB();

    // The database class of a special group of the catalogue; any other id is its own.
    static int ClassIDConversion(int classId);
    // These two take the class id as it is; all others convert it.
    std::optional<ClassLocation> GetSingleDBAndClassID(int classId) const;
    std::optional<UDObjMap> GetMapOfTheClass(int classId) const;

    bool IsExistingDevice(int classId, int setupNumber) const;
    std::optional<UDObjDeviceEx> UDFindDevice(int classId, int setupNumber) const;
    // Fills the handle whether the device exists or not.
    bool UDGetDeviceHandle(UDHandle& handle, int classId, int setupNumber) const;
    bool TestSetupNumber(int classId, int setupNumber) const;
    UDTableClass* GetPtrTableClassByID(int classId) const;

    // The classes that every edition has, and those of the partner group.
    std::optional<ClassEntry> UDFindFirstClass(ClassCursor& cursor, int group) const;
    std::optional<ClassEntry> UDFindNextClass(ClassCursor& cursor) const;
    int GetCountClass(int group) const;

    // The setup numbers of a class, in ascending order.
    std::optional<int> UDNavFirstDevcie(int classId) const;
    std::optional<int> UDNavLastDevcie(int classId) const;
    std::optional<int> UDNavNextDevcie(int current, int classId) const;
    std::optional<int> UDNavPrevDevcie(int current, int classId) const;
    bool UDNavDevcie(int setupNumber, int classId) const;

    // A key without a code comes back as a dummy: ask IsHasIRCode.
    std::optional<UDObjData> UDGetButtonData(int classId, int setupNumber, int buttonId) const;
    // The 44-byte form; nothing for a key without a code.
    std::optional<Bytes> UDGetButtonData(const UDHandle& device, int buttonId) const;
    static void ConvensationForQZ6000(UDObjData& code, int classId, int setupNumber);

    // The short name. Also selects the device for the Continue forms. An unnamed button has an empty name.
    std::optional<CString> UDGetButtonName(const UDHandle& device, int buttonId);
    std::optional<CString> UDGetButtonNameContinue(int buttonId) const;
    std::optional<CString> UDGetButtonNameContinueFullLength(int buttonId) const;
    // The full name when there is one that fits, else the short one.
    std::optional<CString> UDGetButtonNameContinueFixedLength(int buttonId, int maxLength) const;
    // Selects the device in the one table that it reads.
    std::optional<CString> UDGetButtonNameExSingle(int classId, int setupNumber, int buttonId, bool fullLength);
    static int UDGetCountVisibleChars(const CString& text);

    // Breaks a label into lines of at most two words. Characters are measured one by one, in a font of that face
    // whose size is given in tenths of a point, or by `widthOf`.
    static WrappedText UDWrapText(const CString& text, const CRect& rect, const CString& face, int pointTenths);
    static WrappedText UDWrapText(const CString& text, const CRect& rect, const std::function<int(char)>& widthOf);
    // Steps the carrier of a 160-byte learned code up (direction > 0) or down, and answers it in kHz.
    static std::optional<float> SetDeltaFreqLearnedData(ByteSpan learned, int direction);

    // Databases in the forms that they are delivered in. A load that fails changes nothing.
    bool LoadFiveHexImages(const std::array<CString, 5>& paths);
    bool w_FileLoad_LG();
    bool w_FileLoad_YR5_Rev1(UDMultiDB& database) const;
    // Unscrambles the images in place.
    bool w_FromBufferPrep(ByteSpan images);
    static bool HexConvertToBin_LG(const CString& binPath, const CString& hexPath);

private:
    using Step = std::optional<int> (UDTableClass::*)(int from) const;

    bool w_IsAcceptedDevice(int classId, int setupNumber) const;
    std::optional<int> StepToAccepted(Step step, int from, int classId) const;

    std::unique_ptr<UDMultiDB> m_database;
    std::unique_ptr<TDBTypeQZ1Mgr> m_shortNames;
    std::unique_ptr<TDBTypeQZ1Mgr> m_fullNames;
    CString m_folder;
    int m_moduleType = 1024;
    bool m_loaded = false;
};

// The process-wide database, and shorthands that work on it.
CPlexaAPI& UDC_GetPtrApiRtl();
UDMultiDB* UDC_GetPtrMultiDB();
bool UDC_InitLib();
void UDC_SetModuleType(int type);
std::optional<float> UDC_SetDeltaFreqLearnedData(ByteSpan learned, int direction);

// The checks of a 160-byte record that the remote learned: see YRLearn::OnLearned and YRLearn::OnConversion.
bool UDLearned(ByteSpan learned, int kind);
bool UDConversionLearnedData(ByteSpan learned, int kind);

// What this build offers. The flags are texts so that they can be found and switched in the finished library.
class CPLEXAInfo {
public:
    static bool GetVisibleLiveUpdateButton();
    static bool GetEnabledLiveUpdateDownloading();
    static bool IsBetaVersion();
};
