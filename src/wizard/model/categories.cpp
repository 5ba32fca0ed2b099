#include "wizard/model/categories.h"

#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "toolkit/file_ex.h"

#include <algorithm>

namespace {

using enum HardButton::Group;

constexpr std::pair<std::string_view, HardButton::Group> kKeyGroups[] = {
    {"volume", Volume}, {"channels", Channels}, {"menu", Menu}, {"transport", Transport}, {"digits", Digits},
};

enum Column { kName, kClass, kFlags, kIcon, kKeywords, kActivity, kActivityIcon, kActivityKeys, kColumnCount };

CStringArray Fields(const CString& text, char separator)
{
    CStringArray fields = Split(text, separator);
    for (CString& field : fields)
        field = field.Trimmed();
    return fields;
}

CStringArray Items(const CString& text)
{
    return text.IsEmpty() ? CStringArray() : Fields(text, ',');
}

std::optional<DeviceCategory> ParseCategory(const CStringArray& fields)
{
    if (fields.size() != kColumnCount || fields[kName].IsEmpty() || ToInt(fields[kClass]) <= 0)
        return std::nullopt;
    DeviceCategory category{.name = fields[kName],
                            .classId = ToInt(fields[kClass]),
                            .icon = fields[kIcon],
                            .keywords = Items(fields[kKeywords]),
                            .activityName = fields[kActivity],
                            .activityIcon = fields[kActivityIcon]};
    for (const CString& flag : Items(fields[kFlags])) {
        if (flag != "volume" && flag != "inputs")
            return std::nullopt;
        (flag == "volume" ? category.volumeControllable : category.managedInputs) = true;
    }
    for (const CString& name : Items(fields[kActivityKeys])) {
        const auto group = std::ranges::find_if(kKeyGroups, [&](const auto& known) { return name == known.first; });
        if (group == std::end(kKeyGroups))
            return std::nullopt;
        category.activityKeys.push_back(group->second);
    }
    return category;
}

} // namespace

bool CWizardDeviceCategories::Load()
{
    m_entries.clear();
    const CString path = ProgramFolder() + "DCAT.DAT";
    const auto text = ReadWholeFile(path);
    if (!text) {
        TLFileEx::Msg_FileNotFound(path);
        return false;
    }
    const auto wrongLine = Parse(AsText(*text));
    if (wrongLine)
        TLFileEx::Msg_FileReadingError(Format("%s, line %d", path.c_str(), *wrongLine));
    return !wrongLine;
}

std::optional<int> CWizardDeviceCategories::Parse(std::string_view text)
{
    m_entries.clear();
    int number = 0;
    for (const CString& line : Split(text, '\n')) {
        ++number;
        if (!ParseLine(line.Trimmed())) {
            m_entries.clear();
            return number;
        }
    }
    return std::nullopt;
}

bool CWizardDeviceCategories::ParseLine(const CString& line)
{
    if (line.IsEmpty() || line.StartsWith("#"))
        return true;
    if (line.StartsWith("[") && line.EndsWith("]")) {
        const CStringArray names = Fields(line.Mid(1, line.GetLength() - 2), '|');
        if (names.size() == 2)
            m_entries.push_back({names[0], names[1]});
        return names.size() == 2;
    }
    const auto category = ParseCategory(Fields(line, '|'));
    if (!category || m_entries.empty())
        return false;
    m_entries.back().categories.push_back(*category);
    return true;
}

template <typename Predicate>
const DeviceCategory* CWizardDeviceCategories::FindIf(Predicate matches) const
{
    for (const Entry& entry : m_entries)
        if (const auto found = std::ranges::find_if(entry.categories, matches); found != entry.categories.end())
            return &*found;
    return nullptr;
}

const DeviceCategory* CWizardDeviceCategories::FindByName(const CString& name) const
{
    return FindIf([&](const DeviceCategory& category) { return EqualsNoCase(category.name, name); });
}

const DeviceCategory* CWizardDeviceCategories::FindByClass(int classId) const
{
    return FindIf([&](const DeviceCategory& category) { return category.classId == classId; });
}

const DeviceCategory* CWizardDeviceCategories::Suggest(const CString& deviceName) const
{
    if (const DeviceCategory* category = FindByName(deviceName))
        return category;
    // The last word says most: a "TV Receiver" is a receiver.
    const CStringArray words = Split(deviceName, ' ');
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const auto isWord = [&](const CString& keyword) { return EqualsNoCase(keyword, *word); };
        if (const auto* category = FindIf([&](const auto& each) { return std::ranges::any_of(each.keywords, isWord); }))
            return category;
    }
    return nullptr;
}
