/*
 * Builds five plot-options pages from one base constructor, driven by a constant layout record per
 * page. The constructor takes a snapshot, adds the two display boxes, then for x and for y an
 * automatic box followed by the range pair it controls, and finally initialises the fields. The
 * fields are bound directly to members of the CPlotData, so the plot must outlive the page.
 */
#include "reports/framework/gui/PlotOptionsEditors.h"

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/model/plot/PlotData.h"
#include "ui/fields/choice/VXCheckField.h"

using namespace report_editor;

namespace {

enum EXKind { RelativeX = 0, AbsoluteX = 1, PlainX = 2 };

constexpr double kPressureLimit = 1000.0;
// A logarithmic axis cannot start at zero, so the absolute log page starts here; a pressure on y
// has the same floor.
constexpr double kLowestLogPressure = 1e-5;

// The x quantity's unit.
CUnitsTypeList XUnit(int kind)
{
    switch (kind) {
    case RelativeX: return CUnitsTypeList(GasRelativePressure_T::Instance());
    case AbsoluteX: return CUnitsTypeList(GasPressure_T::Instance());
    default: return CUnitsTypeList();
    }
}

// clang-format off
const SPlotOptionsLayout kLinear{CLinearPlotOptionsEditor::kTemplate, 11340, 11341, 11343, 11344,
    11347, 11351, 11345, 11353, 11350, 11352, 11346, 11354, RelativeX, 11, 9, 0.0, 1.0, false, true};
// The values after the control ids are x kind, width, decimals, low, high, whether y is a pressure
// and whether the x ends are tied. Here x starts at 1e-9, the smallest step nine decimals can
// show, where kLinear allows 0.
const SPlotOptionsLayout kLog{CLogPlotOptionsEditor::kTemplate, 11360, 11361, 11363, 11364,
    11367, 11371, 11365, 11373, 11370, 11372, 11366, 11374, RelativeX, 11, 9, 1e-9, 1.0, false, true};
const SPlotOptionsLayout kAbsLinear{CAbsLinearPlotOptionsEditor::kTemplate, 11300, 11301, 11303, 11304,
    11307, 11311, 11305, 11313, 11310, 11312, 11306, 11314, AbsoluteX, 10, 5, 0.0, kPressureLimit, false, false};
const SPlotOptionsLayout kAbsLog{CAbsLogPlotOptionsEditor::kTemplate, 11400, 11401, 11403, 11404,
    11407, 11411, 11405, 11413, 11410, 11412, 11406, 11414, AbsoluteX, 10, 5, kLowestLogPressure, kPressureLimit,
    false, false};
// The one layout with a unitless x and a pressure on y; its x ends must lie between 2.00 and
// 120.00.
const SPlotOptionsLayout kPressComp{CPressCompPlotOptionsEditor::kTemplate, 11419, 11421, 11423, 11424,
    11427, 11431, 11425, 11433, 11430, 11432, 11426, 11434, PlainX, 6, 2, 2.0, 120.0, true, true};
// clang-format on

}  // namespace

CPlotOptionsEditorBase::CPlotOptionsEditorBase(const SPlotOptionsLayout& layout, CPlotData& plot,
                                               CVXViewFrame* frame, Hub* hub, const CFileSpec& file)
    : CVXIEditor(layout.templateId, frame, &plot, hub, file), m_plot(plot)
{
    // Taken before any field is bound, so it holds the options as they were on opening.
    PushSnapshot();
    AddCheck(*this, layout.firstCurves, plot.FlagMember(kPlotFirstCurves));
    AddCheck(*this, layout.secondCurves, plot.FlagMember(kPlotSecondCurves));
    CVXCheckField* xAutomatic = AddCheck(*this, layout.xAutomatic, plot.FlagMember(kPlotXAutomatic));
    const CUnitsTypeList xUnit = XUnit(layout.xKind);
    // The pair shares one prompt and one units label: the minimum carries the prompt, the maximum
    // the units, and 0 fills the other place. The two absolute pages pass xTied as false, so their
    // x ends are not compared with each other.
    AddRange(*this, xAutomatic,
             {layout.xMinimum, plot.MinimumMember().At(0), layout.xWidth, layout.xDecimals, layout.xPrompt, 0, xUnit,
              layout.xLow, layout.xHigh},
             {layout.xMaximum, plot.MaximumMember().At(0), layout.xWidth, layout.xDecimals, 0, layout.xUnits, xUnit,
              layout.xLow, layout.xHigh},
             layout.xTied);
    CVXCheckField* yAutomatic = AddCheck(*this, layout.yAutomatic, plot.FlagMember(kPlotYAutomatic));
    const double amountLimit = DVolumeAds::StaticFormatter().GetMaximum();
    // Unit, width, decimals and limits must all follow yIsPressure together: a pressure gets 10
    // wide, 5 decimals and 1e-5 to 1000, an adsorbed amount 9 wide, 4 decimals and a range
    // symmetric about zero, so negative amounts are accepted.
    const CUnitsTypeList yUnit = layout.yIsPressure ? CUnitsTypeList(GasPressure_T::Instance())
                                                    : CUnitsTypeList(GasAmountAdsorbed_T::Instance());
    const int yWidth = layout.yIsPressure ? 10 : 9;
    const int yDecimals = layout.yIsPressure ? 5 : 4;
    const double yLow = layout.yIsPressure ? kLowestLogPressure : -amountLimit;
    const double yHigh = layout.yIsPressure ? kPressureLimit : amountLimit;
    AddRange(*this, yAutomatic,
             {layout.yMinimum, plot.MinimumMember().At(1), yWidth, yDecimals, layout.yPrompt, 0, yUnit, yLow, yHigh},
             {layout.yMaximum, plot.MaximumMember().At(1), yWidth, yDecimals, 0, layout.yUnits, yUnit, yLow, yHigh},
             true);
    // Follows the last AddRange so that it covers every field; the derived constructors add none.
    InitFields();
    RequestLockMask();
}

CLinearPlotOptionsEditor::CLinearPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub,
                                                   const CFileSpec& file)
    : CPlotOptionsEditorBase(kLinear, plot, frame, hub, file)
{
}

CLogPlotOptionsEditor::CLogPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub, const CFileSpec& file)
    : CPlotOptionsEditorBase(kLog, plot, frame, hub, file)
{
}

CAbsLinearPlotOptionsEditor::CAbsLinearPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub,
                                                         const CFileSpec& file)
    : CPlotOptionsEditorBase(kAbsLinear, plot, frame, hub, file)
{
}

CAbsLogPlotOptionsEditor::CAbsLogPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub,
                                                   const CFileSpec& file)
    : CPlotOptionsEditorBase(kAbsLog, plot, frame, hub, file)
{
}

CPressCompPlotOptionsEditor::CPressCompPlotOptionsEditor(CPlotData& plot, CVXViewFrame* frame, Hub* hub,
                                                         const CFileSpec& file)
    : CPlotOptionsEditorBase(kPressComp, plot, frame, hub, file)
{
}
