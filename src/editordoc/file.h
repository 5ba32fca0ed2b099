#pragma once

#include "editordoc/device.h"

// The RF receivers of a document.
struct QZOptionReceivers {
    struct Receiver {
        CString name;
        std::uint8_t receiverId = 0;
        std::uint8_t builtInIR = 0;
        // What devices know the receiver by.
        std::uint16_t databaseId = 0;
    };

    // Refuses a name that is taken.
    bool Add(const CString& name, int receiverId, int builtInIR);
    std::optional<int> IndexOfDatabaseId(int databaseId) const;

    std::vector<Receiver> items;
};

// A document of the editor for the QZ-150, QZ-300, QZ-350 and TQ-4000 remotes.
class QZFile {
public:
    // The kind word tells the remotes' screens apart.
    static constexpr int kKindTwelveKeys = 17;
    static constexpr int kKindTenKeys = 112;
    static constexpr int kKindTenKeysLater = 113;
    static constexpr int kKindSixKeys = 144;

    static constexpr int kGroupListen = 1;

    struct Header {
        std::uint16_t fileId = 0;
        std::uint16_t kind = 0;
        bool standaloneEditDisabled = false;
        // For a remote that works through a multi-zone system: base stations lose their own IR, and multi-zone codes
        // are marked.
        bool multiZoneConversion = false;
    };

    // Uses the program's IR database.
    QZFile();
    // The module must outlive the document.
    explicit QZFile(const YvrDbBaseModule& database) : m_database(database) {}
    QZFile(const QZFile&) = delete;

    // These tell the user what went wrong. A failure changes neither the document nor the file.
    bool FileOpen(const CString& path);
    bool FileCopyToEx(const CString& path, int fileId);
    // The same without a file or a message.
    bool Load(ByteView content);
    Bytes Save(int fileId);

    void EmptyFile() { m_content = {}; }
    void SetFileID(int id) { m_content.header.fileId = id; }
    Header& GetPtrFileHeader() { return m_content.header; }
    const Header& GetPtrFileHeader() const { return m_content.header; }
    const YvrDbBaseModule& GetDatabase() const { return m_database; }

    int CountDevice() const { return static_cast<int>(m_content.devices.size()); }
    const std::list<QZDevice>& Devices() const { return m_content.devices; }
    const QZDevice* GetDeviceWithIndex(int index) const;
    const QZDevice* GetDeviceWithID(int id) const;
    // The device gets the first free id of the listening or the watching group.
    QZDevice& AddNewDevice(int group);

    int GetRFSenderID() const { return m_content.rfSenderId; }
    void SetRFSenderID(int id) { m_content.rfSenderId = id; }
    QZOptionReceivers& Receivers() { return m_content.receivers; }
    const QZOptionReceivers& Receivers() const { return m_content.receivers; }

private:
    friend class QZArchive;

    struct Content {
        Header header;
        std::uint8_t rfSenderId = 0;
        QZOptionReceivers receivers;
        std::list<QZDevice> devices;
    };

    const YvrDbBaseModule& m_database;
    Content m_content{};
};
