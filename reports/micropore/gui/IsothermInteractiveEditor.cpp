/*
 * Keeps one isotherm, two graphs, a movable marker and a results table in step with the collected
 * data. Changes to the data, the free space or the sample mass pass through Refill, which rewrites
 * the first isotherm, and then OnResultsChanged, which recalculates the reports over the list,
 * redraws the views and places the markers. Changes of view, such as the plot type or the marker's
 * filter, need only the second step. Dragging the marker stores a pressure in the summary report
 * and then takes that second step too. The isotherm list and the summary may be absent, so the
 * methods test for them before use.
 */
#include "reports/micropore/gui/IsothermInteractiveEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/gui/CollPoAndTEditorOpener.h"
#include "conditions/points/PressureData.h"
#include "conditions/gui/GasCollPoAndTEditor.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "isotherm/numeric/NumberTableLines.h"
#include "isotherm/range/PressureRange.h"
#include "platform/TextCodec.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/gui/interactive/ReportGraphPointWin.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "storage/gui/selector/DataFileChooser.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"

using namespace report_editor;

namespace {

constexpr double kTableNameFraction = 0.4;
// The page's own controls take most of the right column's height above the table.
constexpr double kRowSplit = 0.7;
// The file list's type of "*.TXT" files ("Text files").
constexpr std::int32_t kTextFileType = 25;
// Goes with both point queries, the one for the default marker and the one that snaps a dragged
// marker, so that both read the isotherm on the same terms.
constexpr std::uint16_t kIsothermReport = 102;
constexpr unsigned int kFollowsConditionsReason = 38032;
// The x kinds of the isotherm graphs.
constexpr int kRelative = 0;
constexpr int kAbsolute = 1;

// The window goes with the editor unless its parent window took it first.
std::shared_ptr<CReportGraphWin> Own(CReportGraphPointWin* window)
{
    // The QPointer becomes null when Qt destroys the window along with its parent, and deleting
    // null does nothing, so the window is deleted once whichever side goes first.
    return std::shared_ptr<CReportGraphWin>(window,
                                            [guard = QPointer<QObject>(window)](CReportGraphWin*) { delete guard.data(); });
}

}  // namespace

// Static because the constructor needs the template id before an editor exists. Only the
// cold-offset id is passed on; any other id the block reports ends in kTemplate.
unsigned int CIsothermInteractiveEditor::FormFor(const CGasAdsCollectedData& data)
{
    const unsigned int block = data.GetFreeSpaceBlock().GetEditorTemplateId();
    return block == CGasCollFreespace::kTemplateColdOffset ? block : kTemplate;
}

