/*
 * Loads and saves a whole configuration and makes the edits that reach from images, indicators and
 * learned codes into the devices' pages and buttons. Loading reads the header first, because it
 * holds the position of each section and tells the archive which model and versions it is dealing
 * with. Saving runs the other way: the sections are written in a fixed order, their positions are
 * noted in the header, and the header is written again at the end. The edits walk the graphics,
 * buttons or pages through the device list, so that a removed or merged record leaves no reference
 * to it behind.
 */
#include "remotefile/gen2/records/file.h"

#include "platform/trace.h"
#include "remotefile/gen2/records/table.h"
#include "remotefile/gen2/wizard_config.h"
#include "remotefile/learned_code_file.h"
#include "remotefile/record_search.h"

#include <map>
#include <set>

using Section = R2VZObjFileHeader::Section;
using Time = R2VZObjFileHeader::Time;

namespace {

// Reading and writing must both use this form, or the font table will not come back as it was
// stored.
constexpr R2TableForm kFontTable{.idBytes = 1};

// A leading IR code is replaced, while a leading action of another type stays and moves to second
// place. Answers false when the list does not take the new action.
bool PutLearnedCodeFirst(R2VZObjButton::PressList& list, ByteView code)
{
    // The old code goes before the new one is inserted, so a replacement never needs room for an
    // extra action.
    if (const R2VZObjAction* first = list.actions.At(0); first && first->type == R2Torv::ActionType::IRCode)
        list.actions.DeleteAt(0);
    auto action = R2VZObjActionIRCode::FromLearned160(code);
    action->attributes = StoredCode::kButtonData;
    list.inUse = true;
    return list.actions.Insert(std::move(action), 0).has_value();
}

// Answers 1 when the reference changed.
int Redirect(std::uint16_t& reference, const std::map<int, int>& replacements)
{
    // 0 means that nothing is referred to, so it stays 0 even if the map has an entry for it.
    const auto found = replacements.find(reference);
    if (reference == 0 || found == replacements.end())
        return 0;
    reference = found->second;
    return 1;
}

} // namespace

// The wizard pointer, the path name and the header's editor information are kept.
void R2VZObjFile::Reset()
{
    header.Reset();
    devices = {};
    baseStations = {};
    indicators.clear();
    variables = {};
    images = {};
    fonts.clear();
    deviceLookup = {};
    isLoaded = false;
}

bool R2VZObjFile::Load(Bytes content)
{
    // Checked before the reset, so content that fails here leaves the present records as they
    // were. A failure further on leaves the file empty instead.
    if (!HasStoredLength(content))
        return false;
    Reset();
    CMemFile file(std::move(content));
    R2VZObjArchive in(file, CArchive::load);
    try {
        // If this throws, isLoaded keeps the false that Reset gave it, and the partly read records
        // are cleared below.
        isLoaded = ReadSections(in);
    } catch (const CArchiveException& exception) {
        Trace(exception.what());
    }
    if (!isLoaded)
        Reset();
    return isLoaded;
}

bool R2VZObjFile::ReadSections(R2VZObjArchive& in)
{
    if (!header.Read(in))
        return false;
    Trace(Format("File Created: %s\n", header.TimeText(Time::Created).c_str()));
    Trace(Format("File Modified: %s\n", header.TimeText(Time::Modified).c_str()));

    // Each section is found by its stored position, so reading does not depend on the order of the
    // sections in the file.
    const auto at = [&](Section section) -> R2VZObjArchive& {
        in.SeekToRecord(header.PositionOf(section));
        return in;
    };
    devices.Read(at(Section::Devices));
    ReadRecords(at(Section::BaseStations), baseStations.items);
    ReadRecords(at(Section::Indicators), indicators);
    variables.Read(at(Section::Variables));
    images.Read(at(Section::Images));
    ReadRecords(at(Section::Fonts), fonts, kFontTable);
    // Seeks by itself, since the block may be absent.
    if (!ReadWizardBlock(in))
        return false;
    if (in.IsOemModel())
        deviceLookup.Read(at(Section::OemLookup));
    return true;
}

// Position 0 means that the file has no wizard block. Only a block that the wizard itself rejects
// makes the load fail; a block without a wizard, or a wizard without a block, is just traced.
bool R2VZObjFile::ReadWizardBlock(R2VZObjArchive& in)
{
    const std::uint32_t position = header.PositionOf(Section::WizardBlock);
    if (position != 0 && wizard) {
        in.SeekToRecord(position);
        return wizard->LoadFile(in);
    }
    if (position != 0)
        Trace("Torv: Invalid Wizard Class. Information will not be loaded.\n");
    if (wizard)
        Trace("Torv: Wizard Class has created but no wizard information in the file.\r\n");
    return true;
}

// Answers nothing when the wizard cannot save or the archive throws. By then the modified time and
// some section positions in the header may already have changed.
std::optional<Bytes> R2VZObjFile::Save()
{
    header.SetTimeToNow(Time::Modified);
    std::ranges::for_each(indicators, &R2VZObjIndicator::PadSlides);

    Bytes room;
    room.reserve(header.PositionOf(Section::End)); // the length at the last load or save
    CMemFile file(std::move(room));
    R2VZObjArchive out(file, CArchive::store);
    // Written twice: graphics hold the positions of their images, which come later in the file.
    try {
        if (!WriteSections(out))
            return std::nullopt;
        // The positions put into the graphics hold only if the second pass lays the file out like
        // the first, so nothing that alters a record's stored size may happen between the two.
        RefreshImagePositions();
        if (!WriteSections(out))
            return std::nullopt;
    } catch (const CArchiveException& exception) {
        Trace(exception.what());
        return std::nullopt;
    }
    // Comes last because it is computed from the finished bytes, after the second pass and the
    // final header.
    out.Patch<std::uint16_t>(R2VZObjFileHeader::kChecksumOffset, FileChecksum(file.Data()));
    return std::move(file).TakeData();
}

