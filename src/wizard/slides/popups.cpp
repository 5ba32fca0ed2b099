/*
 * Fills the movie's popup from the message box and turns the user's click into a result. Open
 * creates and shows a popup, OnCommand hands it each command, and Close stores the result, which
 * ends IsOpen. The answered popup object stays until CreateSlide replaces it.
 */
#include "wizard/slides/popups.h"

class CWPopupSlides::Slide_9040 : public CWizardSlidePagePopup {
public:
    using CWizardSlidePagePopup::CWizardSlidePagePopup;

    void OnShow() override
    {
        SetVariable("flob.ls_name", Box().GetContent().name);
        CWizardSlidePagePopup::OnShow();
    }

    // Runs on every close, so the typed name is kept even when the popup is dismissed without a
    // button.
    void OnClose() override { Box().SetName(GetVariable("flob.ls_name")); }
};

void CWPopupSlides::CWizardSlidePagePopup::OnShow()
{
    const CWMessageBox::Content& content = Box().GetContent();
    Box().OnOpened();
    Processor().SetVariableModelText("flob.ls_titl", content.title);
    Processor().SetVariableModelText("flob.ls_desc", content.text);
    // All positions are written, not just those in use: with two buttons, position 3 gets a false
    // flag and a default item, so nothing of an earlier popup remains.
    for (int position = 1; position <= CWMessageBox::kButtonCount; ++position) {
        const bool visible = position <= std::ssize(content.buttons);
        const BUTTON_ITEM button = visible ? content.buttons[position - 1] : BUTTON_ITEM();
        Movie().SetFlag(Format("flob.ls_b%dfl", position), visible);
        SetVariable(Format("flob.ls_b%dtx", position), button.caption);
        SetVariable(Format("flob.ls_b%dcl", position), button.isDefault ? "2" : "1");
    }
    SetVariableInt("flob.ls_leng", Box().CalcButtonSize());
    SetVariable("flob.ls_pcmp", "true");
}

void CWPopupSlides::CWizardSlidePagePopup::OnCommand()
{
    if (Control() == "cb_psex")
        return Close(box_result::kClosed);
    // Positions count from 1, so "cb_but1" is buttons[0]. A control that matches no button leaves
    // the popup open.
    int position = 0;
    for (const BUTTON_ITEM& button : Box().GetContent().buttons)
        if (Control() == Format("cb_but%d", ++position))
            return Close(button.result);
}

void CWPopupSlides::CWizardSlidePagePopup::Close(int result)
{
    m_result = result;
    Box().OnClosed();
    OnClose();
    SetVariable("flob.ls_exit", "true");
}

bool CWPopupSlides::CreateSlide(int number, CWizardYKF34& owner)
{
    m_popup.reset();
    if (number == slide::kNamePopup)
        m_popup = std::make_unique<Slide_9040>(owner, number, number + 10);
    else if (number >= slide::kMessagePopup && number <= slide::kDownloadPopup && number % 10 == 0)
        m_popup = std::make_unique<CWizardSlidePagePopup>(owner, number, number + 10);
    return m_popup != nullptr;
}

void CWPopupSlides::Open(int number, CWizardYKF34& owner)
{
    if (!IsOpen() && CreateSlide(number, owner))
        m_popup->Show();
}

// Needs a popup created earlier, as m_popup is used unchecked; callers ask IsOpen first.
std::optional<int> CWPopupSlides::OnCommand(const CString& control, const CString& arguments)
{
    m_popup->SetCommand(control, arguments);
    m_popup->OnCommand();
    return m_popup->Result();
}
