#include "core/CoreLibrary.h"

#include "core/files/FileSpecType.h"
#include "core/quantities/QuantityCatalogue.h"
#include "core/time/TimeStamp.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsDialogRows.h"
#include "core/log/LogUIInterface.h"

void RegisterCoreLibrary()
{
    // The first description of a class and the first formatter of a quantity stay, so a
    // repeated call changes nothing.
    LoadLocalTimeZoneOnce();
    BuildQuantityFormatters();
    RegisterFileSpecType();
    // The units page appends its rows, so it is set up by the first call alone.
    static const bool unitsPageSetUp = [] {
        const auto rows = GetStandardUnitsDialogRows();
        GetBaseUnits().Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
        return true;
    }();
    static_cast<void>(unitsPageSetUp);
}

NHooks::HookList CoreLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<LogUIFactory, SLogUIFactoryTag>(
            "SetLogUIFactory", "the logger (core) shows its window and message boxes, which are windows of logs/gui"),
        NHooks::Hook<CBaseUnits::UnitsDialogOpener, CBaseUnits::SUnitsDialogOpenerTag>(
            "CBaseUnits::SetUnitsDialogOpener", "the units (core) open their selection dialog, a window of ui/units"),
    };
    return hooks;
}
