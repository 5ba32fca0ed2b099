// An editor document into a generation-1 file.

#include "convert/conversions.h"
#include "convert/editor_mapping.h"
#include "editordoc/step_code.h"

using namespace editor_mapping;

namespace {

constexpr std::uint8_t kMultiZoneMark = 0xFF;

bool IsBlank(const ObjItem& item)
{
    // A caption alone is enough to keep an item. The sleep timer and the links to devices are not
    // looked at here.
    return !item.IsMacro() && !item.prep && !item.learn && item.caption.IsEmpty();
}

// One run of the conversion, going down from devices to pages, items and their action lists. A
// false travels up through the all_of calls and ends the run, with what was built so far left in
// the target. What has no place in generation 1 counts as a success and is skipped, so that one
// such item does not cost the rest of the document.
class FromEditorConversion {
public:
    FromEditorConversion(const QZFile& source, R1DKLFile& target, bool rfTwoWay)
        : m_source(source), m_target(target), m_rfTwoWay(rfTwoWay)
    {
    }

    bool Run() const
    {
        const QZFile::Header& header = m_source.GetPtrFileHeader();
        // Two kinds of document give the six-key model; any other kind gives the twelve-key one.
        const bool sixKeys = header.kind == QZFile::kKindTenKeys || header.kind == QZFile::kKindSixKeys;
        m_target.DeleteAll();
        m_target.SetProductModel(sixKeys ? R1Torv::kModelSixKeys : R1Torv::kModelTwelveKeys);
        m_target.Option_DisableStanaloneEdit(header.standaloneEditDisabled);
        // Base stations come first, because the devices' RF settings refer to them by index.
        return AddBaseStations() &&
               std::ranges::all_of(m_source.Devices(), [this](const QZDevice& device) { return AddDevice(device); });
    }

private:
    bool IsMultiZone() const { return m_source.GetPtrFileHeader().multiZoneConversion; }

    bool AddBaseStations() const
    {
        const R1DKLBaseStations stations = m_target.GetBaseStations();
        for (const auto& receiver : m_source.Receivers().items) {
            const auto index = stations.AddBaseStation(receiver.name);
            if (!index)
                return false;
            // A multi-zone document does not carry the receiver's built-in IR value over; 0 goes
            // in instead.
            stations.SetInfo(*index, {receiver.receiverId, IsMultiZone() ? 0 : receiver.builtInIR});
        }
        stations.SetRFSenderID(m_source.GetRFSenderID());
        return true;
    }

    // Generation 1 has fewer ids, so several of the editor's lead to each. One of them owns it.
    bool FoldsOntoAnother(int editorId) const
    {
        const int id = Gen1DeviceId(editorId);
        // The way back from the generation-1 id names the owner, so a device that gets its own id
        // back is the owner.
        const int owner = EditorDeviceId(id);
        // An id already in the target is taken, whoever owns it. Otherwise a device that is not
        // the owner gives way when the id lies below the automatic range, or when the source has
        // the owner, even further down the list. With no owner in the source, the first device
        // that leads to the id gets it.
        return m_target.FindDevice(id) ||
               (owner != editorId && (id < R1Torv::kFirstAutomaticDeviceID || m_source.GetDeviceWithID(owner)));
    }

    bool AddDevice(const QZDevice& source) const
    {
        // A success, since the owner of the id stands in for this device: links to either one
        // translate to the same generation-1 id.
        if (FoldsOntoAnother(source.GetDeviceID()))
            return true;
        const int id = Gen1DeviceId(source.GetDeviceID());
        const R1DKLDevice device = m_target.AddDevice(Gen1Group(id), source.GetDeviceName(), id);
        // A device that the target refuses is left out and the run goes on, while a refused screen
        // or button ends it.
        if (!device)
            return true;
        CopySettings(source, device);

        // Added even when the source has no such page, because Torv_Convert2QZ300 fails on a
        // device without one.
        const R1DKLPage hardButtons = device.AddPage(R1Torv::kHardButtonPage);
        hardButtons.SetPageName("HARD BUTTONS");
        // Blank physical keys are kept, whatever the number of screens.
        if (const QZObjPage* page = source.GetPageHardButton(); page && !FillPage(*page, hardButtons, true))
            return false;

        // A device with a single screen keeps even its blank items.
        const bool withBlanks = !source.IsDeviceMAIN() && source.CountPagesLCD() == 1;
        return std::ranges::all_of(source.GetLCDPages(), [&](const QZObjPage* page) {
            // The handle is tested only in the return, after the setters have been called on it.
            const R1DKLPage screen = device.AddPage(Gen1PageId(page->GetPageID()));
            screen.SetPageTitle(source.GetDeviceName());
            screen.SetPageName(page->GetPageName());
            return screen && FillPage(*page, screen, withBlanks);
        });
    }

