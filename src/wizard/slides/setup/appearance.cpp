// How the two menus look on the remote: their themes, their icons and the order of their entries.

#include "builder/template.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/trace.h"
#include "wizard/slides/slide_table.h"

namespace {

// Names of the movie variables that hold one menu's look: its theme, and its text size as "2" for
// large text or "1" otherwise.
struct MenuVariables {
    const char* theme;
    const char* option;
};

MenuVariables VariablesOf(ListKind kind)
{
    return kind == ListKind::Activities ? MenuVariables{"flob.ls_acth", "flob.ls_rbac"}
                                        : MenuVariables{"flob.ls_dvth", "flob.ls_rbdv"};
}

// Every icon below the folder that is not suggested already, each with a "|" before it.
CString ListIconFiles(const CString& root, const CString& subFolder, const CStringArrayEx& suggested)
{
    CString list;
    // A folder that cannot be listed counts as empty, so the rest of the tree is still gathered.
    for (const auto& [name, kind] : ListFolder(JoinPath(root, subFolder)).value_or(std::vector<FolderEntry>())) {
        // The extension is left off: "a.png" in "TV\Sony" is compared with the suggestions, and
        // listed, as "TV\Sony\a".
        const CString icon = subFolder + '\\' + StemOf(name);
        if (kind == FolderEntry::Kind::Folder)
            list += ListIconFiles(root, subFolder.IsEmpty() ? name : subFolder + '\\' + name, suggested);
        else if (EqualsNoCase(ExtensionOf(name), ".png") && !suggested.FindString(icon))
            list += '|' + icon.str();
    }
    return list;
}

} // namespace

namespace CWSlideListA {

// Does the device menu stay as it looks?
class Slide_0070 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Devices().SetVariableMenuPicture();
        SetVariableRadioButton(Config().keepListLook ? kKeep : kChange);
        Movie().SetFlag("flob.ls_chek", Config().listCheck != 0);
        Present();
    }

    // Both settings are stored whichever answer is picked. With kKeep the && stops before the
    // jump, and the result is false.
    bool OnNext() override
    {
        Config().listCheck = Movie().GetFlag("flob.ls_chek") ? 1 : 0;
        Config().keepListLook = GetVariableRadioButton() == kKeep;
        return GetVariableRadioButton() == kChange && JumpToSlide(slide::kThemes);
    }

private:
    // The values are the numbers of the movie's radio buttons, which count from 1, so kChange is
    // 2.
    enum { kKeep = 1, kChange };
};

// Which device do the volume keys of the activities work?
class Slide_0080 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Activities().SetVariableMenuPicture();
        const PunchThrough mode = Config().punchThrough;
        // A mode's value is also its button number. None is shown as AudioDevice, so clicking Next
        // without touching the choice turns None into AudioDevice.
        SetVariableRadioButton(static_cast<int>(mode == PunchThrough::None ? PunchThrough::AudioDevice : mode));
        Present();
    }

    bool OnNext() override
    {
        // Stored ahead of the loop, as ApplyPunchThrough is given the activity but not the mode.
        // Activities that are already complete are passed over.
        Config().punchThrough = static_cast<PunchThrough>(GetVariableRadioButton());
        // The first activities are made before this question is asked.
        for (const R2DKLDeviceEx& activity : File().GetMenuDevices(ListKind::Activities))
            if (activity.GetProgrammedStatus() != programming_status::kComplete)
                Processor().ApplyPunchThrough(activity);
        return JumpToSlide(slide::kNextActivity);
    }
};

// Both menus share one set of controls, and m_shown tells whose values these hold. Choices go from
// the movie into that menu's MenuStyle before the other menu is shown or the slide is left
// forwards.
class Slide_0090 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariable("flob.ls_thls", Wizard().GetThemeList());
        SetVariable("flob.ls_dvth", Devices().GetThemeName());
        SetVariable("flob.ls_acth", Activities().GetThemeName());
        SetVariable("flob.ls_curr", Config().GetListKind() == ListKind::Activities ? "2" : "1");
        ShowList(Config().GetListKind());
        Present();
    }

    void OnCommand() override
    {
        // Must come before ShowList, which moves m_shown to the other menu; stored afterwards, the
        // choices would go to the wrong style.
        StoreChoices();
        if (Control() == "cb_acti")
            ShowList(ListKind::Activities);
        else if (Control() == "cb_devi")
            ShowList(ListKind::Devices);
    }

    // Used only as a hook for storing: it never holds the user back. On the way to the previous
    // slide, what was changed since the last command is dropped.
    bool VetoLeave(Leaving leaving) override
    {
        if (leaving != Leaving::ToPrevious)
            StoreChoices();
        return false;
    }

    bool OnNext() override
    {
        // The icons slide reads this kind, so it opens with the menu that was last looked at here.
        Config().SetListKind(m_shown);
        return JumpToSlide(slide::kIcons);
    }

