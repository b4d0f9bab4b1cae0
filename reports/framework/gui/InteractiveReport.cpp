/*
 * Ties a pressure range dragged over the sample's isotherm to the edited report. Regenerate
 * rebuilds the isotherm graph, hands it with the stored range to the range window and applies that
 * range once. Later moves arrive in OnRangeSelectionChanged and pass through ApplyRange into the
 * report type and the first isotherm, then UpdateViews refreshes panes and curves. These steps
 * share m_graph, to which the range window holds a raw pointer. Menu commands change the report
 * options or the display switches, and those that affect overlays or pore data can have the page
 * rebuilt.
 */
#include "reports/framework/gui/InteractiveReport.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "isotherm/range/PressureRange.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ResourceText.h"
#include "platform/gui/Wnd.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/LinkBase.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "resources/ResourceModule.h"
#include "sample/base/SampleBase.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::uint16_t kLangmuir = 104;
constexpr std::uint16_t kBJHDesorption = 107;
constexpr std::uint16_t kDHDesorption = 121;
// The pore-size reports that show imported pore data.
constexpr std::array<std::uint16_t, 7> kPoreDataReports{106, 107, 108, 118, 120, 121, 125};
// The reports whose isotherm is drawn on a logarithmic pressure axis.
constexpr std::array<std::uint16_t, 3> kLogarithmicReports{108, 118, 125};
// Ten decades, from 1e-10 to 1; the lower end cannot be 0, which has no logarithm.
constexpr double kLogarithmicMinimum = 1e-10;
constexpr double kLogarithmicMaximum = 1.0;

constexpr unsigned kSelectReportText = 2960;
constexpr unsigned kShowOverlaysText = 2961;
constexpr unsigned kChooseOverlaysText = 2962;
constexpr unsigned kPastePoreDataText = 2963;
constexpr unsigned kShowPoreDataText = 2964;
constexpr unsigned kEditPoreDataText = 2965;

template <std::size_t N>
bool IsOneOf(std::uint16_t number, const std::array<std::uint16_t, N>& numbers)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The window goes with this part unless its parent window took it first.
std::shared_ptr<CReportGraphRangeWin> OwnWindow(CReportGraphRangeWin* window)
{
    // QPointer turns null when the object is destroyed elsewhere, and deleting null does nothing.
    // A plain deleter would delete a window a second time after its parent had done so.
    return std::shared_ptr<CReportGraphRangeWin>(
        window, [guard = QPointer<QObject>(window)](CReportGraphRangeWin*) { delete guard.data(); });
}

CNumVector<short> ToNumVector(const std::vector<short>& flags)
{
    CNumVector<short> out(static_cast<unsigned>(flags.size()));
    std::copy(flags.begin(), flags.end(), out.GetData());
    return out;
}

std::vector<short> ToVector(const CNumVector<short>& flags)
{
    return std::vector<short>(flags.GetData(), flags.GetData() + flags.GetCount());
}

// The item at the position (appended past the end); false when it could not be made.
QAction* InsertItem(QMenu* menu, int position, unsigned commandId, unsigned textId)
{
    // The menu is the action's parent and so deletes it.
    auto* action = new QAction(platform::FromResourceText(res::LoadString(textId)), menu);
    platform::SetCommandId(action, commandId);
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(position < actions.size() ? actions[position] : nullptr, action);
    return action;
}

void InsertSeparator(QMenu* menu, int position)
{
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(position < actions.size() ? actions[position] : nullptr, separator);
}

}  // namespace

CInteractiveReport::CInteractiveReport(CReportType* edited, CReportType* isothermReport,
                                       std::shared_ptr<GADList> isotherms, CVXIEditor* editor)
    : CInteractive(editor), m_edited(edited), m_isothermReport(isothermReport), m_isotherms(std::move(isotherms)),
      m_graph(std::make_unique<CReportGraphData>()), m_rangeWindow(OwnWindow(new CReportGraphRangeWin))
{
    // A virtual call made in a constructor runs this class's version, even if a derived editor
    // overrides SetInteractive. The same holds for the call in the destructor.
    SetInteractive(true);
    if (m_edited == nullptr)
        return;
    const std::uint16_t number = m_edited->GetReportNumber();
    m_absolute = number == kLangmuir;
    m_desorption = number == kBJHDesorption || number == kDHDesorption;
    // With a single isotherm in the list there is nothing to lay over it.
    if (m_isotherms && m_isotherms->GetCount() == 1)
        m_edited->SetShowOverlays(false);
    const auto* options = dynamic_cast<const CReportOptionsSubset*>(GetReportOptions());
    const bool hasImported = options != nullptr && !options->GetImportedPoreDataSets().IsEmpty();
    // The switch keeps its value only if the report shows pore data and the sample has at least
    // one imported set; otherwise a switch left on would refer to nothing.
    if (!(TakesImportedData() && hasImported))
        m_edited->SetShowImportedData(false);
}

