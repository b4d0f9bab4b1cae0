/*
 * Binds check boxes and radio buttons directly to the isotherm report's options and opens a child
 * editor for each plot's own options. UpdatePlotControls derives the enabling of the buttons and
 * shared plot switches from the report items, so it must run whenever those change: after the
 * fields are first filled, on clicks and after a revert. Plots are addressed by an index from 0 to
 * 4 that links switches, buttons, report items, templates and editor classes.
 */
#include "reports/micropore/gui/IsothermEditor.h"

#include <QWidget>
#include <memory>

#include "core/data/DataContainer.h"
#include "reports/framework/gui/PlotOptionsEditors.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/IsothermReportType.h"
#include "storage/gui/container/Container.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/frames/VXFormView.h"

using namespace report_editor;

namespace {

constexpr int kShow = 5;
// The order here must match kPlotTemplates, the switches and buttons, and the switch in
// OpenPlotOptions; moving one entry alone would pair a button with another plot's options.
constexpr EIsothermReportEnum kPlots[5] = {LinearPlot, LogPlot, LinearAbsolutePlot, LogAbsolutePlot,
                                           WeightPercentPlot};
constexpr unsigned int kPlotTemplates[5] = {CLinearPlotOptionsEditor::kTemplate, CLogPlotOptionsEditor::kTemplate,
                                            CAbsLinearPlotOptionsEditor::kTemplate,
                                            CAbsLogPlotOptionsEditor::kTemplate,
                                            CPressCompPlotOptionsEditor::kTemplate};

}  // namespace

IsothermEditor::IsothermEditor(CIsothermReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    PushSnapshot();
    AddCheck(*this, kTableSwitch, report.ReportItemMember(Tabular));
    for (int plot = 0; plot < 5; ++plot)
        if (CVXCheckField* box = AddCheck(*this, kPlotSwitches[plot], report.ReportItemMember(kPlots[plot])))
            box->AddClickHandler(this, &IsothermEditor::UpdatePlotControls, kPlotSwitches[plot], kPlotSwitches[plot]);
    AddCheck(*this, kAdsorptionBranch, report.BranchMember(Adsorption));
    AddCheck(*this, kDesorptionBranch, report.BranchMember(Desorption));
    // One box stands for the overlay flag of all plots. It is bound to plot 0 only, and
    // OnOverlayFlag copies the value to the others.
    if (CVXCheckField* overlay = AddCheck(*this, kOverlaySwitch, report.GetPlotOptions(0).FlagMember(kPlotInteractive)))
        overlay->AddClickHandler(this, &IsothermEditor::OnOverlayFlag, kOverlaySwitch, kOverlaySwitch);
    for (int option = 0; option < IsothermTabularCount; ++option)
        if (CVXCheckField* box = AddCheck(*this, kFirstTableOption + option,
                                          report.TabularOptionMember(static_cast<EIsothermTabularOptions>(option)));
            box != nullptr && option == WeightPercent)
            box->AddClickHandler(this, &IsothermEditor::UpdatePlotControls, kFirstTableOption + option,
                                 kFirstTableOption + option);
    auto basis = std::make_unique<CVXRadioField>(kFirstBasis, kLastBasis, report.VolAdsBasisMember());
    CVXRadioField* bases = AddField(std::move(basis));
    auto area = std::make_unique<NumberField>(kSurfaceArea, report.GetSurfaceArea(), 11326, 0);
    // The surface area is enabled only while the last basis is selected. The link needs both
    // fields, so it is skipped if either is absent.
    if (auto* field = AddIfPresent(*this, std::move(area)); field != nullptr && bases != nullptr)
        bases->EnableWhenSelected(field, kLastBasis);
    for (int plot = 0; plot < 5; ++plot)
        if (auto* button = AddIfPresent(*this, std::make_unique<CVXButtonField>(kFirstPlotButton + plot)))
            button->AddClickHandler(this, &IsothermEditor::OnPlotButton, kFirstPlotButton + plot,
                                    kFirstPlotButton + plot);
    InitFields();
    // The click handlers cover later changes only; this call sets the enabling for the values the
    // report already holds.
    UpdatePlotControls();
    RequestLockMask();
}

