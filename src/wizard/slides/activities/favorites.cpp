// An activity whose buttons dial the user's favourite channels.

#include "builder/template.h"
#include "irdb/ids.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "toolkit/sort_arrays.h"
#include "wizard/model/device_array.h"
#include "wizard/slides/slide_table.h"

using namespace R2Torv;

namespace {

// The characters of a channel number, in the order of their keys' ids; no key has the id of the blank.
constexpr std::string_view kDialKeys = "0123456789- /";

// Rebuilds the channel number from the key presses stored on the button, undoing SetChannel().
// Presses of other keys and actions of other types add no character, so a button without digit
// keys gives an empty number.
CString ChannelOf(const R2DKLButton& button)
{
    CString number;
    for (const R2DKLAction& action : button.GetBeforeActionList(false).GetActions()) {
        // An id below kDigit0 wraps round to a huge unsigned value, so the one size test below
        // rejects ids on both sides of the range. The alias is read before the type is known, but
        // its key is used only if the action is an alias.
        const std::size_t key = action.GetGeneric().GetValue_Alias().buttonId - db_button::kDigit0;
        if (action.GetType() == ActionType::Alias && key < kDialKeys.size() && kDialKeys[key] != ' ')
            number += kDialKeys[key];
    }
    return number;
}

// Replaces whatever the button did with one key press per character. "5-1" becomes the ids kDigit0
// + 5, kDigit0 + 10 and kDigit0 + 1. Characters without a key are skipped, and the blank is ruled
// out by hand because find() would locate it at 11.
void SetChannel(const R2DKLButton& button, const CString& number)
{
    const R2DKLActionList actions = button.GetBeforeActionList(true);
    actions.DeleteAll();
    for (const char character : number)
        if (const auto key = kDialKeys.find(character); key != std::string_view::npos && character != ' ')
            actions.AddActionGeneric().SetAction_Alias(button.Address().deviceId, kHardButtonPage,
                                                       db_button::kDigit0 + static_cast<int>(key));
}

// Gives the logo names of one group in sorted order, parted by "|". A folder that can't be listed
// counts as an empty one, so the slide still opens.
CString LogoList(const char* group)
{
    TLSortStringArray names;
    const auto files = ListFolder(CWFileBuilder::CTemplate::GetStationLogoFolder() + group, "*.png");
    for (const FolderEntry& file : files.value_or(std::vector<FolderEntry>()))
        names.push_back(StemOf(file.name));
    names.Sort();
    return Join(names, "|");
}

// Moves key presses from one device to another in place: page and button ids stay, only the device
// id changes. Aliases to third devices and actions of other types are left alone.
void RetargetAliases(const R2DKLDevice& activity, int fromDevice, int toDevice)
{
    for (const R2DKLPage& page : activity.GetPages(true))
        for (const R2DKLButton& button : page.GetButtons())
            for (const R2DKLAction& action : button.GetBeforeActionList(false).GetActions())
                if (const R2ButtonAddress target = action.GetGeneric().GetValue_Alias();
                    action.GetType() == ActionType::Alias && target.deviceId == fromDevice)
                    action.GetGeneric().SetAction_Alias(toDevice, target.pageId, target.buttonId);
}

} // namespace

namespace CWSlideListA {

// Edits are held in the movie and in m_selectedSource until VetoLeave() writes them to the
// activity.
class Slide_0350 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // A link to a device that isn't in the list is treated like no link: a blank entry with
        // the data -1 goes on top and m_currentSource becomes 0. VetoLeave() refuses both values,
        // so the user has to choose a real source.
        m_sources = Devices().GetDeviceNameListEx2({});
        m_currentSource = Device().GetDeviceLinkID();
        if (!m_sources.MoveDataToTop(m_currentSource)) {
            m_sources.Add(" ", -1);
            m_sources.MoveDataToTop(-1);
            m_currentSource = 0;
        }
        m_selectedSource = m_currentSource;
        Devices().SetVariableDeviceNames_Combo(m_sources);

