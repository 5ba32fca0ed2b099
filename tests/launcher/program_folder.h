/*
 * Gives launcher tests a scratch program folder and helpers that fill it, list it and write its
 * entry file. File names are relative to the folder and are simply appended, since its path ends
 * in a slash. That path holds a space, a letter beyond ASCII and a dollar sign, so whatever quotes
 * or escapes it is put to the test.
 */
#pragma once

#include "launcher/entry_file.h"
#include "platform/files/installing.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <filesystem>
#include <map>

// A small program folder, for updates to be installed into.
class ProgramFolderTest : public testing::Test {
protected:
    using Files = std::map<CString, CString>;
    using Type = LiveUpdateEntry::Type;

    void Put(const Files& files) const
    {
        for (const auto& [name, text] : files)
            PutFile(folder + name, text);
    }

    // Takes in files of subfolders too, keyed by their path below the folder; a folder without
    // files leaves no trace in the map.
    Files AllFiles() const
    {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.str()))
            if (!entry.is_directory())
                files[entry.path().lexically_relative(folder.str()).string()] = FileText(entry.path().string());
        return files;
    }

    bool IsExecutable(const CString& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status((folder + name).str()).permissions() & perms::owner_exec) != perms::none;
    }

    void OpenToOthers(const CString& name) const
    {
        using namespace std::filesystem;
        permissions((folder + name).str(), perms::others_write, perm_options::add);
    }

    static Bytes Entry(Type type, std::string_view target = "", std::string_view source = "", int flags = 4)
    {
        return ByteWriter()
            .U16(0)
            .U16(flags)
            .U16(static_cast<int>(type))
            .Fill(10)
            .Text(target, 32)
            .Text(source, 32)
            .Data();
    }

    // The header takes 6 + 2 + 88 = 96 bytes, with the number of entries at offset 6, and the
    // entries follow without gaps.
    void PutEntries(const std::vector<Bytes>& entries) const
    {
        ByteWriter out;
        out.Fill(6).U16(entries.size()).Fill(88);
        for (const Bytes& entry : entries)
            out.Append(entry);
        PutFile(folder + "QZ-520W.lud", out.Data());
    }

    // Must stay above the folder's path, which is built from it: members are initialised in the
    // order of their declaration.
    const PrivateFolder scratch;
    const CString folder = scratch / "Wohnzimmer \xC3\xBC $1/";
    RecordedPrompts prompts;
};
