/*
 * Builds the alpha-s options page from the controls its dialog template has, and moves reference
 * tables between the report and "*.ALS" files. Fields are bound to the report's own members, so
 * the constructor takes its snapshot before it adds the first of them. A load goes from the button
 * through LoadReference to LoadReferenceFile, which replaces the report's data only after the
 * whole file was read and accepted; then name, fields, results and grid are refreshed. A save runs
 * the other way, taking the points from the report and their number from the grid.
 */
#include "reports/fits/gui/AlphaSEditor.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "calc/reference/AlphaSReferenceFile.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/AlphaSEditorIds.h"
#include "reports/fits/gui/AlphaSTable.h"
#include "resources/ResourceModule.h"
#include "storage/gui/selector/DataFileChooser.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

using namespace alphas_editor;

namespace {

using NumberField = CVXNumericEditField<double>;

constexpr std::int32_t kReferenceFilesCategory = 11;
constexpr std::int32_t kAlphaSFileType = 9;
constexpr double kPlotXLimit = 1000.0;

std::filesystem::path PathOf(const CStr& path)
{
    return std::filesystem::path(path.ToUtf8());
}

// The format id must name a text with a place for one argument, the path.
void WarnAbout(unsigned int format, const CStr& path)
{
    CLogMessage().Warning(CStr(LoadFormat(format) % path.ToWide()));
}

}  // namespace

CAlphaSEditor::CAlphaSEditor(unsigned int templateId, CAlphaSReportType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()), m_report(report)
{
    PushSnapshot();
    AddTableFields();
    AddFitRangeFields();
    auto area = std::make_unique<NumberField>(AreaEdit, m_report.SurfaceAreaMember(), AreaPrompt, AreaUnits);
    // AddField takes the field over, so area is empty after the move and the handler has to be
    // attached through the returned pointer, which is null when no field was added.
    if (NumberField* added = AddField(std::move(area)))
        added->AddCommitHandler(this, &CAlphaSEditor::OnAreaCommitted, AreaEdit, AreaEdit);
    // Here the control is looked up first, which lets the handler be attached before the field is
    // handed over.
    if (HasControl(PressureRangeButton)) {
        auto range = std::make_unique<CVXButtonField>(PressureRangeButton);
        range->AddClickHandler(this, &CAlphaSEditor::OnPressureRange, PressureRangeButton, PressureRangeButton);
        AddField(std::move(range));
    }
    AddPlotFields();
    m_nameField = AddField(std::make_unique<CVXStaticField>(ReferenceName));
    InitFields();
    // This writes the report's title back unchanged; the call is made for the text of the name
    // field, so it has to follow the line that sets m_nameField.
    ShowReferenceName(m_report.GetTableTitle());
    RequestLockMask();
}

CAlphaSEditor::~CAlphaSEditor() = default;

// Looks in the dialog template resource and needs no window, so the constructor can use it to
// decide which fields to make. A template that is not found counts as having no controls.
bool CAlphaSEditor::HasControl(int controlId) const
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

// ---- Fields --------------------------------------------------------------------------------

void CAlphaSEditor::AddTableFields()
{
    // Without the grid m_table stays null and neither the row buttons nor the save button is made,
    // which is why the load and save code tests m_table. The load button below does not depend on
    // the grid.
    if (HasControl(ReferenceGrid)) {
        m_table = new CAlphaSTable(m_report, this);
        m_table->SetButtons(new CVXButtonField(InsertButton), new CVXButtonField(DeleteButton),
                            new CVXButtonField(ClearButton), new CVXButtonField(AppendButton));
        SetCurrentField(m_table->GetGridField());
        auto save = std::make_unique<CVXButtonField>(SaveButton);
        save->AddClickHandler(this, &CAlphaSEditor::OnSaveReference, SaveButton, SaveButton);
        AddField(std::move(save));
    }
    auto load = std::make_unique<CVXButtonField>(LoadButton);
    load->AddClickHandler(this, &CAlphaSEditor::OnLoadReference, LoadButton, LoadButton);
    AddField(std::move(load));
}

