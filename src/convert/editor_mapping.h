#pragma once

// How ids and settings of an editor document correspond to those of a generation-1 file.

#include "editordoc/file.h"
#include "platform/ui/geometry.h"
#include "remotefile/gen1/handles.h"

namespace editor_mapping {

// The index is the editor's slot, the value the generation-1 slot.
inline constexpr std::array kPunchThroughSlots{1, 3, 2, 5, 0, 4};
constexpr int kPauseUnit = 100; // milliseconds
constexpr int kHoldSteps = 5;
constexpr int kFirstScreenItem = 2049;
constexpr int kFirstWideItem = 2305;

int Gen1DeviceId(int editorId);
int Gen1Group(int gen1DeviceId);
int EditorDeviceId(int gen1Id);
int Gen1PageId(int editorId);
int EditorPageId(int gen1Id);
int Gen1Align(std::uint16_t itemFlags);
std::uint16_t EditorAlignFlags(int gen1Align);
R1DKLPage::Backlight Gen1Backlight(std::uint16_t infoWord);
std::uint16_t EditorInfoWord(const R1DKLPage::Backlight& backlight);
// Nothing for an item that makes no button.
std::optional<CPoint> Gen1Position(int mapId);

} // namespace editor_mapping