bool R2VZObjFile::WriteSections(R2VZObjArchive& out)
{
    // Notes the current position as the start of the section. Padding therefore has to be written
    // before this is called, as it is for the indicators and the images.
    const auto begin = [&](Section section) -> R2VZObjArchive& {
        header.SetPosition(section, out.GetPosition());
        return out;
    };
    // These two sections are optional. Clearing them first keeps a position from an earlier load
    // or save from pointing at a block that is not written this time.
    header.SetPosition(Section::WizardBlock, 0);
    header.SetPosition(Section::OemLookup, 0);
    header.Write(out);

    devices.Write(begin(Section::Devices));
    WriteRecords(begin(Section::BaseStations), baseStations.items);
    out.PadToEven();
    WriteRecords(begin(Section::Indicators), indicators);
    variables.Write(begin(Section::Variables));
    out.PadToEven();
    images.Write(begin(Section::Images));
    WriteRecords(begin(Section::Fonts), fonts, kFontTable);
    if (wizard && !wizard->SaveFile(begin(Section::WizardBlock)))
        return false;
    if (out.IsOemModel())
        deviceLookup.Write(begin(Section::OemLookup));

    // The end is taken from the stream itself, wherever the last section's writer left the
    // position.
    out.Seek(0, R2VZObjArchive::Origin::End);
    out.PadToEven();
    // The first header was written before the section positions were known. The end position is
    // noted before the header goes back to offset 0 and overwrites itself.
    header.Write(begin(Section::End));
    return true;
}

void R2VZObjFile::RefreshImagePositions()
{
    // A graphic without an image, or with an id that is not in the list, keeps the position it
    // had.
    devices.ForEachGraphic([this](R2VZObjBtnGraphic& graphic) {
        if (const R2VZObjImage* image = graphic.imageId != 0 ? images.Find(graphic.imageId) : nullptr)
            graphic.imagePosition = image->position;
    });
}

// Answers how many buttons got no code, so 0 means that all went well, and nothing when the file
// cannot be opened; in that case no button is touched.
std::optional<int> R2VZObjFile::ApplyLearnedDB(const CString& path)
{
    const auto learned = LearnedCodeFile::Open(path);
    if (!learned)
        return std::nullopt;
    int missing = 0;
    devices.ForEachButton([&](R2VZObjButton& button) {
        if (button.learnedSlot == 0)
            return;
        // The slot is cleared even if no code is found for it, so a second run does not look for
        // it again.
        const auto code = learned->Code(std::exchange(button.learnedSlot, 0));
        missing += !code || !PutLearnedCodeFirst(button.Before(), *code);
    });
    return missing;
}

bool R2VZObjFile::DeleteImage(int id)
{
    bool used = false;
    devices.ForEachGraphic([&](const R2VZObjBtnGraphic& graphic) { used = used || graphic.imageId == id; });
    return !used && EraseById(images.items, id);
}

int R2VZObjFile::DeleteUnreferencedImages(bool visibleOnly)
{
    // With `visibleOnly`, if a visible graphic shows image 5 and hidden ones show 5 and 7, only 5
    // is kept.
    std::set<int> used;
    devices.ForEachGraphic([&](const R2VZObjBtnGraphic& graphic) {
        if (!visibleOnly || !(graphic.flags & R2VZObjBtnGraphic::kImageHiddenOnRemote))
            used.insert(graphic.imageId);
    });
    // Must use the same set as the removal below. In the example, the hidden graphic with image 7
    // is set to 0 instead of keeping the id of a removed image.
    devices.ForEachGraphic([&](R2VZObjBtnGraphic& graphic) {
        if (!used.contains(graphic.imageId))
            graphic.imagePosition = graphic.imageId = 0;
    });
    return static_cast<int>(
        std::erase_if(images.items, [&](const R2VZObjImage& image) { return !used.contains(image.id); }));
}

int R2VZObjFile::MergeDuplicateImages()
{
    // The keys are views into the images' own bytes, so the map must not be used once images are
    // erased.
    std::map<std::string_view, int> firstWithData;
    std::map<int, int> replacements;
    for (const R2VZObjImage& image : images.items) {
        // The first image with given data wins. If images 3, 8 and 9 are equal, 8 and 9 are both
        // mapped to 3.
        if (const auto [first, isNew] = firstWithData.emplace(AsText(image.data), image.id); !isNew)
            replacements[image.id] = first->second;
    }
    std::erase_if(images.items, [&](const R2VZObjImage& image) { return replacements.contains(image.id); });

    int changed = 0;
    devices.ForEachGraphic([&](R2VZObjBtnGraphic& graphic) { changed += Redirect(graphic.imageId, replacements); });
    return changed;
}

// Compares each indicator with those already kept, so the earliest of several equal ones survives
// and the order of the rest is unchanged.
int R2VZObjFile::MergeDuplicateIndicators()
{
    R2VZObjIndicatorList kept;
    std::map<int, int> replacements;
    for (R2VZObjIndicator& indicator : indicators) {
        if (const auto* twin = FindRecord(kept, [&](const auto& other) { return other.HasSameSlides(indicator); }))
            replacements[indicator.id] = twin->id;
        else
            kept.push_back(std::move(indicator));
    }
    indicators = std::move(kept);

    int changed = 0;
    devices.ForEachPage([&](R2VZObjPage& page) {
        // A page refers to indicators in two places, and each is counted separately.
        changed += Redirect(page.battery.id, replacements) + Redirect(page.transmit.id, replacements);
    });
    return changed;
}
