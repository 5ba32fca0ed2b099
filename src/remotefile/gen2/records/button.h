#pragma once

#include "platform/ui/geometry.h"
#include "remotefile/gen2/records/action.h"

// A rectangle of four unsigned words.
struct R2StoredRect {
    R2StoredRect() = default;
    explicit R2StoredRect(const CRect& rect);

    CRect Rect() const { return {edges[0], edges[1], edges[2], edges[3]}; }
    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::array<std::uint16_t, 4> edges{};
};

// One look of a button.
struct R2VZObjBtnGraphic {
    static constexpr unsigned kTextHidden = 0x01;
    static constexpr unsigned kImageHiddenOnRemote = 0x02;
    static constexpr unsigned kBackgroundImage = 0x80;
    // In `textEffects`.
    static constexpr unsigned kShadow = 0x01;

    // The block after its length byte; the text is stored elsewhere in the button's record.
    void ReadBlock(R2VZObjArchive& in);
    void ReadFormerBlock(R2VZObjArchive& in);
    void WriteBlock(R2VZObjArchive& out) const;

    std::uint8_t flags = 0;
    std::uint8_t textType = 0;
    std::uint16_t textX = 0;
    std::uint16_t textY = 0;
    std::uint8_t fontId = 0;
    std::uint8_t horizontalAlign = 0;
    std::uint8_t verticalAlign = 0;
    std::uint8_t textEffects = 0;
    std::array<std::uint8_t, 3> textColor{};
    std::array<std::uint8_t, 3> carriedOver{};
    std::uint16_t imageId = 0;
    // Lets the remote find the image without its table.
    std::uint32_t imagePosition = 0;
    CString text;
};

// What the page's table says about a button.
struct R2VZObjBtnBase {
    std::uint16_t id = 0;
    std::uint8_t carriedOver = 0;
    std::uint16_t masterId = 0;
};

// Read from files of other programs, and never written.
struct R2VZObjButtonMeta {
    std::uint8_t flags = 0;
};

struct R2VZObjButton : R2VZObjBtnBase {
    // In `kind`.
    static constexpr unsigned kLcd = 0x20;
    static constexpr unsigned kSleepTimer = 0x40;
    // In `flags`.
    static constexpr unsigned kDeviceButton = 0x01;
    static constexpr unsigned kBadMark = 0x02;

    struct PressList {
        bool inUse = false;
        R2VZObjActionList actions;
    };
    // Where the two lists lie in the file; 0 for none.
    using ListPositions = std::array<std::uint32_t, 2>;

    bool IsLcd() const { return kind & kLcd; }
    PressList& Before() { return lists[0]; }
    PressList& After() { return lists[1]; }

    // Everything but the table's part.
    void CopyContentFrom(const R2VZObjButton& source);
    void CopyActionsFrom(const R2VZObjButton& source);

    ListPositions ReadRecord(R2VZObjArchive& in);
    void ReadLists(R2VZObjArchive& in, const ListPositions& positions);
    void WriteRecord(R2VZObjArchive& out) const;
    // Also enters the lists' positions into the record, which was written at the given position.
    void WriteLists(R2VZObjArchive& out, std::uint32_t recordPosition) const;

    std::uint8_t kind = 0;
    std::uint8_t actionKind = 0;
    std::uint16_t actionValue = 0;
    std::uint16_t learnedSlot = 0;
    R2StoredRect rect;
    std::uint16_t flags = 0;
    std::uint16_t deviceId = 0;
    std::uint16_t irDbButtonId = 0;
    std::array<R2VZObjBtnGraphic, 2> graphics;
    std::array<PressList, 2> lists;
    R2VZObjButtonMeta meta;
};

// The buttons of a page, in drawing order.
struct R2VZObjButtonList {
    // The newest, should several have the id.
    R2VZObjButton* Find(int id);
    R2VZObjButton* Add(bool lcd, int id);
    // The button at the end of the chain of masters; null when the chain breaks or runs in a circle.
    R2VZObjButton* ResolveMaster(int id);
    int CountSlaves(int id) const;
    // Takes the slaves too, and answers the ids that went.
    std::vector<int> Delete(int id);
    void BringToBack(int id);
    R2VZObjButton* AtPoint(CPoint point);

    // `lcd` only matters for a button that has no record.
    void Read(R2VZObjArchive& in, bool lcd);
    void Write(R2VZObjArchive& out) const;

    std::vector<R2VZObjButton> items;
};
