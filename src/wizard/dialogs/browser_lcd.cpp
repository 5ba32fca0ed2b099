/*
 * Draws a setup page as the remote's screen would show it and turns clicks, double clicks and
 * dropped codes into selections, page changes and edits. Two files are in play: m_config is the
 * real setup, and m_preview holds a copy whose pages get icons and backgrounds before they are
 * drawn. m_page and m_previewPage name the same page in each and change together in ShowPage;
 * buttons are matched across the two by map id. Hit tests and drawing use the preview, while edits
 * go to the setup and, where they show, to the preview button too. Create must run first, since it
 * loads the copy.
 */
#include "wizard/dialogs/browser_lcd.h"

#include "builder/font_creator.h"
#include "builder/page_steps.h"
#include "irdb/ids.h"
#include "platform/clock.h"
#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/drawing/dc.h"
#include "remotefile/gen2/ids.h"
#include "remotefile/gen2/images/image_ex.h"
#include "wizard/dialogs/browser_dialog.h"
#include "wizard/dialogs/dropped_code.h"

using R2Torv::ActionType;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kShadow = RGB(0, 0, 0);

// Keys of the hard-button page that no user presses.
constexpr int kFirstHiddenKey = 1043;
constexpr int kLastHiddenKey = 1046;

constexpr std::size_t kGlyphBytes = 128;
constexpr int kDefaultFont = 1;

// Text types: the kind in the high nibble, its style in the low one.
constexpr int kClockText = 0x10;
constexpr int kTimeText = 0x20;
constexpr int kPageText = 0x30;

enum TextAlign { kAlignStart = 0, kAlignEnd = 2, kAlignCentre = 6, kAlignBottom = 8 };

// Packs both ids into one number: device 2, page 5 gives 0x00020005. RecallPage in RunActions
// takes it apart again, so the two must agree on the layout.
std::uint32_t PageKey(int deviceId, int pageId)
{
    return static_cast<std::uint32_t>(deviceId) << 16 | static_cast<std::uint16_t>(pageId);
}

CString TwelveHourTime(const LocalTime& time)
{
    // Hours 0 and 12 both read as 12: 0:05 becomes "12:05 AM", 12:05 "12:05 PM" and 13:05 "01:05
    // PM".
    const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return Format("%02d:%02d %s", hour, time.minute, time.hour < 12 ? "AM" : "PM");
}

CString Date(const LocalTime& time)
{
    return Format("%02d/%02d/%04d", time.month, time.day, time.year);
}

struct Glyph {
    // Byte 0 is the width in pixels; the rows of the bitmap follow from byte 1.
    std::array<std::uint8_t, kGlyphBytes> bytes{};
    int Width() const { return bytes[0]; }
};

std::optional<Glyph> GlyphOf(const R2DKLFont& font, char character)
{
    Glyph glyph;
    // The cast makes the argument the same whether plain char is signed or not: byte 0xE9 goes in
    // as -23.
    if (!font.GetChar(glyph.bytes, static_cast<signed char>(character)))
        return std::nullopt;
    return glyph;
}

// Adds up the widths of the glyphs that the font has. Characters without one count as nothing,
// just as DrawLine skips them, so alignment matches what is drawn.
int WidthOf(const R2DKLFont& font, std::string_view text)
{
    int width = 0;
    for (const char character : text)
        if (character != '\r')
            if (const auto glyph = GlyphOf(font, character))
                width += glyph->Width();
    return width;
}

void DrawLine(CDC& dc, const R2DKLFont& font, std::string_view line, CPoint at, COLORREF color)
{
    const int height = font.GetHeight();
    const int bytesPerLine = font.GetBytesPerLine();
    for (const char character : line) {
        const auto glyph = GlyphOf(font, character);
        if (!glyph)
            continue;
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < glyph->Width(); ++x) {
                // Each row takes bytesPerLine bytes, with the leftmost pixel in the top bit. With
                // 2 bytes per line, row 3 and x 10 lead to byte 1 + 6 + 1 = 8 and mask 0x80 >> 2 =
                // 0x20. The size check keeps tall or wide glyphs from reading past the array.
                const std::size_t at_byte = 1 + static_cast<std::size_t>(row * bytesPerLine + x / 8);
                if (at_byte < glyph->bytes.size() && (glyph->bytes[at_byte] & (0x80 >> (x & 7))))
                    dc.SetPixel({at.x + x, at.y + row}, color);
            }
        at.x += glyph->Width();
    }
}

} // namespace

