#include "reports/micropore/gui/DubininInteractiveEditor.h"

#include <QWidget>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "ui/fields/VXField.h"

using namespace dubinin_editor;

namespace {

constexpr double kNameFraction = 0.5;
constexpr std::uint32_t kXAxis = 1;
constexpr std::uint32_t kYAxis = 2;
constexpr std::uint16_t kWithLeftOutPoints = 1;

constexpr unsigned int kResultsRow = 33054;  // in place of 5063
constexpr unsigned int kNoResultText = 5064;
constexpr unsigned int kTooFewInRangeText = 5066;
constexpr unsigned int kTooFewPointsText = 5754;
constexpr int kEnergyRow = 5712;
constexpr unsigned int kCapacityRow = 5725;
constexpr int kVolumeRow = 5713;
constexpr int kAreaRow = 5707;
constexpr int kMeanWidthRow = 5708;
constexpr int kPeakRow = 5710;
constexpr int kModeWidthRow = 5711;
constexpr unsigned int kEnergyUnit = 1082;
constexpr unsigned int kVolumeUnit = 1462;
constexpr unsigned int kAreaUnit = 1861;

double ToDisplay(double value, const CUnitsType& type)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(type));
}

}  // namespace

CDubininInteractiveEditor::CDubininInteractiveEditor(CDubininReportType& report, int mode,
                                                     CReportType* isothermReport,
                                                     const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                                                     unsigned int templateId)
    : DubininEditor(templateId, report, frame),
      CInteractiveReport(&report, isothermReport, isotherms, this),
      m_dubinin(report),
      m_mode(mode),
      m_data(isotherms)
{
    if (!IsAstakhovMode()) {
        for (int id : {OptimizeCheck, ExponentPrompt, ExponentEdit})
            if (QWidget* control = GetDlgItem(id))
                control->hide();
    }
    Recompute();
    CreateOptionsPage(kResultsPane, kNameFraction);
    CreateGraphSlot(kPlotPane, !IsAstakhovMode());
    ResetRangeWindow();
    Regenerate(!IsAstakhovMode());
}

CDubininInteractiveEditor::~CDubininInteractiveEditor() = default;

int CDubininInteractiveEditor::PlotKind() const
{
    return IsAstakhovMode() ? CDubininReportType::AstakhovPlot : CDubininReportType::RadushkevichPlot;
}

void CDubininInteractiveEditor::Recompute()
{
    if (!m_data)
        return;
    const int count = m_dubinin.GetDataItemCount(*m_data);
    m_dubinin.DoInitReport(*m_data, static_cast<unsigned int>(count));
}

void CDubininInteractiveEditor::ResetRangeWindow()
{
    const std::array<double, 2>& range = IsAstakhovMode() ? m_dubinin.astakhovRange : m_dubinin.radushkevichRange;
    SetRange(kPlotPane, m_dubinin.XFromRelativePressure(range[1], IsAstakhovMode()),
             m_dubinin.XFromRelativePressure(range[0], IsAstakhovMode()));
}

void CDubininInteractiveEditor::OnSlotRangeChanged(std::int32_t, double from, double to)
{
    const double lower = m_dubinin.RelativePressureFromX(to, IsAstakhovMode());
    const double upper = m_dubinin.RelativePressureFromX(from, IsAstakhovMode());
    m_dubinin.SetFitRange(IsAstakhovMode(), lower, upper);
    const int ids[] = {IsAstakhovMode() ? AstakhovLower : RadushkevichLower,
                       IsAstakhovMode() ? AstakhovUpper : RadushkevichUpper};
    for (int id : ids)
        if (CVXField* field = FindField(id))
            field->Load();
    SetModified(true);
    OnResultsChanged();
}

void CDubininInteractiveEditor::OnResultsChanged()
{
    Recompute();
    CInteractiveReport::UpdateViews();
    if (IsAstakhovMode())
        ResetRangeWindow();
}

void CDubininInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CDubininInteractiveEditor::ApplyRange(double minimum, double maximum, const CNumVector<short>& flags)
{
    CInteractiveReport::ApplyRange(minimum, maximum, flags);
    ResetRangeWindow();
}

void CDubininInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if (pane != kPlotPane || !m_data)
        return;
    const int kind = PlotKind();
    graph.SetTitle(m_dubinin.PageKindTitle(kind));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    x->SetPresetRange(x->minimum, true, x->maximum, true);
    y->SetPresetRange(y->minimum, true, y->maximum, true);
    y->reversed = 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    m_dubinin.SetAxisTitles(x, y, kind);
    const int count = m_dubinin.GetDataItemCount(*m_data);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = m_data->GetAt(static_cast<std::uint16_t>(i));
        m_dubinin.AddGraphCurve(graph, model, isotherm != nullptr ? isotherm->GetSampleCaption() : CStr(), kXAxis,
                                kYAxis, static_cast<std::uint16_t>(i), kWithLeftOutPoints, true, 0);
    }
}

void CDubininInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (pane != kPlotPane || !m_data || m_dubinin.GetResult(0) == nullptr)
        return;
    const int kind = PlotKind();
    m_dubinin.SetAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), kind);
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int count = m_dubinin.GetDataItemCount(*m_data);
    for (int i = 0; i < count; ++i)
        m_dubinin.FillFitCurve(static_cast<std::size_t>(i) < curves.size() ? curves[static_cast<std::size_t>(i)]
                                                                            : nullptr,
                               kind, i);
}

void CDubininInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    const SDubininResult* result = m_dubinin.GetResult(0);
    if (result == nullptr) {
        table.AddRow(static_cast<int>(kResultsRow), static_cast<int>(kNoResultText));
        return;
    }
    if (result->count < 2) {
        table.AddRow(CStr(), CStr(kTooFewPointsText));
        return;
    }
    const bool astakhov = IsAstakhovMode();
    if ((astakhov ? result->daCount : result->drCount) <= 2) {
        table.AddRow(static_cast<int>(kResultsRow), static_cast<int>(kTooFewInRangeText));
        return;
    }
    const CStr energy(kEnergyUnit), volume(kVolumeUnit), area(kAreaUnit);
    table.AddNumberRow(kEnergyRow, 6, astakhov ? result->daEnergy : result->drEnergy, &energy);
    AddValueLine(table, CStr(kCapacityRow),
                 NFitPages::Quantity<DVolumeAds>(astakhov ? result->daCapacity : result->drCapacity));
    table.AddRangeRow(kVolumeRow, 6, astakhov ? result->daVolume : result->drVolume,
                      astakhov ? result->daVolumeError : result->drVolumeError, &volume);
    table.AddNumberRow(kAreaRow, 6, astakhov ? result->daSurfaceArea : result->drSurfaceArea, &area);
    if (!astakhov)
        return;
    const CStr length = NFitPages::UnitLabel(SmallLength_T::Instance());
    const CStr differential = NFitPages::UnitLabel(DifferentialVolume_T::Instance());
    table.AddNumberRow(kMeanWidthRow, 6, ToDisplay(result->daMeanWidth, SmallLength_T::Instance()), &length);
    table.AddNumberRow(kPeakRow, 6, ToDisplay(result->daPeakDifferential, SmallLength_Inv_T::Instance()),
                       &differential);
    table.AddNumberRow(kModeWidthRow, 6, ToDisplay(result->daModeWidth, SmallLength_T::Instance()), &length);
}

void CDubininInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    DubininEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, cy);
}
