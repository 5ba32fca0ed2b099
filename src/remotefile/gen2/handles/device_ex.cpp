/*
 * Reads and writes the descriptive fields of a device record, such as category names,
 * preprogrammed brand and model, link ids and a set of on/off attributes. The accessors ask
 * Record() for the record on each call and pass it with a member pointer to a field helper, so no
 * record pointer is kept between calls. They are const because they change the record in the file
 * and not the handle. The last methods go further: one searches the pages for a device button, two
 * bind metadata handles.
 */
#include "remotefile/gen2/handles/connector.h"

using Device = R2VZObjDevice;

void R2DKLDeviceEx::SetSourceDeviceCategoryTypeName(const CString& name) const
{
    field::Set(Record(), &Device::categoryTypeName, name);
}

CString R2DKLDeviceEx::GetSourceDeviceCategoryTypeName() const
{
    return field::Get(Record(), &Device::categoryTypeName);
}

void R2DKLDeviceEx::SetSourceDeviceCategoryActivityName(const CString& name) const
{
    field::Set(Record(), &Device::categoryActivityName, name);
}

CString R2DKLDeviceEx::GetSourceDeviceCategoryActivityName() const
{
    return field::Get(Record(), &Device::categoryActivityName);
}

void R2DKLDeviceEx::SetPreprogrammedBrandName(const CString& name) const
{
    field::Set(Record(), &Device::brandName, name);
}

CString R2DKLDeviceEx::GetPreprogrammedBrandName() const
{
    return field::Get(Record(), &Device::brandName);
}

void R2DKLDeviceEx::SetPreprogrammedModelName(const CString& name) const
{
    field::Set(Record(), &Device::modelName, name);
}

CString R2DKLDeviceEx::GetPreprogrammedModelName() const
{
    return field::Get(Record(), &Device::modelName);
}

void R2DKLDeviceEx::SetProgrammedStatus(int status) const
{
    field::Set(Record(), &Device::programmedStatus, status);
}

int R2DKLDeviceEx::GetProgrammedStatus() const
{
    return field::Get(Record(), &Device::programmedStatus);
}

void R2DKLDeviceEx::SetCatetoryGroupDeviceID(int id) const
{
    field::Set(Record(), &Device::categoryGroupDeviceId, id);
}

int R2DKLDeviceEx::GetCatetoryGroupDeviceID() const
{
    return field::Get(Record(), &Device::categoryGroupDeviceId);
}

void R2DKLDeviceEx::SetDeviceLinkID(int id) const
{
    field::Set(Record(), &Device::linkId, id);
}

int R2DKLDeviceEx::GetDeviceLinkID() const
{
    return field::Get(Record(), &Device::linkId);
}

void R2DKLDeviceEx::SetPreprogrammedMethod(PreprogrammedMethod method) const
{
    field::Set(Record(), &Device::preprogrammedMethod, method);
}

R2DKLDeviceEx::PreprogrammedMethod R2DKLDeviceEx::GetPreprogrammedMethod() const
{
    // The stored value is converted as it stands, without a check against known methods, so a
    // switch over the result needs a default branch.
    return PreprogrammedMethod{field::Get(Record(), &Device::preprogrammedMethod)};
}

void R2DKLDeviceEx::SetPreprogrammedDeviceID(int classId) const
{
    // classId is a separate member from the id by which devices are looked up, so this handle
    // stays bound to the same device after the call.
    field::Set(Record(), &Device::classId, classId);
}

void R2DKLDeviceEx::SetPreprogrammedSetupNumber(int setupNumber) const
{
    field::Set(Record(), &Device::setupNumber, setupNumber);
}

void R2DKLDeviceEx::SetAttrFavoriteDevice(bool on) const
{
    // The flags from here to GetExtraDevice share the attributes field. A plain field::Set with
    // one flag would overwrite the others, hence SetBits with a mask.
    field::SetBits(Record(), &Device::attributes, Device::kFavorite, on);
}

bool R2DKLDeviceEx::IsFavoriteDevice() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kFavorite);
}

void R2DKLDeviceEx::SetAttrHelpDevice(bool on) const
{
    field::SetBits(Record(), &Device::attributes, Device::kHelp, on);
}

bool R2DKLDeviceEx::IsHelpDevice() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kHelp);
}

void R2DKLDeviceEx::SetAttrSlideshowDevice(bool on) const
{
    field::SetBits(Record(), &Device::attributes, Device::kSlideshow, on);
}

bool R2DKLDeviceEx::IsSlideshowDevice() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kSlideshow);
}

void R2DKLDeviceEx::SetManagedInputs(int value) const
{
    // The lowest bit alone decides: 1 and 3 switch the flag on, 0 and 2 switch it off.
    field::SetBits(Record(), &Device::attributes, Device::kManagedInputs, (value & 1) != 0);
}

bool R2DKLDeviceEx::IsManagedInputs() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kManagedInputs);
}

void R2DKLDeviceEx::SetFinalizedLayout(bool on) const
{
    field::SetBits(Record(), &Device::attributes, Device::kFinalizedLayout, on);
}

bool R2DKLDeviceEx::IsFinalizedLayout() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kFinalizedLayout);
}

void R2DKLDeviceEx::SetVolumeControlable(bool on) const
{
    field::SetBits(Record(), &Device::attributes, Device::kVolumeControllable, on);
}

bool R2DKLDeviceEx::IsVolumeControlable() const
{
    return field::HasBits(Record(), &Device::attributes, Device::kVolumeControllable);
}

void R2DKLDeviceEx::SetExtraDevice(int first, int second) const
{
    // The two numbers become two independent flags, again by their lowest bits: (2, 1) clears
    // kExtraFirst and sets kExtraSecond.
    field::SetBits(Record(), &Device::attributes, Device::kExtraFirst, (first & 1) != 0);
    field::SetBits(Record(), &Device::attributes, Device::kExtraSecond, (second & 1) != 0);
}

R2DKLDeviceEx::ExtraDevice R2DKLDeviceEx::GetExtraDevice() const
{
    return {field::HasBits(Record(), &Device::attributes, Device::kExtraFirst),
            field::HasBits(Record(), &Device::attributes, Device::kExtraSecond)};
}

// Walks the pages in the order GetPages gives them and stops at the first match, so the earliest
// button wins when several carry the same device id.
R2DKLButton R2DKLDeviceEx::FindDeviceButton(int deviceId) const
{
    for (const R2DKLPage& page : GetPages(true)) {
        for (const R2DKLButton& button : page.GetButtons()) {
            if (button.IsDeviceButton() && button.GetButtonDeviceID() == deviceId)
                return button;
        }
    }
    return {};
}

R2DKLMetadataPower R2DKLDeviceEx::GetPowerMetadata() const
{
    // The power manager is a member of the device record, so an existing device gives a bound
    // handle even if its list of records is empty; the handle comes back unbound when the device
    // is gone.
    return IfExisting(R2DKLMetadataPower(m_file, m_deviceId));
}

R2DKLMetadataInputs R2DKLDeviceEx::GetInputsMetadata() const
{
    return IfExisting(R2DKLMetadataInputs(m_file, m_deviceId));
}