CIsothermInteractiveEditor::CIsothermInteractiveEditor(CIsothermReportType& report, CSummaryReportType* summary,
                                                       CGasAdsCollectedData& data,
                                                       const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                                                       CSampleInformationBase* info, unsigned int templateId)
    : CGasCollFreespaceEditor(templateId, data, frame, report.GetHub(), report.GetFileSpec()),
      CInteractiveReport(&report, &report, isotherms, this),
      m_report(report),
      m_summary(summary),
      m_collected(data),
      m_info(info)
{
    // The field is bound to the report's own plot type, so its click handler has nothing to store
    // and only redraws.
    auto plotTypes = std::make_unique<CVXRadioField>(kFirstPlotType, kFirstPlotType + 1, report.InterPlotTypeMember());
    CVXRadioField* types = AddIfPresent(*this, std::move(plotTypes));
    if (types != nullptr)
        types->AddClickHandler(this, &CIsothermInteractiveEditor::OnPlotTypeClicked, kFirstPlotType,
                               kFirstPlotType + 1);
    // The buttons 12202 to 12204 follow the order of ESummaryFilter, whose values 0 to 2
    // PlaceMarkers and OnPointMoved pass to the summary as indices.
    auto filters = std::make_unique<CVXRadioField>(kFirstFilter, kFirstFilter + 2, &m_filter);
    if (CVXRadioField* filter = AddIfPresent(*this, std::move(filters))) {
        // Which pressure the marker shows is a view setting, not a change of the sample.
        filter->DisableModifiedNotify();
        filter->AddClickHandler(this, &CIsothermInteractiveEditor::OnPlotTypeClicked, kFirstFilter, kFirstFilter + 2);
        // The filter can be used only while the first plot type is selected; PlaceMarkers shows no
        // marker for a type other than relative pressure.
        if (types != nullptr)
            types->EnableWhenSelected(filter, kFirstPlotType);
    }
    if (auto* button = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPoAndTButton)))
        button->AddClickHandler(this, &CIsothermInteractiveEditor::OnPoAndTClicked, kPoAndTButton, kPoAndTButton);
    if (auto* button = AddIfPresent(*this, std::make_unique<CVXButtonField>(kImportButton)))
        button->AddClickHandler(this, &CIsothermInteractiveEditor::OnImportClicked, kImportButton, kImportButton);
    if (auto* button = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPasteButton)))
        button->AddClickHandler(this, &CIsothermInteractiveEditor::OnPasteClicked, kPasteButton, kPasteButton);

    // Taken once, from the adsorption points the list arrives with, before the first Refill below.
    // A first point at 0.01 gives 0.01 * 0.6366 = about 0.0064; without points the default stays
    // 0.
    if (const GAD* first = FirstIsotherm()) {
        TDynamicTableBase<CVXPoint, 0> relative;
        first->GetPointsInRange(relative, NPressureData::relativePressure, kIsothermReport, first->PressureRange,
                                GAD::Adsorption, false);
        if (relative.GetCount() > 0)
            m_defaultMarker = relative.GetAt(0).X() * kDefaultMarkerFactor;
    }
    // The mass field edits this copy and not the sample information, so that OnSampleMassChanged
    // still finds the old mass there and can put it back.
    if (m_info != nullptr)
        m_sampleMass = m_info->m_mass.m_sampleMass;
    if (auto* mass = AddIfPresent(*this, std::make_unique<NumberField>(kSampleMass, m_sampleMass, 0, 0))) {
        m_massMark.Take(mass);
        mass->AddCommitHandler(this, &CIsothermInteractiveEditor::OnSampleMassChanged, kSampleMass);
    }
    InitFields();

    m_rowSplit = kRowSplit;
    Recompute();
    // The pane numbers are used again later: PlaceMarkers and OnViewSize look the windows up by
    // them, and the graph methods tell linear from logarithmic by comparing with kLinearPane.
    MakeGraphSlot(kLinearPane, false, Own(new CReportGraphPointWin));
    MakeGraphSlot(kLogPane, false, Own(new CReportGraphPointWin));
    CreateOptionsPage(kTablePane, kTableNameFraction);
    m_collected.AddListener(this);
    m_listening = true;
    UpdatePoButtonCaption();

    // The isotherm has to hold the collected points before the reports, graphs and markers are
    // worked out from it, hence this order.
    Refill();
    OnResultsChanged();
    // Import and paste replace points, so their buttons are shown for entered data and hidden for
    // other kinds.
    const bool imported = CollectedDataType() == CSampleBase::kEnteredDataState;
    for (int id : {kImportButton, kPasteButton})
        if (CVXField* button = FindField(id))
            button->Show(imported);
    if (imported)
        RestrictTypeButtons();
}

// From AddListener on, the collected data hold a pointer to this editor, which has to be withdrawn
// before the editor goes. The collected data must therefore outlive it.
CIsothermInteractiveEditor::~CIsothermInteractiveEditor()
{
    if (m_listening)
        m_collected.RemoveListener(this);
}

// Null when the list is missing or empty. Refill and the marker work on this one isotherm, while
// the reports and graphs take the whole list.
GAD* CIsothermInteractiveEditor::FirstIsotherm() const
{
    return m_isotherms && m_isotherms->GetCount() > 0 ? m_isotherms->GetAt(0) : nullptr;
}

std::uint16_t CIsothermInteractiveEditor::CollectedDataType() const
{
    // The sample's kind of data (its state), not the sample information's choice that asks for it.
    const auto* sample = dynamic_cast<const CSampleBase*>(m_collected.GetRoot());
    // Collected data whose root is not a sample give 0, which is not the entered-data state, so
    // the import and paste buttons stay hidden for them.
    return sample != nullptr ? sample->GetCollectedDataType() : 0;
}

