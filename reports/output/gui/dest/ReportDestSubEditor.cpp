#include "reports/output/gui/dest/ReportDestSubEditor.h"

#include <QWidget>

#include "core/files/FileSpec.h"
#include "reports/model/dest/PdfLibraryPresent.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "reports/output/gui/dest/CopiesSpinField.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/EnableTwoCond.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr unsigned int kReportFileText = 1805;
constexpr unsigned int kSpreadsheetText = 1806;
constexpr unsigned int kXmlText = 3336;
constexpr unsigned int kPdfText = 1808;
constexpr unsigned int kTextFileText = 1807;
constexpr int kFileNameLength = 255;

// The folder part holds a wildcard after its first character.
bool LocationHasWildcard(const CStr& location)
{
    return location.Find(u'*', 1) >= 0;
}

}  // namespace

const CReportDestSubEditor::SControlIds CReportDestSubEditor::kReportIds = {1360, 1361, 1362, 1443, 1452,
                                                                          2154, 1453, 1429, 1446, 1460};
const CReportDestSubEditor::SControlIds CReportDestSubEditor::kExportIds = {1470, 1471, 1472, 1463, 1465,
                                                                          1466, 1467, 1468, 1448, 1461};

CReportDestSubEditor::CReportDestSubEditor(CVXBaseView* parent, CReportDest* record, bool reportMode)
    : CSubEditor(parent), m_record(record), m_reportMode(reportMode)
{
    const SControlIds& ids = GetIds();
    if (m_record->GetFileSpec().GetLocation().IsEmpty()) {
        if (CFileSubsystem* files = GetFileSubsystem()) {
            CFileSpec file = m_record->GetFileSpec();
            file.SetDirectory(files->GetSelectorInfo(kDefaultDirectoryCategory).GetLocationSpec().GetLocation());
            m_record->SetFileSpec(file);
        }
    }
    m_directoryText = m_record->GetFileSpec().GetLocation();
    m_nameText = m_record->GetFileSpec().GetName();
    // Exports are never written as report files.
    if (!m_reportMode && m_record->GetFileType() == kFileTypeReport)
        m_record->SetFileType(kFileTypeSpreadsheet);

    m_directoryField = new CVXDirSelectEditField(ids.directory, &m_directoryText);
    m_directoryField->AddCommitHandler(this, &CReportDestSubEditor::OnDirectoryCommitted,
                                       static_cast<std::uint32_t>(ids.directory));

    m_copiesField = new CCopiesSpinField(ids.copiesEdit, ids.copiesUpDown, m_record->CopiesMember(), 1, kMaxCopies);

    m_fileTypeField = new CVXComboBoxTypedField<std::uint16_t>(ids.fileType, m_record->FileTypeMember());
    FillFileTypes();
    m_fileTypeField->AddSelChangeHandler(this, &CReportDestSubEditor::OnFileTypeSelected,
                                         static_cast<std::uint32_t>(ids.fileType));

    // The group itself puts a destination it does not know back to the screen.
    m_destinationField = new CVXRadioField(ids.screen, ids.file, m_record->DestinationMember());

    m_copiesLabel = new CVXStaticField(ids.copiesLabel);
    m_fileLabel = new CVXStaticField(ids.fileLabel);

    AddField(m_destinationField);
    AddField(m_copiesLabel);
    AddField(m_copiesField);
    AddField(m_fileLabel);
    AddField(m_directoryField);
    AddField(m_fileTypeField);

    m_destinationField->EnableWhenSelected(m_copiesLabel, ids.printer);
    m_destinationField->EnableWhenSelected(m_copiesField, ids.printer);
    m_destinationField->EnableWhenSelected(m_directoryField, ids.file);
    m_destinationField->EnableWhenSelected(m_fileLabel, ids.file);
    m_destinationField->EnableWhenSelected(m_fileTypeField, ids.file);

    OnFileTypeChanged();
}

CReportDestSubEditor::~CReportDestSubEditor() = default;

void CReportDestSubEditor::FillFileTypes()
{
    if (m_reportMode)
        m_fileTypeField->AddItemData(CStr(kReportFileText), kFileTypeReport);
    m_fileTypeField->AddItemData(CStr(kSpreadsheetText), kFileTypeSpreadsheet);
    m_fileTypeField->AddItemData(CStr(kXmlText), kFileTypeXml);
    if (IsPdfLibraryPresent())
        m_fileTypeField->AddItemData(CStr(kPdfText), kFileTypePdf);
    m_fileTypeField->AddItemData(CStr(kTextFileText), kFileTypeText);
}

