#pragma once

#include "platform/bytes.h"

#include <array>

// One step of an update, as it is stored. Bytes that mean nothing here are kept.
class LiveUpdateEntry {
public:
    enum class Type : std::uint16_t {
        None = 0x00,
        Fetch = 0x11,
        Replace = '#',
        RestartMessage = 'A',
        Quit = 'B',
        Stage = 0x51,
        Marker = 0x81,
    };

    static constexpr std::uint16_t kNever = 1;
    static constexpr std::uint16_t kDueWhileRunning = 2;
    static constexpr std::uint16_t kDueAtStartUp = 4;

    Type GetType() const;
    bool IsDue(bool startUp) const;
    // Nothing when the stored name has no terminator.
    std::optional<CString> GetTarget() const;
    std::optional<CString> GetSource() const;

private:
    friend class LLiveUpdateFile;

    std::array<std::uint8_t, 80> m_bytes{};
};

// An entry file (".lud", or its log ".lul"): a header of 96 bytes and up to 98 entries.
class LLiveUpdateFile {
public:
    static constexpr std::size_t kMostEntries = 98;

    // What an entry is built from. A size of 0 stands for that of the source file.
    struct EntrySpec {
        bool whileRunning = false; // else it is due at start-up
        LiveUpdateEntry::Type type = LiveUpdateEntry::Type::None;
        CString target;
        CString source;
        std::uint32_t size = 0;
        bool stage = false;
    };

    LLiveUpdateFile();

    // A failed read leaves the list as it was, and a failed write the file.
    bool Read(const CString& path);
    [[nodiscard]] bool Write(const CString& path);
    const CString& GetPath() const { return m_path; }

    bool IsInstalled() const;
    void MarkInstalled();
    const std::vector<LiveUpdateEntry>& GetEntries() const { return m_entries; }

    // Where the source files of new entries lie; with its final slash.
    void SetBaseFolder(const CString& folder) { m_baseFolder = folder; }
    CString GetStagingFolder() const { return m_baseFolder + "$LiveUpdate/"; }
    std::optional<LiveUpdateEntry> BuildEntry(const EntrySpec& spec) const;
    bool AddEntry(const EntrySpec& spec);
    bool SetEntry(std::size_t index, const EntrySpec& spec);

private:
    bool SetSource(LiveUpdateEntry& entry, const CString& name, std::uint32_t size) const;
    bool SetTarget(LiveUpdateEntry& entry, const CString& name) const;
    bool StageCopy(const CString& name) const;

    Bytes m_header;
    std::vector<LiveUpdateEntry> m_entries;
    CString m_baseFolder;
    CString m_path;
};

// A downloaded file waits under its name with a dollar sign for the last character.
CString StagedName(const CString& name);