void CAlphaSEditor::AddFitRangeFields()
{
    // Both ends or neither: a template with just one of the two controls gets no fit range fields.
    if (!HasControl(FitMinimum) || !HasControl(FitMaximum))
        return;
    AddField(std::make_unique<NumberField>(FitMinimum, m_report.FitMinimumMember()));
    AddField(std::make_unique<NumberField>(FitMaximum, m_report.FitMaximumMember()));
}

void CAlphaSEditor::AddPlotFields()
{
    // Both switches are required. A template with only one of them gets no plot fields at all, the
    // axis ranges included.
    if (!HasControl(TableSwitch) || !HasControl(GraphSwitch))
        return;
    AddField(std::make_unique<CVXCheckField>(TableSwitch, &m_report.TableSwitchMember()));
    CVXCheckField* graph = AddField(std::make_unique<CVXCheckField>(GraphSwitch, &m_report.GraphSwitchMember()));
    if (graph == nullptr)
        return;
    CPlotData& plot = m_report.GetPlotData();
    if (HasControl(OverlaySwitch)) {
        if (auto* overlay = AddField(std::make_unique<CVXCheckField>(OverlaySwitch, plot.FlagMember(kPlotInteractive))))
            graph->EnableWhenChecked(overlay);
    }
    // Each automatic switch keeps its range fields off while checked, and with the plot off
    // the switch and its fields are off together.
    const auto addAxis = [&](int switchId, int flag, NumberField* newMinimum, NumberField* newMaximum) {
        // The raw pointers are taken over at once, so the early return below frees both range
        // fields when the switch could not be added.
        std::unique_ptr<NumberField> ownMinimum(newMinimum);
        std::unique_ptr<NumberField> ownMaximum(newMaximum);
        auto* automatic = AddField(std::make_unique<CVXCheckField>(switchId, plot.FlagMember(flag)));
        if (automatic == nullptr)
            return;
        graph->EnableWhenChecked(automatic);
        NumberField* minimum = AddField(std::move(ownMinimum));
        NumberField* maximum = AddField(std::move(ownMaximum));
        for (NumberField* field : {minimum, maximum})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field, true);
        // The sub-editor works on a pair, so it is made only when both ends were added. It is
        // given this editor, and no pointer to it is kept here.
        if (minimum != nullptr && maximum != nullptr)
            new CVXMinMaxSubEditor<double>(this, minimum, maximum, 0.0);
    };
    if (HasControl(AutoXSwitch)) {
        // Element 0 of the plot's minimum and maximum points is the x scale, element 1 the y
        // scale.
        auto* xMinimum = new NumberField(XMinimum, plot.MinimumMember().At(0), 8, 4, XMinimumPrompt, 0);
        auto* xMaximum = new NumberField(XMaximum, plot.MaximumMember().At(0), 9, 4, XMaximumPrompt, 0);
        xMinimum->SetRange(0.0, kPlotXLimit);
        xMaximum->SetRange(0.0, kPlotXLimit);
        addAxis(AutoXSwitch, kPlotXAutomatic, xMinimum, xMaximum);
    }
    if (HasControl(AutoYSwitch)) {
        const TFormatter<double>& amount = DVolumeAds::StaticFormatter();
        auto* yMinimum = new NumberField(YMinimum, plot.MinimumMember().At(1), 9, 4, YMinimumPrompt, 0,
                                         amount.GetUnits());
        auto* yMaximum = new NumberField(YMaximum, plot.MaximumMember().At(1), 9, 4, 0, YMaximumUnits,
                                         amount.GetUnits());
        // The y limits lie equally far on both sides of zero, at the largest value of the
        // adsorbed-volume format, so a negative scale end can be entered. The x scale above starts
        // at zero.
        yMinimum->SetRange(-amount.GetMaximum(), amount.GetMaximum());
        yMaximum->SetRange(-amount.GetMaximum(), amount.GetMaximum());
        addAxis(AutoYSwitch, kPlotYAutomatic, yMinimum, yMaximum);
    }
}

// The field writes the new area into the report itself, so only the results hook is left to run.
// The interactive page overrides that hook to recompute and redraw.
int CAlphaSEditor::OnAreaCommitted(zEvent*)
{
    OnResultsChanged();
    return 1;
}

// There is no table to offer the dialog: the pointer is null and the flag that goes with it is a
// local, so nothing left in it outlives the call.
int CAlphaSEditor::OnPressureRange(zEvent*)
{
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}

