/*
 * Each module keeps a pointer to its tables in one shared list while it lives, and the static
 * loaders search that list, so a caller need not know which module holds an id.
 */
#include "platform/ui/resources.h"

namespace {

using Tables = ResourceModule::Tables;

// Made at the first call, so modules that are global objects can register whatever the order of
// their construction.
std::vector<const Tables*>& Modules()
{
    static std::vector<const Tables*> modules;
    return modules;
}

template <typename Resource>
std::optional<Resource> Find(std::map<int, Resource> Tables::*table, int id)
{
    // Searched in the order of registration: when two modules hold the same id, the older one
    // wins.
    for (const Tables* tables : Modules())
        if (const auto found = (tables->*table).find(id); found != (tables->*table).end())
            return found->second;
    return std::nullopt;
}

} // namespace

ResourceModule::ResourceModule(Tables tables) : m_tables(std::move(tables))
{
    Modules().push_back(&m_tables);
}

ResourceModule::~ResourceModule()
{
    std::erase(Modules(), &m_tables);
}

CBitmap ResourceModule::LoadBitmap(int id)
{
    return CBitmap::Decode(AsBytes(Find(&Tables::pictures, id).value_or("")));
}

std::optional<CString> ResourceModule::LoadString(int id)
{
    return Find(&Tables::strings, id);
}

std::optional<std::vector<int>> ResourceModule::LoadToolBar(int id)
{
    return Find(&Tables::toolBars, id);
}