IsothermEditor::~IsothermEditor() = default;

int IsothermEditor::UpdatePlotControls(zEvent*)
{
    bool anyPlot = false;
    // One plot switched on is enough for the branch and overlay controls, which the plots share.
    // With only LogPlot on, these three are enabled, and of the five buttons only the second.
    for (EIsothermReportEnum plot : kPlots)
        anyPlot = anyPlot || m_report.GetReportItem(plot) != 0;
    for (int id : {kAdsorptionBranch, kDesorptionBranch, kOverlaySwitch})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(anyPlot);
    for (int plot = 0; plot < 5; ++plot)
        if (QWidget* button = GetDlgItem(kFirstPlotButton + plot))
            button->setEnabled(m_report.GetReportItem(kPlots[plot]) != 0);
    return 1;
}

int IsothermEditor::OnOverlayFlag(zEvent*)
{
    const bool overlay = m_report.GetPlotOptions(0).GetFlag(kPlotInteractive);
    for (int plot = 1; plot < CIsothermReportType::kPlotCount; ++plot)
        m_report.GetPlotOptions(plot).SetFlag(kPlotInteractive, overlay);
    return 1;
}

int IsothermEditor::OnPlotButton(zEvent* event)
{
    // The button's offset from the first id is the plot index, so the fourth button gives 3. A
    // null event gives -1, which OpenPlotOptions refuses, and the handler returns 0.
    const int plot = event != nullptr ? static_cast<int>(event->id) - kFirstPlotButton : -1;
    return OpenPlotOptions(plot) ? 1 : 0;
}

bool IsothermEditor::OpenPlotOptions(int plot)
{
    CContainer* container = GetContainer();
    // The index goes straight into kPlotTemplates below, so kPlotCount must not exceed that
    // array's five entries.
    if (container == nullptr || plot < 0 || plot >= CIsothermReportType::kPlotCount)
        return false;
    const unsigned int templateId = kPlotTemplates[plot];
    // The template id serves as the key of an open child, so a second click shows the existing
    // editor again and does not create another on the same options.
    if (const int open = container->FindChild(static_cast<int>(templateId)); open >= 0) {
        container->ShowChild(open, kShow);
        return true;
    }
    // Checked before CreateChild so that an unavailable template does not leave an empty child in
    // the container.
    if (!GetDialogTemplateSize(templateId).created)
        return false;
    CPlotData& options = m_report.GetPlotOptions(plot);
    const int created = container->CreateChild(&options);
    if (created < 0)
        return false;
    CVXViewFrame* child = container->GetChild(created);
    Hub* hub = m_report.GetHub();
    const CFileSpec& file = m_report.GetFileSpec();
    // Each case must create the editor whose template id stands at the same index in
    // kPlotTemplates, or the search above would miss the open child. The default is plot 4, as the
    // range was checked before.
    switch (plot) {
    case 0: new CLinearPlotOptionsEditor(options, child, hub, file); break;
    case 1: new CLogPlotOptionsEditor(options, child, hub, file); break;
    case 2: new CAbsLinearPlotOptionsEditor(options, child, hub, file); break;
    case 3: new CAbsLogPlotOptionsEditor(options, child, hub, file); break;
    default: new CPressCompPlotOptionsEditor(options, child, hub, file); break;
    }
    // Done after the editor has been created in the child, so that the layout can take its content
    // into account.
    container->RecalcChildLayout(created);
    return true;
}

void IsothermEditor::RevertChanges()
{
    // The snapshot of construction always stands: restoring it cannot come up empty.
    if (CDataContainer* data = GetActiveSubEditor())
        data->RestoreSnapshot();
    // The restore changes the data behind the fields, not what they show. They are reloaded, and
    // the enabling is derived again because the plot switches may have changed back.
    LoadFields();
    UpdatePlotControls();
}
