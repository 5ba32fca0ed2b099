/*
 * Finds items in the scene of a QQuickWidget and works them with the real input events of the
 * input helpers. Nearly every method begins at Root, which settles pending work and renders the
 * scene, and then walks the visible items with FindVisible. Clicks go through ClickBelow, which
 * scrolls to the item and presses its centre. Item pointers are looked up afresh for each call,
 * because the movie may replace its items at any time. All living users share one message handler,
 * which turns movie warnings into test failures.
 */
#include "support/movie_user.h"

#include "platform/ui/application.h"
#include "platform/ui/qt/widget_of.h"
#include "support/input.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <gtest/gtest.h>

namespace {

int g_users = 0;
QtMessageHandler g_formerHandler = nullptr;

// Only messages that mention QML or Quick count as the movie's. Debug output and everything else
// go on to the handler that was there before.
void FailOnMovieWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && (text.contains(".qml") || text.contains("QML") || text.contains("Quick")))
        ADD_FAILURE() << text.toStdString();
    else if (g_formerHandler)
        g_formerHandler(type, context, text);
}

// In the order of painting, last first, so that what lies on top is found. A see-through item only keeps its place.
template <typename Test>
QQuickItem* FindVisible(QQuickItem* item, const Test& test)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return nullptr;
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* const found = FindVisible(*child, test))
            return found;
    // Children are asked before the item itself. A test that always answers false turns the search
    // into a walk over every visible item, as ScrollTo and Placements use it.
    return test(*item) ? item : nullptr;
}

QQuickItem* FindUsable(QQuickItem* root, const CString& name)
{
    return FindVisible(root,
                       [&](const QQuickItem& item) { return item.objectName() == ToQt(name) && item.isEnabled(); });
}

// A null `other` gives the point in the scene, which is what a click needs.
QPointF CentreIn(const QQuickItem& item, const QQuickItem* other)
{
    return item.mapToItem(other, QPointF(item.width() / 2, item.height() / 2));
}

// The centre decides, since that is where a click lands: in a clipping list 200 high, an entry 40
// high is in view at y 170, with its centre at 190, but not at y 190, with its centre at 210.
bool IsScrolledAway(const QQuickItem& item)
{
    for (const QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->clip() && !ancestor->contains(CentreIn(item, ancestor)))
            return true;
    return false;
}

// Lists make only the entries near what they show, so the entry is looked for while scrolling down.
QQuickItem* ScrollTo(QQuickItem* root, const CString& name)
{
    const auto inView = [&] {
        QQuickItem* const item = FindUsable(root, name);
        return item && !IsScrolledAway(*item) ? item : nullptr;
    };
    QQuickItem* found = inView();
    FindVisible(root, [&](QQuickItem& list) {
        // Covers whatever derives from Flickable, list views included. Once the item is found, the
        // lists still to be walked are left as they are.
        if (found || !list.inherits("QQuickFlickable"))
            return false;
        const qreal top = list.property("originY").toReal();
        const qreal bottom = top + list.property("contentHeight").toReal();
        // Steps of half the height make neighbouring views overlap: a list 200 high with 500 of
        // content is tried at 0, 100, 200, 300 and 400. The minimum of 1 keeps a list without
        // height from looping forever.
        for (qreal y = top; !found && y < bottom; y += std::max(1.0, list.height() / 2)) {
            list.setProperty("contentY", y);
            found = inView();
        }
        return false;
    });
    return found;
}

} // namespace

MovieUser::MovieUser(const CWnd& movie) : m_movie(movie)
{
    // Only the first user installs the handler. A second installation would store this handler as
    // its own predecessor, and passing a message on would then never end.
    if (g_users++ == 0)
        g_formerHandler = qInstallMessageHandler(FailOnMovieWarning);
}

MovieUser::~MovieUser()
{
    if (--g_users == 0)
        qInstallMessageHandler(g_formerHandler);
}

