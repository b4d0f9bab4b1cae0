/*
 * Edits the settings both SPC charts share, writing straight into the report. The owning dialog
 * must call Open before it makes the sub-editor, GiveBack on cancel and Close when it ends. Open
 * prepares the snapshot and the destination folder, and the constructor then keeps a copy of the
 * destination and binds the fields. Code that changes the report behind a field, as ChooseSamples
 * and TakeLogo do, has to reload that field afterwards.
 */
#include "spc/gui/SPCReportSubEdit.h"

#include "core/text/Format.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "spc/report/SPCReport.h"
#include "spc/variables/SPCVarList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr const char16_t* kReportName = u"SPCReport";
constexpr std::int32_t kLogoSelectKind = 1;
constexpr std::int32_t kLogoCategory = 7;
constexpr const char16_t* kLogoPattern = u"*.BMP";

}  // namespace

void CSPCReportSubEdit::Open(CSPCReport& report)
{
    // The snapshot is taken before the destination changes below, so it holds the report as it was
    // before the editor touched it.
    report.PushSnapshot();
    if (report.samples.GetFiles().GetCount() > 0)
        report.destination.SetFilePath(report.samples.GetFiles().GetAt(0).GetLocation() + CStr(u"*.*"));
}

void CSPCReportSubEdit::Close(CSPCReport& report)
{
    // The check lets Close run when no snapshot is left on the report.
    if (report.HasSnapshot())
        report.PopSnapshot();
}

CSPCReportSubEdit::CSPCReportSubEdit(CVXFormDialog* dialog, CSPCReport& report)
    : CSubEditor(dialog), m_dialog(dialog), m_report(report)
{
    // The copy is taken before the wildcard is replaced, so after a cancel the destination can
    // hold the wildcard name again.
    report.savedDestination = report.destination;
    CFileSpec file = report.destination.GetFileSpec();
    if (file.HasWildcard()) {
        file.SetName(CStr(kReportName));
        report.destination.SetFileSpec(file);
    }
    // Made after the wildcard is replaced, so the destination form starts from the final file
    // name.
    m_destination = new CReportDestSubEditor(dialog, &report.destination, true);

    AddField(new CVXCheckField(kDataTableId, &report.dataTable));
    AddField(new CVXCheckField(kRecalculateId, &report.recalculate));
    auto* showTitle = new CVXCheckField(kShowTitleId, &report.showTitle);
    AddField(showTitle);
    auto* title = new CVXTextEditField(kTitleId, &report.title, static_cast<int>(CSPCReport::kTitleLimit));
    AddField(title);
    showTitle->EnableWhenChecked(title);

    auto* showLogo = new CVXCheckField(kShowLogoId, &report.showLogo);
    AddField(showLogo);
    // Kept as a member because TakeLogo must reload this field after the browse button changes the
    // report.
    m_logoFile = new CVXTextEditField(kLogoFileId, &report.logoFile, static_cast<int>(CSPCReport::kLogoLimit));
    auto* browse = new CVXButtonField(kBrowseLogoId);
    browse->AddClickHandler(this, &CSPCReportSubEdit::OnBrowseLogo, kBrowseLogoId, kBrowseLogoId);
    auto* height = new CVXNumericEditField<double>(kLogoHeightId, report.logoHeight, kLogoHeightPrompt, kLogoHeightUnits);
    auto* width = new CVXNumericEditField<double>(kLogoWidthId, report.logoWidth, kLogoWidthPrompt, kLogoWidthUnits);
    // The casts give the braced list one element type, which the loop needs to deduce it. The four
    // fields then follow the logo check box together.
    for (CVXField* field : {static_cast<CVXField*>(m_logoFile), static_cast<CVXField*>(browse),
                            static_cast<CVXField*>(height), static_cast<CVXField*>(width)}) {
        AddField(field);
        showLogo->EnableWhenChecked(field);
    }

    auto* samples = new CVXButtonField(kSamplesId);
    samples->AddClickHandler(this, &CSPCReportSubEdit::OnSamples, kSamplesId, kSamplesId);
    AddField(samples);
    auto* save = new CVXButtonField(kSaveId);
    save->AddClickHandler(this, &CSPCReportSubEdit::OnSave, kSaveId, kSaveId);
    AddField(save);
}

CSPCReportSubEdit::~CSPCReportSubEdit() = default;

bool CSPCReportSubEdit::AcceptDestination()
{
    // The file name is refreshed first, so that the error test judges the current name and not an
    // earlier one.
    m_destination->UpdateFileName();
    return !m_destination->HasError();
}

void CSPCReportSubEdit::GiveBack()
{
    m_report.RestoreSnapshot();
    m_report.destination.TakeValues(m_report.savedDestination);
}

bool CSPCReportSubEdit::ChooseSamples()
{
    const CStr title = CStr(LoadFormat(kSamplesTitle) % CStr(m_report.GetReportName()).ToWide()) +
                       m_report.GetVarList().GetName();
    // A cancelled choice returns before the destination is touched.
    if (!m_report.samples.SelectSamples(title))
        return false;
    // With the all-samples flag and no files there is no first sample to take a folder from, so
    // the destination stays as it is. Otherwise the folder changes and the file name is kept.
    if (m_report.samples.GetFiles().GetCount() > 0) {
        CFileSpec file = m_report.destination.GetFileSpec();
        file.SetDirectory(m_report.samples.GetFiles().GetAt(0).GetLocation());
        m_report.destination.SetFileSpec(file);
        m_destination->Reload();
    }
    return true;
}

bool CSPCReportSubEdit::SaveSettings()
{
    if (!AcceptDestination())
        return false;
    // The empty file spec stands for the report's own store; a nonzero result counts as written.
    return m_report.Save(CFileSpec::Empty()) != 0;
}

void CSPCReportSubEdit::TakeLogo(const CStr& path)
{
    // The folder is dropped: a path ending in LOGO.BMP is stored as LOGO.BMP.
    m_report.logoFile = CFileSpec(path).GetFileName();
    if (m_logoFile)
        m_logoFile->Load();
    // The logo changed through the report and not by typing, so the dialog is marked as modified
    // here.
    m_dialog->SetModified(true);
}

int CSPCReportSubEdit::OnSamples(zEvent*)
{
    ChooseSamples();
    return 1;
}

int CSPCReportSubEdit::OnSave(zEvent*)
{
    SaveSettings();
    return 1;
}

int CSPCReportSubEdit::OnBrowseLogo(zEvent*)
{
    SFileSelectType type;
    GetFileSelectType(type, kLogoSelectKind);
    type.LoadTitle(kLogoTitle);
    type.SetMultiSelect(0);
    type.SetMustExist(1);
    // Without a file subsystem the selector still opens, but with no selector info.
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelector selector(type, CStr(kLogoPattern), files ? &files->GetSelectorInfo(kLogoCategory) : nullptr, 0,
                           CStr(), m_dialog->GetWnd());
    // An accepted window with an empty selection leaves the logo unchanged.
    if (selector.OnOK() && !selector.GetFirstSelection().IsEmpty())
        TakeLogo(selector.GetFirstSelection());
    return 1;
}