CInteractiveReport::~CInteractiveReport()
{
    SetInteractive(false);
    // The window was given a raw pointer to the graph as its item, so it must go before the graph
    // does.
    m_rangeWindow.reset();
    m_graph.reset();
}

bool CInteractiveReport::TakesImportedData() const
{
    return m_edited != nullptr && IsOneOf(m_edited->GetReportNumber(), kPoreDataReports);
}

CReportOptionsBase* CInteractiveReport::GetReportOptions() const
{
    // Each link may be absent: no list, an empty list, an isotherm without a sample. All of them
    // give null, which callers must expect.
    const GAD* first = m_isotherms && m_isotherms->GetCount() > 0 ? m_isotherms->GetAt(0) : nullptr;
    const CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    return sample != nullptr ? sample->GetReportOptions() : nullptr;
}

void CInteractiveReport::GetDisplayRange(double& minimum, double& maximum) const
{
    // The edited report must not be null here; callers check it first. Only an absolute pressure
    // is converted to the user's unit, and any other range is returned as stored.
    const CPressureRange* range = m_edited->GetPressureRange();
    minimum = range->GetMin();
    maximum = range->GetMax();
    if (m_absolute) {
        const TFormatter<double>& units = DPressureAbs::StaticFormatter();
        minimum = units.ToDisplay(minimum);
        maximum = units.ToDisplay(maximum);
    }
}

void CInteractiveReport::Regenerate(bool live)
{
    m_graph->ResetLinks();
    const CFileSubsystem* subsystem = GetFileSubsystem();
    const bool restricted = subsystem != nullptr && subsystem->IsRestricted();
    const std::uint8_t flags = m_graph->GetFlags();
    // Only the interactive bit changes, off for a restricted subsystem and on otherwise; the
    // remaining flag bits are kept.
    m_graph->SetFlags(static_cast<std::uint8_t>(restricted ? flags & ~kItemInteractive : flags | kItemInteractive));
    // Stored before the early return and before the range is applied, because
    // OnRangeSelectionChanged reads it.
    m_live = live;
    if (m_edited == nullptr || !m_isotherms)
        return;

    if (m_isothermReport != nullptr) {
        // The report is initialised for its item count before its graph is added. The edited
        // report decides the branch, the pressure kind and the overlays, while the isotherm report
        // does the drawing.
        const int count = m_isothermReport->GetDataItemCount(*m_isotherms);
        m_isothermReport->DoInitReport(*m_isotherms, static_cast<unsigned int>(count));
        m_isothermReport->AddIsothermGraph(m_model, *m_graph, *m_isotherms, !m_desorption, !m_absolute,
                                           m_edited->GetShowOverlays());
    }
    double minimum = 0;
    double maximum = 0;
    GetDisplayRange(minimum, maximum);
    std::vector<std::uint16_t> stored;
    // Exclusions are kept per branch and report number, so points taken out for one report do not
    // show up in another. ApplyRange writes them back under the same pair.
    if (const GAD* first = m_isotherms->GetAt(0))
        first->GetPointExclusions(!m_desorption, m_edited->GetReportNumber(), stored);
    m_exclusions.assign(stored.begin(), stored.end());

    if (IsOneOf(m_edited->GetReportNumber(), kLogarithmicReports)) {
        for (auto& node : m_graph->GetAxes()) {
            CRSGraphAxisData* axis = node.GetObject();
            // Only the first bottom axis is changed; the loop stops after it.
            if (axis->kind != kAxisBottomX)
                continue;
            axis->linear = 0;
            axis->reversed = 0;
            GetGraphGridDefaults().SetXAxisGrid(*axis);
            // The limits are set after the grid defaults so that they are the values that stand.
            // The presets get the same limits.
            axis->minimum = axis->presetMinimum = kLogarithmicMinimum;
            axis->maximum = axis->presetMaximum = kLogarithmicMaximum;
            axis->presetSet = 1;
            break;
        }
    }

    const CNumVector<short> selection = ToNumVector(m_exclusions);
    m_rangeWindow->SetName(m_graph->GetName());
    // The item window is made on the first call only; later calls reuse it with the refilled
    // graph.
    if (m_rangeWindow->GetItem() == nullptr)
        m_rangeWindow->CreateItemWindow(m_graph.get(), EditorWindow());
    m_rangeWindow->UpdateRect();
    m_rangeWindow->SetRangeAndSelection(minimum, maximum, selection, this, 0);
    // Regenerate may run more than once, and the flag keeps this object from being added as a
    // context again.
    if (!m_contextAdded) {
        m_rangeWindow->AddContext(this);
        m_contextAdded = true;
    }
    // Passing true for the ended argument gets the stored range applied even when live is false,
    // so the panes and marked points match the range from the start.
    OnRangeSelectionChanged(0, true, minimum, maximum, selection);
    m_graph->ResetAxes();
    m_rangeWindow->repaint();
    m_rangeWindow->OnUpdate(kHintGraph);
}

