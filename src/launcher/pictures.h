#pragma once

#include <string_view>

// Resource ids.
constexpr int kProgramIcon = 101;
constexpr int kDocumentIcon = 102;
constexpr int kSplashPicture = 116;

// As SVG. They are part of the program, since the files beside it may be in the middle of an update.
std::string_view ProgramIconSource();
std::string_view DocumentIconSource();
