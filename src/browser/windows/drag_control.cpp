/*
 * Carries browser items by mouse from one window to another, with a picture following the cursor.
 * A source window records the mouse-down, fills the payload and calls TUBDragSupport::BeginDrag,
 * which draws the picture and starts the drag in TLDragControlEx. Each mouse move then goes to
 * Over and the button release to Drop; both ask the window below by a browser message and compare
 * its answer with the target module id. The control holds the source window, the hotspot and the
 * last mouse points between these calls, and ReleaseAllStatus ends the drag.
 */
#include "browser/windows/drag_control.h"

#include "browser/model/item.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/resources.h"

namespace {

constexpr COLORREF kMaskColor = RGB(0, 255, 255);
constexpr COLORREF kImageBackground = RGB(255, 255, 255);
constexpr int kLabelFontHeight = 11;
constexpr CPoint kNamePlace{20, 7};
constexpr CPoint kCaptionPlace{5, 25};

CFont LabelFont(int height)
{
    return {.face = "Arial", .height = height, .bold = true};
}

// What the label of a drag says under the item's name.
CString SecondLabel(const CUBDragItem& item)
{
    if (item.labelFromAction && !item.actions.empty() && !item.actions.front().GetText().IsEmpty())
        return item.actions.front().GetText();
    return item.looks[0].GetText();
}

// The card of the resource, widened in its middle when a text needs more room than it has.
CBitmap MakeLabel(const CUBDragItem* item)
{
    // Measures both texts on a throwaway bitmap first, since the width must be known before the
    // label is made. A name 60 pixels wide placed at x 20 needs 20 + 60 + 5 = 85, more than the
    // card's 52. The left 26 columns are then copied to 0, the card's column 26 is repeated from
    // 26 to 58, and the right 26 columns land at 59. Without an item the card stays empty and
    // keeps its size.
    constexpr CSize kCard = TUBDragSupport::kLabelImageSize;
    constexpr int kTextMargin = 5;
    CBitmap card = ResourceModule::LoadBitmap(TUBDragSupport::kImageResource);
    CBitmap measure(CSize{1, 1});
    CDC measuring(measure);
    measuring.SelectObject(LabelFont(kLabelFontHeight));
    int width = kCard.cx;
    if (item)
        for (const auto& [place, text] :
             {std::pair{kNamePlace, item->name}, std::pair{kCaptionPlace, SecondLabel(*item)}})
            width = std::max(width, place.x + measuring.GetTextExtent(text).cx + kTextMargin);

    // Filled with the mask colour, which CreateDragImage later masks out of the picture.
    CBitmap label(CSize{width, kCard.cy}, kMaskColor);
    CDC dc(label);
    const CDC source(card);
    const int half = kCard.cx / 2;
    dc.BitBlt({0, 0, half, kCard.cy}, source);
    for (int x = half; x < width - half; ++x)
        dc.BitBlt({x, 0, x + 1, kCard.cy}, source, {half, 0});
    dc.BitBlt({width - half, 0, width, kCard.cy}, source, {half, 0});
    if (item) {
        dc.SelectObject(LabelFont(kLabelFontHeight));
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(kNamePlace, item->name);
        dc.TextOut(kCaptionPlace, SecondLabel(*item));
    }
    return label;
}

CRect Union(const CRect& a, const CRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

LRESULT DragMainWindow()
{
    // Any fixed address of this program serves when it has no main window, as in a test.
    static const int kProcessMark = 0;
    const CWinApp* const app = AfxGetApp();
    const void* const main = app && app->GetMainWnd() ? static_cast<const void*>(app->GetMainWnd()) : &kProcessMark;
    return reinterpret_cast<LRESULT>(main);
}

bool IsKnownTarget(TargetModule target)
{
    return target == TargetModule::Short || target == TargetModule::Long0950 || target == TargetModule::Long3000;
}

// The picture that follows the mouse: a window of its own, through which the mouse finds the window below.
class CUBDragControl::Image : public CWnd {
public:
    Image(CBitmap picture, CBitmap mark) : m_picture(std::move(picture)), m_mark(std::move(mark)) {}

    bool Make(CRect screenRect)
    {
        return Create({.rect = screenRect,
                       .style = Style::kPopup | Style::kFrameless | Style::kTopMost | Style::kToolWindow |
                                Style::kTransparentForMouse | Style::kHidden,
                       .background = kImageBackground});
    }
    void UseMark(bool mark)
    {
        m_showsMark = mark;
        Invalidate();
    }

private:
    void OnPaint(CDC& dc) override
    {
        // Without a mark bitmap the plain picture stays, even while the insert mark is on.
        CBitmap& shown = m_showsMark && !m_mark.IsEmpty() ? m_mark : m_picture;
        dc.DrawBitmap(CPoint{}, shown);
    }

    CBitmap m_picture;
    CBitmap m_mark;
    bool m_showsMark = false;
};

// Constructor and destructor are defined here because the unique_ptr to Image needs the complete
// class, which the header only declares.
CUBDragControl::CUBDragControl() = default;
CUBDragControl::~CUBDragControl() = default;

void CUBDragControl::SetInsertMark(bool on)
{
    // Over a target this may be called on every mouse move, so an unchanged state causes no
    // repaint.
    if (on == m_insertMark)
        return;
    m_insertMark = on;
    if (m_image)
        m_image->UseMark(on);
}

void CUBDragControl::DragShowNolock(bool show)
{
    if (m_image && m_image->IsWindow())
        m_image->ShowWindow(show ? ShowCommand::Show : ShowCommand::Hide);
}

TLDragControlEx::TLDragControlEx()
{
    ReleaseAllStatus();
}

TLDragControlEx::~TLDragControlEx()
{
    ReleaseAllStatus();
}

void TLDragControlEx::SmOnMouseDown(CPoint client)
{
    m_mouseDownPoint = client;
    m_mouseDown = true;
}

void TLDragControlEx::SmOnMouseMove(CPoint client, CPoint screen)
{
    m_lastMoveClient = client;
    m_lastMoveScreen = screen;
}

std::optional<CPoint> TLDragControlEx::IsMouseDown() const
{
    return m_mouseDown ? std::optional(m_mouseDownPoint) : std::nullopt;
}

bool TLDragControlEx::HasImage() const
{
    return m_image != nullptr;
}

CPoint TLDragControlEx::CreateDragImage(const CRect& rect, CPoint cursor, const CBitmap& picture, const CBitmap& mark)
{
    CBitmap masked = picture;
    masked.MaskColor(kMaskColor);
    CBitmap markMasked = mark;
    markMasked.MaskColor(kMaskColor);
    m_image = std::make_unique<Image>(std::move(masked), std::move(markMasked));
    // The window is made hidden; DoBeginDrag shows it once it has been moved into place.
    m_image->Make(rect);
    // The offset of the cursor inside the picture: with the rectangle at (100, 200) and the cursor
    // at (112, 230) it is (12, 30).
    m_hotspot = cursor - rect.TopLeft();
    return m_hotspot;
}

bool TLDragControlEx::DoBeginDrag(CWnd& window, CPoint hotspot)
{
    // Needs CreateDragImage first, and SmOnMouseDown too, since the recorded mouse-down point is
    // where the picture starts.
    if (!m_image)
        return false;
    // Not owned: the window has to live until ReleaseAllStatus clears the pointer. It is set
    // before DragMove, which does nothing without a source.
    m_source = &window;
    m_hotspot = hotspot;
    SetInsertMark(false);
    m_image->UseMark(false);
    m_lastMoveClient = m_mouseDownPoint;
    m_lastMoveScreen = window.ClientToScreen(m_mouseDownPoint);
    DragMove();
    m_image->ShowWindow();
    m_dragging = true;
    SetCapture(window);
    return true;
}

void TLDragControlEx::DragMove()
{
    if (!m_dragging && !m_source)
        return;
    if (!m_image || !m_source)
        return;
    // The client point is converted anew each time, so the picture stays right if the source
    // window has moved. A cursor at screen (310, 220) with hotspot (12, 30) puts the top left
    // corner at (298, 190).
    const CPoint screen = m_source->ClientToScreen(m_lastMoveClient);
    m_image->MoveWindow(CRect::At(screen - m_hotspot, m_image->GetClientRect().Size()));
}

void TLDragControlEx::SetCapture(CWnd& window)
{
    m_captured = true;
    window.SetCapture();
}

void TLDragControlEx::ReleaseCapture()
{
    m_captured = false;
    if (m_source)
        m_source->ReleaseCapture();
}

void TLDragControlEx::ReleaseAllStatus()
{
    // The cursor and the capture are given back through m_source, so the pointer is cleared last.
    // The items of the payload are left alone, which Drop relies on. Calling this twice does no
    // harm.
    if (m_dragging && m_source)
        m_source->SetCursor(Cursor::Arrow);
    if (m_captured)
        ReleaseCapture();
    m_image.reset();
    m_dragging = false;
    m_captured = false;
    m_mouseDown = false;
    m_insertMark = false;
    m_source = nullptr;
}

CWnd* TLDragControlEx::WindowUnder(CPoint screen) const
{
    // The image takes no mouse input, so this normally finds the real target. Null or the image
    // itself leads to the second look below.
    CWnd* const under = CWnd::WindowFromPoint(screen);
    // Where the desktop cannot see through the image, which then hides what is below, it is taken away for a moment.
    if (!m_image || !m_image->IsWindowVisible() || (under && under != m_image.get()))
        return under;
    m_image->ShowWindow(ShowCommand::Hide);
    CWnd* const below = CWnd::WindowFromPoint(screen);
    m_image->ShowWindow();
    return below;
}

CWnd* TLDragControlEx::CandidateAt(CPoint screen, unsigned browserMessage) const
{
    CWnd* const under = WindowUnder(screen);
    // The answer must equal this program's own mark, so a window that does not know the message is
    // passed over before it is sent the pointer to the payload.
    if (!under || under->SendMessage(browserMessage, drag_query::kMainWindow, 0) != DragMainWindow())
        return nullptr;
    return under;
}

bool TLDragControlEx::Over(CWnd& source, CPoint screen, unsigned browserMessage, TargetModule target)
{
    // Recorded before the target is asked, because the target can read the point through
    // GetCurMouse and DragMove places the picture by it.
    SmOnMouseMove(source.ScreenToClient(screen), screen);
    CWnd* const candidate = CandidateAt(screen, browserMessage);
    const bool takes = candidate && candidate->SendMessage(browserMessage, drag_query::kDragOver,
                                                           reinterpret_cast<LPARAM>(this)) == AsAnswer(target);
    // Shows the picture again in case the target hid it through DragShowNolock while answering.
    DragShowNolock(true);
    DragMove();
    source.SetCursor(takes ? Cursor::Arrow : Cursor::NoEntry);
    return takes;
}

CWnd* TLDragControlEx::Drop(CPoint screen, unsigned browserMessage, TargetModule target)
{
    m_lastMoveScreen = screen;
    CWnd* const candidate = CandidateAt(screen, browserMessage);
    const auto payload = reinterpret_cast<LPARAM>(static_cast<CUBDragControl*>(this));
    // The query runs while the drag is still in force, so the target can read the insert mark and
    // the mouse point.
    const bool takes =
        candidate && candidate->SendMessage(browserMessage, drag_query::kDropQuery, payload) == AsAnswer(target);
    // Done before kDrop, so the target handles the drop with the capture released and the picture
    // gone. It also clears the insert mark, so HasInsertMark answers false during kDrop. The
    // payload pointer stays valid because the control and its items live on.
    ReleaseAllStatus();
    if (!takes)
        return nullptr;
    candidate->SendMessage(browserMessage, drag_query::kDrop, payload);
    return candidate;
}

bool TUBDragSupport::AddActions(CUBDragItem& item, const UBActionList& actions) const
{
    if (!IsKnownTarget(m_target))
        return false;
    bool added = false;
    for (const auto& action : actions.Items()) {
        const auto* const code = dynamic_cast<const UBActionIRCode*>(action.get());
        // Actions that are not IR codes are skipped for every target. A code that cannot be
        // converted ends the search for the short form, while the long forms go on. From a list of
        // one such code followed by a good one, the short form gets nothing and the long forms get
        // the second.
        if (!code || !code->IsConvertible()) {
            if (code && m_target == TargetModule::Short)
                return false;
            continue;
        }
        CUBDragItemAction drag;
        if (code->ToDragAction(drag, m_target)) {
            item.actions.push_back(std::move(drag));
            added = true;
        }
        // The short form takes the first code or nothing.
        if (m_target == TargetModule::Short)
            return added;
    }
    return added;
}

std::optional<std::pair<CBitmap, CRect>> TUBDragSupport::MakeImage(CPoint cursor) const
{
    if (!IsKnownTarget(m_target))
        return std::nullopt;
    // Chooses between two pictures. When a long form target has items with bitmaps, they are drawn
    // together at their places in the window. Otherwise, and in every case for the short form, the
    // label card of the first item is put with its top left corner at the cursor.
    const auto& items = m_drag.Items();
    std::optional<CRect> united;
    if (m_target != TargetModule::Short)
        for (const auto& item : items)
            if (item->looks[0].IsHasBitmap())
                united = united ? Union(*united, item->rect) : item->rect;

    if (!united) {
        CBitmap label = MakeLabel(items.empty() ? nullptr : items.front().get());
        const CSize size = label.Bounds().Size();
        return std::pair{std::move(label), CRect::At(cursor, size)};
    }

    CRect area = *united;
    // Keeps the bitmap at least one pixel in each direction when the items' rectangles are empty.
    if (area.Width() == 0)
        area.right += 1;
    if (area.Height() == 0)
        area.bottom += 1;
    CBitmap picture(area.Size(), kMaskColor);
    CDC dc(picture);
    for (const auto& item : items) {
        const CUBDragItemButton& look = item->looks[0];
        if (!look.IsHasBitmap())
            continue;
        // Moves from window to picture coordinates: with the area starting at (40, 60), an item at
        // (50, 60) is drawn at (10, 0).
        const CRect place = item->rect.Offset(CPoint{} - area.TopLeft());
        dc.DrawBitmap(place.TopLeft(), look.GetPtrBitmap());
        if (look.GetFontHeight() == 0)
            continue;
        dc.SelectObject(LabelFont(look.GetFontHeight()));
        dc.SetTextColor(look.GetTextColor());
        // The bottom of the text lies half a font height below the middle, which centres it: a
        // middle of 20 and a height of 10 give 25.
        dc.TextOut({place.CenterPoint().x, place.CenterPoint().y + look.GetFontHeight() / 2}, look.GetText(),
                   HorzAlign::Center, VertAlign::Bottom);
    }
    return std::pair{std::move(picture), area};
}

bool TUBDragSupport::BeginDrag(CPoint cursor) const
{
    auto image = MakeImage(cursor);
    if (!image)
        return false;
    // The rectangle and the cursor are shifted by the same origin, so the hotspot is the same as
    // it would be in window coordinates. DoBeginDrag starts from the recorded mouse-down, so the
    // caller has to pass that same point to SmOnMouseDown beforehand.
    const CPoint origin = m_window.ClientToScreen({});
    const CRect onScreen = image->second.Offset(origin);
    const CPoint hotspot =
        m_drag.CreateDragImage(onScreen, cursor + origin, image->first, ResourceModule::LoadBitmap(kMarkResource));
    return m_drag.DoBeginDrag(m_window, hotspot);
}