    void CopySettings(const QZDevice& source, const R1DKLDevice& device) const
    {
        // The editor's slot 0 goes to slot 1 and slot 3 to slot 5, while slot 2 stays. Slots
        // without a punch-through are not touched.
        for (std::size_t slot = 0; slot < kPunchThroughSlots.size(); ++slot) {
            if (const int other = source.info.punchThrough[slot]; other != QZDevice::kNoPunchThrough)
                device.SetPunchThrough(kPunchThroughSlots[slot], true, Gen1DeviceId(other));
        }
        const QZOptions& options = source.options;
        // The receiver's place in the source list serves as the base station's index, which relies
        // on AddBaseStations adding the receivers in the same order. Without a matching receiver
        // no RF info is set.
        if (const auto index = m_source.Receivers().IndexOfDatabaseId(options.receiverDatabaseId)) {
            device.SetRFInfo({.enableIR = options.enableIR,
                              .enableRF = options.enableRF,
                              .emitterOption = m_rfTwoWay ? options.emitterTwoWay : options.emitterIR,
                              .baseStationIndex = *index});
        }
        device.SetPreProgramInfo(source.info.classId, source.info.setupNumber);
    }

    bool FillPage(const QZObjPage& source, const R1DKLPage& page, bool withBlanks) const
    {
        page.SetBacklightColor(Gen1Backlight(source.GetInfoWord()));
        page.SetHidden(source.IsPageHidden());
        return std::ranges::all_of(source.Items(), [&](const ObjItem& listed) {
            // An extended item only points to another by map id. That other item supplies
            // everything, its map id included, and a pointer to nothing is skipped.
            const ObjItem* item = listed.IsExtended() ? source.GetObjItemWithMapID(listed.extendedMapId) : &listed;
            return !item || (IsBlank(*item) && !withBlanks) || AddButton(*item, page);
        });
    }

    bool AddButton(const ObjItem& item, const R1DKLPage& page) const
    {
        const auto position = Gen1Position(item.mapId);
        // The first item with an id wins, which also covers an item reached both directly and
        // through an extended one.
        if (!position || page.IsExistingButton(item.mapId))
            return true;
        const R1DKLButton button = page.AddButton(item.mapId, item.caption);
        button.SetScreenPos(position->x, position->y);
        button.SetTextAlign(Gen1Align(item.flags));
        button.SetSleepTimer(item.sleepTimer);
        // Integer division with a floor of 1: a value of 12 gives 2, and 3 gives 0, which becomes
        // 1.
        button.SetPressHold(item.pressHold, std::max(item.pressHoldValue / kHoldSteps, 1));
        // An explicit change of device comes before the associated device, which counts only on
        // the main device and only when it is not 0.
        if (item.changeToDeviceId)
            button.SetDeviceButton(true, Gen1DeviceId(*item.changeToDeviceId));
        else if (page.GetParentDevice().IsDeviceMain() && item.associatedDeviceId != 0)
            button.SetDeviceButton(true, Gen1DeviceId(item.associatedDeviceId));

        // The item's own code goes into the before list ahead of the macro's steps.
        return button && AddOwnCode(item, button) &&
               AddMacro(item.beforeMacro, button.GetBeforeActionList(!item.beforeMacro.empty())) &&
               AddMacro(item.afterMacro, button.GetAfterActionList(!item.afterMacro.empty()));
    }

    bool AddOwnCode(const ObjItem& item, const R1DKLButton& button) const
    {
        if (!item.learn && !item.prep)
            return true;
        const R1DKLActionList list = button.GetBeforeActionList(true);
        // With both kinds present, the learned code is taken.
        const R1DKLActionIRCode code = item.learn ? AddLearned(*item.learn, list) : AddPrep(item.prep->record, list);
        // Sets the button's own code apart from the codes of macro steps, which do not get this
        // mark.
        code.SetAttr_ButtonData(true);
        code.SetCaptionName(item.caption);
        MarkMultiZone(code);
        return static_cast<bool>(code);
    }

