#pragma once

#include "remotefile/gen2/handles/button.h"

struct R2VZObjBtnGraphic;

// One look of a button: an image, and a text with its style.
class R2DKLBtnGraphic : public R2DKLHandle {
public:
    struct TextAlign {
        int horizontal = 0;
        int vertical = 0;
    };

    R2DKLBtnGraphic() = default;
    R2DKLBtnGraphic(const R2DKLButton& button, int index)
        : R2DKLHandle(button.GetPtrParentFile()), m_button(button.Address()), m_index(index)
    {
    }

    explicit operator bool() const { return Record() != nullptr; }
    R2DKLButton GetParentButton() const { return {m_file, m_button}; }

    bool IsHasImage() const;
    // These two refuse a graphic that has an image already.
    R2DKLImage AddImage_x() const;
    bool SetImage(const R2DKLImage& image) const;
    R2DKLImage GetImage(bool create) const;
    // The image leaves the file too, unless another graphic still shows it.
    void DeleteImage() const;
    bool GetAttrHideImageOnRemote() const;
    bool GetAttrBackgroundImage() const;
    // A background image is also hidden on the remote.
    void SetAttrBackgroundImage(bool on) const;

    CString GetText() const;
    void SetText(const CString& text) const;
    int GetTextType() const;
    void SetTextType(int type) const;
    // Grey when missing.
    COLORREF GetTextColor() const;
    void SetTextColor(COLORREF color) const;
    CPoint GetTextPosition() const;
    void SetTextPosition(CPoint position) const;
    int GetFontID() const;
    void SetFontID(int id) const;
    TextAlign GetTextAlign() const;
    void SetTextAlign(int horizontal, int vertical) const;
    bool GetTextHide() const;
    void SetTextHide(bool hide) const;
    bool GetAttrShadow() const;
    void SetAttrShadow(bool on) const;
    // The text and all of its style; the other's image stays.
    bool CopyTextTo(const R2DKLBtnGraphic& other) const;

private:
    friend R2DKLConnector;

    R2VZObjBtnGraphic* Record() const;

    R2ButtonAddress m_button;
    int m_index = 0;
};
