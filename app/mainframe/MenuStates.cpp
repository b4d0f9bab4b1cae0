#include "app/mainframe/MenuStates.h"

#include <utility>

#include "storage/selection/Libraries.h"
#include "ui/menus/Menu.h"

namespace menu_states {
namespace {

std::function<bool()>& LibraryQuery()
{
    static std::function<bool()> query;
    return query;
}

}  // namespace

void SetLibraryQuery(std::function<bool()> query)
{
    LibraryQuery() = std::move(query);
}

bool IsLibraryAvailable()
{
    const std::function<bool()>& query = LibraryQuery();
    return query ? query() : NLibraries::AnyLibraryExists();
}

void UpdateRestrictedStates(CMenu& menu, bool restricted, bool libraryAvailable)
{
    for (unsigned command :
         {kUnitsCommand, kVideosCommand, kGraphDefaultsCommand, kServiceModeCommand, kConvertFilesCommand})
        menu.EnableMenuItem(command, !restricted);
    menu.EnableMenuItem(kLibraryManagerCommand, !restricted && libraryAvailable);
}

}  // namespace menu_states
