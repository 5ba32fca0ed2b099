#pragma once

// The drag and drop of the browser's windows: the payload in flight, its image, and the messages between the window
// that drags and the window under the mouse.

#include "browser/payload/drag_item.h"
#include "irdb/signal/learn.h"
#include "platform/ui/wnd.h"

#include <memory>

using TargetModule = YRLearn::TargetModule;

// What a browser message's wParam asks. The lParam of the last four is the drag control, or the navigator control.
namespace drag_query {
constexpr WPARAM kMainWindow = 17; // answered by DragMainWindow()
constexpr WPARAM kDragOver = 18;   // answered by the target module id
constexpr WPARAM kDropQuery = 20;  // answered by the target module id
constexpr WPARAM kDrop = 21;       // answered by the target module id
constexpr WPARAM kNavigator = 25;  // "Test" or "Save" of the IR database navigator
} // namespace drag_query

// What a drop target answers to kMainWindow: the same for every window of this program, and for no other.
LRESULT DragMainWindow();
constexpr LRESULT AsAnswer(TargetModule target)
{
    return static_cast<LRESULT>(target);
}

// The payload of a drag, owned until the next drag empties it, so that a target may still read it after the drop.
class CUBDragControl {
public:
    CUBDragControl();
    CUBDragControl(const CUBDragControl&) = delete;
    CUBDragControl& operator=(const CUBDragControl&) = delete;
    virtual ~CUBDragControl();

    void EmptyDraggingData() { m_items.clear(); }
    CUBDragItem& Append(std::unique_ptr<CUBDragItem> item) { return *m_items.emplace_back(std::move(item)); }
    const std::vector<std::unique_ptr<CUBDragItem>>& Items() const { return m_items; }

    // The screen point of the last mouse move.
    CPoint GetCurMouse() const { return m_lastMoveScreen; }
    // The mark says that a drop lands between rows.
    void SetInsertMark(bool on);
    bool HasInsertMark() const { return m_insertMark; }
    void DragShowNolock(bool show);

protected:
    class Image;

    CPoint m_lastMoveScreen;
    bool m_insertMark = false;
    std::unique_ptr<Image> m_image;

private:
    std::vector<std::unique_ptr<CUBDragItem>> m_items;
};

// The drag control with the state of the drag itself: the mouse, the capture and the image that follows the mouse.
class TLDragControlEx : public CUBDragControl {
public:
    TLDragControlEx();
    ~TLDragControlEx() override;

    void SmOnMouseDown(CPoint client);
    void SmOnMouseUp() { m_mouseDown = false; }
    void SmOnMouseMove(CPoint client, CPoint screen);
    // The point of the mouse-down that is still held.
    std::optional<CPoint> IsMouseDown() const;
    bool IsDragging() const { return m_dragging; }
    bool IsCaptured() const { return m_captured; }
    bool HasImage() const;

    // The image is `picture` with the mark beside it; both are drawn masked by cyan. `rect` is on the screen, and
    // the hotspot is where the cursor lies in it.
    CPoint CreateDragImage(const CRect& rect, CPoint cursor, const CBitmap& picture, const CBitmap& mark);
    bool DoBeginDrag(CWnd& window, CPoint hotspot);
    void DragMove();
    void SetCapture(CWnd& window);
    void ReleaseCapture();
    // Ends whatever there is of a drag, and forgets the mouse-down.
    void ReleaseAllStatus();

    // The protocol seen from the window that drags. Over answers whether the window under the mouse takes the
    // payload, and sets the cursor and the image to say so.
    bool Over(CWnd& source, CPoint screen, unsigned browserMessage, TargetModule target);
    // Drops when the window under the mouse takes the payload, and answers that window. Releases all in any case.
    CWnd* Drop(CPoint screen, unsigned browserMessage, TargetModule target);
    // The window under the point, if it is one of this program's drop targets.
    CWnd* CandidateAt(CPoint screen, unsigned browserMessage) const;
    // The window under the point, looking through the image.
    CWnd* WindowUnder(CPoint screen) const;

private:
    CWnd* m_source = nullptr;
    CPoint m_hotspot;
    bool m_captured = false;
    bool m_dragging = false;
    bool m_mouseDown = false;
    CPoint m_mouseDownPoint;
    CPoint m_lastMoveClient;
};

// Fills a drag item from the browse model and starts the drag, for one kind of target.
class TUBDragSupport {
public:
    static constexpr int kImageResource = 31013;
    static constexpr int kMarkResource = 31016;
    static constexpr CSize kLabelImageSize{52, 42};

    TUBDragSupport(TargetModule target, TLDragControlEx& drag, CWnd& window)
        : m_target(target), m_drag(drag), m_window(window)
    {
    }
    virtual ~TUBDragSupport() = default;

    // Only IR codes are carried: the first alone for the short form, else every one that converts.
    bool AddActions(CUBDragItem& item, const class UBActionList& actions) const;
    // `cursor` is in the window. The items' rectangles are in it too.
    bool BeginDrag(CPoint cursor) const;
    // The picture of the drag, and its place in the window.
    std::optional<std::pair<CBitmap, CRect>> MakeImage(CPoint cursor) const;

private:
    TargetModule m_target;
    TLDragControlEx& m_drag;
    CWnd& m_window;
};

// True for the targets that take codes from the browser.
bool IsKnownTarget(TargetModule target);
