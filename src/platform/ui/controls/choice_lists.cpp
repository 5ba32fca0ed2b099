/*
 * Puts a QListWidget and a QComboBox behind the two choice controls and turns what the user does
 * there into notices. The rows themselves are handled by the shared base through the widget's
 * model. Program changes are kept quiet in two ways: the list box blocks its signals while it sets
 * a row, and the combo box listens to activated, which Qt emits for user choices alone. The combo
 * box also remembers the row it last announced, to tell a new choice from a repeated one.
 */
#include "platform/ui/controls/choice_lists.h"

#include "platform/ui/drawing/dc.h"
#include "platform/ui/qt/images.h"
#include "platform/ui/qt/look.h"
#include "platform/ui/qt/widget_of.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kVisibleChoices = 14;

} // namespace

std::unique_ptr<QWidget> CListBox::MakeWidget()
{
    auto list = std::make_unique<QListWidget>();
    QObject::connect(list.get(), &QListWidget::itemSelectionChanged, [this] {
        // An emptied selection reads as -1 and is not notified.
        if (const int row = GetCurSel(); row >= 0)
            Notify({.code = Notice::SelectionChanged, .item = row});
    });
    QObject::connect(list.get(), &QListWidget::doubleClicked, [this](const QModelIndex& index) {
        Notify({.code = Notice::DoubleClicked, .item = index.row()});
    });
    return list;
}

int CListBox::GetCurSel() const
{
    const auto* list = WidgetOf<QListWidget>(*this);
    // With nothing selected, value(0) is an invalid index, whose row is -1.
    return list ? list->selectionModel()->selectedRows().value(0).row() : -1;
}

void CListBox::SetCurSel(int row)
{
    if (auto* list = WidgetOf<QListWidget>(*this)) {
        // Blocks the list's own signals only; its selection model is another object and still
        // tells the view to repaint.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

// A widget outlives its window for a moment, with its signals blocked; these two leave the window alone by then.
class CComboBox::RowPainter : public QStyledItemDelegate {
public:
    explicit RowPainter(CComboBox& window) : m_window(window) {}

private:
    // The parent is the Box, set in its constructor.
    bool IsActive() const { return !parent()->signalsBlocked() && m_window.IsOwnerDrawn(); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize usual = QStyledItemDelegate::sizeHint(option, index);
        return {usual.width(), IsActive() ? m_window.MeasureItem() : usual.height() + kRowPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!IsActive())
            return QStyledItemDelegate::paint(painter, option, index);
        // The row is drawn on a bitmap of its own size and then copied into place, so OnDrawItem
        // gets the bitmap's bounds and not the position within the popup.
        CBitmap row(FromQt(option.rect.size()));
        CDC dc(row);
        m_window.OnDrawItem(dc, {index.row(), row.Bounds(), option.state.testFlag(QStyle::State_Selected)});
        painter->drawImage(option.rect.topLeft(), QtViewOf(row));
    }

    static constexpr int kRowPadding = 6;

    CComboBox& m_window;
};

class CComboBox::Box : public QComboBox {
public:
    explicit Box(CComboBox& window) : m_window(window), m_painter(window)
    {
        // The painter is a member and also a child. It is destroyed before the QObject base, and
        // leaves its parent then, so it is not deleted twice.
        m_painter.setParent(this);
        setItemDelegate(&m_painter);
        setMaxVisibleItems(kVisibleChoices);
        // Below the box like any drop-down list, not over it like a menu.
        setStyleSheet("QComboBox { combobox-popup: 0; }");
    }

private:
    void hidePopup() override
    {
        // Qt may call this with no list open, so the state is read before the base hides it.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen && !signalsBlocked())
            m_window.Notify({.code = Notice::ListClosed});
    }

    CComboBox& m_window;
    RowPainter m_painter;
};

std::unique_ptr<QWidget> CComboBox::MakeWidget()
{
    auto box = std::make_unique<Box>(*this);
    QObject::connect(box.get(), &QComboBox::activated, [this, widget = box.get()](int row) {
        // After row 2 was announced, picking 2 again only confirms, while picking 5 changes and
        // confirms.
        if (std::exchange(m_announcedRow, row) != row)
            Notify({.code = Notice::SelectionChanged, .item = row});
        // A handler of the first notice may have destroyed the window, so the widget is asked.
        if (!widget->signalsBlocked())
            Notify({.code = Notice::SelectionConfirmed, .item = row});
    });
    QObject::connect(box.get(), &QComboBox::currentIndexChanged, [this](int row) {
        // Once nothing is selected, as after the rows are cleared, the same row number counts as a
        // new choice.
        if (row < 0)
            m_announcedRow = -1;
    });
    return box;
}

int CComboBox::GetCurSel() const
{
    return IsWindow() ? WidgetOf<QComboBox>(*this)->currentIndex() : -1;
}

void CComboBox::SetCurSel(int row)
{
    if (auto* box = WidgetOf<QComboBox>(*this))
        box->setCurrentIndex(row);
    // Reads back what the box took, so a row it does not have is remembered as -1.
    m_announcedRow = GetCurSel();
}

void CComboBox::ShowDropDown()
{
    if (auto* box = WidgetOf<QComboBox>(*this))
        box->showPopup();
}

int CComboBox::NaturalHeight()
{
    EnsureSuiteLook();
    return QComboBox().sizeHint().height();
}
