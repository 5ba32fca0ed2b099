#pragma once

#include "platform/movie_variables.h"
#include "platform/ui/wnd.h"

#include <functional>

class MovieHost;

// A control that shows a movie, keeps its variables and passes on its commands. The variables last as long as the
// window; one that the user has not edited reads back with the very bytes that were set.
class CMovieControl : public CWnd, public MovieVariables {
public:
    using CommandHandler = std::function<void(const CString& command, const CString& arguments)>;

    // Commands come from the message loop, one at a time and in the order sent.
    explicit CMovieControl(CommandHandler handler) : m_handler(std::move(handler)) {}
    ~CMovieControl() override;

    // The file that a movie's path stands for: "main.swf" is played from "main.qml".
    static CString ResolveMovie(const CString& path);

    // Shows the movie as it begins. False, and an empty control, when it is missing or damaged.
    bool LoadMovie(const CString& path);
    // From now on the movie reacts to the variables written, beginning with those written so far.
    void Play();

    void SetVariable(const CString& name, const CString& value) override;
    CString GetVariable(const CString& name) const override;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    void OnDestroy() override;

private:
    CommandHandler m_handler;
    MovieHost* m_host = nullptr; // the widget's
};
