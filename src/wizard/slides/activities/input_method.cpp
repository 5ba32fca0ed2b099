// Which inputs a device has, and with which buttons they are selected.

#include "builder/meta_compiler.h"
#include "platform/trace.h"
#include "wizard/slides/methods.h"
#include "wizard/slides/slide_table.h"

#include <algorithm>

namespace {

// Applies to the name before a number is added, so a stored name can reach 21 characters: 16 and "
// (99)".
constexpr int kLongestInputName = 16;
constexpr int kLastNameNumber = 99;
constexpr const char* kMethodsMovie = "Input Selection Methods.swf";

// Common ground of the input slides: each call of Inputs() asks the current device afresh, so no
// slide holds on to the records.
class InputSlide : public ButtonChoiceSlide {
public:
    using ButtonChoiceSlide::ButtonChoiceSlide;

protected:
    R2DKLMetadataInputs Inputs() const { return Device().GetInputsMetadata(); }
    CStringArray ListedInputs() const { return Movie().GetFilledRows("flob.ls_li", kInputRowCount); }
    bool JumpToTest() const { return JumpBySameRoom(slide::kInputTestLive, slide::kInputTestByDownload); }

    // The record stays empty if no input has the name, and callers test it like a flag.
    R2DKLMetadata InputNamed(const CString& name) const
    {
        R2DKLMetadata record;
        Inputs().FindMetadata(record, name);
        return record;
    }
};

// Shows the device's inputs as a list to edit.
class InputListSlide : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        Device().SetVariableCurrentDeviceName();
        Device().SetVariableMetaInputs();
        Present();
    }
};

// Asks for a button for each input.
class ButtonPerInputSlide : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        ShowButtons();
        Device().SetVariableMetaInputs();
        SetVariableInputButtonNames();
        Present();
    }

protected:
    // An input without a button yet is offered the button that has its name.
    void SetVariableInputButtonNames() const
    {
        // Rows follow the order of the input records, and SaveInputButtons() relies on the same
        // order when it reads them back.
        Movie().SetRows("flob.ls_in", kInputRowCount, [&](int row) {
            const R2DKLMetadata input = Inputs().GetInputsMetadataAt(row);
            return ShownButtonOf(input, input.GetName());
        });
    }

    // Stops at the first input without a button.
    bool SaveInputButtons() const
    {
        // Rows before the gap stay bound. With three inputs and nothing valid in row 1, row 0 is
        // saved, the user gets the note from RequireButtonNamedIn() and row 2 isn't looked at.
        // Inputs beyond kInputRowCount have no row and are left as they are.
        for (int row = 0; row < std::min(Inputs().GetCount(), kInputRowCount); ++row) {
            const R2DKLButton button = RequireButtonNamedIn(RowVariable("flob.ls_in", row));
            if (!button)
                return false;
            Bind(Inputs().GetInputsMetadataAt(row), button);
        }
        return true;
    }
};

// Asks for the one button of a fixed record.
class SingleButtonSlide : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        ShowButtons();
        SetVariable("flob.ls_bunm", ShownButtonOf(Record(), LikelyName()));
        Present();
    }

    // Returning true without a jump keeps the user here, so a missing button can be corrected. The
    // record is bound before MoveOn(), as the jump leaves the slide.
    bool OnNext() override
    {
        const R2DKLButton button = RequireButtonNamedIn("flob.ls_bunm");
        if (!button)
            return true;
        Bind(Record(), button);
        return MoveOn();
    }

protected:
    // Slide_0460 and Slide_0470 both use this default, so the stepping button and the menu button
    // share one record and the later choice replaces the earlier one.
    virtual R2DKLMetadata Record() const { return Inputs().GetCommonMetadata(); }
    virtual CString LikelyName() const { return "Input"; }
    // Says where to go once the button is bound; its result becomes that of OnNext().
    virtual bool MoveOn() const = 0;
};

} // namespace

namespace CWSlideListA {

class Slide_0430 : public InputListSlide {
public:
    using InputListSlide::InputListSlide;

    void OnCommand() override
    {
        if (Control() != "cb_dele")
            return;
        // Saves at once, so that the records of deleted rows go too. The result isn't needed: with
        // a duplicate the user has had the message and no record has changed.
        SaveInputNames();
        Movie().SetBatchComplete();
    }