bool CIsothermInteractiveEditor::ValuesFollowConditions() const
{
    return CollectedDataType() != CSampleBase::kEnteredDataState && CGasCollFreespaceEditor::ValuesFollowConditions();
}

// Null both for a pane without a window and for one holding another kind of window, so callers
// have to allow for it.
CReportGraphPointWin* CIsothermInteractiveEditor::GetPointWindow(std::int32_t pane) const
{
    return dynamic_cast<CReportGraphPointWin*>(GetGraphWindow(pane));
}

void CIsothermInteractiveEditor::Refill()
{
    // The result is kept because FillOptionsTable runs later and shows a message instead of
    // results when it is not 0. Without an isotherm the previous result stands.
    if (GAD* first = FirstIsotherm())
        m_fillResult = m_collected.FillGAD(*first);
}

// Both reports are recalculated over the same list, so that the single-point values in the table
// belong to the isotherm on the graphs.
void CIsothermInteractiveEditor::Recompute()
{
    if (!m_isotherms)
        return;
    InitReportOverData(m_report, *m_isotherms);
    if (m_summary != nullptr)
        InitReportOverData(*m_summary, *m_isotherms);
}

void CIsothermInteractiveEditor::OnResultsChanged()
{
    // While an analysis adds points the isotherm is refilled only when it lags behind.
    if (CollectedDataType() == CSampleBase::kRunningState)
        if (const GAD* first = FirstIsotherm(); first != nullptr && first->IsTrimmed())
            Refill();
    Recompute();
    // The call is qualified on purpose: this class's own UpdateViews calls OnResultsChanged, so an
    // unqualified call would recurse without end.
    CInteractiveReport::UpdateViews();
    PlaceMarkers();
}

// A redraw requested through the base class thus also recalculates the reports and puts the
// markers back.
void CIsothermInteractiveEditor::UpdateViews()
{
    OnResultsChanged();
}

void CIsothermInteractiveEditor::PlaceMarkers()
{
    const bool shown = m_report.GetInterPlotType() == CIsothermReportType::RelativePressure && m_summary != nullptr;
    double position = m_defaultMarker;
    if (shown) {
        // A pressure of 0 or below counts as not set. With a default of 0.0064, a stored 0.3 puts
        // the marker at 0.3 and a stored 0 leaves it at 0.0064.
        const double pressure = m_summary->GetSinglePointPressure(m_filter);
        if (pressure > 0.0)
            position = pressure;
    }
    for (std::int32_t pane : {kLinearPane, kLogPane}) {
        CReportGraphPointWin* window = GetPointWindow(pane);
        if (window == nullptr)
            continue;
        // The count comes first because SetPoint addresses point 0, which must exist; a count of 0
        // takes the marker away.
        window->SetPointCount(shown ? 1 : 0);
        if (shown)
            window->SetPoint(0, position, this);
        window->update();
    }
}

// Snaps the dragged marker to a pressure of the isotherm or to the default position, whichever is
// nearer, and stores it for the current filter. Only point 0 exists, so other indices are ignored.
void CIsothermInteractiveEditor::OnPointMoved(std::int32_t index, bool, double value)
{
    if (index != 0 || m_summary == nullptr)
        return;
    const double current = m_summary->GetSinglePointPressure(m_filter);
    if (const GAD* first = FirstIsotherm()) {
        double pressure = value;
        double quantity = 0.0;
        const CPressureRange relative(0.0, 1.0, 1);
        // Only the desorption volume reads the desorption branch; the adsorption volume and the
        // surface area both read adsorption.
        const int branch = m_filter == DesorptionVolume ? GAD::Desorption : GAD::Adsorption;
        // GetValueAtPressure changes the pressure it is given. The old value is kept so that a
        // moved pressure counts as an answer even when the call returns false.
        const double before = pressure;
        const bool found = first->GetValueAtPressure(pressure, quantity, kIsothermReport, relative, branch, false);
        if (found || pressure != before) {
            // The point wins a tie with the default position.
            const bool measured = std::abs(pressure - value) <= std::abs(m_defaultMarker - value);
            // With a default of 0.0064, a drag to 0.21 that snaps to 0.2 is 0.01 away from the
            // point and about 0.2 from the default, so 0.2 is stored with flag 1. A drag to 0.007
            // with the nearest point at 0.01 is closer to the default, which is stored with flag
            // 0.
            const double taken = measured ? pressure : m_defaultMarker;
            // Landing on the pressure already stored must not mark the page as modified.
            if (taken != current) {
                m_summary->SetSinglePointFlag(m_filter, measured ? 1 : 0);
                m_summary->SetSinglePointPressure(m_filter, taken);
                SetModified(true);
            }
        }
    }
    // Runs even when nothing was stored, since the marker still has to jump from where it was
    // dropped to its proper position.
    OnResultsChanged();
}