void CInteractiveReport::OnRangeSelectionChanged(std::int32_t, bool ended, double from, double to,
                                                 const CNumVector<short>& flags)
{
    // With live off, the moves during a drag are dropped and only the final one gets through; with
    // live on, every move is applied.
    if (!m_live && !ended)
        return;
    ApplyRange(from, to, flags);
    auto curves = m_graph->GetCurves().begin();
    // Only the first curve is marked, and an empty graph has none to mark.
    if (curves != m_graph->GetCurves().end())
        MarkPointsInRangeExcept(*curves->GetObject(), from, to, ToVector(flags));
    m_rangeWindow->OnUpdate(kHintGraph);
}

void CInteractiveReport::ApplyRange(double minimum, double maximum, const CNumVector<short>& flags)
{
    if (m_edited == nullptr)
        return;
    // An absolute range arrives in the user's unit. Both ends pass through DPressureAbs, and the
    // values SetClamped returns are the ones stored.
    if (m_absolute) {
        DPressureAbs low;
        DPressureAbs high;
        minimum = low.SetClamped(minimum);
        maximum = high.SetClamped(maximum);
    }
    m_edited->GetPressureRange()->Set(minimum, maximum, m_absolute ? 0 : 1);
    m_exclusions = ToVector(flags);
    // The exclusions go to the first isotherm of the list, the one Regenerate reads them from, so
    // they survive a rebuild of the page.
    if (GAD* first = m_isotherms ? m_isotherms->GetAt(0) : nullptr)
        first->SetPointExclusions(!m_desorption, m_edited->GetReportNumber(),
                                  std::vector<std::uint16_t>(m_exclusions.begin(), m_exclusions.end()));
    // Range and exclusions must be stored by now, so that views recomputing from the report see
    // the new values.
    UpdateViews();
    if (m_editor != nullptr)
        m_editor->SetModified(true);
}

void CInteractiveReport::UpdateViews()
{
    CInteractive::UpdateViews();
    // Until Regenerate has given the range window its item there is no isotherm graph to update,
    // and only the refresh by the base class takes place.
    if (m_isothermReport == nullptr || m_edited == nullptr || !m_isotherms || m_rangeWindow->GetItem() == nullptr)
        return;
    // The item count is taken from the edited report, although the isotherm report updates the
    // curves.
    m_isothermReport->UpdateIsothermGraph(*m_graph, *m_isotherms, m_absolute ? 1 : 0,
                                          m_edited->GetDataItemCount(*m_isotherms), !m_desorption);
    m_graph->ResetAxes();
    m_rangeWindow->update();
    m_rangeWindow->OnUpdate(kHintGraph);
}

CReportGraphWin* CInteractiveReport::GetRangeWindow()
{
    return m_rangeWindow.get();
}

void CInteractiveReport::SetInteractive(bool on)
{
    if (m_edited != nullptr)
        m_edited->SetInteractive(on);
    if (m_isothermReport != nullptr)
        m_isothermReport->SetInteractive(on);
}

void CInteractiveReport::OnUnitsChanged()
{
    if (m_edited != nullptr) {
        double minimum = 0;
        double maximum = 0;
        // The values come from the stored range, not from the numbers on show, so repeated unit
        // changes do not pile up rounding errors.
        GetDisplayRange(minimum, maximum);
        m_rangeWindow->SetRangeValues(minimum, maximum);
    }
    CInteractive::OnUnitsChanged();
}

// ---- Context menu ----------------------------------------------------------------------------

