#pragma once

#include "remotefile/gen1/file_record.h"
#include "remotefile/gen1/handles.h"
#include "remotefile/record_search.h"

// The way from handles to records, for the library's own use. Every answer is null when there is no such record, and
// is good only until the next edit.
class R1DKLConnector {
public:
    static R1VZObjFile& Resolve(R1DKLFile& file) { return *file.m_record; }

    static R1VZObjDevice* Resolve(const R1DKLDevice& device)
    {
        return device.m_file ? FindById(Resolve(*device.m_file).devices, device.m_id) : nullptr;
    }

    static R1VZObjPage* Resolve(const R1DKLPage& page)
    {
        R1VZObjDevice* device = Resolve(page.m_device);
        return device ? Occupant(ElementAt(device->pages, page.m_id)) : nullptr;
    }

    static R1VZObjButton* Resolve(const R1DKLButton& button)
    {
        R1VZObjPage* page = Resolve(button.m_page);
        return page ? FindById(page->buttons, button.m_id) : nullptr;
    }

    static R1VZObjActionList* Resolve(const R1DKLActionList& list)
    {
        R1VZObjButton* button = Resolve(list.m_button);
        return button ? Occupant(ElementAt(button->lists, list.m_selector)) : nullptr;
    }

    static R1VZObjAction* Resolve(const R1DKLAction& action)
    {
        R1VZObjActionList* list = Resolve(action.m_list);
        return list ? ElementAt(*list, action.m_index) : nullptr;
    }

private:
    template <typename Record>
    static Record* Occupant(std::optional<Record>* slot)
    {
        return slot && *slot ? &**slot : nullptr;
    }
};

template <typename Handle>
auto* RecordOf(const Handle& handle)
{
    return R1DKLConnector::Resolve(handle);
}

// Moves a walk on to the next record, and answers its id; -1 at the end.
template <typename Records>
int WalkOn(const Records& records, R1DKLFile::Position& position)
{
    const auto* next = FindRecord(records, [&](const auto& record) { return record.id >= position; });
    if (!next)
        return -1;
    position = next->id + 1;
    return next->id;
}