    // False lets the wizard go on to the following slide; true holds the user here after a
    // duplicate.
    bool OnNext() override { return !SaveInputNames(); }

private:
    // Brings the records in line with the typed list. Records are matched by name alone, so a
    // renamed input is deleted and added anew, without the button bound to the old one, while
    // inputs with unchanged names keep theirs.
    bool SaveInputNames() const
    {
        const CStringArray names = ListedInputs();
        for (int row = 0; row < kInputRowCount; ++row)
            if (const CString name = Movie().GetRow("flob.ls_li", row); !name.IsEmpty())
                Trace(Format("%d, Found: %s\n", row, name.c_str()));
        // Duplicates are looked for before anything is changed, so a refused list leaves the
        // records as they were. Each name is compared with the later ones only, which finds every
        // pair once.
        for (auto name = names.begin(); name != names.end(); ++name) {
            if (std::find(name + 1, names.end(), *name) != names.end()) {
                ShowMessageBox(Format("\nDuplicated input name: %s", name->c_str()), CWMessageBox::Type::Ok,
                               box_id::kNone);
                return false;
            }
        }
        // Old records go first, which frees their names before FreeNameLike() looks for a free
        // one.
        for (const R2DKLMetadata& record : Inputs().GetRecords())
            if (std::ranges::find(names, record.GetName()) == names.end())
                Inputs().Delete(record);
        for (const CString& name : names) {
            if (InputNamed(name))
                continue;
            // A name that is new as typed can still clash once it is cleaned and cut. If
            // ListSafe() leaves them as they are, "Digital Cable Box A" and "Digital Cable Box B"
            // both shorten to "Digital Cable Bo", and the second is stored as "Digital Cable Bo
            // (2)". This works because each record is added before the next name is checked.
            const CString stored = FreeNameLike(name);
            Inputs().AddMetadata().SetName(stored);
        }
        return true;
    }

    // Tries the cleaned name itself, then the same name with " (2)", " (3)" and so on. The number
    // is always put after the cleaned name, not after the previous attempt, so suffixes don't pile
    // up.
    CString FreeNameLike(const CString& typed) const
    {
        const CString cleaned = ListSafe(typed).Left(kLongestInputName);
        CString name = cleaned;
        // Past the last number the name is taken although it exists.
        for (int number = 2; number <= kLastNameNumber && InputNamed(name); ++number)
            name = Format("%s (%d)", cleaned.c_str(), number);
        return name;
    }
};

class Slide_0440 : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        // A stored method below kMethodDiscrete preselects the discrete one. A value outside the
        // range selects nothing.
        if (const int method = Inputs().GetInputMethod(); method >= 0 && method <= R2Torv::kMethodMixed)
            SetVariableRadioButton(std::max(method, R2Torv::kMethodDiscrete));
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    void OnCommand() override
    {
        if (Control() == "cb_demo")
            ShowSystemMovie(kMethodsMovie);
    }

    bool OnNext() override
    {
        // Indexed by the distance from kMethodDiscrete, so the order must match that of the method
        // constants: 0 leads to a button for each input, 1 to the toggle button, 2 to the menu
        // button.
        constexpr std::array kSlideOfMethod{slide::kInputButtons, slide::kInputToggleButton, slide::kInputMenuButton};
        const int method = GetVariableRadioButton();
        if (method < R2Torv::kMethodUnknown || method > R2Torv::kMethodMixed)
            return true;
        Inputs().SetInputMethod(method);
        // The unknown method is stored, but the slide stays; testing for it first also keeps the
        // index from falling below zero.
        return method == R2Torv::kMethodUnknown || JumpToSlide(kSlideOfMethod[method - R2Torv::kMethodDiscrete]);
    }
};

class Slide_0450 : public ButtonPerInputSlide {
public:
    using ButtonPerInputSlide::ButtonPerInputSlide;

    // A failed save gives true without a jump, so the user stays with the note; otherwise the
    // inputs go straight to the test.
    bool OnNext() override { return !SaveInputButtons() || JumpToTest(); }
};

// The button that steps through the inputs.
class Slide_0460 : public SingleButtonSlide {
public:
    using SingleButtonSlide::SingleButtonSlide;

    bool MoveOn() const override { return JumpToSlide(slide::kInputOrder); }
};

// The button that opens the on-screen menu.
class Slide_0470 : public SingleButtonSlide {
public:
    using SingleButtonSlide::SingleButtonSlide;

    bool MoveOn() const override { return JumpToSlide(slide::kInputMenuMethod); }
};

// Takes the order in which the inputs are listed as the order in which the device steps through
// them.
class Slide_0480 : public InputListSlide {
public:
    using InputListSlide::InputListSlide;

