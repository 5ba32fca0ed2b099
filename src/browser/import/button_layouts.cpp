/*
 * Gives looks and places to buttons that bring none along. KeyPlace turns a key's id into a
 * rectangle by way of fixed tables, and AddPlainButton puts a button with a caption into such a
 * rectangle on a panel. No state is kept between calls.
 */
#include "browser/import/button_layouts.h"

#include "irdb/ids.h"
#include "remotefile/record_search.h"

namespace {

constexpr std::uint8_t kPlainForeground = 0;
constexpr std::uint8_t kPlainBackground = 242;
constexpr UBFont kPlainFont{.sizeCode = 1, .pixelHeight = 11, .verticalAlign = 2};
constexpr int kLongestFullSizeCaption = 6;
constexpr int kSmallestPixelHeight = 8;

// `x` is a position as it stands, while `row` is an index that KeyPlace multiplies by the row
// height.
struct Key {
    int id;
    int x;
    int row;
};

constexpr int kSkipRow = 7;
constexpr std::array<Key, 24> kControlKeys{{
    {273, 10, 0}, {274, 170, 0},                //
    {275, 10, 1}, {277, 90, 1},  {279, 170, 1}, //
    {276, 10, 2}, {278, 90, 2},  {280, 170, 2}, //
    {306, 30, 3}, {304, 150, 3},                //
    {305, 10, 4}, {322, 90, 4},  {307, 170, 4}, //
    {320, 10, 5}, {324, 90, 5},  {321, 170, 5}, //
    {292, 10, 6}, {323, 90, 6},  {293, 170, 6}, //
    {295, 30, 7}, {294, 150, 7},                //
    {289, 10, 8}, {288, 90, 8},  {291, 170, 8},
}};
constexpr std::array<Key, 12> kDigitKeys{{
    {337, 20, 0},
    {338, 90, 0},
    {339, 160, 0}, //
    {340, 20, 1},
    {341, 90, 1},
    {342, 160, 1}, //
    {343, 20, 2},
    {344, 90, 2},
    {345, 160, 2}, //
    {346, 20, 3},
    {336, 90, 3},
    {348, 160, 3},
}};

} // namespace

UBItemButton& AddPlainButton(UBObjPanel& panel, const CString& caption, const CRect& place)
{
    auto& button = panel.items.Add<UBItemButton>();
    button.caption = caption;
    button.position = place.TopLeft();
    button.size = place.Size();
    button.font = kPlainFont;
    // Each character beyond six costs one pixel of height: eight characters give 11 - 2 = 9, and
    // nine or more stay at 8.
    const int excess = std::max(caption.GetLength() - kLongestFullSizeCaption, 0);
    button.font.pixelHeight = std::max(kPlainFont.pixelHeight - excess, kSmallestPixelHeight);
    for (std::size_t i = 0; i < button.colors.size(); ++i)
        button.colors[i] = i % 2 == 0 ? kPlainForeground : kPlainBackground;
    return button;
}

CRect KeyPlace(KeyLayout layout, int buttonId, bool withoutSkipKeys)
{
    if (layout == KeyLayout::Digits) {
        const Key* key = FindById(kDigitKeys, buttonId);
        return key ? CRect::At({key->x, 20 + 40 * key->row}, {60, 25}) : CRect();
    }
    const Key* key = FindById(kControlKeys, buttonId);
    if (!key || (withoutSkipKeys && key->row == kSkipRow))
        return {};
    // The row after the missing one moves up, and all get taller.
    const int row = withoutSkipKeys ? std::min(key->row, kSkipRow) : key->row;
    // The last row, 8, normally starts at 10 + 8 * 22 = 186. Without the skip keys it becomes row
    // 7 and starts at 10 + 7 * 25 = 185, so the panel stays about as high.
    const int rowHeight = withoutSkipKeys ? 25 : 22;
    return CRect::At({key->x, 10 + row * rowHeight}, {65, rowHeight - 4});
}

bool IsDigitKey(int buttonId)
{
    // Tests the id range alone and not kDigitKeys, so true does not promise that KeyPlace knows
    // the key.
    return buttonId >= db_button::kDigit0 && buttonId <= db_button::kEnter;
}
