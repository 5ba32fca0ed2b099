#pragma once

#include "irdb/store/class_table.h"
#include "irdb/store/format_table.h"
#include "irdb/store/header.h"
#include "irdb/store/special_table.h"
#include "toolkit/hex_file.h"

#include <memory>

// One complete set of IR codes as a remote holds it: a header, the formats, the multi-system data and a table of
// devices for each class. A load that fails changes nothing; one that succeeds ends all references to the tables.
class UDSingleDB {
public:
    static constexpr std::size_t kImageBytes = 0x10000;

    UDObjFile& GetPtrUDObjFile() { return m_header; }
    const UDObjFile& GetPtrUDObjFile() const { return m_header; }
    UDTableFormat& GetPtrFormatTable() { return *m_formats; }
    const UDTableFormat& GetPtrFormatTable() const { return *m_formats; }
    UDTableSpecial& GetPtrSpecialTable() { return *m_specials; }
    const UDTableSpecial& GetPtrSpecialTable() const { return *m_specials; }
    int GetCountClass() const { return static_cast<int>(m_classes.size()); }
    // Null when there is no such class.
    UDTableClass* GetPtrClassWithIndex(int index) { return IsClass(index) ? &m_classes[index] : nullptr; }
    const UDTableClass* GetPtrClassWithIndex(int index) const { return IsClass(index) ? &m_classes[index] : nullptr; }

    // Keeps the format and special tables.
    void EmptyObject();
    // As many empty classes as the header says.
    void UdPreBuild();
    void UdFromObject(const UDSingleDB& other);
    void CopyTo(UDSingleDB& target) const { target.UdFromObject(*this); }
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;

    // From a memory image: of a QZ-100, of the layout that the header has now, or of the one described.
    bool UdFromMemory(ByteView image, int dbId);
    bool UdFromMemoryEx(ByteView image, int dbId) { return ReadImage(m_header, image, dbId); }
    bool UdFromMemoryEx_Custom(ByteView image, const UDObjFile::CustomLayout& layout);
    bool UdFromFileHex16(CFile& file, int dbId);
    bool UdFromFileHex16(const CString& path, int dbId);
    bool UdFromBinaryFile_LG(const CString& path);
    bool UdFromBinaryFile_YR5_Rev1(const CString& path);
    bool UdFromBinaryBuffer_YR5_Rev2(const UDObjFile::YR5Layout& layout, ByteView image);
    // Fills the whole image and answers how much of it is used. Warns the user when that is nearly all.
    std::optional<std::size_t> UdBuildAsFixedMemory(ByteSpan image) const { return BuildImage(m_header, image); }
    bool UdSaveAsHexFile(const CString& path, const UDLayout* layout, TLHexFile::Flavour flavour) const;

    // The operations of UDTableClass by class index. They fail for a class that is not there.
    bool IsExistingDevice(int classIndex, int setupNumber) const;
    std::optional<UDObjDeviceEx> FindDevice(int classIndex, int setupNumber) const;
    std::optional<UDTableClass::Gap> FindUnusedSetupNumber(int classIndex) const;
    bool InsertDevice(int classIndex, int after, const UDObjDevice& device, int setupNumber);
    bool InsertDeviceFromOtherClass(int classIndex, const UDObjDevice& device);
    bool InsertDeviceFromOtherClassEx(int classIndex, int after, const UDObjDevice& device, int setupNumber);
    bool ChangeSetupNumberRecord(int classIndex, int oldNumber, int newNumber);
    bool DeleteAllDevicesOnTheClass(int classIndex);
    std::optional<int> NavFindFirstSetupNumber(int classIndex) const;
    std::optional<int> NavFindNextSetupNumber(int from, int classIndex) const;
    std::optional<int> NavFindPrevSetupNumber(int from, int classIndex) const;
    std::optional<int> NavFindLastSetupNumber(int classIndex) const;
    // Gives the class the map that puts the LCD keys first.
    bool KeyMapRebuild(int classIndex);

    // On all classes.
    bool DeleteButtonFieldRange(int first, int last);
    void DeleteAllClassesDeviceRange(int firstSetupNumber, int lastSetupNumber);

    void OnChangedFormatTable() { m_header.SetFormatTableBytes(m_formats->GetTableBytes()); }
    void BuildSpecialTableCheckPoint(bool finalize);
    // Answers how many entries of the special table went.
    int DeleteUnusedMultiSystemData();

private:
    bool IsClass(int index) const { return index >= 0 && index < GetCountClass(); }
    UDTableClass& AddClass();
    bool ReadImage(UDObjFile header, ByteView image, int dbId);
    bool UdFromMemoryEx_Main(const UDObjFile& header, ByteView image);
    bool ReadBinaryFile(const UDObjFile& header, const CString& path, std::size_t address, const char* errorCode);
    std::optional<std::size_t> BuildImage(const UDObjFile& header, ByteSpan image) const;
    std::vector<UDObjSpecial> CollectUsedSystemData() const;
    void OnDeletingMultiSystem(UDTableSpecial::Field entry);

    UDObjFile m_header;
    // On the heap, so that the class tables' pointers to them survive a move.
    std::unique_ptr<UDTableFormat> m_formats = std::make_unique<UDTableFormat>();
    std::unique_ptr<UDTableSpecial> m_specials = std::make_unique<UDTableSpecial>();
    std::vector<UDTableClass> m_classes;
};
