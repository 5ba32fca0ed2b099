#include "browser/samples.h"
#include "platform/files/file_system.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/living_room.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/dialogs/browser_dialog.h"

#include <QPixmap>
#include <QWidget>

namespace {

class BrowserDialog : public testing::Test {
protected:
    BrowserDialog()
    {
        SetUpDevices(engine, {"TV", "DVD"});
        PutFile(engine.folder / "a.ccf", browser_samples::CcfSample());
    }

    void Shot(const char* name)
    {
        if (getenv("QZ_SHOTS"))
            dialog.Widget()->grab().save(QString("/tmp/shots/") + name + ".png");
    }

    EngineDriver engine;
    CWMLFile& file = engine.wizard.File();
    CDlgBrowser dialog{file};
};

TEST_F(BrowserDialog, Shows)
{
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow();
    ASSERT_TRUE(dialog.Browser().GetFormView()->LoadFile(engine.folder / "a.ccf"));
    PumpUntil([] { return false; });
    Shot("first");
}

} // namespace
