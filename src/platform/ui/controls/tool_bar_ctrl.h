#pragma once

#include "platform/ui/drawing/bitmap.h"
#include "platform/ui/wnd.h"

struct ToolBarButton {
    int command = 0;
    int image = 0;
    bool separator = false;

    friend bool operator==(const ToolBarButton&, const ToolBarButton&) = default;
};

// A flat row of picture buttons. A click reaches the parent as the button's command.
class CToolBarCtrl : public CWnd {
public:
    // Sizes and pictures hold for the buttons there are and for those to come.
    void SetBitmapSize(CSize size);
    void SetButtonSize(CSize size);
    void SetIndent(int pixels);
    // Strips of images side by side. The hot ones show under the mouse.
    void SetImages(CBitmap strip, CBitmap hotStrip);

    bool AddButton(const ToolBarButton& button);
    void DeleteAllButtons();
    const std::vector<ToolBarButton>& GetButtons() const { return m_buttons; }
    void EnableButton(int command, bool enable);
    void CheckButton(int command, bool check);
    // Takes the size that the buttons need, at the same corner.
    void AutoSize();

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    // Asked as the button is added.
    virtual CString GetToolTipText(int) const { return {}; }

private:
    void Restyle();

    CSize m_bitmapSize{16, 15};
    CSize m_buttonSize{24, 22};
    CBitmap m_images;
    CBitmap m_hotImages;
    std::vector<ToolBarButton> m_buttons;
};