CDlgBrowserFile::CDlgBrowserFile()
{
    m_file.SetEditorInfoPreset(R2Torv::ProductModel::Converted);
    // The file is given the address of its sibling member; the deleted copy operations keep the
    // two from being separated.
    m_file.SetWizardClass(&m_wizard);
}

bool CDlgBrowserFile::Load(R2DKLFile& configuration)
{
    // A fresh copy has none of the icons and backgrounds, so the record of finished pages must go
    // with the old one.
    m_prepared.clear();
    if (!configuration.CopyTo(m_file))
        return false;
    return CRCFontCreator::CreateDKLFonts(m_file);
}

// Finds the copy's counterpart of a setup page, adding the device or page under the same id if the
// copy lacks it, as with one made after Load. A page that is already there is not copied again, so
// later edits to the setup must be applied to the preview separately. An empty page, or one
// without a device, gives an empty result.
R2DKLPage CDlgBrowserFile::PreparePage(const R2DKLPage& page)
{
    const R2DKLDevice source = page.GetParentDevice();
    if (!page || !source)
        return {};
    const int deviceId = source.DeviceID();
    if (!m_file.IsExistingDevice(deviceId)) {
        const R2DKLDevice added = m_file.AddDevice(source.DeviceGroup(), source.DeviceName(), deviceId);
        added.AddHardbuttonPage();
    }
    const R2DKLDeviceEx device = m_file.GetDevice(deviceId);
    if (!device.IsExistingPage(page.PageID()))
        page.CopyTo(device.AddPage(page.PageID()));
    const R2DKLPage preview = device.GetPage(page.PageID());
    // insert reports false for a key that is already present, so a second visit returns before the
    // two builder steps would be applied again.
    if (!m_prepared.insert(PageKey(deviceId, page.PageID())).second)
        return preview;
    CWFileBuilder::C18ApplyFunctionIcons(m_wizard.styles).OnFoundPage(preview, device);
    CWFileBuilder::C20BackgroundTemplete(m_wizard.styles).OnFoundPage(preview, device);
    return preview;
}

// Null pointers are allowed, as the users of these controls check for them. Call this before
// Create if the hard-button list is to be filled at once; otherwise it stays unfilled until the
// next ShowPage.
void CDlgBrowserLCDWnd::SetControls(CListBox* hardButtons, CEdit* caption, CDlgBrowserActionList* actions)
{
    m_hardButtons = hardButtons;
    m_caption = caption;
    m_actions = actions;
}

bool CDlgBrowserLCDWnd::Create(CWnd& parent, const CRect& rect)
{
    // The window starts disabled and is enabled at the end, once the copy is loaded and the first
    // page prepared.
    if (!CWnd::Create({.parent = &parent,
                       .id = -1,
                       .text = "PanelWnd",
                       .rect = rect,
                       .style = Style::kBorder | Style::kDisabled,
                       .background = kWhite}))
        return false;
    m_preview.Load(m_config);
    R2DKLDevice devices = m_config.GetDevice(R2DKLFile::GetDeviceIDManual());
    int position = 0;
    R2DKLPage first;
    // Without a first page m_page stays empty, PreparePage returns an empty page, and Render gives
    // a plain white screen.
    if (devices && devices.FindFirstPage(position, first, false))
        m_page = first;
    m_previewPage = m_preview.PreparePage(m_page);
    RefreshHardButtons();
    EnableWindow(true);
    return true;
}

