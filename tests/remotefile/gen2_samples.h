/*
 * Builds the configurations that tests, fuzzing and benchmarks share, and provides one reader that
 * loads bytes and puts the result to use. FillWithEverything starts from AddDeviceWithPages, and
 * its saved form is what the format tests search and damage, so a change here shifts bytes and
 * counts they expect. LoadAndUse takes such bytes back in.
 */
#pragma once

// Configurations and a reader for tests, fuzzing and benchmarks.

#include "platform/ui/drawing/dc.h"
#include "remotefile/gen2/handles.h"
#include "remotefile/gen2/images/image_ex.h"

namespace gen2_samples {

inline R2DKLDevice AddDeviceWithPages(R2DKLFile& file, const CString& name, int id = R2Torv::kAutomaticID)
{
    const R2DKLDevice device = file.AddDevice(R2Torv::kGroupDevices, name, id);
    // Must come before AddPage, which refuses LCD pages on a device without a hardbutton page. The
    // two get the IDs 1 and 2.
    device.AddHardbuttonPage();
    device.AddPage();
    return device;
}

// A small file with one of every kind of record.
inline void FillWithEverything(R2DKLFile& file)
{
    // Lookup tables are written only for this model, so another preset would leave them out.
    file.SetEditorInfoPreset(R2Torv::ProductModel::Oem);
    const R2DKLDeviceEx device = AddDeviceWithPages(file, "T\xE9l\xE9", R2Torv::kDeviceMain);
    device.SetDeviceLinkID(7);
    // The alias names button 273 by its numbers, before that button is added below.
    device.GetPowerMetadata().GetPowerOnMetadata(true).AddActionAlias(R2Torv::kDeviceMain, 1, 273);

    const R2DKLActionList actions = device.GetHardbuttonPage().AddButton(273, "Power").GetBeforeActionList(true);
    actions.AddActionDefaultIRCode_Prep(Bytes{1, 2, 3});
    const R2DKLActionSwitch choice = actions.AddActionSwitch();
    choice.SetVariable("On", true);
    choice.AddCase(1).AddActionGeneric().SetAction_Beep();

    const R2DKLPage page = device.GetLCDPageByIndex(0);
    const CBitmap red({3, 2}, RGB(255, 0, 0));
    R2DKLImageEx(page.AddButton().GetBtnGraphic(0).GetImage(true)).LoadFromDibBits(red, false);
    R2DKLImageEx(page.AddButton().GetBtnGraphic(0).GetImage(true)).LoadFromDibBits(red, true);
    // The slave has 2049 as its own ID and 4096, the first button above, as its master.
    R2DKLImageEx(page.AddSlaveButton(2049, 4096).GetBtnGraphic(0).GetImage(true)).LoadFromDibBitsMONO2BITS(red, true);

    const R2DKLFont font = file.AddFont(2);
    font.PreCreateFont(5, 2, 1);
    font.AppendChar(0, Bytes{5, 0xF8, 0x88});
    // Three bytes are an odd length, so saving adds a zero.
    file.AddIndicator().AddImage(Bytes{9, 8, 7});
}

// Loads the bytes, then describes every action, draws every page in both states and saves again.
inline bool LoadAndUse(ByteView bytes)
{
    R2DKLFile file;
    if (!file.ReadFromMemory(bytes))
        return false;
    CBitmap screen({R2Torv::kScreenWidth, R2Torv::kScreenHeight});
    CDC dc(screen);
    for (const R2DKLDevice& device : file.GetDevices()) {
        for (const R2DKLPage& page : device.GetPages(true)) {
            for (const int graphic : {0, 1})
                page.Draw(dc, graphic);
            for (const R2DKLButton& button : page.GetButtons()) {
                for (const R2DKLAction& action : button.GetBeforeActionList(false).GetActions())
                    action.AsString();
            }
            // Runs after the loop over the buttons, and makes the save below work on a changed
            // file.
            page.GetAtIndex(0).DeleteThis();
        }
    }
    return file.SaveToMemory().has_value();
}

} // namespace gen2_samples