private:
    void ShowList(ListKind kind)
    {
        m_shown = kind;
        const MenuStyle& style = Config().StyleOf(kind);
        SetVariable(VariablesOf(kind).theme, style.theme);
        SetVariableDeviceNames(kind, true);
        SetVariableDeviceIcons(kind);
        SetVariable(VariablesOf(kind).option, style.largeText ? "2" : "1");
        Movie().SetBatchComplete();
    }

    void StoreChoices()
    {
        Trace(GetVariable("flob.ls_dvth") + ", " + GetVariable("flob.ls_acth") + "\r\n");
        MenuStyle& style = Config().StyleOf(m_shown);
        // A text that is no theme name leaves the style's theme as it was, while the text size
        // below is stored in either case.
        if (const CString theme = GetVariable(VariablesOf(m_shown).theme); IsThemeName(theme))
            style.theme = theme;
        style.largeText = GetVariable(VariablesOf(m_shown).option) == "2";
    }

    ListKind m_shown = ListKind::Devices;
};

// The themes again, from the main menu.
class Slide_0095 : public Slide_0090 {
public:
    using Slide_0090::Slide_0090;

    void OnCommand() override
    {
        // The base stores the choices first. "cb_crea" matches neither of its menu buttons, so the
        // list stays put before the jump.
        Slide_0090::OnCommand();
        if (Control() == "cb_crea")
            JumpToSlide(slide::kSlideshow);
    }

    // Unlike the base, this leaves the configured list kind alone, so the icons open for that kind
    // and not for the menu last shown here.
    bool OnNext() override { return JumpToSlide(slide::kIcons); }
};

// The icons of one menu, the one that the configuration names. Kind() and Menu() read it afresh on
// each call, so changing the configured kind redirects everything here at once.
class Slide_0100 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        const bool activities = Kind() == ListKind::Activities;
        const CStringArrayEx suggested = Wizard().GetSuggestedIcons(Kind());
        SetVariable(VariablesOf(Kind()).theme, Menu().GetThemeName());
        Menu().SetVariableTheme_Devices();
        SetVariable("flob.ls_curr", activities ? "Activites" : "Devices");
        SetVariable("flob.ls_sugg", Join(suggested.Texts(), "|"));
        // The suggested icons are left out of this second list, so that no icon is offered in
        // both.
        SetVariable("flob.ls_rela", ListIconFiles(CWFileBuilder::CTemplate::GetIconsFolder("Alpha"), "", suggested));
        SetVariableDeviceNames(Kind(), true);
        SetVariableDeviceIcons(Kind());
        SetVariableRadioButton(activities ? 1 : 2);
        Present();
    }

    void OnCommand() override
    {
        if (Control() == "li_swit") {
            Menu().OnFlashSwapEvent(GetVariable("flob.ls_sour"), GetVariable("flob.ls_targ"));
        } else if (Control() == "cb_rbt1" || Control() == "cb_rbt2") {
            // Stored while Kind() still names the menu on screen; after SetListKind the same icons
            // would be written to the other menu. Going to this same slide again then shows the
            // new kind.
            StoreIcons();
            Config().SetListKind(Control() == "cb_rbt1" ? ListKind::Activities : ListKind::Devices);
            GoToSlide(slide::kIcons);
        }
    }

    // What is saved or sent from here shows the icons that are on screen.
    bool VetoLeave(Leaving leaving) override
    {
        if (leaving != Leaving::ToPrevious)
            StoreIcons();
        return false;
    }

    bool OnNext() override
    {
        // Someone who came by way of the customising slide returns to the main menu. Otherwise the
        // activities' icons lead to the next activity, and the devices' icons to the volume key
        // question.
        if (CameThrough(slide::kCustomise, 2))
            return JumpToSlide(slide::kMainMenu);
        return JumpToSlide(Kind() == ListKind::Activities ? slide::kNextActivity : slide::kPunchThroughMode);
    }

private:
    ListKind Kind() const { return Config().GetListKind(); }
    CWDeviceProgram Menu() const { return CWDeviceProgram(Wizard(), Kind()); }

    void StoreIcons()
    {
        // Each slot is written, changed or not. The movie's rows hold names without extension, as
        // ListIconFiles lists them, so "TV\a" is stored as "TV\a.png".
        for (int slot = 0; slot < kSlotCount; ++slot)
            Menu().At(slot).SetDeviceIconFileName(Movie().GetRow("flob.ls_fl", slot) + ".png", true);
    }
};

} // namespace CWSlideListA

// The themes screen is entered twice: as itself under kThemes, and through its subclass under
// kCustomise, where Next and the extra button act differently.
SlideEntries AppearanceSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0070>(kListOptions, kPunchThroughMode),
        EntryFor<Slide_0080>(kPunchThroughMode, kThemes),
        EntryFor<Slide_0090>(kThemes, kCustomise),
        EntryFor<Slide_0095>(kCustomise, kIcons),
        EntryFor<Slide_0100>(kIcons, kOpenFile),
    };
}