int CInteractiveReport::AddMenuItems(QMenu* menu, int added)
{
    // The unchanged count tells the caller that nothing was inserted.
    if (menu == nullptr || m_edited == nullptr)
        return added;
    const CReportOptionsBase* options = GetReportOptions();
    const bool selected = options != nullptr && options->IsSelected(m_edited->GetReportNumber());
    // The position advances with every item and separator, so it is also the new count. Starting
    // from 2, three items and a separator give 6; with the pore data block, another separator and
    // three items make it 10.
    int position = added;
    const auto item = [&](unsigned commandId, unsigned textId, int check) {
        QAction* action = InsertItem(menu, position, commandId, textId);
        if (action == nullptr)
            return;
        ++position;
        // A check of -1 makes a plain item; 0 or 1 makes a checkable one, cleared or ticked.
        if (check >= 0) {
            action->setCheckable(true);
            action->setChecked(check != 0);
        }
    };
    item(kSelectReportCommand, kSelectReportText, selected ? 1 : 0);
    item(kShowOverlaysCommand, kShowOverlaysText, m_edited->GetShowOverlays() ? 1 : 0);
    item(kChooseOverlaysCommand, kChooseOverlaysText, -1);
    if (TakesImportedData()) {
        InsertSeparator(menu, position++);
        item(kPastePoreDataCommand, kPastePoreDataText, -1);
        item(kEditPoreDataCommand, kEditPoreDataText, -1);
        item(kShowPoreDataCommand, kShowPoreDataText, m_edited->GetShowImportedData() ? 1 : 0);
    }
    InsertSeparator(menu, position++);
    return position;
}

bool CInteractiveReport::HandleCommand(unsigned commandId, long)
{
    // A command with any of its upper 16 bits set counts as handled but does nothing. For example,
    // 34026 is 0x84EA and passes, while 0x184EA stops here.
    if ((commandId >> 16) != 0)
        return true;
    if (m_edited == nullptr)
        return false;
    CReportOptionsBase* options = GetReportOptions();
    // Null when the options are of another class; the paste and edit commands below then do
    // nothing, yet still count as handled.
    auto* subset = dynamic_cast<CReportOptionsSubset*>(options);
    QWidget* window = EditorWindow();
    const auto modified = [this] {
        if (m_editor != nullptr)
            m_editor->SetModified(true);
    };
    switch (commandId & 0xFFFFu) {
    case kSelectReportCommand: {
        if (options == nullptr)
            return true;
        const std::uint16_t number = m_edited->GetReportNumber();
        if (options->IsSelected(number))
            options->RemoveSelectedReport(number);
        else
            options->AddSelectedReport(number);
        modified();
        return true;
    }
    case kShowOverlaysCommand:
        m_edited->SetShowOverlays(!m_edited->GetShowOverlays());
        // The switch flips in any case, but without overlay files the page would look the same, so
        // it is not rebuilt.
        if (options != nullptr && !options->GetOverlays().IsEmpty())
            PostPageRebuild();
        return true;
    case kChooseOverlaysCommand: {
        if (options == nullptr)
            return true;
        // Accepting the same files changes nothing either.
        const std::vector<CStr> before = options->GetOverlays().GetFiles();
        if (!options->GetOverlays().EditOverlays() || options->GetOverlays().GetFiles() == before)
            return true;
        modified();
        // Choosing files also turns the overlays on, and emptying the list turns them off, so the
        // user need not use the other command as well.
        m_edited->SetShowOverlays(!options->GetOverlays().IsEmpty());
        PostPageRebuild();
        return true;
    }
    case kPastePoreDataCommand: {
        if (!TakesImportedData() || subset == nullptr)
            return true;
        CWnd parent(window);
        if (!subset->GetImportedPoreDataSets().ImportFromClipboard(&parent))
            return true;
        // Set before the rebuild is posted, so that the new page already shows the pasted data.
        m_edited->SetShowImportedData(!subset->GetImportedPoreDataSets().IsEmpty());
        modified();
        PostPageRebuild();
        return true;
    }
    case kEditPoreDataCommand: {
        if (!TakesImportedData() || subset == nullptr)
            return true;
        CWnd parent(window);
        if (!subset->GetImportedPoreDataSets().EditImportedData(&parent))
            return true;
        // The switch is left alone here. If the edit removed the last data set, the constructor
        // turns the switch off when the page is built again.
        modified();
        PostPageRebuild();
        return true;
    }
    case kShowPoreDataCommand:
        m_edited->SetShowImportedData(!m_edited->GetShowImportedData());
        if (subset != nullptr && !subset->GetImportedPoreDataSets().IsEmpty())
            PostPageRebuild();
        return true;
    default:
        return false;
    }
}

// The posted call captures the container and not this object, which the rebuild destroys. The
// container is also the timer's context, so Qt drops the call if the container goes first.
void CInteractiveReport::PostPageRebuild()
{
    auto* editor = dynamic_cast<Editor*>(m_editor);
    CContainer* container = editor != nullptr ? editor->GetContainer() : nullptr;
    // If the editor gives no container, the parent widget of its window is tried; if that is no
    // container either, no rebuild is posted.
    if (container == nullptr && EditorWindow() != nullptr)
        container = dynamic_cast<CContainer*>(EditorWindow()->parentWidget());
    if (container == nullptr)
        return;
    // The rebuild destroys this editor, so it waits until the menu command has returned.
    QTimer::singleShot(0, container, [container] { container->RefreshPage(); });
}
