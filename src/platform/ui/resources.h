#pragma once

#include "platform/ui/drawing/bitmap.h"

#include <map>

// The numbered resources of one library or program. They can be found by their ids while the object lives.
class ResourceModule {
public:
    struct Tables {
        std::map<int, std::string_view> pictures; // each the content of a picture file, such as SVG text
        std::map<int, CString> strings;
        std::map<int, std::vector<int>> toolBars; // command ids, with 0 for a separator
    };

    explicit ResourceModule(Tables tables);
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;
    ~ResourceModule();

    // Empty when there is none.
    static CBitmap LoadBitmap(int id);
    static std::optional<CString> LoadString(int id);
    static std::optional<std::vector<int>> LoadToolBar(int id);

private:
    const Tables m_tables;
};
