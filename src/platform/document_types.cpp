#include "platform/document_types.h"

#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/trace.h"
#include "platform/user_folders.h"

#include <algorithm>
#include <filesystem>

namespace {

CString EntryText(const CString& text)
{
    return Utf8FromText(text).Replaced("\\", "\\\\").Replaced("\n", "\\n").Replaced("\r", "\\r");
}

// A desktop entry's command is unescaped twice: as a text, then as a quoted word.
CString QuotedForExec(CString path)
{
    for (const CString special : {"\\", "\"", "`", "$"})
        path = path.Replaced(special, "\\" + special);
    return EntryText("\"" + path.Replaced("%", "%%") + '"');
}

CString XmlText(const CString& text)
{
    return Utf8FromText(text).Replaced("&", "&amp;").Replaced("<", "&lt;").Replaced("\"", "&quot;");
}

// Answers whether the file was changed.
bool PutDataFile(const CString& name, std::string_view content)
{
    const CString path = UserDataFolder() + name;
    if (ReadWholeFile(path) == ToBytes(AsBytes(content)))
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(FolderOf(path).str(), ignored);
    return ReplaceFile(path, AsBytes(content));
}

constexpr const char* kAddedGroup = "[Added Associations]";
constexpr const char* kRemovedGroup = "[Removed Associations]";

bool IsGroupLine(const CString& line)
{
    return line.TrimmedLeft().StartsWith("[");
}

// The line of the group that names the type, or -1.
int FindTypeLine(const CStringArray& lines, const CString& group, const CString& mimeType)
{
    bool inGroup = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (IsGroupLine(lines[i]))
            inGroup = lines[i].Trimmed() == group;
        else if (inGroup && lines[i].Left(lines[i].Find('=')).Trimmed() == mimeType)
            return i;
    }
    return -1;
}

bool ListsHandler(const CStringArray& lines, int line, const CString& entryFile)
{
    return line >= 0 && std::ranges::count(Split(lines[line].Mid(lines[line].Find('=') + 1).Trimmed(), ';'), entryFile);
}

// Desktops that learn of handlers only through this list would not otherwise offer the program; an association
// that the user removed stays removed. Every other line keeps its bytes.
CString WithAssociation(const CString& list, const CString& mimeType, const CString& entryFile)
{
    CStringArray lines = Split(list, '\n');
    const int added = FindTypeLine(lines, kAddedGroup, mimeType);
    if (ListsHandler(lines, added, entryFile) ||
        ListsHandler(lines, FindTypeLine(lines, kRemovedGroup, mimeType), entryFile))
        return list;
    if (added >= 0) {
        const CString line = lines[added].TrimmedRight();
        lines[added] = line + (line.EndsWith(";") || line.EndsWith("=") ? "" : ";") + entryFile + ';';
        return Join(lines, "\n");
    }
    const CString line = mimeType + '=' + entryFile + ';';
    const auto group = std::ranges::find_if(lines, [](const CString& text) { return text.Trimmed() == kAddedGroup; });
    if (group != lines.end()) {
        lines.insert(group + 1, line);
        return Join(lines, "\n");
    }
    const CString separator = list.IsEmpty() || list.EndsWith("\n") ? "" : "\n";
    return list + separator + kAddedGroup + '\n' + line + '\n';
}

void Associate(const CString& mimeType, const CString& entryFile)
{
    const CString path = UserConfigFolder() + "mimeapps.list";
    const std::optional<Bytes> file = ReadWholeFile(path);
    if (!file && FileExists(path))
        return;
    const CString list(AsText(file.value_or(Bytes())));
    if (const CString changed = WithAssociation(list, mimeType, entryFile);
        changed != list && !ReplaceFile(path, AsBytes(changed)))
        Trace("Could not list the handler in " + path);
}

void TellDesktop(const DocumentType& type)
{
    const CString name = type.id.Lower().Replaced(".", "-").Replaced("/", "-");
    const CString mimeType = "application/x-" + name;
    if (!type.icons.empty()) {
        PutDataFile("icons/hicolor/scalable/apps/" + name + ".svg", type.icons.front());
        PutDataFile("icons/hicolor/scalable/mimetypes/application-x-" + name + ".svg", type.icons.back());
    }

    const CString package =
        Format(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%s">
    <comment>%s</comment>
    <glob pattern="*%s"/>
  </mime-type>
</mime-info>
)",
               XmlText(mimeType).c_str(), XmlText(type.description).c_str(), XmlText(type.extension).c_str());
    const CString entry = Format(R"([Desktop Entry]
Type=Application
Name=%s
Exec=%s %%f
Icon=%s
MimeType=%s;
NoDisplay=true
)",
                                 EntryText(FileNameOf(type.program)).c_str(), QuotedForExec(type.program).c_str(),
                                 name.c_str(), mimeType.c_str());

    // A desktop that keeps caches of these has the tools; another does not need them.
    if (PutDataFile("mime/packages/" + name + ".xml", package))
        RunProgram("update-mime-database", {UserDataFolder() + "mime"});
    if (PutDataFile("applications/" + name + ".desktop", entry))
        RunProgram("update-desktop-database", {UserDataFolder() + "applications"});
    Associate(mimeType, name + ".desktop");
}

// Sets the key's default value.
bool SetClassesRootValue(const CString& subKey, const CString& text)
{
    return (RegistryKey::ClassesRoot() / subKey).CreateAndSet({}, RegValue::OfString(text)) == RegStatus::Success;
}

} // namespace

bool RegisterDocumentType(const DocumentType& type)
{
    const char* const id = type.id.c_str();
    const std::pair<CString, CString> defaults[] = {
        {type.id, type.description},
        {Format("%s\\shell", id), "open"},
        {Format("%s\\shell\\open\\%s", id, "command"), "\"" + type.program + "\" \"%1\""},
        {Format("%s\\DefaultIcon", id), type.program + Format(",%d", type.icons.size() > 1 ? 1 : 0)},
    };
    for (const auto& [key, text] : defaults)
        if (!SetClassesRootValue(key, text))
            return false;
    if (type.extension.IsEmpty())
        return true;

    const CString owner = (RegistryKey::ClassesRoot() / type.extension).GetString().value_or("");
    if (!owner.IsEmpty() && owner != type.id)
        return true;
    if (!SetClassesRootValue(type.extension, type.id))
        return false;
    TellDesktop(type);
    return true;
}
