#include "reports/output/gui/poredata/InstallImportedDataDialogs.h"

#include "platform/gui/Wnd.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/gui/poredata/ImportFromClipboard.h"
#include "reports/output/gui/poredata/ImportedDataDialog.h"

namespace {

QWidget* WidgetOf(CWnd* window)
{
    return window != nullptr ? window->GetWidget() : nullptr;
}

bool RunImportedDataDialog(CImportedPoreDataSetList& list, CWnd* parent)
{
    CImportedDataDialog dialog(WidgetOf(parent), list);
    return dialog.RunModal();
}

bool RunClipboardImport(CImportedPoreDataSetList& list, CWnd* parent)
{
    return ImportPoreDataFromClipboard(list, WidgetOf(parent));
}

}  // namespace

void InstallImportedDataDialogs()
{
    SetImportedDataEditRunner(&RunImportedDataDialog);
    SetImportedDataClipboardRunner(&RunClipboardImport);
}
