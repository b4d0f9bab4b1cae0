#pragma once
// CProblemDiagnosticDlg: Problem Diagnostic (template 1340): the user's contact details
// (kept in the unit's CProblemDiagnosticData when the dialog is accepted), a note for this
// package only, the sample files to send and the button that packs everything into one
// zip archive for the service. The dialog stays open after a package.

#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CInstrumentComSystem;
class CProblemDiagnosticData;
class QListWidget;
namespace NInstLog {
class CInstLogBase;
}

class CProblemDiagnosticDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1340;
    static constexpr int kFileList = 2505;
    static constexpr int kAddFiles = 2510;
    static constexpr int kRemoveFile = 2507;
    static constexpr int kRemoveAllFiles = 2509;
    static constexpr int kCreatePackage = 2504;
    static constexpr int kFreeText = 2508;
    // The edits of fields 1 to 5.
    static constexpr int kFieldEdits[5] = {2500, 2503, 2501, 2502, 2506};
    static constexpr unsigned kFirstLabelId = 2909;
    static constexpr unsigned kReplaceQuestionId = 2915;
    static constexpr unsigned kArchiveNameId = 2916;
    static constexpr unsigned kAddTitleId = 1613;
    static constexpr unsigned kSampleFilterId = 1330;
    static constexpr unsigned kMissingEntriesId = 35550;
    static constexpr unsigned kNotWrittenId = 35551;
    static constexpr unsigned kPackageTitleId = 36500;

    CProblemDiagnosticDlg(QWidget* parent, CProblemDiagnosticData& data, CInstrumentComSystem& system,
                          std::shared_ptr<NInstLog::CInstLogBase> log);

    // The chosen files as the file selector names them (see CProblemPackageWriter::AddChosenFile).
    const std::vector<CStr>& GetFiles() const { return m_files; }
    // The list box: every file's full path, then one empty row.
    void FillFileList();
    // The remove buttons serve a selected file only.
    void UpdateButtons();
    void OnAddFiles();
    void OnRemoveFile();
    void OnRemoveAllFiles();
    void OnCreatePackage();

    // What the file selectors hand on: the chosen files go in at the selected row (each at
    // the same place, so they end up reversed); the package is written at the path.
    void InsertFiles(const std::vector<CStr>& chosen);
    // False when nothing was written (refused, or the archive could not be written).
    bool CreatePackageAt(const CFileSpec& archive);
    // The default archive: string 2916 with the serial number and today's date, ".zip".
    CFileSpec DefaultArchive() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QListWidget* List() const;
    int SelectedRow() const;
    // The edits into the fields (fields 2 and the note with single line feeds).
    void TakeFields();

    CProblemDiagnosticData& m_data;
    CInstrumentComSystem& m_system;
    std::shared_ptr<NInstLog::CInstLogBase> m_log;
    std::vector<CStr> m_files;
    CStr m_freeText;
};
