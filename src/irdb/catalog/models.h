#pragma once

#include "platform/cstring.h"

#include <optional>

struct TAG_MODEL_LIST {
    int setupNumber;
    CString name;

    friend bool operator==(const TAG_MODEL_LIST&, const TAG_MODEL_LIST&) = default;
};

using TArray_MODEL_LIST = std::vector<TAG_MODEL_LIST>;

// A row of the model table.
struct ModelRow {
    CString brand;
    CString model;
    int deviceId;
    int setupNumber;
};

// Walks a model table, the built-in one unless it is given another.
class TYvrBrandAndModels {
public:
    TYvrBrandAndModels();
    // The rows stay the caller's.
    explicit TYvrBrandAndModels(const std::vector<ModelRow>& rows) : m_rows(&rows) {}

    // The brand's models with that setup number. The units of a partner group end with a name made of their number.
    std::optional<CString> FindFirstModel(const CString& brand, int deviceId, int setupNumber);
    std::optional<CString> FindNextModel(const CString& brand, int deviceId, int setupNumber);
    std::optional<ModelRow> FindFirstBrandAndModel(int deviceId, int setupNumber);
    std::optional<ModelRow> FindNextBrandAndModel(int deviceId, int setupNumber);
    int GetCountTotalModels() const { return static_cast<int>(m_rows->size()); }

    // Traces where the table disagrees with itself and the catalogue, and `withBrandList` the database too.
    void Analyze(bool withBrandList) const;

private:
    const std::vector<ModelRow>* m_rows;
    std::size_t m_cursor = 0;
    bool m_genericNameGiven = false;
};

// The models of one brand as the user is shown them: by name, then one entry such as "[SONY 2]" for each setup number.
class TYvrModelList {
public:
    void Clear();
    // A setup number without a model is added with an empty name.
    bool Add(int setupNumber, const CString& name);
    void Finish(const CString& brand);

    const TArray_MODEL_LIST& GetModels() const { return m_finished; }
    std::optional<TAG_MODEL_LIST> FindFirst();
    std::optional<TAG_MODEL_LIST> FindNext();
    std::optional<int> GetSetupNumber(const CString& name) const;

private:
    TArray_MODEL_LIST m_raw;
    TArray_MODEL_LIST m_finished;
    std::size_t m_cursor = 0;
};
