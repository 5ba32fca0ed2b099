// An editor document into the browse model.

#include "browser/import/button_layouts.h"
#include "browser/import/format_converter.h"
#include "convert/conversions.h"
#include "convert/editor_mapping.h"
#include "editordoc/step_code.h"

using Kind = UBActionIRCode::Kind;

namespace {

// These index the names that Convert gives to SetGroupNames. No device goes into the third group.
constexpr int kMainGroup = 0;
constexpr int kDevicesGroup = 1;

// Files of the first kind hold no usable code bytes; those of the second only long learned codes.
constexpr int kFileIdWithoutStoredCodes = 0x21;
constexpr int kFileIdWithLongCodes = 0x31;
constexpr std::size_t kShortLearnedBytes = 116;

// The remainders fold the ids of later pages onto the same places. With six keys, place 4 is
// column 1, row 1, at (100, 65); in the twelve-key grid, place 5 is column 1, row 1, at (90, 65).
// The ten-key kinds fill the right column first: place 2 is at x 130, place 7 at x 30, both in row
// 2.
CRect ScreenPlace(int fileKind, int mapId)
{
    const auto at = [](int x, int row, int width) { return CRect::At({x, row * 35 + 30}, {width, 25}); };
    const int place = mapId - editor_mapping::kFirstScreenItem;
    if (fileKind == QZFile::kKindSixKeys)
        return at(place % 6 / 3 * 90 + 10, place % 3, 80);
    if (fileKind != QZFile::kKindTenKeys && fileKind != QZFile::kKindTenKeysLater)
        return at(place % 12 / 4 * 80 + 10, place % 4, 70);
    // Reached by the ten-key kinds only. A wide item spans both columns, from x 30 to 210.
    if (mapId >= editor_mapping::kFirstWideItem)
        return at(30, (mapId - editor_mapping::kFirstWideItem) % 5, 180);
    return at(place % 10 < 5 ? 130 : 30, place % 5, 80);
}

// Fills one browse device from one editor device. It borrows both the file and the device, so it
// must not outlive them; the file is needed to look up other devices and the codes of macro steps.
class DeviceConversion {
public:
    DeviceConversion(const QZFile& file, const QZDevice& source) : m_file(file), m_source(source) {}

    void Fill(UBObjDevice& device) const
    {
        // One page of hard keys feeds both groups, and the place function decides which items a
        // panel takes. The panels come in a fixed order: Group1, Group2 unless the file is of the
        // twelve-key kind, then the LCD pages in the order of the source.
        const int kind = m_file.GetPtrFileHeader().kind;
        const QZObjPage* keys = m_source.GetPageHardButton();
        AddButtons(keys, device.AddPanel("Group1"), [kind](int id) -> std::optional<CRect> {
            return KeyPlace(KeyLayout::Controls, id, kind == QZFile::kKindTenKeys);
        });
        if (kind != QZFile::kKindTwelveKeys) {
            AddButtons(keys, device.AddPanel("Group2"), [](int id) {
                return IsDigitKey(id) ? std::optional(KeyPlace(KeyLayout::Digits, id)) : std::nullopt;
            });
        }
        for (const QZObjPage* page : m_source.GetLCDPages())
            AddButtons(page, device.AddPanel(page->GetPageName()), [kind](int id) { return ScreenPlace(kind, id); });
    }

private:
    // An item without a place is left out.
    void AddButtons(const QZObjPage* page, UBObjPanel& panel,
                    const std::function<std::optional<CRect>(int)>& placeOf) const
    {
        // The caller has already added the panel, so a missing page leaves an empty panel.
        if (!page)
            return;
        for (const ObjItem& item : page->Items()) {
            // The button is added before its codes are decoded, so it stays, with no actions, when
            // the first code fails.
            if (const auto place = placeOf(item.mapId); place && !item.IsExtended())
                AddCodes(item, AddPlainButton(panel, CaptionOf(item), *place).actions);
        }
    }

    CString CaptionOf(const ObjItem& item) const
    {
        // On a main-listen device, an item that changes to another device shows that device's
        // name. An id that finds no device falls back to the item's own caption.
        const bool namesDevice = m_source.IsDeviceMainListen() && item.changeToDeviceId;
        const QZDevice* target = namesDevice ? m_file.GetDeviceWithID(*item.changeToDeviceId) : nullptr;
        return target ? target->GetDeviceName() : item.caption;
    }

    // A code that cannot be decoded ends the list.
    void AddCodes(const ObjItem& item, UBActionList& actions) const
    {
        // The order is the preprogrammed code, the learned code, then the macro steps. The file id
        // of the device decides whether stored bytes of the item's own code may be used.
        if (item.prep && !AddPrep(item.prep->record, m_source.info.fileId != kFileIdWithoutStoredCodes, actions))
            return;
        if (item.learn)
            AddLearned(*item.learn, m_source, actions);
        for (const ObjMacroStep& step : item.beforeMacro) {
            if (!AddStep(step, actions))
                return;
        }
    }

    bool AddStep(const ObjMacroStep& step, UBActionList& actions) const
    {
        // A learned code wins over a preprogrammed one. It is judged by the device that owns it,
        // which need not be the one being converted. A step without a code counts as a success, so
        // that the steps after it are still added.
        const auto code = FindStepCode(m_file, step);
        if (code && code->learn)
            AddLearned(*code->learn, *code->device, actions);
        else if (code && code->prep)
            return AddPrep(code->prep->record, true, actions);
        return true;
    }

    bool AddPrep(const QZOBJ_PREP& prep, bool trustStored, UBActionList& actions) const
    {
        // The name tells where the bytes came from: "Preprogrammed" needs a stored code that may
        // also be trusted, and anything else is "IR Code2".
        const auto data = PrepCodeData(m_file, prep, trustStored);
        if (data)
            actions.Add(UBActionIRCode(Kind::Preprogrammed, *data,
                                       prep.IsStored() && trustStored ? "Preprogrammed" : "IR Code2"));
        return data.has_value();
    }

    static void AddLearned(const ObjLearn& learn, const QZDevice& owner, UBActionList& actions)
    {
        // Either the size or the owner's file id makes a code long. A code of 116 bytes whose
        // owner has file id 0x31 is therefore still fitted to kLongBytes and marked Learned160.
        const bool isLong = learn.data.size() == YRLearn::kLongBytes || owner.info.fileId == kFileIdWithLongCodes;
        const Bytes data = FittedCode(learn.data, isLong ? YRLearn::kLongBytes : kShortLearnedBytes);
        actions.Add(UBActionIRCode(isLong ? Kind::Learned160 : Kind::LearnedShort, data, "Learned Data"));
    }

    const QZFile& m_file;
    const QZDevice& m_source;
};

} // namespace

void TUBFormatConverter::Convert(const QZFile& source, UBObjFile& model)
{
    model.SetGroupNames({"Main", "Devices", "Macros"});
    for (const QZDevice& device : source.Devices()) {
        // A favourites device is left out unless it is also the main device, which goes into the
        // first group.
        if (device.IsDeviceFAV() && !device.IsDeviceMAIN())
            continue;
        const int group = device.IsDeviceMAIN() ? kMainGroup : kDevicesGroup;
        DeviceConversion(source, device).Fill(model.AddDevice(group, device.GetDeviceName()));
    }
}
