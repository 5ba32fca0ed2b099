/*
 * Keeps the whole registry as text in one file and as a sorted map in memory. Readers go through
 * Load(), which parses the file afresh for each call. Writers go through Change(), which locks,
 * parses, applies an edit to a copy and replaces the file if the copy differs. A RegistryKey holds
 * only a path, so it stays usable when its key comes or goes.
 */
#include "platform/registry.h"

#include "platform/files/file_system.h"
#include "platform/instance_lock.h"
#include "platform/user_folders.h"

#include <charconv>
#include <filesystem>
#include <map>

// The file has a line "[path]" for each key, followed by a line "name=type=data" for each of its values.

namespace {

// Names that differ only in case are one entry, which keeps the spelling it was first inserted
// with.
struct NoCaseOrder {
    bool operator()(const CString& left, const CString& right) const { return CompareNoCase(left, right) < 0; }
};

using Values = std::map<CString, RegValue, NoCaseOrder>;
using Keys = std::map<CString, Values, NoCaseOrder>;

CString RegistryFile()
{
    return UserConfigFolder() + "setupmate.registry";
}

// Keeps the characters that structure the file out of names and data: "a=b" becomes "a%3Db", and a
// line break "%0A". As "[" is escaped too, a value's line cannot pass for a key's.
CString Escaped(std::string_view text)
{
    CString result;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte > '~' || byte == '%' || byte == '=' || byte == '[')
            result += Format("%%%02X", byte);
        else
            result += static_cast<char>(byte);
    }
    return result;
}

CString Unescaped(std::string_view text)
{
    CString result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t byte = text[i];
        // Takes the two digits after the percent sign: in "a%3Db" the index goes from 1 to 3, and
        // the loop moves on to "b". A percent sign with fewer than two characters after it stays
        // as it is.
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16);
            i += 2;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

CString ValueLines(const Values& values)
{
    CString lines;
    for (const auto& [name, value] : values)
        lines += Escaped(name) + Format("=%d=", static_cast<int>(value.type)) + Escaped(AsText(value.data)) + '\n';
    return lines;
}

CString KeyLine(const CString& path)
{
    return "[" + Escaped(path) + "]\n";
}

// Lines that make no sense are passed over.
Keys Parse(ByteView file)
{
    Keys keys;
    // The key that value lines belong to; those before the first key line are dropped. The pointer
    // stays good while keys are added, since a std::map does not move its entries.
    Values* values = nullptr;
    for (const CString& line : Split(AsText(file), '\n')) {
        if (line.StartsWith("[") && line.EndsWith("]"))
            values = &keys[Unescaped(line.Mid(1, line.GetLength() - 2))];
        else if (const CStringArray fields = Split(line, '='); values && fields.size() == 3)
            (*values)[Unescaped(fields[0])] = {static_cast<RegType>(ToInt(fields[1])),
                                               ToBytes(AsBytes(Unescaped(fields[2])))};
    }
    return keys;
}

Keys Load()
{
    // A file that is missing or cannot be read counts as an empty registry here, unlike in
    // Change().
    return Parse(ReadWholeFile(RegistryFile()).value_or(Bytes()));
}

template <typename Edit>
RegStatus Change(Edit edit)
{
    // Held from the reading to the replacing; otherwise a change that another writer makes in
    // between would be lost.
    const InstanceLock oneWriter("setupmate.registry", InstanceLock::Mode::Wait);
    const std::optional<Bytes> file = ReadWholeFile(RegistryFile());
    // A file that exists but cannot be read must not be taken for an empty one, or the replacement
    // would wipe out its keys.
    if (!file && FileExists(RegistryFile()))
        return RegStatus::AccessDenied;
    const Keys before = Parse(file.value_or(Bytes()));
    Keys keys = before;
    // An edit that fails or changes nothing leaves the file untouched, so edits may alter the map
    // even when they then report a failure.
    if (const RegStatus status = edit(keys); status != RegStatus::Success || keys == before)
        return status;

    CString text;
    for (const auto& [path, values] : keys)
        text += KeyLine(path) + ValueLines(values);
    return ReplaceFile(RegistryFile(), AsBytes(text)) ? RegStatus::Success : RegStatus::IoFailed;
}

bool IsBelow(const CString& path, const CString& ancestor)
{
    // Comparing with the backslash included keeps siblings apart: "A\BC" is not below "A\B", but
    // "A\B\C" is. A path is not below itself.
    return EqualsNoCase(path.Left(ancestor.GetLength() + 1), ancestor + '\\');
}

bool IsChild(const CString& path, const CString& parent)
{
    // The last backslash must directly follow the parent: in "A\B\C" it is at 3, the length of
    // "A\B", so the key is a child of that and not of "A".
    return IsBelow(path, parent) && path.ReverseFind('\\') == parent.GetLength();
}

