#pragma once
// The frame's own menu states, set each time a menu opens: while the user is restricted
// (the file subsystem's "RestrictUser" flag) the units, video page, graph defaults,
// service mode and file conversion commands are grayed; the library manager also while
// no library exists to manage.

#include <functional>

class CMenu;

namespace menu_states {

constexpr unsigned kUnitsCommand = 1100;
constexpr unsigned kVideosCommand = 1304;
constexpr unsigned kGraphDefaultsCommand = 1031;
constexpr unsigned kServiceModeCommand = 1097;
constexpr unsigned kConvertFilesCommand = 1017;
constexpr unsigned kLibraryManagerCommand = 1101;

// Whether some library category has a library file to manage; set by the library manager's
// side. Without one, no library exists.
void SetLibraryQuery(std::function<bool()> query);
bool IsLibraryAvailable();
// The query the program uses: some library category has its library file (at start-up
// found and checked) and that file still exists.
void InstallLibraryQuery();

void UpdateRestrictedStates(CMenu& menu, bool restricted, bool libraryAvailable);

}  // namespace menu_states
