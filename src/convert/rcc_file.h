#pragma once

// The reader of QZ-6000 configuration files. It keeps what the converters can use and passes over the rest.

#include "platform/files/archive.h"
#include "platform/ui/geometry.h"

#include <map>
#include <variant>

class CArchiveRcc : public CArchive {
public:
    explicit CArchiveRcc(CFile& file) : CArchive(file, load) {}

    std::int32_t Int() { return Get<std::int32_t>(); }
    CString Text();
    // A length and that many bytes.
    Bytes Blob() { return ReadBlock(Get<std::uint32_t>()); }
    // Passes over one field for each letter: i for an integer, b for a byte, s for a string.
    void Pass(std::string_view fields);
    // Reads a count and calls `read` that many times.
    template <typename Read>
    void Repeat(Read read)
    {
        for (std::int32_t count = Int(); count > 0; --count)
            read();
    }

    // The file's version times 100.
    int version = 0;
};

// A sound that is not a WAV image; what() says which mark was missing.
class RCCSoundException : public CArchiveException {
public:
    explicit RCCSoundException(const char* text) : CArchiveException(badData), m_text(text) {}

    const char* what() const noexcept override { return m_text; }

private:
    const char* m_text;
};

struct RCCCode {
    // Cut to 164 bytes for a learned code, and to 48 for a preprogrammed one.
    Bytes data;
    CString name;
};

using RCCLearnIRObjects = std::map<int, RCCCode>;
using RCCPreProIRObject = std::map<int, RCCCode>;

struct IMAGE_OBJ {
    CString name;
    std::int32_t kept = 0;
    std::int32_t flag = 0;
    Bytes data;
    std::int32_t value = 0;
};

struct RCCPictureObject {
    void SerializeSimple(CArchiveRcc& in);

    std::map<int, IMAGE_OBJ> items;
};

struct RCCActionObject {
    bool sendsCode = false;
    bool learned = false;
    std::int32_t codeId = 0;
};

using RCCActionObjectList = std::vector<RCCActionObject>;

struct RCCButtonObject {
    // The first of the name and the texts 4, 2 and 3 that is not empty.
    CString Caption() const;

    // -1 for a hard button.
    std::int32_t id = 0;
    int index = 0;
    CString name;
    CRect rect;
    std::array<RCCActionObjectList, 2> actions;
    std::array<CString, 4> texts;
    std::array<Bytes, 2> blobs;
};

struct RCCPageObject {
    std::int32_t id = 0;
    CString name;
    bool isHardButtonPage = false;
    std::vector<RCCButtonObject> buttons;
};

struct RCCDeviceObject {
    static constexpr int kHardButtons = 16;

    void SetEmpty() { *this = {}; }
    void SerializeSimple(CArchiveRcc& in);

    std::int32_t id = 0;
    CString name;
    std::vector<RCCPageObject> pages;
    RCCPageObject hardButtons{.id = -1, .name = "Hard Buttons", .isHardButtonPage = true};
};

struct RCCDevicesManager {
    void SetEmpty() { items.clear(); }
    void SerializeSimple(CArchiveRcc& in);
    // Null outside the list.
    const RCCDeviceObject* GetPtrRCCDeviceObject(int index) const;

    std::vector<RCCDeviceObject> items;
};

class RCCFile {
public:
    using Object = std::variant<std::monostate, const RCCDeviceObject*, const RCCPageObject*, const RCCButtonObject*>;

    // False when the file does not open, or, after a message, is too old. A damaged file throws an archive exception.
    bool Open(const CString& path);
    bool Read(ByteView content);

    Object FindObject(int id) const;
    // Null when the action sends no code, or one that the file lacks.
    const RCCCode* CodeOf(const RCCActionObject& action) const;

    RCCLearnIRObjects learnedCodes;
    RCCPreProIRObject preprogrammedCodes;
    RCCPictureObject pictures;
    RCCDeviceObject mainDevice;
    RCCDevicesManager devices;

private:
    static bool w_HeaderInformation(CArchiveRcc& in);
    static void w_UserPreferenceManager(CArchiveRcc& in);
};
