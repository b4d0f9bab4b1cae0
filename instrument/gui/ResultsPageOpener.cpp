#include "instrument/gui/ResultsPageOpener.h"

#include <QString>

#include "instrument/web/ResultsPage.h"
#include "platform/gui/ShellOpen.h"

void InstallResultsPageOpener()
{
    instrument::web::SetResultsPageOpener(
        [](const std::string& address) { return platform::ShellOpen(QString::fromStdString(address)); });
}
