/*
 * Adds one plot's switch, flags and axis ranges to an options page, binding the fields to the
 * caller's switch and plot data; the switch is created first because the boxes below it are linked
 * to it.
 */
#include "reports/fits/gui/IsothermPlotFields.h"

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/gui/FitEditorLimits.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/model/plot/PlotData.h"
#include "ui/fields/choice/VXCheckField.h"

using namespace report_editor;
using fit_editor::kPressureLimit;

void AddIsothermPlotFields(CVXBaseView& view, std::uint16_t* show, CPlotData& plot, int overlayFlag,
                           bool pressuresTied, int amountWidth)
{
    CVXCheckField* isotherm = AddCheck(view, 11015, show);
    AddCheck(view, 11047, plot.FlagMember(overlayFlag), isotherm);
    const CUnitsTypeList pressure(GasPressure_T::Instance());
    const CUnitsTypeList amount(GasAmountAdsorbed_T::Instance());
    // The quantity formatter's maximum is used with both signs below, so quantities may be
    // negative while pressures start at zero.
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();
    CVXCheckField* autoX = AddCheck(view, 11040, plot.FlagMember(kPlotXAutomatic), isotherm);
    // The last argument is false here and for the quantity pair: both ranges follow their
    // automatic box and not the plot switch.
    AddRange(view, autoX, {11042, plot.MinimumMember().At(0), 11, 6, 11061, 0, pressure, 0.0, kPressureLimit},
             {11043, plot.MaximumMember().At(0), 11, 6, 0, 11053, pressure, 0.0, kPressureLimit}, pressuresTied,
             false);
    CVXCheckField* autoY = AddCheck(view, 11041, plot.FlagMember(kPlotYAutomatic), isotherm);
    AddRange(view, autoY,
             {11044, plot.MinimumMember().At(1), amountWidth, 4, 11062, 0, amount, -amountLimit, amountLimit},
             {11045, plot.MaximumMember().At(1), amountWidth, 4, 0, 11054, amount, -amountLimit, amountLimit}, true,
             false);
}
