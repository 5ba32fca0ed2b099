#pragma once

// The launcher's own few window classes. It cannot use the toolkit's, since it replaces that library.

#include "platform/ui/drawing/dc.h"
#include "platform/ui/wnd.h"

using LRect = CRect;

// Draws through a device context of somebody else's, or through one in memory.
class LDC {
public:
    LDC() = default;
    explicit LDC(CDC& dc) : m_borrowed(&dc) {}

    // From now on it draws on whatever bitmap is selected into it.
    void CreateCompatible();
    void TextOut(int x, int y, const CString& text) { Get().TextOut({x, y}, text); }
    void TextOut(int x, int y, const CString& text, int length) { TextOut(x, y, text.Left(length)); }
    CDC& Get() { return m_borrowed ? *m_borrowed : m_memory; }

private:
    CDC* m_borrowed = nullptr;
    CDC m_memory;
};

// A window that hands its messages to virtual handlers. Styles are those of the platform's windows.
class LWnd {
public:
    // Numbered messages beside the platform's.
    static constexpr unsigned kInitDialogMessage = 0x0110;
    static constexpr unsigned kCommandMessage = 0x0111;

    LWnd();
    virtual ~LWnd();

    bool Create(const CString& text, unsigned style, const LRect& rect, LWnd* parent, int id);
    virtual bool CreateEx(unsigned extendedStyle, const CString& text, unsigned style, const LRect& rect, LWnd* parent,
                          int id);
    void DestroyWindow() { Handle().DestroyWindow(); }
    void ShowWindow(ShowCommand command) { Handle().ShowWindow(command); }
    void UpdateWindow() { Handle().UpdateWindow(); }
    void SetWindowText(const CString& text);
    void SetTimer(int id, int milliseconds) { Handle().SetTimer(id, milliseconds); }
    bool KillTimer(int id) { return Handle().KillTimer(id); }
    unsigned GetStyle() const { return Handle().GetStyle(); }
    // Over the reference, or else the parent, when that is showing; otherwise on the screen.
    void CenterWindow(const LWnd* reference = nullptr);
    CWnd& Handle() const;

protected:
    virtual void PreCreateWindow(WindowSpec&) {}
    virtual void OnCreate() {}
    virtual void OnInitDialog() {}
    virtual void OnDestroy() {}
    virtual void OnCommand(int /*command*/) {}
    // False leaves the background white.
    virtual bool OnEraseBkgnd(LDC&) { return false; }
    virtual void OnPaint(LDC&) {}
    virtual void OnTimer(int /*id*/) {}
    // Coordinates are unsigned 16-bit numbers: one pixel left of the window is 65535.
    virtual void OnLButtonDown(std::uint16_t /*x*/, std::uint16_t /*y*/) {}
    virtual void OnLButtonUp(std::uint16_t /*x*/, std::uint16_t /*y*/) {}
    virtual void OnMouseMove(std::uint16_t /*x*/, std::uint16_t /*y*/) {}
    // True when the message was one of the two above.
    virtual bool WindowProc(unsigned message, WPARAM wParam);

private:
    class Router;

    const std::unique_ptr<Router> m_router;
};

// A top-level window whose end is the end of the message loop.
class LFrameWnd : public LWnd {
public:
    bool CreateFrame(int iconId, unsigned extendedStyle, unsigned style);

protected:
    void OnDestroy() override;
};

// One centred line of text.
class LStatic : public LWnd {
protected:
    void OnPaint(LDC& dc) override;
};