// Makes a page current in both files and drops what belonged to the former one. An empty page is
// ignored, so callers can pass on a failed lookup and the present page stays.
void CDlgBrowserLCDWnd::ShowPage(const R2DKLPage& page)
{
    if (!page)
        return;
    m_page = page;
    m_previewPage = m_preview.PreparePage(page);
    Invalidate();
    // The selection must not outlive its page: DrawPage compares map ids alone and would frame a
    // button of the new page that has the same id.
    m_selected = {};
    if (m_actions)
        m_actions->ShowActions({});
    SetCaption({});
    RefreshHardButtons();
}

void CDlgBrowserLCDWnd::ShowDevices()
{
    ShowPage(m_config.GetDevice(R2DKLFile::GetDeviceIDManual()).GetLCDPageByIndex(0));
}

void CDlgBrowserLCDWnd::ShowActivities()
{
    ShowPage(m_config.GetDevice(R2DKLFile::GetDeviceIDAutomatic()).GetLCDPageByIndex(0));
}

int CDlgBrowserLCDWnd::PageTotal(const R2DKLDevice& device)
{
    int total = device.GetCount(false, true);
    // Strips empty pages from the end only. Pages with 3, 0, 5 and 0 buttons give a total of 3,
    // because the empty one in the middle still counts.
    while (total > 0 && device.GetLCDPageByIndex(total - 1).GetCount() <= 0)
        --total;
    return total;
}

void CDlgBrowserLCDWnd::NextPage()
{
    const R2DKLDevice device = m_page.GetParentDevice();
    const int total = PageTotal(device);
    const int next = m_page.GetPageIndexNumber(false, true) + 1;
    // Wraps at the counted total: from index 2 of 3, next is 3 and page 0 is shown. An empty page
    // at the end is therefore not reached by paging.
    ShowPage(device.GetLCDPageByIndex(next < total ? next : 0));
}

void CDlgBrowserLCDWnd::PreviousPage()
{
    const R2DKLDevice device = m_page.GetParentDevice();
    const int index = m_page.GetPageIndexNumber(false, true);
    // Stepping back from index 0 goes to the last page that counts, index 2 of 3.
    ShowPage(device.GetLCDPageByIndex(index == 0 ? PageTotal(device) - 1 : index - 1));
}

void CDlgBrowserLCDWnd::SetCaption(const CString& text)
{
    if (!m_caption)
        return;
    // Changing an edit's text raises the same notification as typing does. The guard makes Rename
    // ignore it; otherwise text set by the program would be written back as a new name.
    m_captionGuard = true;
    m_caption->SetWindowText(text);
    m_captionGuard = false;
}

// Rebuilds the list from the hard-button page of the current page's device, so it has to run after
// m_page has changed.
void CDlgBrowserLCDWnd::RefreshHardButtons()
{
    if (m_hardButtons) {
        m_hardButtons->ResetContent();
        for (const R2DKLButton& button : m_page.GetParentDevice().GetHardbuttonPage().GetButtons()) {
            const int id = button.ButtonMapID();
            if (id >= kFirstHiddenKey && id <= kLastHiddenKey)
                continue;
            const CString text = id == db_button::kPowerOn    ? "POWER ON"
                                 : id == db_button::kPowerOff ? "POWER OFF"
                                                              : button.ButtonName();
            // The map id travels with the row, since skipped keys and replaced labels mean that
            // neither row number nor text identifies the button.
            m_hardButtons->SetItemData(m_hardButtons->AddString(text), id);
        }
        m_hardButtons->SetCurSel(-1);
    }
    if (m_actions)
        m_actions->ShowActions({});
    SetCaption({});
}

// Writes the caption to the setup's button and, for a device button, to the device as well. It
// does nothing without a selection or while SetCaption is at work.
void CDlgBrowserLCDWnd::Rename()
{
    if (m_captionGuard || !m_selected || !m_caption)
        return;
    const CString name = m_caption->GetWindowText();
    const R2DKLButton button = m_page.GetButton(m_selected.ButtonMapID());
    button.SetButtonName(name);
    // A device without a name counts as deleted, so an emptied caption leaves the device's name alone.
    const R2DKLDevice device = m_config.GetDevice(button.GetButtonDeviceID());
    if (button.IsDeviceButton() && device && !name.Trimmed().IsEmpty())
        device.SetDeviceName(name);
    // m_selected belongs to the preview copy, which does not follow the setup; without this second
    // write the repaint would show the old name.
    m_selected.SetButtonName(name);
    Invalidate();
}

