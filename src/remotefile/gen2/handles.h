#pragma once

// The generation-2 file with every handle into it.

#include "remotefile/gen2/handles/action.h"
#include "remotefile/gen2/handles/action_list.h"
#include "remotefile/gen2/handles/base_stations.h"
#include "remotefile/gen2/handles/button.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"
#include "remotefile/gen2/handles/font.h"
#include "remotefile/gen2/handles/graphic.h"
#include "remotefile/gen2/handles/image.h"
#include "remotefile/gen2/handles/indicator.h"
#include "remotefile/gen2/handles/metadata.h"
#include "remotefile/gen2/handles/page.h"
#include "remotefile/gen2/handles/variables.h"
