#pragma once

#ifndef Q_MOC_RUN // moc stumbles over the standard headers that this one includes
#include "platform/cstring.h"
#endif

#include <QQmlPropertyMap>

#include <deque>
#include <functional>
#include <map>

// What a movie knows of the program, under the name "host": the variables, and the way to send a command.
// Nothing is passed on from inside a call: writes reach the movie and commands the program through the message loop.
class MovieHost : public QObject {
    Q_OBJECT

public:
    using CommandHandler = std::function<void(const CString& command, const CString& arguments)>;

    void SetCommandHandler(CommandHandler handler) { m_handler = std::move(handler); }
    void Set(const CString& name, const CString& value);
    CString Get(const CString& name) const;
    // Until then the writes are kept, to be announced in their order.
    void Play();
    QQmlPropertyMap& Flob() { return m_flob; }

    // The movie's side. It names the variables of "flob" without that prefix.
    Q_INVOKABLE void watch(const QString& key);
    Q_INVOKABLE void edit(const QString& key, const QString& value);
    Q_INVOKABLE void copy(const QString& from, const QString& to);
    Q_INVOKABLE void swap(const QString& first, const QString& second);
    Q_INVOKABLE void command(const QString& text, const QString& arguments);
    Q_INVOKABLE QString fileUrl(const QString& folder, const QString& name) const;
    Q_INVOKABLE bool isMaximized() const;

signals:
    // For every write of the program's, also one that changes nothing.
    void written(const QString& name, const QString& value);

private:
    using TextPair = std::pair<CString, CString>;

    void Store(const CString& name, const CString& value);
    void ScheduleDelivery();
    void Deliver();

    std::map<CString, CString> m_variables;
    // Mirrors, as the movie's text, just those variables that it watches.
    QQmlPropertyMap m_flob;
    std::deque<TextPair> m_writes;
    std::deque<TextPair> m_commands;
    CommandHandler m_handler;
    bool m_playing = false;
    bool m_scheduled = false;
    bool m_commandRunning = false;
};