// Paints into a bitmap of its own, which OnPaint then copies to the window in one step, so
// half-drawn pages do not appear on screen.
CBitmap CDlgBrowserLCDWnd::Render()
{
    CBitmap screen(kScreenSize, kWhite);
    CDC dc(screen);
    if (m_previewPage)
        DrawPage(dc);
    return screen;
}

void CDlgBrowserLCDWnd::OnPaint(CDC& dc)
{
    if (m_previewPage)
        dc.DrawBitmap(CPoint{}, Render());
}

// Paints in list order, so a later button covers an earlier one where they overlap. The indicators
// come last and lie on top.
void CDlgBrowserLCDWnd::DrawPage(CDC& dc)
{
    for (const R2DKLButton& button : m_previewPage.GetButtons()) {
        const R2DKLBtnGraphic graphic = button.GetBtnGraphic(0);
        if (graphic.IsHasImage())
            R2DKLImageEx(graphic.GetImage(false)).Draw(dc, button.GetPosition().TopLeft());
        DrawText(dc, button);
        if (m_selected && button.ButtonMapID() == m_selected.ButtonMapID()) {
            // Two nested frames, white at the edge and red one pixel further in.
            dc.FrameRect(button.GetPosition(), kWhite);
            dc.FrameRect(button.GetPosition().Inflated(-1, -1), kRed);
        }
    }
    if (const R2DKLPage::Indicator battery = m_previewPage.GetBatteryIndicator(); battery.id != 0)
        DrawIndicator(dc, battery, m_preview.File().GetIndicator(battery.id).GetCount() - 3);
    if (const R2DKLPage::Indicator transmit = m_previewPage.GetTransmitIndicator(); transmit.id != 0)
        DrawIndicator(dc, transmit, 0);
}

// Draws one state of an indicator at its place on the page. A negative image number means the last
// state; a state without data, or one that cannot be read, draws nothing.
void CDlgBrowserLCDWnd::DrawIndicator(CDC& dc, const R2DKLPage::Indicator& indicator, int image)
{
    const R2DKLIndicator states = m_preview.File().GetIndicator(indicator.id);
    if (image < 0)
        image = states.GetCount() - 1;
    const int bytes = states.GetImageBytes(image);
    if (bytes <= 0)
        return;
    Bytes data(static_cast<std::size_t>(bytes));
    if (!states.GetImageAt(data, image))
        return;
    // The raw bytes need an image object around them before they can be drawn; a temporary one
    // takes its size from the indicator's rectangle.
    const R2DKLTemporaryImage picture(m_preview.File());
    if (picture.SetBinaryData(states.GetImageType(), data, 0, indicator.rect.Size()))
        R2DKLImageEx(picture).Draw(dc, indicator.rect.TopLeft());
}

// Gives the text to draw: the stored one for type 0, otherwise one made up at the time of
// painting. Type 0x32 splits into kind 0x30 and style 2, so the second of five pages reads "2 /
// 5".
CString CDlgBrowserLCDWnd::TextOf(const R2DKLBtnGraphic& graphic) const
{
    const int type = graphic.GetTextType();
    if (type == 0)
        return graphic.GetText();
    const int kind = type & 0xF0;
    const int style = type & 0x0F;
    const LocalTime now = Clock::Get().Now();
    if (kind == kClockText)
        return style == 0 ? TwelveHourTime(now) : Date(now);
    if (kind == kTimeText)
        return TwelveHourTime(now);
    if (kind != kPageText)
        return {};
    const int page = m_previewPage.GetPageIndexNumber(false, true) + 1;
    const int total = PageTotal(m_previewPage.GetParentDevice());
    constexpr std::array kPageFormats{"Page: %d / %d", "%d of %d", "%d / %d"};
    // The style can be as high as 15, so it is checked before it indexes the three formats.
    if (style >= static_cast<int>(kPageFormats.size()))
        return {};
    return Format(kPageFormats[style], page, total);
}

