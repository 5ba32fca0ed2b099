#pragma once

// What the browser's windows drag to the window that hosts them. Texts are cut to what their fields hold.

#include "platform/ui/drawing/bitmap.h"

#include <array>

// One action of a dragged item.
class CUBDragItemAction {
public:
    static constexpr std::size_t kLongestData = 264;
    static constexpr int kLongestText = 63;

    struct PrepDescription {
        std::int16_t classId = 0;
        std::int16_t setupNumber = 0;
    };

    // Forgets the kind, the repeat count and the text; the rest stays.
    void SetEmpty();

    bool IsDelay() const { return m_isDelay; }
    bool IsPrep() const { return m_isPrep; }
    bool IsPrepQZ350() const { return m_isPrepQZ350; }
    bool IsLearned() const { return m_isLearned; }

    int GetDelay() const { return m_delay; }
    // The time saturates at 65535.
    void SetDelay(std::int64_t milliseconds);
    std::optional<int> GetRepeatCount() const;
    void SetRepeatCount(int count) { m_repeatCount = static_cast<std::int16_t>(count); }
    PrepDescription GetPrepDescription() const { return m_description; }
    void SetPrepDescription(int classId, int setupNumber);

    ByteView GetPrepData() const { return m_data; }
    ByteView GetLearnedData() const { return m_data; }
    // Both refuse more than kLongestData bytes. The first replaces the action's kind, the second adds to it.
    bool SetPrepData(ByteView data, bool prep, bool prepQZ350);
    bool SetLearnedData(ByteView data);

    const CString& GetActionName() const { return m_text; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text.Left(kLongestText); }
    const CString& GetPtrFunctionName() const { return m_functionName; }
    void SetFunctionName(const CString& name) { m_functionName = name.Left(kLongestText); }

private:
    bool m_isDelay = false;
    bool m_isPrep = false;
    bool m_isPrepQZ350 = false;
    bool m_isLearned = false;
    std::int16_t m_repeatCount = -1;
    PrepDescription m_description;
    std::uint16_t m_delay = 0;
    CString m_text;
    CString m_functionName;
    Bytes m_data;
};

// The look of a dragged button.
class CUBDragItemButton {
public:
    void SetEmpty() { *this = {}; }

    void SetText(const CString& caption);
    void SetText(const CString& caption, const CString& fontName, int fontHeight, COLORREF color);
    // The caption as it was set, and without the blanks around it.
    const CString& GetText() const { return m_caption; }
    CString ButtonCaption() const { return m_caption.Trimmed(); }
    bool IsHasButtonCaption() const { return !ButtonCaption().IsEmpty(); }
    const CString& GetPtrFontName() const { return m_fontName; }
    int GetFontHeight() const { return m_fontHeight; }
    COLORREF GetTextColor() const { return m_textColor; }
    // Not supported: always false.
    bool GetTextAttribute() const { return false; }
    const CString& GetTextDescription() const { return m_description; }
    void SetTextDescription(const CString& description);

    // Whoever fills the bitmap says so with SetBitmap.
    CBitmap& GetPtrBitmap() { return m_bitmap; }
    const CBitmap& GetPtrBitmap() const { return m_bitmap; }
    bool IsHasBitmap() const { return m_hasBitmap; }
    void SetBitmap(bool has) { m_hasBitmap = has; }

private:
    bool m_hasBitmap = false;
    CBitmap m_bitmap;
    int m_fontHeight = 0;
    COLORREF m_textColor = 0;
    CString m_caption;
    CString m_description;
    CString m_fontName;
};

// One dragged thing: a button of a panel, or a single code.
struct CUBDragItem {
    void SetEmpty() { *this = {}; }

    // Where the button lies on its panel.
    CRect rect;
    CString name;
    // Whether the drag label shows the first action's text in place of the caption.
    bool labelFromAction = false;
    // Released, and pressed.
    std::array<CUBDragItemButton, 2> looks;
    std::vector<CUBDragItemAction> actions;
};

// What the IR database navigator sends its host.
struct CIRNavigatorControl {
    enum class Action { None = 0, Test = 16, Save = 33 };

    // Keeps the action.
    void Initialize() { *this = {.action = action}; }
    Action ActionType() const { return action; }

    int classId = 0;
    int setupNumber = 0;
    int buttonId = 0;
    int repeatCount = 0;
    std::array<CString, 2> texts;
    CUBDragItem item;
    Action action = Action::None;
};
