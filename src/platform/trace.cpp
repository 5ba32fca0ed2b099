/*
 * Sends each trace to the current sink, by default one that writes to standard error if the
 * environment asks for it.
 */
#include "platform/trace.h"

#include <cstdio>
#include <cstdlib>

namespace {

class StandardErrorSink : public TraceSink {
public:
    void Write(const CString& text) override
    {
        if (m_enabled)
            std::fprintf(stderr, "%s\n", text.TrimmedRight().c_str());
    }

private:
    // Read once, at the first trace that needs this sink; later changes to the variable have no
    // effect.
    const bool m_enabled = CString(std::getenv("QZ_TRACE")) == "1";
};

} // namespace

void Trace(const CString& text)
{
    static StandardErrorSink usual;
    TraceSink::Current(usual).Write(text);
}

TracedFailure TraceFailure(const CString& reason)
{
    Trace(reason);
    return {};
}
