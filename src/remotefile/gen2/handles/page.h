#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjButton;
struct R2VZObjPage;

// One page of a device: its physical keys, or one screenful of touch buttons in drawing order.
class R2DKLPage : public R2DKLHandle {
public:
    struct Backlight {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool flag = false;
    };
    struct Indicator {
        int id = 0; // 0 for none
        CRect rect;
    };

    R2DKLPage() = default;
    R2DKLPage(R2DKLFile* file, int deviceId, int pageId) : R2DKLHandle(file), m_deviceId(deviceId), m_pageId(pageId) {}

    explicit operator bool() const { return Record() != nullptr; }
    friend bool operator==(const R2DKLPage&, const R2DKLPage&) = default;

    static constexpr int PageIDHardbuttons() { return R2Torv::kHardButtonPage; }
    // -1 when missing.
    int PageID() const;
    bool IsHardbuttonPage() const;
    R2DKLDevice GetParentDevice() const;
    // How many pages come before this one.
    int GetPageIndexNumber(bool withHardPage, bool withHiddenPages) const;
    bool FindNextPage(R2DKLPage& page) const;
    // Never leads to the hard-button page.
    bool FindPreviousPage(R2DKLPage& page) const;

    bool IsHidden() const;
    void SetHidden(bool hidden) const;
    CString PageName() const;
    // Cut to the 243 characters that a file holds.
    void SetPageName(const CString& name) const;
    Backlight BacklightColor() const;
    void SetBacklightColor(const Backlight& backlight) const;
    void SetButtonLightBright(int level, bool flag) const;
    Indicator GetBatteryIndicator() const;
    void SetBatteryIndicator(int id, const CRect& rect) const;
    Indicator GetTransmitIndicator() const;
    void SetTransmitIndicator(int id, const CRect& rect) const;

    // -1 when missing.
    int GetCount() const;
    // The caller sees to it that an explicit id is free.
    R2DKLButton AddButton(int id = R2Torv::kAutomaticID, const CString& name = {}) const;
    R2DKLButton AddSlaveButton(int id, int masterId) const;
    bool IsExistingButton(int id) const;
    R2DKLButton GetButton(int id) const;
    R2DKLButton GetAtIndex(int index) const;
    std::vector<R2DKLButton> GetButtons() const;
    bool FindButton(R2DKLButton& button, int id) const;
    // The topmost visible LCD button at the point.
    bool FindButton(R2DKLButton& button, CPoint point) const;
    bool FindFirstButton(int& position, R2DKLButton& button) const;
    bool FindNextButton(int& position, R2DKLButton& button) const;

    // A deleted button takes its slaves, and all aliases of them, with it.
    bool DeleteButton(int id) const;
    bool DeleteAll() const;
    // Not supported: tells the user so and answers false.
    bool DeleteContents() const;
    // The other page keeps its id.
    bool CopyTo(const R2DKLPage& other) const;

    void Erase(CDC& dc) const;
    void Draw(CDC& dc, int graphicIndex, const std::optional<CRect>& clip = {}) const;

private:
    friend R2DKLConnector;

    R2VZObjPage* Record() const;
    R2DKLButton HandleOf(const R2VZObjButton* button) const;

    int m_deviceId = 0;
    int m_pageId = 0;
};
