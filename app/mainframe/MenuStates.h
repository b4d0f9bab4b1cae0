#pragma once
// The frame's own menu states, set each time a menu opens: while the user is restricted
// (the file subsystem's "RestrictUser" flag) the units, video page, graph defaults,
// service mode and file conversion commands are grayed; the library manager also while
// no library exists to manage, and the video page while the program folder has no video
// page to open (this model ships none). Commands that the parts still to come bind (the report
// windows, report files, heat of adsorption, the list-files and audit-trail reports) are
// grayed while nothing answers them, so that no menu item does nothing without a word;
// each is enabled as soon as its part binds its handler on the main menu.

#include <functional>

class CMenu;
class zMenu;

namespace menu_states {

constexpr unsigned kUnitsCommand = 1100;
constexpr unsigned kVideosCommand = 1304;
constexpr unsigned kGraphDefaultsCommand = 1031;
constexpr unsigned kServiceModeCommand = 1097;
constexpr unsigned kConvertFilesCommand = 1017;
constexpr unsigned kLibraryManagerCommand = 1101;

// Commands bound by later parts of the program.
constexpr unsigned kListFilesCommand = 1011;
constexpr unsigned kSampleReportsCommand = 1018;
constexpr unsigned kOpenReportFilesCommand = 1030;
constexpr unsigned kHeatOfAdsorptionCommand = 1178;
constexpr unsigned kAuditTrailReportCommand = 1295;
// File > Print: the active report window's or sample's reports.
constexpr unsigned kPrintCommand = 57607;

// Whether some library category has a library file to manage: one found and checked at
// start-up whose file still exists. Tests answer it here; an empty query puts that back.
void SetLibraryQuery(std::function<bool()> query);
bool IsLibraryAvailable();

// Whether the program folder holds the video page (video/videos.html). Tests answer it
// here; an empty query puts that back.
void SetVideoPageQuery(std::function<bool()> query);
bool IsVideoPageAvailable();

void UpdateRestrictedStates(CMenu& menu, bool restricted, bool libraryAvailable, bool videoPageAvailable);
// Grays each command of the later parts that no menu-command handler answers; enables
// those that one does.
void UpdateUnboundStates(zMenu& menu);

}  // namespace menu_states