void CIsothermInteractiveEditor::FillOptionsTable(CReportParamTable& table)
{
    // A message from an earlier failed fill is removed first, or it would remain over a table that
    // can now be filled.
    CInteractive::HideMessage(kTablePane);
    // The single-point results belong to relative pressure, so for another plot type the table
    // stays without title and rows.
    if (m_report.GetInterPlotType() != CIsothermReportType::RelativePressure) {
        table.HideTitle();
        return;
    }
    if (m_fillResult != 0) {
        CInteractive::ShowMessage(m_collected.GetPoText(m_fillResult), CStr(), kTablePane);
        return;
    }
    table.ShowTitle();
    if (m_summary != nullptr && m_isotherms)
        m_summary->WriteSinglePointDetails(table, *m_isotherms);
}

void CIsothermInteractiveEditor::AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph)
{
    if (!m_isotherms)
        return;
    // FillGraph has to choose the kind and the linear flag exactly as here, otherwise an update
    // would put data of one axis into a graph set up for another.
    const int kind = m_report.GetInterPlotType() == CIsothermReportType::RelativePressure ? kRelative : kAbsolute;
    m_report.AddIsothermSetGraph(model, graph, *m_isotherms, kind, pane == kLinearPane);
}

void CIsothermInteractiveEditor::FillGraph(std::int32_t pane, CReportGraphData& graph)
{
    if (!m_isotherms)
        return;
    const int kind = m_report.GetInterPlotType() == CIsothermReportType::RelativePressure ? kRelative : kAbsolute;
    m_report.UpdateIsothermSetGraph(graph, *m_isotherms, kind, pane == kLinearPane);
}

// The change came from the collected data, so the page is not marked modified here; OnDataChanged
// does that for changes made on the page.
int CIsothermInteractiveEditor::OnCollectedDataChanged(CGasAdsCollectedData&)
{
    Refill();
    OnResultsChanged();
    return 1;
}

int CIsothermInteractiveEditor::OnSampleMassChanged(zEvent*)
{
    // The mass turns the completed doses back into quantities per gram: quantities the
    // user imported or typed change with it, which she is asked first.
    if (m_info != nullptr) {
        // The new mass is stored before the recalculation, which depends on it, and the old one is
        // kept for the callback. If a change from 0.5 to 0.6 is refused, both the sample
        // information and the field's copy return to 0.5.
        const DSampleMass kept = m_info->m_mass.m_sampleMass;
        m_info->m_mass.m_sampleMass = m_sampleMass;
        const bool taken = RecalculateOrKeepQuantities([&] {
            m_info->m_mass.m_sampleMass = kept;
            m_sampleMass = kept;
        });
        // After a refusal the quantities are as they were, so there is nothing to refill or
        // redraw.
        if (!taken) {
            m_massMark.Kept();
            return 1;
        }
    }
    m_massMark.Stood();
    Refill();
    OnResultsChanged();
    return 1;
}

void CIsothermInteractiveEditor::OnDataChanged()
{
    SetModified(true);
    Refill();
    OnResultsChanged();
}

void CIsothermInteractiveEditor::AfterImport()
{
    OnDataChanged();
    m_collected.NotifyListeners();
}

bool CIsothermInteractiveEditor::ChooseTextFile(CStr& path)
{
    return ChooseDataFile(false, kSampleDirectoryCategory, kTextFileType, kImportTitle, CStr(u"*.TXT"), GetWnd(),
                          path);
}

// A missing clipboard gives the same empty text as one without text, and PasteFromClipboard takes
// that as nothing to do.
CStr CIsothermInteractiveEditor::ReadClipboardText() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? FromQString(clipboard->text()) : CStr();
}

