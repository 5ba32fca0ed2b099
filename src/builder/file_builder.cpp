/*
 * Makes the fonts first, because labels are measured with them, then runs the steps over the whole
 * file, and last tidies the images and writes the bytes. Each step walks devices, pages and
 * buttons and changes them in place, so the order counts. Empty pages go before the background
 * step, which would put parts on them. The "SYSTEM OFF" step looks for meta actions, which the
 * compiling step replaces. The icon step sets fonts on menu pages, and after the background step
 * it would also change those of the page bar.
 */
#include "builder/file_builder.h"

#include "builder/button_layout.h"
#include "builder/font_creator.h"
#include "builder/meta_compiler.h"
#include "builder/page_steps.h"

using namespace R2Torv;

namespace CWFileBuilder {
namespace {

// The wizard keeps eight pages for every device; the remote pages only through those that show something.
class DropUnusedPages : public CTemplate {
public:
    using CTemplate::CTemplate;

    bool OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device) override
    {
        // The scratch page goes even when it has buttons. The first LCD page stays even when
        // empty, because menu buttons jump to it.
        if (page.PageID() == kScratchPage || (page.PageID() > kFirstLCDPage && page.GetCount() == 0))
            device.DeletePage(page.PageID());
        return true;
    }
};

// A menu button shows its device's first page, also when its macro was started afresh.
class CompleteDeviceButtons : public CTemplate {
public:
    using CTemplate::CTemplate;

protected:
    bool OnFoundButton(const R2DKLButton& button, const R2DKLDeviceEx&) override
    {
        if (!button.IsDeviceButton())
            return true;
        const R2DKLActionList macro = button.GetBeforeActionList(true);
        // A macro that already jumps to a page keeps its own jump and gets no second one.
        if (macro.FindAction(0, ActionType::PageJump) < 0)
            macro.AddActionGeneric(0).SetAction_PageJump(button.GetButtonDeviceID(), kFirstLCDPage);
        return true;
    }
};

// A power-off key of the activities that switches nothing off itself does what "SYSTEM OFF" does.
class ApplySystemOff : public CTemplate {
public:
    using CTemplate::CTemplate;

    bool OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device) override
    {
        const R2DKLButton systemOff =
            device.GetPtrParentFile()->GetDevice(kDeviceActivities).GetButton(kHardButtonPage, kButtonSystemOff);
        // Without a "SYSTEM OFF" button there is nothing to point at, and the page stays as it is.
        if (!systemOff || !page.IsHardbuttonPage() || device.DeviceGroup() != kGroupActivities)
            return true;
        const R2DKLActionList actions = page.GetButton(kButtonActivityLink).GetBeforeActionList(true);
        if (actions.FindAction(0, ActionType::Meta) < 0)
            actions.AddActionGeneric().SetAction_Alias(systemOff);
        return true;
    }
};

class CompileMetaActions : public CTemplate {
public:
    using CTemplate::CTemplate;

protected:
    bool OnFoundButton(const R2DKLButton& button, const R2DKLDeviceEx&) override
    {
        return Compile(button.GetBeforeActionList(false)) && Compile(button.GetAfterActionList(false));
    }

private:
    static bool Compile(const R2DKLActionList& actions)
    {
        if (!actions || actions.FindAction(0, ActionType::Meta) < 0)
            return true;
        // The compiler writes into the list it would be reading, so it works from a copy taken
        // before the list is emptied.
        const R2DKLActionListStatic macro(actions);
        actions.DeleteAll();
        MetaCompiler compiler(actions);
        compiler.Macro(macro);
        return compiler.Succeeded();
    }
};

template <typename... Steps>
bool ApplyInOrder(R2DKLFile& file, const MenuStyles& styles)
{
    // The fold runs the steps from left to right and stops at the first that returns false, which
    // leaves the file partly changed.
    return (Steps(styles).Apply(file) && ...);
}

} // namespace

std::optional<Bytes> Build(R2DKLFile& file, const MenuStyles& styles)
{
    if (!CRCFontCreator::CreateDKLFonts(file) ||
        !ApplyInOrder<DropUnusedPages, CompleteDeviceButtons, ApplySystemOff, CompileMetaActions, C18ApplyFunctionIcons,
                      C20BackgroundTemplete>(file, styles))
        return std::nullopt;
    file.OptimizeImages(true);
    return file.SaveToMemory();
}

} // namespace CWFileBuilder
