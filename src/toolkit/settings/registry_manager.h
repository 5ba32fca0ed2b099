#pragma once

#include "platform/bytes.h"
#include "platform/ui/geometry.h"

class TLRegistry;
class TLRegKey;
enum class RegStatus;

// The maker's key below the root, under which every program of the suite keeps its settings.
constexpr const char* kMakerKey = "Setupmate";

// An application's settings, in sections below root\company\product. Without a root every read and write fails.
class TLRegistryManager {
public:
    struct Location {
        CString root;
        CString company;
        CString product;
    };

    TLRegistryManager() = default;
    TLRegistryManager(const CString& root, const CString& company, const CString& product)
        : m_location{root, company, product}
    {
    }
    virtual ~TLRegistryManager() = default;

    void FromObject(const TLRegistryManager& other) { m_location = other.m_location; }
    void SetSectionName(const CString& root, const CString& company, const CString& product);
    const Location& GetSectionName() const { return m_location; }
    bool IsUsable() const { return !m_location.root.IsEmpty(); }

    std::optional<bool> ReadBool(const CString& section, const CString& name) const;
    std::optional<int> ReadDWord(const CString& section, const CString& name) const;
    std::optional<CString> ReadString(const CString& section, const CString& name) const;
    std::optional<Bytes> ReadBinary(const CString& section, const CString& name, std::size_t largestSize) const;
    std::optional<CSize> ReadSize(const CString& section, const CString& name) const;
    std::optional<CRect> ReadRect(const CString& section, const CString& name) const;

    bool WriteBool(const CString& section, const CString& name, bool value) const;
    bool WriteDWord(const CString& section, const CString& name, int value) const;
    bool WriteString(const CString& section, const CString& name, const CString& text) const;
    bool WriteBinary(const CString& section, const CString& name, ByteView data) const;
    bool WriteSize(const CString& section, const CString& name, CSize size) const;
    bool WriteRect(const CString& section, const CString& name, const CRect& rect) const;

    bool GetBool(const CString& section, const CString& name, bool fallback) const;
    int GetInt(const CString& section, const CString& name, int fallback) const;
    CSize GetSize(const CString& section, const CString& name, CSize fallback) const;
    CRect GetRect(const CString& section, const CString& name, const CRect& fallback) const;

    // Deletes the section "Path" only.
    bool DeleteAllKeys() const;
    RegStatus OpenAs(TLRegKey& key) const;

    // Shrink to the screen, and bring a rectangle within reach. False when the screen has no size.
    static bool MakeScreenCompatiable(CSize& size);
    static bool MakeScreenCompatiable(CRect& rect);

private:
    TLRegistry Base() const;
    // Not open when that failed.
    TLRegistry Section(const CString& section, bool create) const;

    Location m_location;
};

// Where a frame window lies and how it is shown.
struct WINDOWPLACEMENT {
    static constexpr int kBytes = 44;
    static constexpr int kShowNormal = 1;

    std::int32_t length = kBytes;
    std::int32_t flags = 0;
    std::int32_t showCommand = 0;
    CPoint minPosition;
    CPoint maxPosition;
    CRect normalPosition;

    friend bool operator==(const WINDOWPLACEMENT&, const WINDOWPLACEMENT&) = default;
};

// Adds what every editor frame keeps: its placement and its last documents.
class TLRegistryManagerEx : public TLRegistryManager {
public:
    using TLRegistryManager::TLRegistryManager;

    bool SetFrameWindowPlacement(const WINDOWPLACEMENT& placement) const;
    // The stored placement, or else one made of the arguments: a side of 0 or less is the screen's, and a negative
    // coordinate centres. Nothing when the screen has no size.
    std::optional<WINDOWPLACEMENT> GetFrameWindowPlacement(CSize size) const;
    std::optional<WINDOWPLACEMENT> GetFrameWindowPlacementEx(CPoint corner, CSize size) const;

    bool SetFilePathLastDocument(const CString& path, const CString& name) const;
    // With `clear` the path is handed out once, and is empty from then on.
    std::optional<CString> GetFilePathLastDocument(const CString& name, bool clear) const;
};