    bool OnNext() override
    {
        SaveInputOrder();
        // Two slides jump here. After the toggle button nothing is left to ask and the test
        // follows; after the menu arrows the button that closes the menu is still missing.
        return CameThrough(slide::kInputToggleButton, 2) ? JumpToTest() : JumpToSlide(slide::kInputMenuExit);
    }

private:
    // Sorts by swapping each listed input into its place. With records A, B, C and the list C, A,
    // B, the first swap gives C, B, A, the second C, A, B, and the third swaps B with itself. The
    // record at a position has to be fetched anew each time, since earlier swaps moved it.
    void SaveInputOrder() const
    {
        int position = 0;
        for (const CString& name : ListedInputs())
            Inputs().SwapOrder(InputNamed(name), Inputs().GetInputsMetadataAt(position++));
    }
};

// How is the on-screen menu worked?
class Slide_0490 : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        using namespace on_screen_method;
        // Any stored value but kKeyForEachInput is shown as up and down, and OnNext() reads the
        // choice by the same rule.
        SetVariableRadioButton(Inputs().GetOnScreenMethod() == kKeyForEachInput ? kKeyForEachInput : kUpAndDown);
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    void OnCommand() override
    {
        if (Control() == "cb_demo")
            ShowSystemMovie(kMethodsMovie);
    }

    bool OnNext() override
    {
        using namespace on_screen_method;
        const bool keyForEach = GetVariableRadioButton() == kKeyForEachInput;
        Inputs().SetOnScreenMethod(keyForEach ? kKeyForEachInput : kUpAndDown);
        return JumpToSlide(keyForEach ? slide::kInputMenuButtons : slide::kInputMenuArrows);
    }
};

} // namespace CWSlideListA

namespace CWSlideListB {

class Slide_0500 : public ButtonPerInputSlide {
public:
    using ButtonPerInputSlide::ButtonPerInputSlide;

    bool OnNext() override { return !SaveInputButtons() || JumpToSlide(slide::kInputMenuExit); }
};

// The keys that move through the on-screen menu.
class Slide_0510 : public InputSlide {
public:
    using InputSlide::InputSlide;

    void OnShow() override
    {
        ShowButtons();
        SetVariableRadioButton(Inputs().IsOnScreenUpDownSticks() ? kStopsAtEnds : kGoesRound);
        SetVariableArray("flob.ls_li", kInputRowCount, {"UP", "DOWN"});
        // Row 0 is up and row 1 is down; OnNext() reads "flob.ls_in00" and "flob.ls_in01" by that
        // order.
        SetVariableArray(
            "flob.ls_in", kInputRowCount,
            {ShownButtonOf(Inputs().GetUpButton(), "UP"), ShownButtonOf(Inputs().GetDownButton(), "DOWN")});
        Present();
    }

    bool OnNext() override
    {
        Inputs().SetOnScreenUpDownSticks(GetVariableRadioButton() == kStopsAtEnds);
        // These keys aren't compulsory: ButtonNamedIn() gives no note, and Bind() with no button
        // just clears the record.
        Bind(Inputs().GetUpButton(), ButtonNamedIn("flob.ls_in00"));
        Bind(Inputs().GetDownButton(), ButtonNamedIn("flob.ls_in01"));
        return JumpToSlide(slide::kInputOrder);
    }

private:
    enum { kGoesRound = 1, kStopsAtEnds };
};

// The button that closes the on-screen menu.
class Slide_0520 : public SingleButtonSlide {
public:
    using SingleButtonSlide::SingleButtonSlide;

    // The closing button has a record of its own, so binding it leaves the menu button in the
    // common record untouched.
    R2DKLMetadata Record() const override { return Inputs().GetExitButtonMetadata(); }
    CString LikelyName() const override { return "SEL"; }
    bool MoveOn() const override { return JumpToTest(); }
};

} // namespace CWSlideListB

// Pairs each slide with its id and the one after it. Most of these slides jump by the chosen
// method instead, so the real path differs from the table's order.
SlideEntries InputSlides()
{
    using namespace CWSlideListA;
    using namespace CWSlideListB;
    using namespace slide;
    return {
        EntryFor<Slide_0430>(kInputNames, kInputMethod),
        EntryFor<Slide_0440>(kInputMethod, kInputButtons),
        EntryFor<Slide_0450>(kInputButtons, kInputToggleButton),
        EntryFor<Slide_0460>(kInputToggleButton, kInputMenuButton),
        EntryFor<Slide_0470>(kInputMenuButton, kInputOrder),
        EntryFor<Slide_0480>(kInputOrder, kInputMenuMethod),
        EntryFor<Slide_0490>(kInputMenuMethod, kInputMenuButtons),
        EntryFor<Slide_0500>(kInputMenuButtons, kInputMenuArrows),
        EntryFor<Slide_0510>(kInputMenuArrows, kInputMenuExit),
        EntryFor<Slide_0520>(kInputMenuExit, kInputTestLive),
    };
}
