#include "toolkit/settings/registry_manager.h"

#include "platform/bytes.h"
#include "toolkit/settings/reg_key.h"
#include "toolkit/settings/registry.h"
#include "toolkit/ui/suite_frame.h"

#include <algorithm>

namespace {

constexpr const char* kFrameSection = "FrameLayout";
constexpr const char* kFramePlacement = "FramePleace";
constexpr const char* kStatusSection = "Status";

// A window may be this much larger than the screen, and at least this much of it stays on it.
constexpr int kAllowedExcess = 10;
constexpr int kReachableMargin = 5;

std::optional<CSize> UsableScreen()
{
    const CSize screen{GetSystemMetrics(SystemMetric::ScreenWidth),
                       COmnireachSuite::GetSystemMetricsORS(SystemMetric::ScreenHeight)};
    return screen.cx > 0 && screen.cy > 0 ? std::optional(screen) : std::nullopt;
}

// Stored edges can be any numbers, so the arithmetic takes 64 bits and the result the nearest ints.
void FitSpan(int& low, int& high, int screen)
{
    std::int64_t length = std::int64_t{high} - low;
    if (length > screen + kAllowedExcess)
        length = screen;
    const std::int64_t fitted =
        std::max<std::int64_t>(std::min(low, screen - kReachableMargin), kReachableMargin - length);
    low = SaturatedCast<int>(fitted);
    high = SaturatedCast<int>(fitted + length);
}

template <typename... Fields>
Bytes Pack(Fields... fields)
{
    ByteWriter out;
    (out.U32(fields), ...);
    return out.Data();
}

template <typename... Fields>
bool Unpack(const std::optional<Bytes>& stored, Fields&... fields)
{
    return stored && stored->size() == (sizeof(Fields) + ...) && ByteReader(*stored).Read(fields...);
}

} // namespace

void TLRegistryManager::SetSectionName(const CString& root, const CString& company, const CString& product)
{
    m_location = {root, company, product};
}

TLRegistry TLRegistryManager::Base() const
{
    return {m_location.root, m_location.company, m_location.product};
}

TLRegistry TLRegistryManager::Section(const CString& section, bool create) const
{
    TLRegistry registry = Base();
    if (IsUsable())
        registry.Open(section, create);
    return registry;
}

std::optional<bool> TLRegistryManager::ReadBool(const CString& section, const CString& name) const
{
    return Section(section, false).ReadBool(name);
}

std::optional<int> TLRegistryManager::ReadDWord(const CString& section, const CString& name) const
{
    return Section(section, false).ReadDWord(name);
}

std::optional<CString> TLRegistryManager::ReadString(const CString& section, const CString& name) const
{
    return Section(section, false).ReadString(name);
}

std::optional<Bytes> TLRegistryManager::ReadBinary(const CString& section, const CString& name,
                                                   std::size_t largestSize) const
{
    return Section(section, false).ReadBinary(name, largestSize);
}

std::optional<CSize> TLRegistryManager::ReadSize(const CString& section, const CString& name) const
{
    CSize size;
    if (!Unpack(ReadBinary(section, name, sizeof size), size.cx, size.cy))
        return std::nullopt;
    return size;
}

std::optional<CRect> TLRegistryManager::ReadRect(const CString& section, const CString& name) const
{
    CRect rect;
    if (!Unpack(ReadBinary(section, name, sizeof rect), rect.left, rect.top, rect.right, rect.bottom))
        return std::nullopt;
    return rect;
}

bool TLRegistryManager::WriteBool(const CString& section, const CString& name, bool value) const
{
    return Section(section, true).WriteBool(name, value);
}

bool TLRegistryManager::WriteDWord(const CString& section, const CString& name, int value) const
{
    return Section(section, true).WriteDWord(name, value);
}

bool TLRegistryManager::WriteString(const CString& section, const CString& name, const CString& text) const
{
    return Section(section, true).WriteString(name, text);
}

bool TLRegistryManager::WriteBinary(const CString& section, const CString& name, ByteView data) const
{
    return Section(section, true).WriteBinary(name, data);
}

