/*
 * Keeps numbered blocks of bytes in the order they were added, and loads and saves them as one
 * file. New objects pass through Append, which guards the 16-bit limits of the stored form, and
 * lookups by id go through ObjID2Index to an index. The writers shown here first build the
 * complete file in StoredForm and then hand it to a file, a handle or a path. The readers end in
 * CollectionReadFromLFile. The text collection reads the same blocks as strings that end at the
 * first zero.
 */
#include "toolkit/collection.h"

#include "platform/files/file_system.h"
#include "toolkit/file_ex.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint16_t kMagic = 0x00DD;
constexpr std::uint16_t kVersion = 0x0011;
constexpr std::size_t kMagicOffset = 0;
constexpr std::size_t kVersionOffset = 2;
constexpr std::size_t kCountOffset = 4;
constexpr std::size_t kFlagsOffset = 8;
constexpr std::uint8_t kWideSizes = 0x01;

// The head is a two-byte id and a size of four or two bytes, which tells how much data to read
// next. Nothing is answered when either part cannot be read.
std::optional<TLCollection::Object> ReadObject(TLFile& file, bool wideSizes)
{
    const auto head = file.ReadBlock(wideSizes ? 6 : 4);
    if (!head)
        return std::nullopt;
    auto data = file.ReadBlock(wideSizes ? LoadNumber<std::uint32_t>(*head, 2) : LoadNumber<std::uint16_t>(*head, 2));
    if (!data)
        return std::nullopt;
    return TLCollection::Object{LoadNumber<std::uint16_t>(*head, 0), std::move(*data)};
}

} // namespace

// Turning the sequential mode on again restarts its ids at 1; turning it off makes Add look for
// the lowest free id.
void TLCollection::SetProcessingModeAdd(bool sequential)
{
    m_nextSequentialId = sequential ? std::optional(1) : std::nullopt;
}

std::optional<int> TLCollection::Add(ByteView data)
{
    const int id = m_nextSequentialId ? (*m_nextSequentialId)++ : LowestFreeId();
    // The limit for automatic ids holds only outside the sequential mode, where Append's 16-bit
    // check is the one that applies.
    if ((!m_nextSequentialId && id > kLastAutomaticId) || !Append(id, data))
        return std::nullopt;
    return id;
}

std::optional<int> TLCollection::AddFileData(const CString& path, int wantedId)
{
    const std::uint32_t size = TLFile::GetFileSize32(path);
    // An empty file is refused like one that is too large, before any content is read.
    const auto data = size > 0 && size <= kLargestFile ? ReadWholeFile(path) : std::nullopt;
    if (!data)
        return std::nullopt;
    // Zero or a negative id leaves the choice to Add, while a positive one must still be free.
    if (wantedId <= 0)
        return Add(*data);
    return AddWithID(wantedId, *data) ? std::optional(wantedId) : std::nullopt;
}

bool TLCollection::AddWithID(int id, ByteView data)
{
    return !ObjID2Index(id) && Append(id, data);
}

// Adds the object when the id is new. Otherwise only the data change, so the object keeps its
// index.
bool TLCollection::Replace(int id, ByteView data)
{
    const auto index = ObjID2Index(id);
    if (!index)
        return Append(id, data);
    m_objects[*index].data = ToBytes(data);
    return true;
}

bool TLCollection::Append(int id, ByteView data)
{
    // The stored form has 16 bits for the id and for the count, so an id of -1 or 65536 is
    // refused, and so is the 65536th object.
    if (!std::in_range<std::uint16_t>(id) || !std::in_range<std::uint16_t>(GetCount() + 1))
        return false;
    m_objects.push_back({static_cast<std::uint16_t>(id), ToBytes(data)});
    return true;
}

int TLCollection::LowestFreeId() const
{
    // n objects cannot take all of the ids 1 to n + 1.
    std::vector<bool> taken(m_objects.size() + 2);
    // Ids beyond the vector cannot matter to the answer. With 1, 2 and 5 in use it has five
    // places, 5 falls outside, and the search from place 1 stops at 3.
    for (const Object& object : m_objects)
        if (object.id < taken.size())
            taken[object.id] = true;
    return static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
}

const Bytes* TLCollection::GetPtr(int id) const
{
    // An unknown id becomes index -1, which GetPtrAndID answers with null. Delete relies on the
    // same.
    return GetPtrByIndex(ObjID2Index(id).value_or(-1));
}

const Bytes* TLCollection::GetPtrByIndex(int index) const
{
    const Object* object = GetPtrAndID(index);
    return object ? &object->data : nullptr;
}

const TLCollection::Object* TLCollection::GetPtrAndID(int index) const
{
    return index >= 0 && index < GetCount() ? &m_objects[index] : nullptr;
}

std::optional<int> TLCollection::ObjID2Index(int id) const
{
    const auto found = std::ranges::find(m_objects, id, &Object::id);
    if (found == m_objects.end())
        return std::nullopt;
    return static_cast<int>(found - m_objects.begin());
}

