#include "app/mainframe/MenuStates.h"

#include <utility>

#include "app/mainframe/HelpCommands.h"
#include "core/files/FileSpec.h"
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

std::function<bool()>& VideoPageQuery()
{
    static std::function<bool()> query;
    return query;
}

}  // namespace

void SetVideoPageQuery(std::function<bool()> query)
{
    VideoPageQuery() = std::move(query);
}

bool IsVideoPageAvailable()
{
    const std::function<bool()>& query = VideoPageQuery();
    return query ? query() : CHelpCommands::GetVideoPage().Exists();
}

void SetLibraryQuery(std::function<bool()> query)
{
    LibraryQuery() = std::move(query);
}

bool IsLibraryAvailable()
{
    const std::function<bool()>& query = LibraryQuery();
    return query ? query() : NLibraries::AnyLibraryExists();
}

void UpdateRestrictedStates(CMenu& menu, bool restricted, bool libraryAvailable, bool videoPageAvailable)
{
    for (unsigned command : {kUnitsCommand, kGraphDefaultsCommand, kServiceModeCommand, kConvertFilesCommand})
        menu.EnableMenuItem(command, !restricted);
    menu.EnableMenuItem(kLibraryManagerCommand, !restricted && libraryAvailable);
    // A command that could only say its page is missing is greyed instead.
    menu.EnableMenuItem(kVideosCommand, !restricted && videoPageAvailable);
}

void UpdateUnboundStates(zMenu& menu)
{
    for (unsigned command : {kListFilesCommand, kSampleReportsCommand, kOpenReportFilesCommand,
                             kHeatOfAdsorptionCommand, kAuditTrailReportCommand})
        menu.EnableMenuItem(command, menu.HasHandler(kEventMenuCommand, command));
}

}  // namespace menu_states
