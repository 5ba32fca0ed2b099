/*
 * Drives the controls through simulated clicks, keys and drags, and checks both their state and
 * what they tell their parent. The fixture is itself the parent window, so notifications of its
 * child controls arrive in its OnCommand and collect in a list. A test chooses the kind of notice
 * it listens for before it acts.
 */
#include "platform/ui/resources.h"
#include "support/input.h"
#include "support/test_data.h"
#include "toolkit/ui/combo_box_ex.h"
#include "toolkit/ui/dc_bitmap.h"
#include "toolkit/ui/hex_edit.h"
#include "toolkit/ui/list_ctrl_ex.h"
#include "toolkit/ui/tool_bar.h"
#include "toolkit/ui/tree_ctrl_ex.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

class Controls : public testing::Test, public CWnd {
protected:
    Controls() { Create({.rect = {20, 20, 420, 320}}); }

    WindowSpec Child(unsigned style = 0)
    {
        return {.parent = this, .id = 5, .rect = {10, 10, 300, 200}, .style = style};
    }
    void OnCommand(const Notification& notification) override
    {
        // Other kinds are dropped, so stray notices do not disturb a test. A click is noted by
        // control or command id, the rest by the item concerned.
        if (notification.code == wanted)
            heard.push_back(notification.code == Notice::Clicked ? notification.id : notification.item);
    }

    Notice wanted = Notice::Clicked;
    std::vector<int> heard;
};

TEST_F(Controls, AListFindsAndSelectsRowsByTheirData)
{
    TLListCtrlEx list;
    list.Create(Child(Style::kSorted));
    EXPECT_EQ(list.AddStringEx("Mute", 7), 0);
    EXPECT_EQ(list.AddStringEx("Power", 7), 1);
    // Sorting ignores case: "enter" goes before "Mute", where byte order would put it last. The
    // rows are now enter, Mute and Power.
    EXPECT_EQ(list.AddStringEx("enter", 9), 0);
    // The search starts behind the given row, so it passes over Mute at row 1 and finds Power at
    // row 2.
    EXPECT_EQ(list.FindItemData(1, 7), 2);
    // Next goes on from the last row found; before any First there is nothing to go on from.
    EXPECT_EQ(list.FindSelectedItemNext(), std::nullopt);

    Click(list, list.GetSubItemRect(0, 0).CenterPoint());
    EXPECT_EQ(list.GetSelectedItemData(), 9);
    list.SelectAll(true);
    // No row carries the data 1, so there is nothing to select.
    EXPECT_FALSE(list.SetSelectedItemData(1));
    list.SelectAll(false);
    EXPECT_EQ(list.FindSelectedItemFirst(), 1);
    EXPECT_EQ(list.FindSelectedItemNext(), 2);
    EXPECT_EQ(list.FindSelectedItemNext(), std::nullopt);

    wanted = Notice::BeginDrag;
    heard.clear();
    Drag(list, list.GetSubItemRect(2, 0).CenterPoint(), {40, 0});
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(list.DeleteItemIfData(7), 1);
}

TEST_F(Controls, ATreeIsAddressedByPaths)
{
    TLTreeCtrlEx tree;
    tree.Create(Child());
    tree.AddItemParmRef({}, "Devices", 1);
    tree.AddItemParmRef({1}, "TV", 4);
    // Goes in front of TV although it is added later, so it is the first child when read back.
    tree.AddItemParmRef({1}, "Amp", 5, {.first = true});
    tree.AddItemParmRef({1, 4}, "Page", 0);
    // No item has the path {2}. The call still answers true, but no second root item appears.
    EXPECT_TRUE(tree.AddItemParmRef({2}, "Orphan", 6));
    EXPECT_EQ(tree.GetChildItems(nullptr).size(), 1u);
    EXPECT_EQ(tree.GetItemText(tree.GetChildItems(tree.FindHandleParamRef({1})).at(0)), "Amp");

    tree.ExpandParamRef(1);
    Click(tree, ItemRect(tree, tree.FindHandleParamRef({1, 4})).CenterPoint());
    // Moves the selection away while the pointer stays over TV, so the next call can only find TV
    // by the pointer's position.
    tree.SelectItemParamRef(1);
    EXPECT_EQ(tree.GetItemText(tree.SetSelectItemFromCursorPos()), "TV");
    // TV lies one level below its root: asked with 1 the answer is the path 1, 4, and asked with 2
    // there is none.
    EXPECT_THAT(tree.GetSelectedItemData(1), Optional(ElementsAre(1, 4)));
    EXPECT_EQ(tree.GetSelectedItemData(2), std::nullopt);

    tree.DeleteAllChild(tree.FindHandleParamRef({1}));
    EXPECT_EQ(tree.FindHandleParamRef({1, 4, 0}), nullptr);
}