    static R1DKLActionIRCode AddLearned(const ObjLearn& learn, const R1DKLActionList& list)
    {
        return list.AddActionDefaultIRCode_Learned160(FittedCode(learn.data, StoredCode::kLearnedBytes));
    }

    R1DKLActionIRCode AddPrep(const QZOBJ_PREP& prep, const R1DKLActionList& list) const
    {
        const auto data = PrepCodeData(m_source, prep);
        // The empty handle becomes a false in both callers, so missing data ends the conversion.
        if (!data)
            return {};
        const auto code = list.AddActionDefaultIRCode_Prep(FittedCode(*data, StoredCode::kPreprogrammedBytes));
        code.SetPrepClassID(prep.classId);
        code.SetPrepSetupNumber(prep.setupNumber);
        return code;
    }

    void MarkMultiZone(const R1DKLActionIRCode& code) const
    {
        code.UpdateMultiZoneAttribute();
        // Both the document and the code itself must be multi-zone for the data to be rewritten.
        if (!IsMultiZone() || !code.IsMultizoneCode())
            return;
        // A changed copy is written back along with the code's current repeat settings, so those
        // must be set before this method is called.
        Bytes data = ToBytes(code.GetPtrData());
        data.at(0) = kMultiZoneMark;
        code.SetPrepData44(data, code.GetRepeatCount(), code.GetRepeatWhilePressed());
    }

    bool AddMacro(const ObjMacro& macro, const R1DKLActionList& list) const
    {
        return std::ranges::all_of(macro, [&](const ObjMacroStep& step) { return AddStep(step, list); });
    }

    bool AddStep(const ObjMacroStep& step, const R1DKLActionList& list) const
    {
        using Kind = ObjMacroStep::Kind;
        if (step.kind == Kind::Learned || step.kind == Kind::Preprogrammed) {
            const auto code = FindStepCode(m_source, step);
            return !code || AddCodeStep(*code, list);
        }

        const R1DKLActionGeneral action = list.AddActionGeneral();
        // A function step's value passes unchanged because AddButton uses map ids as button ids,
        // while device and page ids take the same mapping as the devices and pages themselves.
        // Kinds other than function and page jump become a pause: a value of 15 sleeps 1500
        // milliseconds.
        if (step.kind == Kind::Function)
            action.SetAction_Alias({Gen1DeviceId(step.deviceId), Gen1PageId(step.pageId), step.value});
        else if (step.kind == Kind::PageJump)
            action.SetAction_GotoPage({step.value, Gen1DeviceId(step.deviceId), Gen1PageId(step.pageId)});
        else
            action.SetAction_Sleep(step.value * kPauseUnit);
        return static_cast<bool>(action);
    }

    // A step whose code is gone is left out.
    bool AddCodeStep(const StepCode& step, const R1DKLActionList& list) const
    {
        // The repeats come before MarkMultiZone, which reads them back when it rewrites the data.
        // The caption is looked up in the texts of the device that the step's code belongs to.
        const auto finish = [&](const R1DKLActionIRCode& code, int repeatCount, int whilePressed, int textId) {
            code.SetRepeatCount(repeatCount);
            code.SetRepeatWhilePressed(whilePressed);
            code.SetCaptionName(step.device->texts.GetText(textId));
            MarkMultiZone(code);
            return static_cast<bool>(code);
        };
        if (const ObjLearn* learn = step.learn)
            return finish(AddLearned(*learn, list), learn->repeatCount, learn->repeatFlag, learn->textId);
        // Without a learned code, the step must have a preprogrammed one, as the pointer is
        // followed unchecked.
        const ObjPrep& prep = *step.prep;
        return finish(AddPrep(prep.record, list), prep.record.repeatCount, prep.record.RepeatsWhilePressed(),
                      prep.textId);
    }

    // References, so both files must outlive the conversion; FromEditor creates and runs it in one
    // expression.
    const QZFile& m_source;
    R1DKLFile& m_target;
    bool m_rfTwoWay;
};

} // namespace

bool CFileConverterEx::FromEditor(const QZFile& source, R1DKLFile& target, bool rfTwoWay)
{
    return FromEditorConversion(source, target, rfTwoWay).Run();
}