// "The file %1% could not be read or written.", the table loads' word for a file they cannot read.
constexpr unsigned int kUnreadableTableFileId = 5593;

bool CIsothermInteractiveEditor::ImportTextFile()
{
    CStr path;
    if (!ChooseTextFile(path))
        return false;
    // Read as every table file is: a byte-order mark is read as one.
    std::string text;
    if (!ReadTableFile(std::filesystem::path(path.ToUtf8()), text)) {
        // A file the dialog offered but that cannot be read is told, as the other table loads tell it.
        CLogMessage().Warning(CStr(LoadFormat(kUnreadableTableFileId) % path.ToWide()));
        return false;
    }
    std::istringstream in(std::move(text));
    const CFileSpec file(path);
    // A result of 0 means no points were read; the isotherm is then not refilled and the page not
    // marked modified. The file is passed along here, whereas a paste has none and passes null.
    if (m_collected.ImportText(in, &file) == 0)
        return false;
    AfterImport();
    return true;
}

bool CIsothermInteractiveEditor::PasteFromClipboard()
{
    const CStr text = ReadClipboardText();
    if (text.IsEmpty())
        return true;
    // The import reads the bytes of an ANSI text file.
    std::istringstream in(platform::EncodeWindows1252(text.Text()));
    if (m_collected.ImportText(in, nullptr) == 0)
        return false;
    AfterImport();
    return true;
}

void CIsothermInteractiveEditor::UpdatePoButtonCaption()
{
    if (CVXField* button = FindField(kPoAndTButton))
        button->SetText(
            CStr(LoadFormat(kPoButtonCaption) % GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), true)));
}

// The button's caption contains the pressure unit and is not one of the report's views, so it is
// renewed here before the base class handles the change.
void CIsothermInteractiveEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t choice)
{
    if (type == GasPressureSym_T::Instance())
        UpdatePoButtonCaption();
    CInteractiveReport::OnUnitChanged(type, choice);
}

// Serves the plot type and the filter buttons alike. The collected data have not changed, so no
// Refill is needed.
int CIsothermInteractiveEditor::OnPlotTypeClicked(zEvent*)
{
    OnResultsChanged();
    return 1;
}

int CIsothermInteractiveEditor::OnPoAndTClicked(zEvent*)
{
    CContainer* container = GetContainer();
    if (container == nullptr)
        return 0;
    CGasCollPoAndT& block = m_collected.GetPoAndT();
    const unsigned int templateId = CGasCollPoAndTEditor::GetEditorTemplateId(block);
    // The template id serves twice: it opens the page here, and below it finds that page again
    // among the container's children.
    if (!OpenCollPoAndTEditor(block, templateId, *container, GetHub(), m_report.GetFileSpec(), false))
        return 0;
    // Until a run has started, the page shows the pair the run will take from the analysis
    // conditions when it starts: nothing chosen or typed on it would be used. The form is
    // greyed as a whole (the page enables its choices by the readings when it loads again);
    // its Select and Cancel stay. Data entered by hand take the pair chosen here.
    if (ValuesFollowConditions()) {
        const QString why = ToQString(CStr(kFollowsConditionsReason));
        if (CContainer* page = container->GetChild(container->FindChild(static_cast<int>(templateId)))) {
            for (Editor* editor : page->GetEditors()) {
                editor->setEnabled(false);
                editor->setToolTip(why);
            }
            // The keyboard stays on the page (Esc closes it): on its Cancel.
            if (CVXButtonField* cancel = page->GetCloseButton(); cancel && cancel->GetWindow())
                cancel->GetWindow()->setFocus();
        }
    }
    return 1;
}

int CIsothermInteractiveEditor::OnImportClicked(zEvent*)
{
    return ImportTextFile() ? 1 : 0;
}

int CIsothermInteractiveEditor::OnPasteClicked(zEvent*)
{
    return PasteFromClipboard() ? 1 : 0;
}

void CIsothermInteractiveEditor::OnViewSize(int type, int cx, int cy)
{
    CGasCollFreespaceEditor::OnViewSize(type, cx, cy);
    // The null is the place between the two graphs, which this page leaves empty: its graphs are
    // in panes 0 and 2.
    LayoutWindows(cx, cy, GetPointWindow(kLinearPane), nullptr, GetPointWindow(kLogPane));
}