Values& MakeKey(Keys& keys, const CString& path)
{
    // For "A\B\C" this adds "A" and "A\B" where they are missing; try_emplace() leaves existing
    // keys and their values alone.
    for (int end = path.Find('\\'); end >= 0; end = path.Find('\\', end + 1))
        keys.try_emplace(path.Left(end));
    return keys[path];
}

// Nothing for a value of another type.
std::optional<std::uint32_t> DWordOf(const RegValue& value)
{
    return value.type == RegType::DWord && value.data.size() == sizeof(std::uint32_t) ? ByteReader(value.data).U32()
                                                                                      : std::nullopt;
}

} // namespace

RegValue RegValue::OfString(const CString& text)
{
    return {RegType::String, ByteWriter().Append(AsBytes(text)).U8(0).Data()};
}

std::optional<CString> RegValue::AsString() const
{
    // ExpandString does not count as a text here.
    return type == RegType::String ? std::optional(TextUpToZero(data)) : std::nullopt;
}

RegistryKey RegistryKey::operator/(const CString& path) const
{
    // Brings paths to the one form that the map is searched by: "A" with "\B\\C\" gives "A\B\C".
    CStringArray names = Split(m_path + '\\' + path, '\\');
    std::erase(names, "");
    return RegistryKey(Join(names, "\\"));
}

bool RegistryKey::Exists() const
{
    // A root counts as existing even when the file has no line for it.
    return IsRoot() || Load().contains(m_path);
}

RegStatus RegistryKey::Create() const
{
    return Change([this](Keys& keys) {
        MakeKey(keys, m_path);
        return RegStatus::Success;
    });
}

RegStatus RegistryKey::Delete() const
{
    // A missing key has no sub keys either, so DeleteTree() gets to answer NotFound.
    return SubKeys().empty() ? DeleteTree() : RegStatus::AccessDenied;
}

RegStatus RegistryKey::DeleteTree() const
{
    if (IsRoot())
        return RegStatus::AccessDenied;
    return Change([this](Keys& keys) {
        std::erase_if(keys, [this](const auto& key) { return IsBelow(key.first, m_path); });
        return keys.erase(m_path) > 0 ? RegStatus::Success : RegStatus::NotFound;
    });
}

CStringArray RegistryKey::SubKeys() const
{
    CStringArray names;
    for (const auto& [path, values] : Load())
        if (IsChild(path, m_path))
            names.push_back(path.Mid(m_path.GetLength() + 1));
    return names;
}

std::optional<RegValue> RegistryKey::Get(const CString& name) const
{
    // For a missing key this adds an empty one to the temporary map only; the file stays as it is.
    const Values values = Load()[m_path];
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<CString> RegistryKey::GetString(const CString& name) const
{
    // A missing value becomes one of type None, so it gives nothing, just like a value of another
    // type.
    return Get(name).value_or(RegValue()).AsString();
}

std::optional<std::uint32_t> RegistryKey::GetDWord(const CString& name) const
{
    return DWordOf(Get(name).value_or(RegValue()));
}

RegStatus RegistryKey::Set(const CString& name, const RegValue& value) const
{
    return Exists() ? CreateAndSet(name, value) : RegStatus::NotFound;
}

RegStatus RegistryKey::CreateAndSet(const CString& name, const RegValue& value) const
{
    return Change([&](Keys& keys) {
        MakeKey(keys, m_path)[name] = value;
        return RegStatus::Success;
    });
}

RegStatus RegistryKey::DeleteValue(const CString& name) const
{
    // If the key is missing, the lookup adds it to the copy, but NotFound then keeps Change() from
    // writing it.
    return Change([&](Keys& keys) { return keys[m_path].erase(name) > 0 ? RegStatus::Success : RegStatus::NotFound; });
}

RegistryKey::Snapshot RegistryKey::TakeSnapshot(bool subtree) const
{
    Snapshot snapshot;
    for (const auto& [path, values] : Load()) {
        // Without the subtree, the values are those of this key alone, while the keys still
        // include its direct children, so that a sub key's coming or going shows.
        const bool covered = EqualsNoCase(path, m_path) || (subtree && IsBelow(path, m_path));
        if (covered || IsChild(path, m_path))
            snapshot.keys += KeyLine(path);
        // A key without values is left out, so that adding an empty key alters only the list of
        // keys.
        if (covered && !values.empty())
            snapshot.values += KeyLine(path) + ValueLines(values);
    }
    return snapshot;
}

std::optional<unsigned> RegistryKey::GetPermissions()
{
    std::error_code error;
    const auto status = std::filesystem::status(RegistryFile().str(), error);
    return error ? std::nullopt : std::optional(static_cast<unsigned>(status.permissions()));
}

RegStatus RegistryKey::SetPermissions(unsigned permissions)
{
    std::error_code error;
    std::filesystem::permissions(RegistryFile().str(), static_cast<std::filesystem::perms>(permissions), error);
    return error ? RegStatus::AccessDenied : RegStatus::Success;
}
