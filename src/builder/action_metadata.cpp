/*
 * Compiles power or input records into action lists, then either plays the result at once or
 * places each under its own button in a fresh test file. Both ways go through CompileRecord, which
 * empties the target list and picks the compiler call by the kind of manager. A failed compilation
 * is never played, and it ends the building of a file with false, leaving what was added so far.
 */
#include "builder/action_metadata.h"

#include "builder/button_layout.h"
#include "builder/meta_compiler.h"

namespace {

constexpr int kPowerOnRecord = 0;
constexpr int kPowerOffRecord = 1;

bool CompileRecord(const R2DKLMetadataMgrComm& manager, int index, const R2DKLActionList& target)
{
    // Without this, compiling a record again would add to the steps of the last attempt.
    target.DeleteAll();
    MetaCompiler compiler(target);
    // Whoever tries a power key again, because the device did not react, must not find it silent.
    if (manager.IsPowerMetadata())
        compiler.PowerKey(manager.GetMetadataEx(index, false));
    else
        compiler.Input(R2DKLDeviceEx(manager.GetParentDevice()).GetInputsMetadata(), index);
    return compiler.Succeeded();
}

R2DKLDevice StartTestFile(R2DKLFile& test)
{
    test.DeleteAll();
    test.SetEditorInfoPreset(R2Torv::ProductModel::Wizard);
    const R2DKLDevice device =
        test.AddDevice(R2Torv::kGroupActivities, "Test via Download", test.GetDeviceIDAutomatic());
    ResetDevicePages(device);
    return device;
}

R2DKLActionList AddTestButton(const R2DKLDevice& device, int number, const CString& name)
{
    const R2DKLButton button = EnsureButton(device, ButtonIDToPageAndButton(number));
    button.SetButtonName(name);
    return button.GetBeforeActionList(true);
}

} // namespace

void CWActionMetadata::RestartTest(const R2DKLMetadataInputs& inputs)
{
    if (inputs)
        inputs.GetPtrParentFile()->GetVariables().SetCurrentValue(MetaCompiler::StateVariable(inputs), 0);
}

bool CWActionMetadata::TestMetadata(const R2DKLMetadataMgrComm& manager, int index, const Player& play)
{
    const R2DKLMetadata record = manager.GetMetadataEx(index, false);
    // The order matters: the record must exist before it is compiled, and the list is played only
    // after compiling succeeded. The result stays in the record's built list.
    return record && CompileRecord(manager, index, record.GetActionListBuilt()) && play(record.GetActionListBuilt());
}

bool CWActionMetadata::TestPowerMetadata(const R2DKLMetadataPower& power, bool on, const Player& play)
{
    return TestMetadata(power, on ? kPowerOnRecord : kPowerOffRecord, play);
}

bool CWActionMetadata::BuildMetadataTestFile(R2DKLFile& test, const R2DKLMetadataMgrComm& manager)
{
    const R2DKLDevice device = StartTestFile(test);
    for (const R2DKLMetadata& record : manager.GetRecords()) {
        const int index = record.GetItemIndex();
        // The index is added to a running button number, which ButtonIDToPageAndButton carries
        // over to further pages when the first is full.
        if (!CompileRecord(manager, index, AddTestButton(device, R2Torv::kFirstSoftButton + index, record.GetName())))
            return false;
    }
    return true;
}

bool CWActionMetadata::BuildPowerTestFile(R2DKLFile& test, const R2DKLMetadataPower& power)
{
    const R2DKLDevice device = StartTestFile(test);
    // Wizard indexes 0 and 1 lie side by side at the top of the first page. The second button is
    // not even added if the first fails to compile.
    return CompileRecord(power, kPowerOnRecord, AddTestButton(device, WizardButtonIndexToButtonID(0), "POWER ON")) &&
           CompileRecord(power, kPowerOffRecord, AddTestButton(device, WizardButtonIndexToButtonID(1), "POWER OFF"));
}
