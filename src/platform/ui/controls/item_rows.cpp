/*
 * Reads and changes rows through the Qt model behind the widget, so one set of methods serves
 * combo boxes and item views alike. The text is the model's display data and the owner's number
 * lies under UserRole in column 0. Without a window the count is 0, which makes the range checks
 * fail before the null model is touched.
 */
#include "platform/ui/controls/item_rows.h"

#include "platform/ui/qt/bridge.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

template <typename Test>
int FindRow(int first, int count, Test test)
{
    for (int row = std::max(first, 0); row < count; ++row)
        if (test(row))
            return row;
    return -1;
}

} // namespace

QAbstractItemModel* CItemRows::Model() const
{
    if (const auto* combo = qobject_cast<QComboBox*>(Widget()))
        return combo->model();
    const auto* view = qobject_cast<QAbstractItemView*>(Widget());
    return view ? view->model() : nullptr;
}

int CItemRows::GetCount() const
{
    return IsWindow() ? Model()->rowCount() : 0;
}

int CItemRows::InsertString(int row, const CString& text)
{
    // The new row goes before the first greater text: "B" into "a", "c" lands at 1. Equal texts
    // keep their order of insertion, and -1 from the search means the end.
    if (GetStyle() & Style::kSorted)
        row = FindRow(0, GetCount(), [&](int other) { return CompareNoCase(text, GetItemText(other)) < 0; });
    if (row < 0 || row > GetCount())
        row = GetCount();
    if (!IsWindow())
        return -1;

    // Qt would select a combo box's first entry.
    auto* const combo = qobject_cast<QComboBox*>(Widget());
    // Read before the insertion, which may change it.
    const bool keepUnselected = combo && combo->currentIndex() < 0;
    Model()->insertRow(row);
    SetItemText(row, 0, text);
    if (keepUnselected)
        combo->setCurrentIndex(-1);
    return row;
}

bool CItemRows::DeleteString(int row)
{
    return row >= 0 && row < GetCount() && Model()->removeRow(row);
}

void CItemRows::ResetContent()
{
    if (GetCount() > 0)
        Model()->removeRows(0, GetCount());
}

CString CItemRows::GetItemText(int row, int column) const
{
    // A row that does not exist gives an invalid index and so an empty text.
    return IsWindow() ? TextFromQt(Model()->index(row, column).data().toString()) : CString();
}

bool CItemRows::SetItemText(int row, int column, const CString& text)
{
    return IsWindow() && Model()->hasIndex(row, column) && Model()->setData(Model()->index(row, column), ToQt(text));
}

int CItemRows::GetItemData(int row) const
{
    // A row whose number was never set answers 0.
    return row >= 0 && row < GetCount() ? Model()->index(row, 0).data(Qt::UserRole).toInt() : -1;
}

bool CItemRows::SetItemData(int row, int data)
{
    return row >= 0 && row < GetCount() && Model()->setData(Model()->index(row, 0), data, Qt::UserRole);
}

int CItemRows::FindStringExact(int start, const CString& text) const
{
    // The search begins after start, so -1 covers all rows.
    return FindRow(start + 1, GetCount(), [&](int row) { return EqualsNoCase(GetItemText(row), text); });
}

int CItemRows::FindItemData(int start, int data) const
{
    return FindRow(start + 1, GetCount(), [&](int row) { return GetItemData(row) == data; });
}
