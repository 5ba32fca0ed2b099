/*
 * Shows a QML movie in a Qt Quick widget and links it to the program through a MovieHost.
 * MakeWidget creates the view and the host together, LoadMovie then fills the view, and variables
 * go straight to the host. Without a host, writes are dropped and reads are empty.
 */
#include "platform/movie/movie_control.h"

#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/movie/movie_host.h"
#include "platform/movie/round_box.h"
#include "platform/ui/qt/widget_of.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>

CMovieControl::~CMovieControl()
{
    // This cannot be left to the base destructor, where virtual calls no longer reach this class's
    // OnDestroy.
    DestroyWindow();
}

CString CMovieControl::ResolveMovie(const CString& path)
{
    return EqualsNoCase(ExtensionOf(path), ".swf") ? FolderOf(path) + StemOf(path) + ".qml" : path;
}

bool CMovieControl::LoadMovie(const CString& path)
{
    auto* const view = WidgetOf<QQuickWidget>(*this);
    if (!view)
        return false;
    const CString file = ResolveMovie(path);
    // An empty address clears the view, so a missing file leaves no earlier movie showing and no
    // root object.
    view->setSource(FileExists(file) ? QUrl::fromLocalFile(QString::fromStdString(SystemPath(file).str())) : QUrl());
    return view->rootObject() != nullptr;
}

void CMovieControl::Play()
{
    if (m_host)
        m_host->Play();
}

void CMovieControl::SetVariable(const CString& name, const CString& value)
{
    if (m_host)
        m_host->Set(name, value);
}

CString CMovieControl::GetVariable(const CString& name) const
{
    return m_host ? m_host->Get(name) : CString();
}

std::unique_ptr<QWidget> CMovieControl::MakeWidget()
{
    // The movies are flat and still, and this way they need no graphics driver.
    if (QQuickWindow::sceneGraphBackend() != "software")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The type has to be known to QML before a movie that uses it is loaded.
    RoundBox::Register();
    auto view = std::make_unique<QQuickWidget>();
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);

    m_host = std::make_unique<MovieHost>().release();
    // From here the view owns the host and deletes it; m_host only borrows it.
    m_host->setParent(view.get());
    m_host->SetCommandHandler(m_handler);
    // Set before any source is loaded, so the movie's first bindings already find both names.
    view->rootContext()->setContextProperties(
        {{"host", QVariant::fromValue(m_host)}, {"flob", QVariant::fromValue(&m_host->Flob())}});
    return view;
}

void CMovieControl::OnDestroy()
{
    // Forgets the host before the widget takes it along. Without a handler, commands still waiting
    // in its queue are not run.
    std::exchange(m_host, nullptr)->SetCommandHandler({});
}
