#pragma once

// The frames and buttons of a panel. Children point at their owners, so none of these is ever copied or moved.

#include "browser/model/action.h"
#include "browser/model/bitmap.h"

#include <functional>

class UBItemFrame;
struct UBObjPanel;

struct UBFont {
    static UBFont FromWord(std::uint16_t word);

    std::uint8_t sizeCode = 0;
    std::uint8_t pixelHeight = 0;
    std::uint8_t horizontalAlign = 0;
    std::uint8_t verticalAlign = 0;
};

class UBItem {
public:
    explicit UBItem(const UBObjPanel& owner) : panel(owner) {}
    UBItem(const UBItem&) = delete;
    virtual ~UBItem() = default;

    // Null for the other kind of item.
    UBItemFrame* AsFrame();
    UBItemButton* AsButton();

    CRect DirectoryRect() const { return CRect::At(position, size); }
    CRect DrawnRect() const { return CRect::At(drawnAt, size); }
    int CaptionFontHeight() const { return font.pixelHeight + font.pixelHeight / 2; }

    const UBObjPanel& panel;
    // What actions know the item by.
    std::uint32_t id = 0;
    // Within the frame or panel that holds the item.
    CPoint position;
    CSize size;
    UBFont font;
    CString caption;
    // These two belong to the window that shows the panel.
    bool selected = false;
    CPoint drawnAt;
};

// Every search goes through frames too, in list order, a frame before its children.
class UBItemList {
public:
    explicit UBItemList(const UBObjPanel& owner) : m_panel(owner) {}

    template <typename Item>
    Item& Add()
    {
        return static_cast<Item&>(*m_items.emplace_back(std::make_unique<Item>(m_panel)));
    }

    const std::vector<std::unique_ptr<UBItem>>& Items() const { return m_items; }
    UBItem* At(int index) const;
    UBItem* FindIf(const std::function<bool(UBItem&)>& matches) const;
    void ForEach(const std::function<void(UBItem&)>& visit) const;

    UBItemButton* FindItemById(std::uint32_t id) const;
    UBItem* FindSelected() const;
    // Where the buttons were last drawn, edges included.
    UBItemButton* HitTest(CPoint point) const;
    void SetSelectionAll(bool selected) const;

private:
    const UBObjPanel& m_panel;
    std::vector<std::unique_ptr<UBItem>> m_items;
};

class UBItemFrame : public UBItem {
public:
    using UBItem::UBItem;

    COLORREF Color() const { return UBPaletteColor(colors[0]); }

    // Palette indices.
    std::array<std::uint8_t, 2> colors{};
    UBItemBitmap bitmap;
    UBItemList children{panel};
};

class UBItemButton : public UBItem {
public:
    static constexpr int kStates = 4;
    // The states that the browser shows.
    static constexpr int kReleased = 2;
    static constexpr int kPressed = 3;

    using UBItem::UBItem;

    // 255 for a state that there is not.
    COLORREF Foreground(int state) const { return ColorOf(state, 0); }
    COLORREF Background(int state) const { return ColorOf(state, 1); }

    // How the caption is aligned.
    std::uint16_t attributeWord = 14;
    // Palette indices: foreground and background of the states 2, 3, 0 and 1.
    std::array<std::uint8_t, 2 * kStates> colors{};
    std::array<UBItemBitmap, kStates> bitmaps;
    UBActionList actions{this};

private:
    COLORREF ColorOf(int state, int layer) const;
};
