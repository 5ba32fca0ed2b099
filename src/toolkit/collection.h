#pragma once

#include "toolkit/file.h"

#include <array>

// A list of byte objects, each under a 16-bit id, and its stored form with 16- or 32-bit object sizes.
// Pointers to objects last until the next change.
class TLCollection {
public:
    static constexpr int kLastAutomaticId = 65519;
    static constexpr std::uint32_t kLargestFile = 102400;

    struct Object {
        std::uint16_t id;
        Bytes data;
    };

    virtual ~TLCollection() = default;

    // While on, Add numbers the objects from 1 without looking whether an id is in use.
    void SetProcessingModeAdd(bool sequential);
    // These two answer the object's id. Unless one is wanted, it is the lowest free one.
    std::optional<int> Add(ByteView data);
    std::optional<int> AddFileData(const CString& path, int wantedId = 0);
    bool AddWithID(int id, ByteView data);
    // Adds the object when the id is not in use.
    bool Replace(int id, ByteView data);

    int GetCount() const { return static_cast<int>(m_objects.size()); }
    const Bytes* GetPtr(int id) const;
    const Bytes* GetPtrEx(int id) const { return GetPtr(id); }
    const Bytes* GetPtrByIndex(int index) const;
    const Object* GetPtrAndID(int index) const;
    std::optional<int> ObjID2Index(int id) const;

    bool Delete(int id);
    bool DeleteByIndex(int index);
    void EmptyObject() { m_objects.clear(); }

    void CollectionLoadFromObject(const TLCollection& other);
    // The 16-bit forms write nothing when an object is larger than 65,535 bytes.
    bool CollectionWriteToLFile32(TLFile& file) const;
    bool CollectionWriteToHandle16(CFile& handle) const { return WriteToHandle(handle, SizeWidth::Bits16); }
    bool CollectionWriteToHandle32(CFile& handle) const { return WriteToHandle(handle, SizeWidth::Bits32); }
    bool CollectionWriteToFile16(const CString& path) const;
    bool CollectionWriteToFile32(const CString& path) const;
    // After a failure the collection holds the objects that were read whole.
    bool CollectionReadFromLFile(TLFile& file);
    bool CollectionReadFromHandle(CFile& handle);
    bool CollectionReadFromFile(const CString& path);

private:
    enum class SizeWidth { Bits16, Bits32 };

    bool Append(int id, ByteView data);
    int LowestFreeId() const;
    std::optional<Bytes> StoredForm(SizeWidth width) const;
    bool WriteToHandle(CFile& handle, SizeWidth width) const;
    bool WriteToFile(const CString& path, SizeWidth width, void (*report)(const CString&)) const;

    // Kept as read, so that the fields which mean nothing to us are written back.
    std::array<std::uint8_t, 16> m_header{};
    std::vector<Object> m_objects;
    std::optional<int> m_nextSequentialId;
};

// A collection of texts, each stored with its terminating zero.
class TLCollectionText : public TLCollection {
public:
    struct Entry {
        int id;
        CString text;
    };

    std::optional<int> AddText(const CString& text) { return Add(AsBytes(text + '\0')); }
    bool AddTextWithID(int id, const CString& text) { return AddWithID(id, AsBytes(text + '\0')); }
    bool ReplaceTextA(int id, const CString& text) { return Replace(id, AsBytes(text + '\0')); }
    bool DeleteText(int id) { return Delete(id); }

    std::optional<Entry> GetTextPtrAndID(int index) const;
    // Adds an empty text when the id is not in use.
    CString GetTextPtrAbs(int id);
    // The id of the first text that is equal.
    std::optional<int> FindTextA(const CString& text, bool ignoreCase) const;
};
