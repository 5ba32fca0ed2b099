/*
 * Keeps a movie's variables and carries writes to the movie and commands to the program. Both wait
 * in queues that Deliver empties from the event loop, so neither side is called from within the
 * other's call. Variables whose names begin with the prefix are mirrored in m_flob once the movie
 * watches them. What the movie itself changes goes through Store alone and is not announced as
 * written.
 */
#include "platform/movie/movie_host.h"

#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/ui/qt/bridge.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

constexpr std::string_view kFlobPrefix = "flob.";

CString NameOf(const QString& key)
{
    return CString(kFlobPrefix) + TextFromQt(key);
}

template <typename T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

// The value can be read back at once, but the movie hears of it later; before Play the writes pile
// up in order.
void MovieHost::Set(const CString& name, const CString& value)
{
    Store(name, value);
    m_writes.emplace_back(name, value);
    ScheduleDelivery();
}

CString MovieHost::Get(const CString& name) const
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? CString() : found->second;
}

void MovieHost::Play()
{
    m_playing = true;
    ScheduleDelivery();
}

void MovieHost::watch(const QString& key)
{
    // Inserted only once, with the current value; from then on Store keeps it up to date.
    if (!m_flob.contains(key))
        m_flob.insert(key, ToQt(Get(NameOf(key))));
}

void MovieHost::edit(const QString& key, const QString& value)
{
    // Compared as Qt text, so a field that merely reports its unchanged text does not replace the
    // stored bytes with converted ones.
    if (value != ToQt(Get(NameOf(key))))
        Store(NameOf(key), TextFromQt(value));
}

void MovieHost::copy(const QString& from, const QString& to)
{
    // Takes the stored bytes and not the mirrored text, so nothing is converted on the way.
    Store(NameOf(to), Get(NameOf(from)));
}

void MovieHost::swap(const QString& first, const QString& second)
{
    // Kept aside because the copy overwrites it: with 1 and 2, the first becomes 2 and the second
    // then gets the kept 1.
    const CString kept = Get(NameOf(first));
    copy(second, first);
    Store(NameOf(second), kept);
}

void MovieHost::command(const QString& text, const QString& arguments)
{
    m_commands.emplace_back(TextFromQt(text), TextFromQt(arguments));
    ScheduleDelivery();
}

QString MovieHost::fileUrl(const QString& folder, const QString& name) const
{
    // Confined twice: the folder within the program's folder, then the name within that folder.
    const auto root = ConfineToFolder(ProgramFolder(), PathFromQt(folder));
    const auto path = root ? ConfineToFolder(*root, PathFromQt(name)) : std::nullopt;
    if (!path || !FileExists(*path))
        return {};
    return QUrl::fromLocalFile(QString::fromStdString(SystemPath(*path).str())).toString(QUrl::FullyEncoded);
}

bool MovieHost::isMaximized() const
{
    const auto* widget = qobject_cast<QWidget*>(parent());
    return widget && widget->window()->isMaximized();
}

void MovieHost::Store(const CString& name, const CString& value)
{
    m_variables[name] = value;
    if (!name.StartsWith(kFlobPrefix))
        return;
    // The mirror's keys go without the prefix: "flob.title" is kept under "title".
    const QString key = ToQt(name.Mid(static_cast<int>(kFlobPrefix.size())));
    if (m_flob.contains(key))
        m_flob.insert(key, ToQt(value));
}

void MovieHost::ScheduleDelivery()
{
    // Five calls in a row queue one delivery, which handles all that has gathered by then.
    if (!std::exchange(m_scheduled, true))
        QMetaObject::invokeMethod(this, &MovieHost::Deliver, Qt::QueuedConnection);
}

void MovieHost::Deliver()
{
    // Cleared before the work, so that whatever is queued during a handler's message loop
    // schedules a delivery of its own.
    m_scheduled = false;
    const QPointer<MovieHost> alive(this);
    while (true) {
        // Checked again before each command, so writes made by one handler reach the movie before
        // the next command runs.
        while (m_playing && !m_writes.empty()) {
            const auto [name, value] = TakeFirst(m_writes);
            emit written(ToQt(name), ToQt(value));
        }
        // A command that opens a dialog runs a message loop; the next one must not overtake it there.
        if (m_commandRunning || m_commands.empty() || !m_handler)
            return;
        const auto [text, arguments] = TakeFirst(m_commands);
        // A delivery nested in the handler's message loop still passes on writes but stops at the
        // commands; this loop takes those up afterwards.
        m_commandRunning = true;
        // A copy, because the handler may cause m_handler to be replaced while it is still
        // running.
        const CommandHandler handler = m_handler;
        handler(text, arguments);
        // The handler may have closed the window and with it deleted this host; no member may be
        // touched then.
        if (!alive)
            return;
        m_commandRunning = false;
    }
}