// Lets the movie and the program finish talking, and lays everything out.
QQuickItem* MovieUser::Root() const
{
    PumpMessages();
    // Processing events outside an event loop leaves deferred deletions waiting, so they are sent
    // here; otherwise items that are already given up could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto* const view = WidgetOf<QQuickWidget>(m_movie);
    if (!view)
        return nullptr;
    // The picture is thrown away: grabbing it forces a rendering, and with it the layout that
    // positions and sizes depend on.
    view->grabFramebuffer();
    return view->quickWindow()->contentItem();
}

void MovieUser::ClickBelow(QQuickItem* root, const CString& name) const
{
    const QQuickItem* const item = ScrollTo(root, name);
    ASSERT_TRUE(item) << "nothing to click is named " << name.str() << " on \"" << TextOf("title").str() << "\" "
                      << TextOf("popup text").str();
    ::Click(m_movie, FromQt(CentreIn(*item, nullptr).toPoint()));
}

void MovieUser::Click(const CString& name) const
{
    ClickBelow(Root(), name);
}

void MovieUser::ClickIn(const CString& list, const CString& name) const
{
    // If the list itself is missing, the search starts from null, finds nothing, and fails the
    // test like a missing entry.
    ClickBelow(FindUsable(Root(), list), name);
}

void MovieUser::Fill(const CString& name, const char* text) const
{
    // The click gives the box the focus. Ctrl+A and Delete then empty it, so an empty text leaves
    // it empty.
    Click(name);
    Press('A', true);
    Press(Key::kDelete);
    Type(text);
}

void MovieUser::Type(const char* text) const
{
    PumpMessages();
    TypeText(m_movie, text);
}

void MovieUser::Press(int code, bool control) const
{
    PumpMessages();
    PressKey(m_movie, code, control);
}

bool MovieUser::CanUse(const CString& name) const
{
    // An entry that exists but is scrolled out of its list counts as usable here, as a click would
    // scroll to it.
    return FindUsable(Root(), name) != nullptr;
}

bool MovieUser::Sees(const CString& words) const
{
    return FindVisible(Root(),
                       [&](const QQuickItem& item) { return item.property("text").toString().contains(ToQt(words)); });
}

// Unlike FindUsable, this also finds disabled items, so texts and places can be read from them.
QQuickItem* MovieUser::Find(const CString& name) const
{
    return FindVisible(Root(), [&](const QQuickItem& any) { return any.objectName() == ToQt(name); });
}

std::vector<MovieUser::Placed> MovieUser::Placements(const CString& prefix) const
{
    std::vector<Placed> found;
    FindVisible(Root(), [&](const QQuickItem& item) {
        if (item.objectName().startsWith(ToQt(prefix)))
            found.push_back({TextFromQt(item.objectName()),
                             item.parentItem() ? TextFromQt(item.parentItem()->objectName()) : CString(),
                             FromQt(item.mapRectToScene({0, 0, item.width(), item.height()}).toRect())});
        return false;
    });
    return found;
}

CString MovieUser::TextOf(const CString& name) const
{
    const QQuickItem* const item = Find(name);
    return item ? TextFromQt(item->property("text").toString()) : CString();
}

CRect MovieUser::RectOf(const CString& name) const
{
    const QQuickItem* const item = Find(name);
    return item ? FromQt(item->mapRectToScene({0, 0, item->width(), item->height()}).toRect()) : CRect{};
}

// Also empty when the focused item has no name.
CString MovieUser::Focus() const
{
    const QQuickItem* const root = Root();
    const QQuickItem* const item = root ? root->window()->activeFocusItem() : nullptr;
    return item ? TextFromQt(item->objectName()) : CString();
}

COLORREF MovieUser::ColourAt(CPoint point) const
{
    // Without a window the answer is 0, the same value as black.
    if (!Root())
        return 0;
    const QColor colour = WidgetOf<QQuickWidget>(m_movie)->grabFramebuffer().pixelColor(ToQt(point));
    return RGB(colour.red(), colour.green(), colour.blue());
}

void MovieUser::TakePicture(const CString& name) const
{
    // Root comes last in the condition, so that nothing is rendered when no folder is named.
    if (const QString folder = qEnvironmentVariable("QZ_PICTURES"); !folder.isEmpty() && Root())
        WidgetOf<QQuickWidget>(m_movie)->grabFramebuffer().save(folder + '/' + ToQt(name) + ".png");
}
