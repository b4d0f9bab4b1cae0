/*
 * Binds the option fields of a plot report to its members and loads a reference isotherm from a
 * sample file the user picks. A click on the load button runs the file chooser, then
 * LoadReference, which has the report's reference points replaced before the file's path is
 * recorded and shown. A sample that does not open ends that chain early, so points and path keep
 * describing the same file.
 */
#include "reports/fits/gui/FPlotEditor.h"

#include <memory>

#include "conditions/points/PressureData.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/framework/isodata/GAD.h"
#include "resources/ResourceModule.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "storage/gui/selector/DataFileChooser.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXStaticField.h"

using namespace report_editor;

namespace {

constexpr std::int32_t kSampleFilesCategory = 1;
constexpr std::int32_t kSampleFileType = 1;
constexpr unsigned int kOpenTitle = 1613;
constexpr unsigned int kNotASample = 7199;  // the path
constexpr int kReadOnlyMode = 3;
constexpr std::uint16_t kRelativePressureColumn = 1;
constexpr std::uint16_t kQuantityColumn = 4;
constexpr double kYLimit = 1000.0;

}  // namespace

CFPlotEditor::CFPlotEditor(CFPlotReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    // The snapshot precedes the first field, so it holds the options as they were before this page
    // could write to them.
    PushSnapshot();
    m_loadButton = AddIfPresent(*this, std::make_unique<CVXButtonField>(kLoadButton));
    if (auto* range = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPressureRange)))
        range->AddClickHandler(this, &CFPlotEditor::OnPressureRange, kPressureRange, kPressureRange);
    AddCheck(*this, 11016, report.ShowTablePageMember());
    CVXCheckField* plotSwitch = AddCheck(*this, 11014, report.ShowFPlotMember());
    CPlotData& plot = report.GetPlot();
    AddCheck(*this, 11046, plot.FlagMember(kPlotInteractive), plotSwitch);
    const CUnitsTypeList relative(GasRelativePressure_T::Instance());
    CVXCheckField* autoX = AddCheck(*this, 11032, plot.FlagMember(kPlotXAutomatic), plotSwitch);
    AddRange(*this, autoX, {11034, plot.MinimumMember().At(0), 11, 9, 11057, 0, relative, 0.0, 1.0},
             {11035, plot.MaximumMember().At(0), 11, 9, 0, 11051, relative, 0.0, 1.0}, true);
    CVXCheckField* autoY = AddCheck(*this, 11033, plot.FlagMember(kPlotYAutomatic), plotSwitch);
    AddRange(*this, autoY, {11036, plot.MinimumMember().At(1), 9, 4, 11060, 0, CUnitsTypeList(), -kYLimit, kYLimit},
             {11037, plot.MaximumMember().At(1), 9, 4, 11052, 0, CUnitsTypeList(), -kYLimit, kYLimit}, true);
    m_pathField = AddIfPresent(*this, std::make_unique<CVXStaticField>(kReferencePath));
    InitFields();
    // The path is set by hand after InitFields, since its static field was created with a control
    // number and no link to the report.
    if (m_pathField != nullptr)
        m_pathField->SetText(report.GetReferenceFile().GetFullPath());
    if (m_loadButton != nullptr)
        m_loadButton->AddClickHandler(this, &CFPlotEditor::OnLoadReference, kLoadButton, kLoadButton);
    RequestLockMask();
}

CFPlotEditor::~CFPlotEditor() = default;

int CFPlotEditor::OnPressureRange(zEvent*)
{
    // EditPressureRange wants a table and a reference to its switch; this report passes no table,
    // and the local switch is dropped on return.
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, nullptr, noTable);
    return 1;
}

int CFPlotEditor::OnLoadReference(zEvent*)
{
    CStr path;
    const bool chosen =
        ChooseDataFile(false, kSampleFilesCategory, kSampleFileType, kOpenTitle, CStr(u"*.SMP"), GetWnd(), path);
    // Placed before the early return, so the button is enabled after a cancelled choice as well as
    // after a successful one.
    if (m_loadButton != nullptr)
        m_loadButton->Enable(true);
    if (!chosen)
        return 0;
    LoadReference(CFileSpec(path));
    return 1;
}

bool CFPlotEditor::LoadReference(const CFileSpec& file)
{
    if (!LoadReferenceIsotherm(file, m_report.ReferencePointsMember())) {
        // The reference the report had stays: a file that is no sample is no reference.
        CLogMessage().Warning(CStr(LoadFormat(kNotASample) % file.GetFullPath().ToWide()));
        return false;
    }
    m_report.SetReferenceFile(file);
    if (m_pathField != nullptr)
        m_pathField->SetText(file.GetFullPath());
    LoadFields();
    SetModified(true);
    return true;
}

bool CFPlotEditor::LoadReferenceIsotherm(const CFileSpec& file, CFPlotReportType::PointTable& points)
{
    if (!file.Exists())
        return false;
    const std::unique_ptr<CGasAdsSample> document = OpenGasAdsSample(file, kReadOnlyMode);
    if (!document || !document->IsOpen())
        return false;
    // The isotherm is given the document's raw pointer; declared after the document, it is
    // destroyed first.
    GAD isotherm(document.get(), SampleTableReportList());
    if (CGasAdsCollectedData* data = document->GetGasAdsCollectedData())
        (void)data->FillGAD(isotherm);
    // Emptied only once the document is open, which is how the earlier returns leave the caller's
    // points untouched. A sample that yields no points gives an empty table and still returns
    // true.
    points.SetSize(0);
    for (std::uint16_t i = 0; i < isotherm.Points.GetCount(); ++i) {
        const CPressureData& point = isotherm.Points[i];
        // Relative pressure becomes x and quantity y: a row with 0.05 in column 1 and 120 in
        // column 4 is appended as the point (0.05, 120).
        points.Append(CVXPoint(*point.GetColumn(kRelativePressureColumn), *point.GetColumn(kQuantityColumn)));
    }
    return true;
}
