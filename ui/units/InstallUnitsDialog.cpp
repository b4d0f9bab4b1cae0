/*
 * Gives CBaseUnits a callback that builds a new dialog for each opening, without a parent if no
 * main window exists.
 */
#include "ui/units/InstallUnitsDialog.h"

#include "core/units/BaseUnits.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "ui/units/UnitSelDlg.h"

void InstallUnitsDialog() {
    CBaseUnits::SetUnitsDialogOpener([](CBaseUnits& units) {
        CWnd* main = platform::GetMainWnd();
        CUnitSelDlg dialog(main ? main->GetWidget() : nullptr, units);
        dialog.RunModal();
    });
}
