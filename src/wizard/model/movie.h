#pragma once

#include "platform/movie_variables.h"
#include "wizard/model/texts.h"

// The movie's variables in the forms that the wizard keeps in them: numbers, flags and rows of a list.
class WizardMovie : public MovieVariables {
public:
    explicit WizardMovie(MovieVariables& movie) : m_movie(movie) {}

    void SetVariable(const CString& name, const CString& value) override { m_movie.SetVariable(name, value); }
    CString GetVariable(const CString& name) const override;

    void SetNumber(const CString& name, int number) { SetVariable(name, Format("%d", number)); }
    // -1 when the variable is empty.
    int GetNumber(const CString& name) const;
    void SetFlag(const CString& name, bool set) { SetVariable(name, set ? "1" : "0"); }
    bool GetFlag(const CString& name) const { return GetVariable(name) == "1"; }

    template <typename TextOfRow>
    void SetRows(std::string_view prefix, int count, TextOfRow textOf)
    {
        for (int row = 0; row < count; ++row)
            SetVariable(RowVariable(prefix, row), textOf(row));
    }
    // Rows past the end of the list are emptied.
    void SetVariableArray(std::string_view prefix, int count, const CStringArray& texts);
    CString GetRow(std::string_view prefix, int row) const { return GetVariable(RowVariable(prefix, row)); }
    // The rows that are not empty.
    CStringArray GetFilledRows(std::string_view prefix, int count) const;

    void SetBatchComplete() { SetVariable("flob.ls_midl", "true"); }

private:
    MovieVariables& m_movie;
};
