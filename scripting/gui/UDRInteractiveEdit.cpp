#include "scripting/gui/UDRInteractiveEdit.h"

#include <QWidget>
#include <algorithm>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "scripting/report/UDRReportItems.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRState.h"
#include "ui/fields/VXField.h"

namespace NGasAds {

namespace {

constexpr unsigned int kNoGraphText = 3058;
constexpr unsigned int kNoTableText = 3059;
constexpr double kTableNameFraction = 0.5;
constexpr std::int32_t kPlaceholderRight = 450;
// The script controls' ids on the form: edits and prompts, buttons, statics, check boxes,
// the check list and the model chooser.
constexpr int kFirstControlId = 2550;
constexpr int kLastControlId = 2589;
constexpr int kFirstModelId = 2586;
constexpr int kBandMargin = 6;

template <class T>
std::vector<std::shared_ptr<T>> Reports(const CUDRSubReport* output, std::shared_ptr<T> SUDROutputItem::*member)
{
    std::vector<std::shared_ptr<T>> found;
    if (output != nullptr)
        for (const SUDROutputItem& item : output->Items())
            if (item.*member)
                found.push_back(item.*member);
    return found;
}

}  // namespace

CUDRInteractiveEdit::CUDRInteractiveEdit(CUDRType& type, CReportType* isothermReport,
                                         const std::shared_ptr<GADList>& isotherms, int index, CVXViewFrame* frame)
    : CVXIEditor(kTemplateId, frame, &type, type.GetHub(), type.GetFileSpec()),
      CInteractiveReport(&type, isothermReport, isotherms, this),
      m_type(&type),
      m_isotherms(isotherms),
      m_index(index),
      m_placeholderModel(std::make_unique<CReportModel>())
{
    if (index < 0 || index >= kUDRConfigCount)
        return;
    SUDRGasAdsState& state = type.GetGasAdsState();
    m_output = state.outputs[static_cast<std::size_t>(index)];
    m_config = state.configs[static_cast<std::size_t>(index)];
    if (!m_isotherms || !m_output || !m_config)
        return;
    // The report runs this configuration alone while the page is open.
    m_config->selected = 1;
    RunReport();

    const auto graphs = Reports(m_output.get(), &SUDROutputItem::graph);
    const auto tables = Reports(m_output.get(), &SUDROutputItem::table);
    const SUDRSubTable* table = !tables.empty() && !tables.front()->tables.empty() ? &tables.front()->tables.front()
                                                                                   : nullptr;
    if (table != nullptr && !table->columns.empty())
        CreateTablePage(kTablePane, kTableNameFraction, table->name);
    else
        MakePlaceholder(2, kNoTableText);
    if (!graphs.empty())
        CreateStaticGraphSlot(kFirstGraphPane, true);
    else
        MakePlaceholder(0, kNoGraphText);
    if (graphs.size() >= 2)
        CreateStaticGraphSlot(kSecondGraphPane, true);
    else
        MakePlaceholder(1, kNoGraphText);

    // The range window edits the configuration's range, in its own kind.
    m_absolute = m_config->range.IsAbsolute();
    type.GetPressureRange()->Set(m_config->range.GetMin(), m_config->range.GetMax(), m_config->range.IsRelative());
    ShowControls();
    Regenerate(false);
    InitFields();
    if (SUDRControlSet* controls = m_output->FirstControls().get())
        controls->UpdateFields();
}

CUDRInteractiveEdit::~CUDRInteractiveEdit()
{
    if (m_config)
        m_config->selected = 0;
    if (m_output && m_output->FirstControls() && m_output->FirstControls()->view == this) {
        m_output->FirstControls()->DetachView();
        m_output->FirstControls()->owner = nullptr;
    }
    for (auto& window : m_placeholderWindows)
        window.reset();
    for (auto& table : m_placeholderTables)
        table.reset();
    m_placeholderModel.reset();
}

void CUDRInteractiveEdit::RunReport()
{
    if (m_type == nullptr || !m_isotherms)
        return;
    const int count = m_type->GetDataItemCount(*m_isotherms);
    m_type->DoInitReport(*m_isotherms, static_cast<unsigned int>(count));
}

// The script's first control set on this form, this editor its owner; the form's controls
// that show none of them are hidden, and the panes go below the ones that are shown.
void CUDRInteractiveEdit::ShowControls()
{
    SUDRControlSet* controls = m_output ? m_output->FirstControls().get() : nullptr;
    if (controls != nullptr)
        controls->AttachView(this, this);
    m_controlBand = 0;
    QWidget* window = GetWnd();
    for (int id = kFirstControlId; id <= kLastControlId; ++id) {
        QWidget* control = GetDlgItem(id);
        if (control == nullptr)
            continue;
        const bool used = FindField(id) != nullptr || (id >= kFirstModelId && controls != nullptr && !controls->dftModels.empty());
        control->setVisible(used);
        if (used && window != nullptr)
            m_controlBand = std::max(m_controlBand, control->mapTo(window, QPoint(0, control->height())).y());
    }
    if (m_controlBand > 0)
        m_controlBand += kBandMargin;
}

void CUDRInteractiveEdit::MakePlaceholder(int placeholder, unsigned int textId)
{
    const auto p = static_cast<std::size_t>(placeholder);
    m_placeholderWindows[p].reset();
    m_placeholderTables[p].reset();
    CReportTypeData* page = m_placeholderModel->AddReportType(CStr::FromUtf8("Placeholder " + std::to_string(placeholder)));
    if (page == nullptr)
        return;
    auto table = std::make_shared<CReportParamTable>(page, nullptr, CStr(), 0, kPlaceholderRight, *m_placeholderModel);
    table->narrowNames = true;
    table->decimalAlignedValues = true;
    table->AddRow(CStr(), CStr(textId));
    table->SetInteractive(false);
    m_placeholderTables[p] = table;
    m_placeholderWindows[p] = MakePageWindow(page, table->GetTable(), page->GetName());
}

CReportTypeWin* CUDRInteractiveEdit::GetPlaceholderWindow(int placeholder) const
{
    return placeholder >= 0 && placeholder < kPlaceholders ? m_placeholderWindows[static_cast<std::size_t>(placeholder)].get()
                                                           : nullptr;
}

CReportParamTable* CUDRInteractiveEdit::GetPlaceholderTable(int placeholder) const
{
    return placeholder >= 0 && placeholder < kPlaceholders ? m_placeholderTables[static_cast<std::size_t>(placeholder)].get()
                                                           : nullptr;
}

void CUDRInteractiveEdit::Recompute()
{
    RunReport();
    CInteractiveReport::UpdateViews();
}

void CUDRInteractiveEdit::UpdateViews()
{
    Recompute();
}

void CUDRInteractiveEdit::OnControlChanged()
{
    Recompute();
    SetModified(true);
}

void CUDRInteractiveEdit::ApplyRange(double minimum, double maximum, const CNumVector<short>& flags)
{
    if (m_config) {
        double low = minimum;
        double high = maximum;
        if (IsAbsolutePressure()) {
            DPressureAbs lower;
            DPressureAbs upper;
            low = lower.SetClamped(minimum);
            high = upper.SetClamped(maximum);
        }
        m_config->range.Set(low, high, IsAbsolutePressure() ? 0 : 1);
    }
    CInteractiveReport::ApplyRange(minimum, maximum, flags);
}

const SUDRGraph* CUDRInteractiveEdit::GraphOfPane(std::int32_t pane) const
{
    const auto graphs = Reports(m_output.get(), &SUDROutputItem::graph);
    const std::size_t wanted = pane == kFirstGraphPane ? 0 : pane == kSecondGraphPane ? 1 : graphs.size();
    return wanted < graphs.size() ? graphs[wanted].get() : nullptr;
}

void CUDRInteractiveEdit::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    const SUDRGraph* source = GraphOfPane(pane);
    if (source == nullptr)
        return;
    graph.SetTitle(source->title);
    FillUDRGraph(*source, model, graph);
    FillUDRGraphCurves(*source, graph);
}