bool TLRegistryManager::WriteSize(const CString& section, const CString& name, CSize size) const
{
    return WriteBinary(section, name, Pack(size.cx, size.cy));
}

bool TLRegistryManager::WriteRect(const CString& section, const CString& name, const CRect& rect) const
{
    return WriteBinary(section, name, Pack(rect.left, rect.top, rect.right, rect.bottom));
}

bool TLRegistryManager::GetBool(const CString& section, const CString& name, bool fallback) const
{
    return ReadBool(section, name).value_or(fallback);
}

int TLRegistryManager::GetInt(const CString& section, const CString& name, int fallback) const
{
    return ReadDWord(section, name).value_or(fallback);
}

CSize TLRegistryManager::GetSize(const CString& section, const CString& name, CSize fallback) const
{
    return ReadSize(section, name).value_or(fallback);
}

CRect TLRegistryManager::GetRect(const CString& section, const CString& name, const CRect& fallback) const
{
    return ReadRect(section, name).value_or(fallback);
}

bool TLRegistryManager::DeleteAllKeys() const
{
    return IsUsable() && Base().DeleteAllSubKeys("Path");
}

RegStatus TLRegistryManager::OpenAs(TLRegKey& key) const
{
    return IsUsable() ? key.Open(RegistryKey::LocalMachine(), Base().GetBasePath()) : RegStatus::NotFound;
}

bool TLRegistryManager::MakeScreenCompatiable(CSize& size)
{
    const std::optional<CSize> screen = UsableScreen();
    if (screen)
        size = {std::min(size.cx, screen->cx), std::min(size.cy, screen->cy)};
    return screen.has_value();
}

bool TLRegistryManager::MakeScreenCompatiable(CRect& rect)
{
    const std::optional<CSize> screen = UsableScreen();
    if (!screen)
        return false;
    FitSpan(rect.left, rect.right, screen->cx);
    FitSpan(rect.top, rect.bottom, screen->cy);
    return true;
}

bool TLRegistryManagerEx::SetFrameWindowPlacement(const WINDOWPLACEMENT& placement) const
{
    const auto& [length, flags, show, min, max, normal] = placement;
    return WriteBinary(
        kFrameSection, kFramePlacement,
        Pack(length, flags, show, min.x, min.y, max.x, max.y, normal.left, normal.top, normal.right, normal.bottom));
}

std::optional<WINDOWPLACEMENT> TLRegistryManagerEx::GetFrameWindowPlacement(CSize size) const
{
    return GetFrameWindowPlacementEx({-1, -1}, size);
}

std::optional<WINDOWPLACEMENT> TLRegistryManagerEx::GetFrameWindowPlacementEx(CPoint corner, CSize size) const
{
    WINDOWPLACEMENT placement;
    auto& [length, flags, show, min, max, normal] = placement;
    if (Unpack(ReadBinary(kFrameSection, kFramePlacement, WINDOWPLACEMENT::kBytes), length, flags, show, min.x, min.y,
               max.x, max.y, normal.left, normal.top, normal.right, normal.bottom))
        return placement;

    const std::optional<CSize> screen = UsableScreen();
    if (!screen)
        return std::nullopt;
    const int width = size.cx > 0 ? std::min(size.cx, screen->cx) : screen->cx;
    const int height = size.cy > 0 ? std::min(size.cy, screen->cy) : screen->cy;
    normal = CRect::At(
        {corner.x < 0 ? (screen->cx - width) / 2 : corner.x, corner.y < 0 ? (screen->cy - height) / 2 : corner.y},
        {width, height});
    show = WINDOWPLACEMENT::kShowNormal;
    return placement;
}

bool TLRegistryManagerEx::SetFilePathLastDocument(const CString& path, const CString& name) const
{
    return WriteString(kStatusSection, name, path);
}

std::optional<CString> TLRegistryManagerEx::GetFilePathLastDocument(const CString& name, bool clear) const
{
    const std::optional<CString> path = ReadString(kStatusSection, name);
    if (path && clear)
        SetFilePathLastDocument("", name);
    return path;
}
