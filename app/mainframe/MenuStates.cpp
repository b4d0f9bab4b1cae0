#include "app/mainframe/MenuStates.h"

#include <utility>

#include "storage/selection/Libraries.h"
#include "ui/events/Event.h"
#include "ui/menus/zMenu.h"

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

void UpdateUnboundStates(zMenu& menu)
{
    for (unsigned command : {kListFilesCommand, kSampleReportsCommand, kOpenReportFilesCommand,
                             kHeatOfAdsorptionCommand, kAuditTrailReportCommand})
        menu.EnableMenuItem(command, menu.HasHandler(kEventMenuCommand, command));
}

}  // namespace menu_states
