/*
 * Shows message boxes and file dialogs and waits for the user's answer. Both go through
 * AskOnWindowThread, because Qt allows widgets only on the application's thread, so a worker may
 * ask as well. Each prompt finds its owner, and a KeyboardReturn made before the dialog gives the
 * owner the keyboard after it. File dialogs also get their filters translated and their columns
 * and places widened before they are shown.
 */
#include "platform/ui/qt/window_prompts.h"

#include "platform/files/path.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/bridge.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QThread>
#include <QTreeView>

namespace {

// Runs the question on Qt's application thread and returns its answer. Another thread blocks until
// then, so the application thread must be processing events and must not itself be waiting for the
// caller.
template <typename Question>
auto AskOnWindowThread(Question question)
{
    // A blocking queued call to one's own thread would never return.
    if (QThread::currentThread() == qApp->thread())
        return question();
    decltype(question()) answer{};
    QMetaObject::invokeMethod(
        qApp, [&] { answer = question(); }, Qt::BlockingQueuedConnection);
    return answer;
}

QWidget* OwnerWidget(const CWnd* wanted)
{
    // Without a wanted window, the dialogs' current owner serves; there may be none.
    const CWnd* const owner = wanted ? wanted : CDialog::ActiveOwner();
    return owner ? owner->Widget() : nullptr;
}

// Hands the keyboard back to the owner when the prompt has gone, which a window manager would otherwise do.
class KeyboardReturn {
public:
    explicit KeyboardReturn(QWidget* owner) : m_owner(owner) {}
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;
    ~KeyboardReturn()
    {
        if (!m_owner || !m_owner->isVisible())
            return;
        m_owner->window()->raise();
        m_owner->window()->activateWindow();
    }

private:
    // Becomes null if the owner is destroyed while the prompt is open.
    QPointer<QWidget> m_owner;
};

// "Setups|*.duz;*.bak|All files|*.*||" as Qt wants it. Patterns match in either case.
QStringList NameFilters(const CString& filter)
{
    // Skipping empty parts drops the closing bars, so labels and patterns alternate. The example
    // gives "Setups (*.duz *.bak)" and "All files (*)".
    const QStringList pieces = ToQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        // In Qt "*.*" would miss names without a dot.
        const QString patterns = QString(pieces[i + 1]).replace("*.*", "*").replace(';', ' ').simplified();
        // Cuts a pattern list that the label already carries in brackets, as Qt reads the patterns
        // from there.
        filters << pieces[i].section('(', 0, 0).trimmed() + " (" + patterns + ')';
    }
    return filters;
}

// Sizes, kinds and dates are shown whole, and the names take the rest of the width.
void ShowColumnsWhole(const QFileDialog& dialog)
{
    for (QTreeView* const files : dialog.findChildren<QTreeView*>()) {
        QHeaderView* const header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // After the call for all columns, which would otherwise override it.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// The places at the left are as wide as their longest name, as far as a third of the dialog.
void ShowPlacesWhole(const QFileDialog& dialog)
{
    auto* const places = dialog.findChild<QListView*>("sidebar");
    auto* const splitter = dialog.findChild<QSplitter*>("splitter");
    // These are names inside Qt's own dialog; if they are not found, its layout stays as it is.
    if (!places || !splitter || splitter->count() != 2)
        return;
    const int margins = 2 * places->frameWidth() + places->verticalScrollBar()->sizeHint().width();
    // In a dialog 860 wide the places get at most 286.
    const int wanted = std::min(places->sizeHintForColumn(0) + margins, dialog.width() / 3);
    // Before the dialog is shown the splitter may not have its final width, so the greater one
    // counts.
    const int all = std::max(splitter->width(), dialog.width());
    splitter->setSizes({wanted, all - wanted});
}

} // namespace

Answer WindowPrompts::Show(const MessageRequest& request)
{
    using Box = QMessageBox;
    // Both tables are indexed by the request's enum values, so their entries must keep the order
    // of those enums.
    constexpr Box::Icon kIcons[] = {Box::NoIcon, Box::Information, Box::Question, Box::Warning, Box::Critical};
    constexpr Box::StandardButtons kButtons[] = {Box::Ok, Box::Ok | Box::Cancel, Box::Yes | Box::No,
                                                 Box::Yes | Box::No | Box::Cancel};
    return AskOnWindowThread([&] {
        QWidget* const owner = OwnerWidget(nullptr);
        // Declared before the box, so it is destroyed after it, when the box has gone.
        const KeyboardReturn keyboard(owner);
        Box box(kIcons[static_cast<int>(request.icon)],
                ToQt(request.caption.IsEmpty() ? m_usualCaption : request.caption), ToQt(request.text),
                kButtons[static_cast<int>(request.buttons)], owner);
        // Otherwise Qt could take text that looks like markup for rich text.
        box.setTextFormat(Qt::PlainText);
        switch (box.exec()) {
        case Box::Ok:
            return Answer::Ok;
        case Box::Yes:
            return Answer::Yes;
        case Box::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    });
}

std::optional<CString> WindowPrompts::Choose(const FileRequest& request)
{
    // The return type is spelled out because the lambda returns both nullopt and a string.
    return AskOnWindowThread([&]() -> std::optional<CString> {
        const bool saving = request.purpose == FileRequest::Purpose::Save;
        QWidget* const owner = OwnerWidget(request.parent);
        const KeyboardReturn keyboard(owner);
        QFileDialog dialog(owner, saving ? "Save As" : "Open");
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        dialog.setNameFilters(NameFilters(request.filter));
        // A wildcard cannot serve as the suffix for names typed without one.
        if (request.defaultExtension.Find('*') < 0)
            dialog.setDefaultSuffix(ToQt(request.defaultExtension));

        const CString folder = FolderOf(request.fileName);
        dialog.setDirectory(folder.IsEmpty() ? QDir::homePath() : ToQt(SystemPath(folder)));
        dialog.selectFile(ToQt(FileNameOf(request.fileName)));
        // Qt's own size leaves no room for the columns; the dialog still fits on a small screen.
        const QSize roomy(860, 540);
        const QScreen* screen = dialog.screen();
        // On a screen with 800 by 600 available the limit is 720 by 540, so the dialog becomes 720
        // wide and stays 540 high.
        dialog.resize(screen ? roomy.boundedTo(screen->availableGeometry().size() * 9 / 10) : roomy);
        ShowColumnsWhole(dialog);
        // Needs the size set above, since the places' share is taken from the dialog's width.
        ShowPlacesWhole(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return PathFromQt(dialog.selectedFiles().first());
    });
}