void CUDRInteractiveEdit::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (const SUDRGraph* source = GraphOfPane(pane))
        FillUDRGraphCurves(*source, graph);
}

// The first table of the first table report as name and value rows: the first column's
// texts beside the second's, from the header row on.
void CUDRInteractiveEdit::FillOptionsTable(CReportParamTable& table)
{
    const auto tables = Reports(m_output.get(), &SUDROutputItem::table);
    if (tables.empty() || tables.front()->tables.empty())
        return;
    const SUDRSubTable& sub = tables.front()->tables.front();
    std::size_t rows = 0;
    for (const std::vector<CStr>& column : sub.columns)
        rows = std::max(rows, column.size());
    const auto cell = [&sub](std::size_t column, std::size_t row) {
        return column < sub.columns.size() && row < sub.columns[column].size() ? sub.columns[column][row] : CStr();
    };
    for (std::size_t row = 0; row < rows; ++row)
        table.AddRow(cell(0, row), cell(1, row));
}

SPixelRect CUDRInteractiveEdit::GetPaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height,
                                            std::int32_t splitX, std::int32_t splitY)
{
    SPixelRect rect = CInteractiveReport::GetPaneRect(quadrant, width, height, splitX, splitY);
    rect.top += m_controlBand;
    rect.bottom += m_controlBand;
    return rect;
}

void CUDRInteractiveEdit::OnViewSize(int type, int cx, int cy)
{
    CVXIEditor::OnViewSize(type, cx, cy);
    LayoutWindows(cx, std::max(0, cy - m_controlBand), m_placeholderWindows[0].get(), m_placeholderWindows[2].get(),
                  m_placeholderWindows[1].get());
}

}  // namespace NGasAds