// Draws the text line by line around an anchor point that is relative to the button's corner.
// Width is measured per line, but height for the whole block, so lines are aligned singly sideways
// and together vertically.
void CDlgBrowserLCDWnd::DrawText(CDC& dc, const R2DKLButton& button)
{
    const R2DKLBtnGraphic graphic = button.GetBtnGraphic(0);
    const CString text = TextOf(graphic);
    if (graphic.GetTextHide() || (graphic.GetTextType() == 0 && text.IsEmpty()) || text.IsEmpty())
        return;
    // Font id 0 means that none was chosen and stands for font 1.
    const R2DKLFont font = m_preview.File().GetFont(graphic.GetFontID() == 0 ? kDefaultFont : graphic.GetFontID());
    if (!font)
        return;
    const int lineHeight = font.GetHeight();
    const int lines = static_cast<int>(std::ranges::count(text, '\r')) + 1;
    const int height = lineHeight * lines;
    const CPoint origin = graphic.GetTextPosition() + button.GetPosition().TopLeft();
    const R2DKLBtnGraphic::TextAlign align = graphic.GetTextAlign();
    // Lines end at '\r'; dropping '\n' first makes "\r\n" a single break and keeps the number of
    // parts in step with the count above.
    const CStringArray parts = Split(text.Replaced("\n", ""), '\r');
    for (int n = 0; n < static_cast<int>(parts.size()); ++n) {
        const int width = WidthOf(font, parts[n]);
        CPoint at{origin.x, origin.y + n * lineHeight};
        if (align.horizontal == kAlignCentre)
            at.x -= width / 2;
        else if (align.horizontal == kAlignEnd)
            at.x -= width;
        // Three lines of height 10 centred on y 50 have their tops at 35, 45 and 55.
        if (align.vertical == kAlignCentre)
            at.y -= height / 2;
        else if (align.vertical == kAlignBottom)
            at.y -= height;
        // The shadow goes first, one pixel right and down, so that the text covers it.
        if (graphic.GetAttrShadow())
            DrawLine(dc, font, parts[n], at + CPoint{1, 1}, kShadow);
        DrawLine(dc, font, parts[n], at, graphic.GetTextColor());
    }
}

// Selects the button under the mouse. The action list gets the setup's button, so that it works on
// the real data, while m_selected keeps the preview's, which DrawPage marks.
void CDlgBrowserLCDWnd::OnLButtonDown(const MouseEvent& mouse)
{
    if (!m_actions)
        return;
    R2DKLButton preview;
    if (!m_previewPage.FindButton(preview, mouse.point))
        return;
    const R2DKLButton button = m_page.GetButton(preview.ButtonMapID());
    if (!button)
        return;
    // A touch-screen button and a hard button are not shown as selected at the same time.
    if (m_hardButtons)
        m_hardButtons->SetCurSel(-1);
    m_actions->ShowActions(button);
    m_selected = preview;
    Invalidate();
    SetCaption(button.ButtonName());
}

// Plays the button's actions as a press on the remote would. The list comes from the preview copy,
// but its page jumps are looked up in the setup, which works because PreparePage keeps device and
// page ids.
void CDlgBrowserLCDWnd::OnLButtonDblClk(const MouseEvent& mouse)
{
    R2DKLButton preview;
    if (m_previewPage.FindButton(preview, mouse.point))
        RunActions(preview.GetBeforeActionList(false));
}

