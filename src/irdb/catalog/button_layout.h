#pragma once

#include "platform/bytes.h"

#include <array>

class CPlexaAPI;

// An LCD key of a database device.
struct BUTTON_INFO {
    Bytes code; // the 44-byte form
    CString displayName;
    CString shortName;
    int buttonId = 0;
    bool available = false; // it has a code and is on no page yet
    int partner = -1;
};

using BUTTON_PAGE = std::vector<BUTTON_INFO>;

// Lays the LCD keys of a database device out on the pages of a remote, keeping pairs such as + and - side by side.
class CLayoutButtons {
public:
    // Target models, by their buttons a page.
    static constexpr int kModelOf5 = 53;
    static constexpr int kModelOf16 = 129;
    static constexpr int kModelOf6 = 144;

    struct Place {
        int page;
        int slot;
    };

    struct SkipPair {
        int page;
        int previousSlot;
        int nextSlot;
    };

    using Texts = std::array<CString, 3>; // device, brand and model; only kept

    // Reads the process-wide database.
    CLayoutButtons();
    explicit CLayoutButtons(CPlexaAPI& api) : m_api(&api) {}

    bool LoadDevice(int targetModel, int classId, int setupNumber, const Texts& texts = {});
    void Initialize() { m_pages.clear(); }

    // When the keys fill a page exactly, an empty one follows it.
    int GetCountPages() const { return static_cast<int>(m_pages.size()); }
    std::optional<Bytes> GetButtonData(int page, int slot) const;
    std::optional<CString> GetButtonName(int page, int slot) const;
    std::optional<CString> GetButtonName(int buttonId) const;
    std::optional<CString> GetButtonFullName(int page, int slot) const;
    const Texts& GetDeviceBrandModel() const { return m_texts; }
    int GetPrepClassID() const { return m_classId; }
    int GetPrepSetupNumber() const { return m_setupNumber; }

    std::optional<Place> FindRecordButton() const { return FindNamed({"REC"}); }
    std::optional<Place> FindSkipPrev() const { return FindNamed({"RPLAY", "REPLY"}); }
    std::optional<Place> FindSkipNext() const { return FindNamed({"SKP30", "SKIP"}); }
    // The likeliest keys for skipping back and forward; the three searches below it grow less and less choosy.
    std::optional<SkipPair> FindSkipButtonsEx() const;
    std::optional<SkipPair> FindSkipButtons() const;
    std::optional<SkipPair> FindSkipButtonsPH2() const;
    std::optional<SkipPair> FindSkipButtonsPH3() const;

private:
    using NamePair = std::pair<std::string_view, std::string_view>;

    const BUTTON_INFO* ButtonAt(int page, int slot) const;
    std::optional<Place> FindNamed(std::initializer_list<std::string_view> names) const;
    std::optional<SkipPair> FindNeighbours(std::initializer_list<NamePair> pairs) const;

    CPlexaAPI* m_api;
    std::vector<BUTTON_PAGE> m_pages;
    int m_classId = 0;
    int m_setupNumber = 0;
    Texts m_texts;
};