TEST_F(Controls, ASortedComboBoxKeepsDataWithItsText)
{
    TLComboBoxEx combo;
    combo.Create({.parent = this, .rect = {10, 10, 200, 34}, .style = Style::kSorted});
    combo.InsertStringAuto("TV", 32);
    combo.InsertStringAuto("DVD", 48);
    EXPECT_TRUE(combo.InsertStringIfNotExistingItemData(0, "VCR", 64));
    // The data decides and not the text: 64 is already taken by VCR.
    EXPECT_FALSE(combo.InsertStringIfNotExistingItemData(0, "Tape", 64));
    EXPECT_EQ(combo.GetSelectedItemData(), -1);
    // The items stand as DVD, TV and VCR. The search begins near the end and wraps round to find
    // 48 at the front.
    EXPECT_EQ(combo.FindItemDataAndSelect(2, 48), 0);

    wanted = Notice::SelectionChanged;
    combo.SetDrawIcon(true);
    combo.ShowDropDown();
    PickFromDropDown("VCR");
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(combo.GetSelectedItemData(), 64);
    combo.SetItemText(2, std::string(300, 'x'));
    // Of the 300 characters at most 63 come back.
    EXPECT_EQ(combo.GetSelectedItemText().GetLength(), 63);
}

TEST_F(Controls, AToolBarComesFromResources)
{
    // An id of 0 in a tool bar stands for a separator. In a string the part after the line break
    // is the tip; without a break the tip is empty, which differs from having no such button at
    // all.
    const ResourceModule resources(
        {.strings = {{10, "Opens a file\nOpen"}, {11, "No tip"}}, .toolBars = {{300, {10, 0, 11}}}});
    TLToolBarCtrl bar;
    bar.Create(Child());
    EXPECT_FALSE(bar.LoadToolBar(301, 0));
    ASSERT_TRUE(bar.LoadToolBar(300, 0));
    bar.AutoSize();
    // The separator uses up no picture, so button 11 has picture 1 and not 2.
    EXPECT_THAT(bar.GetButtons(), ElementsAre(ToolBarButton{10, 0}, ToolBarButton{0, 0, true}, ToolBarButton{11, 1}));
    EXPECT_EQ(bar.SmOnToolTipText(10), "Open");
    EXPECT_EQ(bar.SmOnToolTipText(11), "");
    EXPECT_EQ(bar.SmOnToolTipText(12), std::nullopt);

    bar.EnableButton(10, false);
    // The click on the disabled button must go unheard, which leaves 11 as the only entry.
    Click(bar, ButtonRect(bar, 10).CenterPoint());
    Click(bar, ButtonRect(bar, 11).CenterPoint());
    EXPECT_THAT(heard, ElementsAre(11));
}

TEST_F(Controls, TheHexEditReadsWordsOfAnyNumber)
{
    TLHexEditCtrl edit;
    edit.Create(Child());
    std::vector<std::uint32_t> words{1};
    edit.SetWindowText("12,,ab  3 zz\n123456789ABCDEF012345");
    edit.GetHexWords(words);
    // Words are added behind the 1 already there. Empty places and "zz" are skipped, and of a run
    // of digits that is too long the last four count, giving 0x2345.
    EXPECT_THAT(words, ElementsAre(1, 0x12, 0xAB, 3, 0x2345));

    // Long enough to show that neither direction cuts a long code short.
    const std::vector<std::uint32_t> longCode(1028, 0xABC);
    edit.SetHexWords(longCode);
    EXPECT_TRUE(edit.GetWindowText().StartsWith("0abc 0abc "));
    words.clear();
    edit.GetHexWords(words);
    EXPECT_EQ(words, longCode);
}

TEST_F(Controls, TheHexEditTakesOnlyDigitsAndPassesClipboardKeysOn)
{
    TLHexEditCtrl edit;
    edit.Create(Child());
    TypeText(edit, "c-g1, Fz9");
    PressKey(edit, Key::kBackspace);
    PressKey(edit, Key::kEnter);
    for (const int key : {'C', 'X', 'V'})
        PressKey(edit, key, true);
    // The minus, the g and the z are refused, leaving "c1, F9"; Backspace takes the 9, and Enter
    // adds nothing.
    EXPECT_EQ(edit.GetWindowText(), "c1, F");
    // The clipboard keys do not touch the text here but reach the parent as commands, in the order
    // C, X, V.
    EXPECT_THAT(heard, ElementsAre(57110, 57116, 57112));
}

TEST(MemoryBitmap, CopiesAPartInAndOut)
{
    CBitmap source({4, 4});
    source.SetPixel({3, 3}, 0x123456);
    TLDCBitmap memory;
    // The part starts at {2, 2}, so the marked pixel {3, 3} lands at {1, 1} in memory and, drawn
    // at {5, 5}, at {6, 6} in the target.
    ASSERT_TRUE(memory.LoadBitmapA(source, {2, 2}, {}, {2, 2}));
    CBitmap target({8, 8});
    CDC dc(target);
    memory.BitBltTo(dc, {5, 5});
    EXPECT_EQ(target.GetPixel({6, 6}), 0x123456u);

    // This test sets up no resource 999, yet the call succeeds and leaves a bitmap of the wanted
    // size in place of the former one.
    EXPECT_TRUE(memory.LoadBitmapA(999, {7, 3}));
    EXPECT_EQ(memory.GetSizeBitmap(), (CSize{7, 3}));
    memory.UnloadBitmap();
    EXPECT_FALSE(memory.IsLoaded());
}

} // namespace
