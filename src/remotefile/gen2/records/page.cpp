/*
 * Adds and counts pages, and moves them between memory and the archive. The list's Read and Write
 * leave the table of ids and positions to the templates in table.h, which call the page's own Read
 * or Write for each record. Those two must keep the same order of fields. The buttons stand apart
 * from the fixed fields, which hold only their position.
 */
#include "remotefile/gen2/records/page.h"

#include "platform/prompts.h"
#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

namespace {

// The note is the number of pages that the user can leaf through.
constexpr R2TableForm kTable{.hasChecksum = true, .hasNote = true};

} // namespace

void R2VZObjPage::Read(R2VZObjArchive& in)
{
    in.ReadExactly(carriedOver);
    in >> hidden;
    const auto buttonsPosition = in.Get<std::uint32_t>();
    for (Indicator* indicator : {&battery, &transmit}) {
        in >> indicator->id;
        indicator->rect.Read(in);
    }
    in.ReadExactly(backlightColor);
    if (in.IsOemModel())
        in >> buttonLightBrightness;
    name = in.ReadString();
    in >> flags;

    // The jump waits until the flags are in, because the fields after the buttons' position have
    // to be read from where they stand.
    in.SeekToRecord(buttonsPosition);
    buttons.Read(in, !IsHardButtonPage());
}

void R2VZObjPage::Write(R2VZObjArchive& out) const
{
    out.Write(carriedOver);
    out << hidden;
    const std::uint32_t buttonsField = out.Reserve(sizeof(std::uint32_t));
    for (const Indicator* indicator : {&battery, &transmit}) {
        out << indicator->id;
        indicator->rect.Write(out);
    }
    out.Write(backlightColor);
    if (out.IsOemModel())
        out << buttonLightBrightness;
    out.WriteString(name, name.GetLength() + kNamePadding);
    // Other bits that Read took in are dropped here.
    out << static_cast<std::uint16_t>(flags & (kBacklight | kButtonLight));

    out.PatchToHere(buttonsField);
    buttons.Write(out);
}

R2VZObjPage* R2VZObjPageList::Add(int id)
{
    if (items.empty() && id != R2Torv::kHardButtonPage) {
        MessageBox("Please add a hardbutton page before adding LCD pages.");
        return nullptr;
    }
    // When no LCD id is free, the 0 makes the next check refuse the page.
    if (id < 1)
        id = LowestFreeId(items, R2Torv::kFirstLCDPage, R2Torv::kLastLCDPage).value_or(0);
    if (id < 1 || id > R2Torv::kLastLCDPage || FindById(items, id))
        return nullptr;
    return &items.emplace_back(R2VZObjPage{.id = static_cast<std::uint16_t>(id)});
}

int R2VZObjPageList::Count(bool withHardPage, bool withHiddenPages, int stopId) const
{
    // An unsigned id never equals the default of -1, so the search then ends at items.end() and
    // the whole list is counted.
    const auto stop = std::ranges::find(items, stopId, &R2VZObjPage::id);
    return static_cast<int>(std::count_if(items.begin(), stop, [=](const R2VZObjPage& page) {
        return (withHardPage || !page.IsHardButtonPage()) && (withHiddenPages || !page.hidden);
    }));
}

void R2VZObjPageList::Read(R2VZObjArchive& in)
{
    ReadRecords(in, items, kTable);
}

void R2VZObjPageList::Write(R2VZObjArchive& out) const
{
    WriteRecords(out, items, kTable, Count(false, false));
}
