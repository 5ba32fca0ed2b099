/*
 * Three SVG pictures are put together as strings during static initialisation: one shared drawing
 * is laid over a different backdrop each time. The finished strings are handed to a ResourceModule
 * under their resource ids, and two of them can also be read as views.
 */
#include "launcher/pictures.h"

#include "platform/ui/resources.h"

namespace {

// A remote control in a box of 64 by 64.
constexpr const char* kRemote = R"svg(
  <rect x="21" y="6" width="22" height="52" rx="8" fill="#ffffff"/>
  <rect x="25" y="12" width="14" height="15" rx="2" fill="#2563b9"/>
  <circle cx="32" cy="37" r="5" fill="none" stroke="#16345e" stroke-width="2.5"/>
  <circle cx="27" cy="49" r="2" fill="#16345e"/>
  <circle cx="32" cy="49" r="2" fill="#f2a33c"/>
  <circle cx="37" cy="49" r="2" fill="#16345e"/>)svg";

// The viewBox equals the size, so backdrops are drawn in pixels of the finished picture. The
// backdrop comes first because SVG paints in document order and the remote must lie on top.
CString Picture(CSize size, const char* backdrop, const char* remotePlacement)
{
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">)", size.cx,
                  size.cy, size.cx, size.cy) +
           backdrop + Format(R"(<g transform="%s">%s</g></svg>)", remotePlacement, kRemote);
}

const CString kProgramSource = Picture({64, 64}, R"svg(
  <rect width="64" height="64" rx="14" fill="#2563b9"/>)svg",
                                       "translate(0 0)");

// Scaling applies before the shift: the remote's body, 6 to 58 down its box, lands at 11 + 6 *
// 0.78 = 15.68 to 56.24, below the folded corner that ends at 14.
const CString kDocumentSource = Picture({64, 64}, R"svg(
  <path d="M10 2h32l12 12v48H10z" fill="#2563b9"/>
  <path d="M42 2v12h12z" fill="#9cc0f0"/>)svg",
                                        "translate(7 11) scale(0.78)");

const CString kSplashSource = Picture({455, 303}, R"svg(
  <linearGradient id="dusk" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#16345e"/>
    <stop offset="1" stop-color="#2563b9"/>
  </linearGradient>
  <rect width="455" height="303" fill="url(#dusk)"/>
  <g fill="none" stroke="#9cc0f0" stroke-width="4" stroke-linecap="round">
    <path d="M344 66q16 -10 32 0"/>
    <path d="M334 52q26 -17 52 0" opacity="0.65"/>
    <path d="M324 38q36 -24 72 0" opacity="0.35"/>
  </g>
  <g font-family="Liberation Sans">
    <text x="36" y="136" font-size="44" font-weight="bold" fill="#ffffff">Setupmate</text>
    <text x="38" y="166" font-size="16" fill="#cfe0f7">One remote for the whole room</text>
  </g>)svg",
                                      "translate(258 62) scale(3.2)");

// Must stay below the three strings: objects in one source file are initialised in order of
// definition.
const ResourceModule kResources(
    {.pictures = {{kProgramIcon, kProgramSource}, {kDocumentIcon, kDocumentSource}, {kSplashPicture, kSplashSource}}});

} // namespace

std::string_view ProgramIconSource()
{
    // The view points into the static string, so the caller owns nothing.
    return kProgramSource;
}

std::string_view DocumentIconSource()
{
    return kDocumentSource;
}
