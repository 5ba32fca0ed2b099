#pragma once

#include "platform/bytes.h"
#include "platform/clock.h"
#include "remotefile/gen2/editor_info.h"

class R2VZObjArchive;

// The head of a file. Its record is kept as bytes, since parts of it that mean nothing here must survive a save.
class R2VZObjFileHeader {
public:
    // Each value is the offset of the field that holds the position.
    enum class Section {
        End = 14,
        Devices = 26,
        BaseStations = 30,
        Indicators = 34,
        Variables = 38,
        Images = 42,
        Fonts = 46,
        OemLookup = 78,
        WizardBlock = 103,
    };
    enum class Time { Created = 91, Modified = 97 };

    static constexpr std::size_t kChecksumOffset = 2;

    // Keeps the editor information.
    void Reset();

    std::uint32_t PositionOf(Section section) const;
    void SetPosition(Section section, std::uint32_t position);
    LocalTime GetTime(Time which) const;
    // Empty when the stored date is none.
    CString TimeText(Time which) const;
    void SetTimeToNow(Time which);

    int GetProductModel() const;
    void SetProductModel(int model);
    // The model that the next save will write.
    int EffectiveProductModel() const { return editorInfo ? editorInfo->productModel : GetProductModel(); }
    std::uint16_t KeypadValue() const;
    std::uint8_t KeypadFlags() const;
    void SetKeypad(std::uint16_t value, std::uint8_t flags);

    // Both tell the archive the versions and the model. A file of an unknown version is refused with a message.
    bool Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out);

    std::array<std::uint8_t, 4> backlight{};
    // Without it, a save leaves what the record says about its editor.
    std::optional<R2EditorInfo> editorInfo;

private:
    using Record = std::array<std::uint8_t, 107>;

    static bool CheckVersion(const Record& record);
    void Prepare();
    void SetContext(R2VZObjArchive& archive) const;

    Record m_record{};
};
