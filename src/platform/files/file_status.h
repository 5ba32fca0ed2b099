#pragma once

#include "platform/cstring.h"

#include <optional>
#include <sys/stat.h>

// What the system knows of a path, for the file functions of this layer only.

enum class Links { Follow, Keep };

// With `Links::Keep` a link is described itself, not what it points to.
std::optional<struct stat> StatusOf(const CString& path, Links links = Links::Follow);
