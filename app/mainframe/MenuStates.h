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

// Whether some library category has a library file to manage: one found and checked at
// start-up whose file still exists. Tests answer it here; an empty query puts that back.
void SetLibraryQuery(std::function<bool()> query);
bool IsLibraryAvailable();

void UpdateRestrictedStates(CMenu& menu, bool restricted, bool libraryAvailable);

}  // namespace menu_states
