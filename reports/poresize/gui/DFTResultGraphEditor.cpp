/*
 * Opens the options window of a result graph, or shows the one already open for it. Edit searches
 * the asking editor's container for a child whose editor has the graph's key and creates a new
 * child only when there is none. The editor's fields are bound to the graph's own members, so the
 * graph has to outlive the window.
 */
#include "reports/poresize/gui/DFTResultGraphEditor.h"

#include <memory>

#include "core/text/Format.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/gui/DFTReportEditor.h"
#include "reports/poresize/gui/DFTReportEditorIds.h"
#include "storage/gui/container/Container.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/frames/VXFormView.h"

using namespace dft_report_editor;

namespace {

constexpr int kShowCommand = 5;
// The choices a surface-energy graph considers.
constexpr std::size_t kEnergyChoices = 6;

// The file of the options the asking editor edits: the graph's editor shares its code.
CFileSpec FileOf(const CVXIEditor* asking)
{
    // A null asking editor is allowed, since dynamic_cast of null gives null; that and any other
    // kind of editor end in an empty file.
    const auto* report = dynamic_cast<const CDFTReportEditor*>(asking);
    return report != nullptr ? report->GetReport().GetFileSpec() : CFileSpec();
}

// Decides whether FillSecondPlotList may offer the imported distributions.
bool IsPoreVolume(int type)
{
    return type == CDFTResultGraph::CumulativeVolume || type == CDFTResultGraph::IncrementalVolume ||
           type == CDFTResultGraph::LogDifferentialVolume || type == CDFTResultGraph::DifferentialVolume;
}

}  // namespace

void CDFTResultGraph::Edit(CVXIEditor* asking)
{
    CContainer* container = asking != nullptr ? asking->GetContainer() : nullptr;
    if (container == nullptr)
        return;
    const int key = CDFTResultGraphEditor::KeyOf(*this);
    for (int i = 0; i < container->GetChildCount(); ++i) {
        const CContainer* child = container->GetChild(i);
        if (child == nullptr)
            continue;
        // A child can hold editors of other kinds; the cast skips them, and the key tells this
        // graph from its neighbours.
        for (const Editor* editor : child->GetEditors()) {
            const auto* open = dynamic_cast<const CDFTResultGraphEditor*>(editor);
            if (open != nullptr && open->GetKey() == key) {
                container->ShowChild(i, kShowCommand);
                return;
            }
        }
    }
    const int index = container->CreateChild(this);
    if (index < 0)
        return;
    // The child window already exists at this point, so it is closed again; otherwise an empty one
    // would be left behind.
    if (!GetDialogTemplateSize(ResultGraphDialog).created) {
        container->CloseChild(index);
        return;
    }
    // The pointer is not kept: later calls find the editor through the child's GetEditors.
    new CDFTResultGraphEditor(ResultGraphDialog, asking, *this, key, container->GetChild(index), asking->GetHub());
    container->RecalcChildLayout(index);
}

CDFTResultGraphEditor::CDFTResultGraphEditor(unsigned int templateId, CVXIEditor* asking, CDFTResultGraph& graph,
                                             int key, CVXViewFrame* frame, Hub* hub)
    : CVXIEditor(templateId, frame, &graph, hub, FileOf(asking)), m_graph(graph), m_key(key)
{
    PushSnapshot();
    const CStr title(LoadFormat(ResultGraphTitle) % m_graph.GetName().ToWide());
    SetTitle(title);
    if (CContainer* container = GetContainer())
        container->SetCaption(title);
    AddField(std::make_unique<CVXRadioField>(LinesRadio, PointsRadio, m_graph.PlotTypeMember()));
    m_secondPlot = AddField(std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(SecondPlotCombo,
                                                                                   m_graph.SecondPlotMember()));
    // Filled before InitFields, so the choices exist when the fields are initialised.
    FillSecondPlotList();
    m_graph.GetXAxis().CreateSubEditor(this, XAxisFirst, false);
    m_graph.GetYAxis().CreateSubEditor(this, YAxisFirst, false);
    InitFields();
    RequestLockMask();
}

CDFTResultGraphEditor::~CDFTResultGraphEditor()
{
    // Pairs with the PushSnapshot of the constructor; the test covers a snapshot that has been
    // taken off before.
    if (m_graph.HasSnapshot())
        m_graph.PopSnapshot();
}

int CDFTResultGraphEditor::KeyOf(const CDFTResultGraph& graph)
{
    // Category 1 with type 3 gives 1 + 6 + 5286 = 5293. The keys stay distinct only while the
    // category is 0 or 1: category 2 with type 0 would equal category 0 with type 1, both 5288.
    return graph.GetCategory() + 2 * static_cast<int>(graph.GetType()) + static_cast<int>(ResultGraphDialog);
}

void CDFTResultGraphEditor::FillSecondPlotList()
{
    if (!m_secondPlot)
        return;
    const int type = m_graph.GetType();
    // Category 1 stops after 0, 1, 8, 2, 3, 9; other categories go through all eleven values.
    // Reordering kChoiceOrder therefore also changes what an energy graph is offered.
    const std::size_t count = m_graph.GetCategory() == 1 ? kEnergyChoices : std::size(kChoiceOrder);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t value = kChoiceOrder[i];
        // The graph's own quantity is left out, as it is drawn already.
        if (value == type || (value == CDFTResultGraph::ImportedDistributions && !IsPoreVolume(type)))
            continue;
        m_secondPlot->AddItemData(CDFTResultGraph::GetShortLabel(m_graph.GetCategory(), value), value,
                                  value == m_graph.GetSecondPlot());
    }
}