        SetVariable("flob.ls_nati", LogoList("National"));
        SetVariable("flob.ls_prem", LogoList("Premium"));
        SetVariable("flob.ls_loca", LogoList("Locals"));
        Movie().SetBatchComplete();
        ShowFavorites();
        Movie().SetBatchComplete();
        Present();
    }

    void OnCommand() override
    {
        // Only remembers the choice. The activity is relinked on leaving, so trying several
        // sources in turn changes nothing yet.
        if (Control() == "li_sele" && !Arguments().IsEmpty())
            m_selectedSource = m_sources.GetDataByString(Arguments());
    }

    bool VetoLeave(Leaving leaving) override
    {
        // Going back or leaving the wizard drops the edits and needs no source.
        if (leaving == Leaving::ToPrevious || leaving == Leaving::ToExit)
            return false;
        if (m_selectedSource <= 0) {
            MessageBox("Please select a source device");
            return true;
        }
        // The source has to change before the favourites are stored: a first link empties the
        // activity's pages, which would wipe out channels written earlier.
        if (m_selectedSource != m_currentSource)
            ChangeSource();
        StoreFavorites();
        return false;
    }

    bool OnNext() override { return GoToActivitySetup(true); }

private:
    void ShowFavorites() const
    {
        const CWDevice activity = Device();
        activity.SetVariableCurrentDeviceName();
        activity.SetVariableFunctionNamesEx(kLcdButtonCount, false);
        activity.SetVariableFunctionIcons(true);
        for (int index = 0; index < kLcdButtonCount; ++index) {
            const R2DKLButton button = activity.GetButtonByWizardButtonIndex(index, false);
            const CPoint position = button.GetBtnGraphic(0).GetTextPosition();
            // A position travels as "x|y", for example "12|40", which StoreFavorites() takes apart
            // again. A row without a button gets an empty position.
            SetVariable(RowVariable("flob.ls_po", index), button ? Format("%d|%d", position.x, position.y) : CString());
            SetVariable(RowVariable("flob.ls_no", index), ChannelOf(button));
        }
    }

    // Links the activity to the newly chosen source. m_currentSource must keep the old id until
    // the aliases are moved, and is updated last so that a second attempt to leave doesn't repeat
    // the change.
    void ChangeSource()
    {
        const CWDevice activity = Device();
        const CWDevice source(Wizard(), m_selectedSource);
        const CDeviceArray categories(Wizard());
        activity.SetDeviceLinkID(m_selectedSource);
        // Zero means there was no usable link when the slide opened. Only then is the activity set
        // up as a favourites device and its pages cleared; a later change of source keeps the
        // buttons and just redirects them.
        if (m_currentSource == 0) {
            categories.AddCategoryActivity(source, activity);
            activity.SetAttrFavoriteDevice(true);
            for (const R2DKLPage& page : activity.GetPages(false))
                page.DeleteAll();
        }
        RetargetAliases(activity, m_currentSource, m_selectedSource);
        categories.AddCategoryActivityEx(source, activity);
        Processor().ApplyPunchThrough(activity);
        m_currentSource = m_selectedSource;
    }

    // Writes the rows of the movie back to the buttons. Names and icons are fetched ahead of the
    // loop, because the loop looks at ButtonName() to decide whether a button is still wanted.
    void StoreFavorites() const
    {
        const CWDevice activity = Device();
        activity.GetVariableFunctionNamesEx(kLcdButtonCount);
        activity.GetVariableFunctionIcons();
        for (int index = 0; index < kLcdButtonCount; ++index) {
            const R2DKLButton button = activity.GetButtonByWizardButtonIndex(index, false);
            const CString position = Movie().GetRow("flob.ls_po", index);
            const CString number = Movie().GetRow("flob.ls_no", index);
            const int separator = position.Find('|');
            // For "12|40" the separator is at 2 and y is read from "40". Without a separator y is
            // 0.
            const int y = separator < 0 ? 0 : ToInt(position.Mid(separator + 1));
            button.GetBtnGraphic(0).SetTextPosition({ToInt(position), y});
            if (!number.IsEmpty())
                SetChannel(button, number);
            else if (button.ButtonName().IsEmpty() && Movie().GetRow("flob.ls_fl", index).IsEmpty())
                button.DeleteThis();
        }
    }

    CStringArrayEx m_sources;
    int m_currentSource = 0;
    int m_selectedSource = 0;
};

} // namespace CWSlideListA

SlideEntries FavoritesSlides()
{
    return {EntryFor<CWSlideListA::Slide_0350>(slide::kFavorites, slide::kActivitiesDone)};
}
