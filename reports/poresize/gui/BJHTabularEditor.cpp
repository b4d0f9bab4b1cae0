/*
 * Edits how a report is tabulated, over fixed pore sizes or by the calculation's own rows, and
 * opens a grid on the fixed sizes. The radio pair works on the report's own setting, so the first
 * editor only has to remember the value it started from in order to undo. The column and pore-size
 * buttons lead to editing that this undo does not cover. The second editor lives in a child window
 * of the outermost container and takes its own snapshot before its grid can be used.
 */
#include "reports/poresize/gui/BJHTabularEditor.h"

#include <memory>

#include "calc/reference/FixedPoreTable.h"
#include "calc/reference/gui/FPTable.h"
#include "core/text/Format.h"
#include "platform/WindowHandles.h"
#include "reports/framework/gui/EditorTitle.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "storage/gui/container/ChildWindows.h"
#include "storage/gui/container/Container.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {

constexpr unsigned int kBJHTitle = 5251;
constexpr unsigned int kDHTitle = 7849;

}  // namespace

BJHTabularEditor::BJHTabularEditor(unsigned int templateId, Hub* hub, CBJHBaseReportType& report,
                                   CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, hub, report.GetFileSpec()), m_report(report)
{
    // Taken before the radio pair is given the report's member, so the saved choice is the one
    // from before any edit.
    BJHTabularEditor::PushSnapshot();
    ShowEditorTitle(*this, CStr(LoadFormat(report.IsBJH() ? kBJHTitle : kDHTitle) %
                                CStr(report.GetBranchName()).ToWide()));
    auto* choice =
        AddField(std::make_unique<CVXRadioField>(kFixedSizesRadio, kCalculatedRadio, report.TabularIntervalsMember()));
    auto poreSizes = std::make_unique<CVXButtonField>(kPoreSizesButton);
    poreSizes->AddClickHandler(this, &BJHTabularEditor::OnEditPoreTable, kPoreSizesButton, kPoreSizesButton);
    CVXButtonField* poreButton = AddField(std::move(poreSizes));
    // Links the pore-size button to the fixed-sizes radio, since the table plays no part when the
    // calculation's own rows are shown.
    if (choice != nullptr && poreButton != nullptr)
        choice->EnableWhenSelected(poreButton, kFixedSizesRadio);
    auto columns = std::make_unique<CVXButtonField>(kColumnsButton);
    columns->AddClickHandler(this, &BJHTabularEditor::OnEditColumns, kColumnsButton, kColumnsButton);
    AddField(std::move(columns));
    InitFields();
}

BJHTabularEditor::~BJHTabularEditor() = default;

void BJHTabularEditor::PushSnapshot()
{
    m_savedChoice = m_report.GetTabularIntervals();
    m_snapshotTaken = 1;
}

void BJHTabularEditor::RevertChanges()
{
    // Without a snapshot m_savedChoice is just its initial 0, which would overwrite the report's
    // choice. The fields are reloaded afterwards to show the value put back.
    if (m_snapshotTaken != 0)
        m_report.SetTabularIntervals(m_savedChoice);
    LoadFields();
}

int BJHTabularEditor::OnEditColumns(zEvent*)
{
    if (m_report.GetColumns().EditColumns(platform::GetMainWnd(), kColumnsTemplate, m_report.GetName()))
        SetModified(true);
    return 0;
}

int BJHTabularEditor::OnEditPoreTable(zEvent*)
{
    // The document's window: the tabular editor itself lives in a child of it.
    CContainer* container = GetContainer();
    while (container != nullptr && container->GetParentContainer() != nullptr)
        container = container->GetParentContainer();
    if (container == nullptr)
        return 0;
    bool existed = false;
    const int index = OpenChildWindow(*container, kPoreTableWindow, this, existed);
    // A window that already existed has its editor; making another would put two editors on the
    // same table.
    if (index < 0 || existed)
        return 0;
    new BJHPoreTableEditor(kPoreTableWindow, GetHub(), m_report.GetFileSpec(), m_report.GetFixedPoreTable(),
                           container->GetChild(index), m_report.GetBranchName());
    container->RecalcChildLayout(index);
    return 0;
}

BJHPoreTableEditor::BJHPoreTableEditor(unsigned int templateId, Hub* hub, const CFileSpec& file,
                                       CFixedPoreTable& table, CVXViewFrame* frame, unsigned int titleId)
    : CVXIEditor(templateId, frame, &table, hub, file), m_grid(new CFPTable(this, kGrid, table))
{
    // The snapshot comes before the grid gets its buttons, so Cancel goes back to the table as it
    // was opened.
    Editor::PushSnapshot();
    ShowEditorTitle(*this, CStr(MakeFormat(TemplateCaption(templateId)) % CStr(titleId).ToWide()));
    m_grid->SetButtons(new CVXButtonField(2162), new CVXButtonField(2164), new CVXButtonField(2163),
                       new CVXButtonField(2160));
    SetCurrentField(m_grid->GetGridField());
    InitFields();
}

BJHPoreTableEditor::~BJHPoreTableEditor() = default;
