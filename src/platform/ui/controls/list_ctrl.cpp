/*
 * Shows a report in a QTableWidget and turns its signals and mouse moves into notices. Rows, texts
 * and numbers are kept by the shared base; columns, selection, scrolling and dragging are handled
 * here. Qt measures cells and mouse events from the viewport, which lies below the headings, while
 * callers use points of the whole window, so Table::Origin is added on the way out and subtracted
 * on the way in.
 */
#include "platform/ui/controls/list_ctrl.h"

#include "platform/ui/qt/widget_of.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr int kUsualRowHeight = 21;

// Cells line up as their headings do.
class CellAligner : public QStyledItemDelegate {
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The alignment is stored once, on the heading by InsertColumn, and looked up here for
        // each cell. A column without a heading keeps Qt's usual alignment.
        const QVariant align = index.model()->headerData(index.column(), Qt::Horizontal, Qt::TextAlignmentRole);
        if (align.isValid())
            option->displayAlignment = Qt::Alignment(align.toInt());
    }
};

} // namespace

class CListCtrl::Table : public QTableWidget {
public:
    // Starts with one column, since rows could not hold a text without any. InsertColumn gives it
    // its heading later.
    explicit Table(CListCtrl& window) : QTableWidget(0, 1), m_window(window)
    {
        setItemDelegate(&m_aligner);
        setSelectionBehavior(SelectRows);
        setSelectionMode(window.GetStyle() & Style::kSingleSelection ? SingleSelection : ExtendedSelection);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setShowGrid(false);
        setWordWrap(false);
        verticalHeader()->hide();
        // Lets SetRowHeight go below the smallest height the style would allow.
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(kUsualRowHeight);
        // Hidden until InsertColumn decides by the style.
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setHighlightSections(false);
    }

    // Where the rows begin in the window.
    CPoint Origin() const { return FromQt(viewport()->pos()); }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressedAt = event->pos();
        QTableWidget::mousePressEvent(event);
    }

    // Pulling a row starts a drag; it never sweeps a selection.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The base is not called, so Qt never extends the selection. With a start distance of 10,
        // a pull of 6 across and 5 down adds up to 11 and begins a drag.
        if (!m_pressedAt || !event->buttons().testFlag(Qt::LeftButton) ||
            (event->pos() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Taking the point out makes one press begin at most one drag, however far the mouse goes
        // on.
        const QPoint start = *std::exchange(m_pressedAt, std::nullopt);
        // Names the row under the press, not the one the mouse has reached. Below the last row
        // there is nothing to drag.
        if (const int row = rowAt(start.y()); row >= 0)
            m_window.Notify({.code = Notice::BeginDrag, .item = row, .point = FromQt(start) + Origin()});
    }

    void scrollContentsBy(int dx, int dy) override
    {
        // The base moves the rows first, so OnScroll sees their new places.
        QTableWidget::scrollContentsBy(dx, dy);
        if (!signalsBlocked())
            m_window.OnScroll();
    }

    CListCtrl& m_window;
    CellAligner m_aligner;
    // In viewport coordinates; empty once the drag was announced.
    std::optional<QPoint> m_pressedAt;
};

std::unique_ptr<QWidget> CListCtrl::MakeWidget()
{
    auto table = std::make_unique<Table>(*this);
    const auto cellNotice = [this](Notice code) {
        return [this, code](int row, int column) { Notify({.code = code, .item = row, .subItem = column}); };
    };
    QObject::connect(table.get(), &QTableWidget::cellClicked, cellNotice(Notice::Clicked));
    QObject::connect(table.get(), &QTableWidget::cellDoubleClicked, cellNotice(Notice::DoubleClicked));
    // With several rows selected the notice carries the first of them, and -1 when none is left.
    QObject::connect(table.get(), &QTableWidget::itemSelectionChanged,
                     [this] { Notify({.code = Notice::SelectionChanged, .item = GetNextSelectedItem(-1)}); });
    return table;
}

void CListCtrl::InsertColumn(const CString& heading, HorzAlign align, int width)
{
    // Indexed by HorzAlign, so the order must match that of the enumeration.
    constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    auto* const table = WidgetOf<Table>(*this);
    if (!table)
        return;
    // The first column is always there, and only waits for its heading.
    const int column = table->horizontalHeaderItem(0) ? table->columnCount() : 0;
    table->setColumnCount(column + 1);
    auto item = std::make_unique<QTableWidgetItem>(ToQt(heading));
    item->setData(Qt::TextAlignmentRole, (kAlignments[static_cast<int>(align)] | Qt::AlignVCenter).toInt());
    // The table owns the item from here on.
    table->setHorizontalHeaderItem(column, item.release());
    table->setColumnWidth(column, width);
    table->horizontalHeader()->setHidden(GetStyle() & Style::kNoHeader);
}

void CListCtrl::ShowGridLines()
{
    if (auto* table = WidgetOf<Table>(*this))
        table->setShowGrid(true);
}

void CListCtrl::SetRowHeight(int height)
{
    if (auto* table = WidgetOf<Table>(*this))
        table->verticalHeader()->setDefaultSectionSize(height);
}

bool CListCtrl::IsItemSelected(int row) const
{
    // A row within the count implies a window, so the widget needs no check of its own.
    return row >= 0 && row < GetCount() && WidgetOf<Table>(*this)->selectionModel()->isRowSelected(row);
}

bool CListCtrl::SetItemSelected(int row, bool selected)
{
    if (row < 0 || row >= GetCount())
        return false;
    using Selection = QItemSelectionModel;
    // The selection model does not know the table's selection mode, so with single selection the
    // old row has to be cleared explicitly.
    const Selection::SelectionFlag select =
        GetStyle() & Style::kSingleSelection ? Selection::ClearAndSelect : Selection::Select;
    const auto* table = WidgetOf<Table>(*this);
    table->selectionModel()->select(table->model()->index(row, 0),
                                    (selected ? select : Selection::Deselect) | Selection::Rows);
    return true;
}

int CListCtrl::GetNextSelectedItem(int start) const
{
    // To walk through the selection, begin with -1 and pass each answer back in.
    for (int row = start + 1; row < GetCount(); ++row)
        if (IsItemSelected(row))
            return row;
    return -1;
}

int CListCtrl::GetFocusedItem() const
{
    return IsWindow() ? WidgetOf<Table>(*this)->currentRow() : -1;
}

void CListCtrl::EnsureVisible(int row)
{
    // Aims at the leftmost column in view rather than column 0, which would pull a table scrolled
    // sideways back to its start. With no column there, columnAt gives -1 and 0 is used.
    if (auto* table = WidgetOf<Table>(*this))
        table->scrollTo(table->model()->index(row, std::max(table->columnAt(0), 0)));
}

CRect CListCtrl::GetSubItemRect(int row, int column) const
{
    const auto* table = WidgetOf<Table>(*this);
    // Under headings 20 pixels high, a cell at the top of the viewport begins at 20 in the window.
    return table ? FromQt(table->visualRect(table->model()->index(row, column))).Offset(table->Origin()) : CRect{};
}

int CListCtrl::HitTest(CPoint point) const
{
    const auto* table = WidgetOf<Table>(*this);
    // A point on the headings becomes negative here and hits no row.
    return table ? table->indexAt(ToQt(point - table->Origin())).row() : -1;
}