// Carries out the actions that change pages or variables and passes over the rest, IR codes among
// them. They run in order on live state: after a jump, m_page is the new page, so a following
// StorePage stores that one.
void CDlgBrowserLCDWnd::RunActions(const R2DKLActionList& actions)
{
    R2DKLVariables variables = m_config.GetVariables();
    for (int index = 0; index < actions.GetCount(); ++index) {
        const R2DKLActionGeneric generic = actions.GetActionGenericAt(index);
        switch (actions.GetActionTypeAt(index)) {
        case ActionType::PageJump: {
            const R2DKLActionGeneric::PageJump jump = generic.GetValue_PageJump();
            R2DKLPage target;
            if (jump.kind == 0)
                target = m_config.GetDevice(jump.deviceId).GetPage(jump.pageId);
            else if (jump.kind == 1)
                m_page.FindPreviousPage(target);
            else if (jump.kind == 2)
                m_page.FindNextPage(target);
            // A jump to the page already shown is left out, as ShowPage would clear the selection.
            if (target && target != m_page)
                ShowPage(target);
            break;
        }
        case ActionType::Variable:
            if (const auto variable = generic.GetAction_Variable())
                variables.SetCurrentValue(variable->name, variable->value);
            break;
        case ActionType::StorePage:
            // The slot number comes from the file, so it is checked against the array's size
            // before use.
            if (const int slot = generic.GetValue_StorePage(); slot >= 0 && slot < kStoredPages)
                m_storedPages[slot] = PageKey(m_page.GetParentDevice().DeviceID(), m_page.PageID());
            break;
        case ActionType::RecallPage:
            if (const int slot = generic.GetValue_RecallPage(); slot >= 0 && slot < kStoredPages) {
                const std::uint32_t stored = m_storedPages[slot];
                // High half is the device id, low half the page id. A page that no longer exists
                // comes back empty and the current one stays.
                const R2DKLPage page = m_config.GetDevice(static_cast<int>(stored >> 16)).GetPage(stored & 0xFFFF);
                if (page)
                    ShowPage(page);
            }
            break;
        case ActionType::Switch: {
            const R2DKLActionSwitch choice = actions.GetActionSwitchAt(index);
            // The value is read once, before the cases. There is no break after a match, so two
            // cases with the same value both run, and a branch that changes the variable does not
            // affect which later cases match.
            const int value = variables.GetCurrentValue(choice.GetVariableName());
            for (int at = 0; at < choice.GetCaseCount(); ++at)
                if (const R2DKLActionSwitch::Case branch = choice.GetCaseAt(at); branch.value == value)
                    RunActions(branch.actions);
            break;
        }
        default:
            break;
        }
    }
}

LRESULT CDlgBrowserLCDWnd::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    // Other messages, and the navigator query of the browser's own message, take the default
    // route.
    if (message != kBrowserMessage || wParam == drag_query::kNavigator)
        return CWnd::WindowProc(message, wParam, lParam);
    return AnswerBrowserMessage(wParam, lParam, [this](CUBDragControl& drag) { Drop(drag); });
}

// Puts a dropped IR code on the button under the mouse. The button must exist in the setup, have a
// soft-button id and the drag must hold a usable code; all of this is settled before the action
// list is touched.
void CDlgBrowserLCDWnd::Drop(const CUBDragControl& drag)
{
    R2DKLButton preview;
    if (!m_previewPage.FindButton(preview, ScreenToClient(drag.GetCurMouse())))
        return;
    const int id = preview.ButtonMapID();
    const R2DKLButton button = m_page.GetButton(id);
    const std::optional<DroppedCode> code = DroppedCode::From(drag);
    if (id < R2Torv::kFirstSoftButton || id > R2Torv::kLastSoftButton || !button || !code)
        return;
    const R2DKLActionList actions = button.GetBeforeActionList(true);
    // An IR code in first place makes way for the new one; a first action of another kind stays.
    if (actions.GetActionTypeAt(0) == ActionType::IRCode)
        actions.DeleteAt(0);
    if (!code->StoreIn(actions.AddActionIRCode(0)))
        return;
    // A device button keeps its name, which Rename ties to the name of the device itself.
    if (!code->caption.IsEmpty() && !button.IsDeviceButton()) {
        preview.SetButtonName(code->caption);
        button.SetButtonName(code->caption);
    }
    m_selected = preview;
    Invalidate();
    if (m_actions)
        m_actions->ShowActions(button);
}