void CReportDestSubEditor::CreateFileNameField(bool nameOptional)
{
    if (m_fileNameField)
        return;
    m_nameOptional = nameOptional;
    m_nameText = m_record->GetFileSpec().GetName();
    if (m_nameOptional || m_nameText.Find(u'*') >= 0)
        m_nameText = CStr();
    m_fileNameField = new CVXTextEditField(kFileNameId, &m_nameText, kFileNameLength,
                                           char_filter::EmptyAllowed | char_filter::Path, 0, 0);
    AddField(m_fileNameField);
    const SControlIds& ids = GetIds();
    if (m_nameOptional) {
        m_fileNameField->Disable();
        return;
    }
    m_destinationField->EnableWhenSelected(m_fileNameField, ids.file);
    m_fileNameField->AddCommitHandler(this, &CReportDestSubEditor::OnFileNameCommitted,
                                      static_cast<std::uint32_t>(kFileNameId));
}

void CReportDestSubEditor::AddSwitch(std::uint16_t* member)
{
    if (m_switchField)
        return;
    const SControlIds& ids = GetIds();
    m_switchField = new CVXCheckField(ids.switchBox, member);
    AddField(m_switchField);
    m_switchField->EnableWhenChecked(m_destinationField);
    m_printerCondition = std::make_shared<SEnableTwoCond>(m_switchField, m_destinationField, kDestinationPrinter);
    m_fileCondition = std::make_shared<SEnableTwoCond>(m_switchField, m_destinationField, kDestinationFile);
    m_destinationField->AddEnableIf(m_copiesField, m_printerCondition);
    m_switchField->AddEnableIf(m_copiesField, m_printerCondition);
    for (CVXField* field : {static_cast<CVXField*>(m_directoryField), static_cast<CVXField*>(m_fileTypeField)}) {
        m_destinationField->AddEnableIf(field, m_fileCondition);
        m_switchField->AddEnableIf(field, m_fileCondition);
    }
    Reload();
}

void CReportDestSubEditor::AddOutputSwitch()
{
    AddSwitch(m_record->OutputSwitchMember());
}

void CReportDestSubEditor::Reload()
{
    if (m_switchField)
        m_switchField->Load();
    m_directoryText = m_record->GetFileSpec().GetLocation();
    m_directoryField->Load();
}

void CReportDestSubEditor::EnableAll()
{
    m_destinationField->Enable();
}

int CReportDestSubEditor::OnDirectoryCommitted(zEvent*)
{
    UpdateFileName();
    return 0;
}

int CReportDestSubEditor::OnFileTypeSelected(zEvent*)
{
    OnFileTypeChanged();
    return 0;
}

int CReportDestSubEditor::OnFileNameCommitted(zEvent*)
{
    UpdateFileName();
    return 0;
}

void CReportDestSubEditor::OnFileTypeChanged()
{
    CFileSpec file = m_record->GetFileSpec();
    const CStr extension = FileTypeExtension(m_record->GetFileType());
    if (!extension.IsEmpty())
        file.SetExtension(extension);
    m_record->SetFileSpec(file);
    UpdateFileName();
}

void CReportDestSubEditor::UpdateFileName()
{
    if (m_record->GetDestination() != kDestinationFile)
        return;
    CFileSpec file = m_record->GetFileSpec();
    file.SetDirectory(m_directoryText);
    m_directoryText = file.GetLocation();
    if (m_directoryField->GetWindow())
        m_directoryField->Load();

    if (m_fileNameField) {
        m_fileNameField->Commit();
        const CStr& extension = file.GetExtension();
        if (!extension.IsEmpty() && m_nameText.GetLength() >= extension.GetLength() &&
            m_nameText.Right(extension.GetLength()).CompareNoCase(extension) == 0)
            m_nameText = m_nameText.Left(m_nameText.GetLength() - extension.GetLength());
        // An optional name left empty keeps the record's own (the source's name at output).
        if (!(m_nameOptional && m_nameText.IsEmpty())) {
            file.SetNameFromPath(m_nameText);
            m_nameText = file.GetName();
        }
        if (m_fileNameField->GetWindow())
            m_fileNameField->Load();

        const bool valid = file.DirectoryExists() && !LocationHasWildcard(file.GetLocation()) &&
                           (m_nameOptional || !file.HasWildcard());
        if (valid && m_fileNameField->HasError())
            m_fileNameField->SetErrorState(true, CVXField::kNoError, true);
        else if (!valid)
            m_fileNameField->SetErrorState(false, CVXField::kErrorRefusedChar, true);
        if (QWidget* window = m_fileNameField->GetWindow())
            window->update();
    }
    m_record->SetFileSpec(file);
}

CExportDestSubEditor::CExportDestSubEditor(CVXBaseView* parent, CReportDest* record)
    : CReportDestSubEditor(parent, record, false)
{
    m_exportChoiceField = new CVXComboBoxTypedField<std::uint16_t>(kExportChoiceId, m_record->ExportChoiceMember());
    AddField(m_exportChoiceField);
}

void CExportDestSubEditor::AddExportSwitch()
{
    AddSwitch(m_record->ExportSwitchMember());
    m_switchField->EnableWhenChecked(m_exportChoiceField);
}

void CExportDestSubEditor::AddExportChoice(const CStr& text, std::uint16_t data, bool preselected)
{
    m_exportChoiceField->AddItemData(text, data, preselected);
    if (preselected)
        m_record->SetExportChoice(data);
}
