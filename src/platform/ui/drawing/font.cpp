/*
 * Starts Qt on the calling thread unless it already runs.
 */
#include "platform/ui/drawing/font.h"

#include "platform/ui/qt/bridge.h"

void PrepareFontsForThreads()
{
    EnsureQtApplication();
}
