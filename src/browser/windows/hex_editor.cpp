/*
 * Turns a pulse code into words in a hex edit control and back, and lets the edited words be
 * dragged out by a small handle. ShowAction writes four header words followed by the on and off
 * times, and BuildAction reads the same layout back and converts it for the target. Mouse down on
 * the handle calls BeginDrag, which fills the editor's drag control; mouse moves and the release
 * then work on that same control.
 */
#include "browser/windows/hex_editor.h"

#include "browser/model/code_conversion.h"
#include "browser/model/item.h"
#include "browser/windows/resources.h"
#include "platform/ui/drawing/dc.h"

namespace {

using enum ControlKind;
using enum TUBFormViewHexEdit::ControlId;

constexpr DialogItem kItems[] = {
    {kHexEdit, Custom, "", {0, 0}, {10, 10}},
    {kDragHandle, Custom, "", {0, 0}, {10, 10}},
    {kDragLabel, Label, "Drag", {0, 0}, {10, 10}},
};
constexpr DialogTemplate kLayout{31029, "Hex Editor", {200, 100}, kItems, 0};

constexpr int kToolBarWidth = 80;
constexpr int kEditTop = 28;
constexpr int kPasteAlias = 57634;

// The words of a pulse code: a kind word, the carrier, the two counts, then on and off times pair by pair.
constexpr std::size_t kHeaderWords = 4;

} // namespace

TUBFormViewHexEdit::TUBFormViewHexEdit() : CDialog(kLayout) {}

const DialogTemplate& TUBFormViewHexEdit::Layout()
{
    return kLayout;
}

void TUBFormViewHexEdit::OnInitDialog()
{
    CreateDialogToolBar(m_toolBar, *this, kToolBar, 1);
    // Without a tool bar the fallback width of 80 puts the handle at x 85 and the label at x 110.
    const int width = m_toolBar.IsWindow() ? m_toolBar.GetClientRect().Width() : kToolBarWidth;
    m_handle.MoveWindow(CRect::At({width + 5, 1}, {21, 20}));
    if (CWnd* const label = GetDlgItem(kDragLabel))
        label->MoveWindow(CRect::At({width + 30, 1}, {55, 20}));
    OnSize(GetClientRect().Size());
}

void TUBFormViewHexEdit::OnSize(CSize size)
{
    // The bottom is kept at kEditTop or below it, so a client area less than 28 high gives an
    // empty rectangle, not an inverted one.
    if (m_hexEdit.IsWindow())
        m_hexEdit.MoveWindow({0, kEditTop, size.cx, std::max(size.cy, kEditTop)});
}

void TUBFormViewHexEdit::OnCommand(const Notification& notification)
{
    if (notification.id == TLHexEditCtrl::kCutCommand)
        m_hexEdit.Cut();
    else if (notification.id == TLHexEditCtrl::kCopyCommand)
        m_hexEdit.Copy();
    else if (notification.id == TLHexEditCtrl::kPasteCommand || notification.id == kPasteAlias)
        m_hexEdit.Paste();
    else
        CDialog::OnCommand(notification);
}

bool TUBFormViewHexEdit::ShowAction(const UBActionIRCode& code)
{
    if (code.kind != UBActionIRCode::Kind::Pulses)
        return false;
    // The kind word is written as 0, and BuildAction does not read it back. With carrier 0x6D,
    // counts 1 and 0 and one pair 9, 5 the words are 0, 6D, 1, 0, 9, 5.
    std::vector<std::uint32_t> words{0, code.pulses.carrierWord, code.pulses.oncePairs, code.pulses.repeatPairs};
    for (const PulseCode::Pair& pair : code.pulses.pairs) {
        words.push_back(pair.on);
        words.push_back(pair.off);
    }
    m_hexEdit.SetHexWords(words);
    return true;
}

bool TUBFormViewHexEdit::BuildAction(CUBDragItemAction& drag) const
{
    std::vector<std::uint32_t> words;
    m_hexEdit.GetHexWords(words);
    // The least accepted is ten words: the header and three pairs. This also keeps the subtraction
    // below from wrapping.
    if (words.size() <= 9)
        return false;
    // Words past the first 1024 data words, which make 512 pairs, are ignored.
    const std::size_t dataWords = std::min(words.size() - kHeaderWords, kMostDataWords);
    UBActionIRCode code(UBActionIRCode::Kind::Pulses);
    // Keeps the low 16 bits of a word: 0x12345 becomes 0x2345.
    const auto word = [&](std::size_t at) { return static_cast<std::uint16_t>(words[at]); };
    code.pulses.carrierWord = word(1);
    code.pulses.oncePairs = word(2);
    code.pulses.repeatPairs = word(3);
    // Stops before an on time without its off time: of eleven words, the last is left out.
    for (std::size_t at = kHeaderWords; at + 1 < kHeaderWords + dataWords; at += 2)
        code.pulses.pairs.push_back({word(at), word(at + 1)});
    return TUBCVActionIRCode(m_target).Convert(drag, code, false);
}

bool TUBFormViewHexEdit::BeginDrag(CWnd& window, CPoint point)
{
    // Emptied before the build, so words that cannot be converted leave no former item behind in
    // the drag control.
    m_drag.EmptyDraggingData();
    auto item = std::make_unique<CUBDragItem>();
    CUBDragItemAction action;
    if (!BuildAction(action))
        return false;
    item->actions.push_back(std::move(action));
    item->name = "HexEditor";
    item->looks[0].SetText("Hex Data", {}, 0, 0);
    m_drag.Append(std::move(item));
    m_drag.SmOnMouseDown(point);
    if (TUBDragSupport(m_target, m_drag, window).BeginDrag(point))
        return true;
    m_drag.ReleaseAllStatus();
    return false;
}

void TUBDragHandle::OnPaint(CDC& dc)
{
    dc.DrawBitmap(CPoint{}, BrowserPicture(kDragHandlePicture));
}

void TUBDragHandle::OnLButtonDown(const MouseEvent& mouse)
{
    // The result can be ignored, because the move and release handlers ask the drag control itself
    // whether a drag is running.
    m_editor.BeginDrag(*this, mouse.point);
}

void TUBDragHandle::OnMouseMove(const MouseEvent& mouse)
{
    TLDragControlEx& drag = m_editor.DragControl();
    if (drag.IsDragging())
        drag.Over(*this, mouse.screenPoint, m_editor.BrowserMessage(), m_editor.Target());
}

void TUBDragHandle::OnLButtonUp(const MouseEvent& mouse)
{
    TLDragControlEx& drag = m_editor.DragControl();
    if (drag.IsDragging())
        drag.Drop(mouse.screenPoint, m_editor.BrowserMessage(), m_editor.Target());
    // Runs after a plain click too, and must follow Drop, which still needs the drag.
    drag.ReleaseAllStatus();
}