// ---- Reference files -----------------------------------------------------------------------

int CAlphaSEditor::OnLoadReference(zEvent*)
{
    CStr path;
    // Returns 0 when no file was chosen. Once there is a path the result is 1, even if
    // LoadReference then refuses the file.
    if (!ChooseDataFile(false, kReferenceFilesCategory, kAlphaSFileType, LoadTitle, CStr(u"*.ALS"), GetWnd(), path))
        return 0;
    LoadReference(path);
    return 1;
}

int CAlphaSEditor::OnSaveReference(zEvent*)
{
    CStr path;
    if (!ChooseDataFile(true, kReferenceFilesCategory, kAlphaSFileType, SaveTitle, CStr(u"*.ALS"), GetWnd(), path))
        return 0;
    // The result can be dropped here because SaveReferenceFile has already warned about a failed
    // write.
    SaveReference(path);
    return 1;
}

void CAlphaSEditor::LoadReference(const CStr& path)
{
    // A file refused or that cannot be read leaves the reference as it was, its name
    // included: the name must describe the table.
    if (LoadReferenceFile(path) != EReferenceLoad::Loaded)
        return;
    ShowReferenceName(CFileSpec(path).GetCompactPath(kCompactPathLength));
    // The load wrote the area and the points straight into the report, past the controls. The
    // fields are read again here and the grid is rebuilt below; without that the page would go on
    // showing the old reference.
    LoadFields();
    SetModified(true);
    OnResultsChanged();
    if (m_table)
        m_table->LoadGrid();
}

bool CAlphaSEditor::SaveReference(const CStr& path)
{
    if (!m_table || !SaveReferenceFile(path))
        return false;
    ShowReferenceName(CFileSpec(path).GetCompactPath(kCompactPathLength));
    return true;
}

CAlphaSEditor::EReferenceLoad CAlphaSEditor::LoadReferenceFile(const CStr& path)
{
    // Everything is read into a local record first. The report is not touched until both tests
    // below have passed, so neither early return has anything to undo.
    alphas_file::SReference read;
    if (!alphas_file::ReadReferenceFile(PathOf(path), read)) {
        WarnAbout(FileErrorFormat, path);
        return EReferenceLoad::Unreadable;
    }
    // A file with a line that is not a point loads nothing: the table keeps its points.
    if (read.fault.kind != ETableLineFault::None) {
        CLogMessage().Warning(alphas_file::ReferenceRefusal(CFileSpec(path).GetFileName(), read.fault));
        return EReferenceLoad::Refused;
    }
    SetTitle(path);
    TDynamicTableBase<CVXPoint, 0>& table = m_report.GetReferenceTable();
    // Emptying the table first makes the file's points replace the old ones instead of following
    // them.
    table.SetSize(0);
    for (const alphas_file::SPoint& point : read.points)
        table.Append(CVXPoint(point.x, point.y));
    m_report.SetSurfaceArea(read.area);
    return EReferenceLoad::Loaded;
}

bool CAlphaSEditor::SaveReferenceFile(const CStr& path)
{
    if (!m_table)
        return false;
    const TDynamicTableBase<CVXPoint, 0>& table = m_report.GetReferenceTable();
    std::vector<alphas_file::SPoint> points;
    // Rows are counted in the grid but read from the report's table under the same index, so the
    // two must be in step. CAlphaSTable sees to that by changing both in each row operation.
    const int rows = m_table->GetDataRowCount();
    for (int row = 0; row < rows; ++row) {
        const CVXPoint& point = table[static_cast<std::uint16_t>(row)];
        points.push_back({point.X(), point.Y()});
    }
    if (alphas_file::WriteReferenceFile(PathOf(path), m_report.GetSurfaceArea().GetValue(), points))
        return true;
    // A reference the user believes saved must not be lost silently.
    WarnAbout(FileErrorFormat, path);
    return false;
}

// Sets the report's title and the visible text together so that they cannot differ. The report
// gets the name even when there is no name field.
void CAlphaSEditor::ShowReferenceName(const CStr& text)
{
    m_report.SetTableTitle(text);
    if (m_nameField)
        m_nameField->SetText(text);
}
