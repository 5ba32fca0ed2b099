#pragma once

// The generation-2 file with every handle into it.

#include "remotefile/gen2/handles/actions/action.h"
#include "remotefile/gen2/handles/actions/action_list.h"
#include "remotefile/gen2/handles/base_stations.h"
#include "remotefile/gen2/handles/button.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"
#include "remotefile/gen2/handles/metadata.h"
#include "remotefile/gen2/handles/page.h"
#include "remotefile/gen2/handles/pictures/font.h"
#include "remotefile/gen2/handles/pictures/graphic.h"
#include "remotefile/gen2/handles/pictures/image.h"
#include "remotefile/gen2/handles/pictures/indicator.h"
#include "remotefile/gen2/handles/variables.h"