bool TLCollection::Delete(int id)
{
    return DeleteByIndex(ObjID2Index(id).value_or(-1));
}

bool TLCollection::DeleteByIndex(int index)
{
    if (!GetPtrAndID(index))
        return false;
    m_objects.erase(m_objects.begin() + index);
    return true;
}

// The processing mode is not taken over, so this collection goes on numbering as before.
void TLCollection::CollectionLoadFromObject(const TLCollection& other)
{
    m_header = other.m_header;
    m_objects = other.m_objects;
}

std::optional<Bytes> TLCollection::StoredForm(SizeWidth width) const
{
    const bool wideSizes = width == SizeWidth::Bits32;
    // Starts from the header last loaded or copied, so bytes that are not set below survive a load
    // and a save.
    auto header = m_header;
    StoreNumber<std::uint16_t>(header, kMagicOffset, kMagic);
    StoreNumber<std::uint16_t>(header, kVersionOffset, kVersion);
    StoreNumber<std::uint16_t>(header, kCountOffset, m_objects.size());
    // Only the lowest bit changes: flags of 0x06 become 0x07 for wide sizes and stay 0x06 for
    // narrow ones.
    header[kFlagsOffset] = (header[kFlagsOffset] & ~kWideSizes) | (wideSizes ? kWideSizes : 0);

    ByteWriter out;
    out.Append(header);
    for (const auto& [id, data] : m_objects) {
        // In the narrow form, one object of 65536 bytes or more makes the whole answer empty, so
        // no shortened file is ever produced.
        if (wideSizes)
            out.U16(id).U32(data.size()).Append(data);
        else if (std::in_range<std::uint16_t>(data.size()))
            out.U16(id).U16(data.size()).Append(data);
        else
            return std::nullopt;
    }
    return std::move(out.Data());
}

bool TLCollection::CollectionWriteToLFile32(TLFile& file) const
{
    const auto stored = StoredForm(SizeWidth::Bits32);
    return stored && file.WriteExt(*stored);
}

bool TLCollection::WriteToHandle(CFile& handle, SizeWidth width) const
{
    const auto stored = StoredForm(width);
    return stored && handle.Write(*stored);
}

bool TLCollection::CollectionWriteToFile16(const CString& path) const
{
    return WriteToFile(path, SizeWidth::Bits16, TLFileEx::Msg_FileCreateError);
}

bool TLCollection::CollectionWriteToFile32(const CString& path) const
{
    return WriteToFile(path, SizeWidth::Bits32, TLFileEx::Msg_FileWriteError);
}

// The report is made only when the file cannot be replaced. An object too large for the width
// gives false without a message.
bool TLCollection::WriteToFile(const CString& path, SizeWidth width, void (*report)(const CString&)) const
{
    const auto stored = StoredForm(width);
    if (!stored)
        return false;
    if (ReplaceFile(path, *stored))
        return true;
    report(path);
    return false;
}

bool TLCollection::CollectionReadFromLFile(TLFile& file)
{
    // The collection is emptied before the first read, so a failure does not bring the former
    // objects back. Objects read before the failure stay in the list.
    EmptyObject();
    if (!file.ReadExt(m_header))
        return false;
    for (int left = LoadNumber<std::uint16_t>(m_header, kCountOffset); left > 0; --left) {
        // The width of the sizes comes from the loaded flags, so callers need not know which form
        // the file has.
        auto object = ReadObject(file, m_header[kFlagsOffset] & kWideSizes);
        if (!object)
            return false;
        m_objects.push_back(std::move(*object));
    }
    return true;
}

bool TLCollection::CollectionReadFromHandle(CFile& handle)
{
    TLFile file(handle);
    return CollectionReadFromLFile(file);
}

bool TLCollection::CollectionReadFromFile(const CString& path)
{
    if (!FileExists(path)) {
        TLFileEx::Msg_FileNotFound(path);
        return false;
    }
    TLFile file;
    if (!file.Open(path, TLFile::kRead)) {
        TLFileEx::Msg_FileOpenError(path);
        return false;
    }
    return CollectionReadFromLFile(file);
}

std::optional<TLCollectionText::Entry> TLCollectionText::GetTextPtrAndID(int index) const
{
    const Object* object = GetPtrAndID(index);
    if (!object)
        return std::nullopt;
    return Entry{object->id, TextUpToZero(object->data)};
}

// Asking for an unknown id is not a plain lookup: it also requests an empty text under that id,
// which is why this method is not const.
CString TLCollectionText::GetTextPtrAbs(int id)
{
    if (const Bytes* data = GetPtr(id))
        return TextUpToZero(*data);
    AddTextWithID(id, "");
    return {};
}

std::optional<int> TLCollectionText::FindTextA(const CString& text, bool ignoreCase) const
{
    // Ends at the first index past the last object, where there is no entry. When several texts
    // match, the one added first wins.
    for (int index = 0; const auto entry = GetTextPtrAndID(index); ++index)
        if (ignoreCase ? EqualsNoCase(entry->text, text) : entry->text == text)
            return entry->id;
    return std::nullopt;
}
