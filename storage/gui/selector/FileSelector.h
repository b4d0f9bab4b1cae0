#pragma once
// CFileSelector: the one way the program asks the user for files or a folder. A caller
// takes a kind record (GetFileSelectType), adjusts it, builds a selector over it, a
// directory record and an initial path, may add type filters and identity conditions,
// and runs it with OnOK(); the chosen files come back as full paths (GetSelection).
//
// Kinds 11 and 12 run the program's own dialog (template 1090): a file list fed from the
// folder's attribute cache, with a status filter, a directory field and sortable
// columns. Every other kind runs the file dialog (storage/gui/filedialog), with the
// selector's filters, identity and status conditions. At the end of a selection the
// selector writes the directory (and in its own dialog the status filter and the sort
// column) into the directory record it holds, so each category reopens where the user
// left it.
//
// A selector lives for one selection; the kind record and the directory record must
// outlive it.

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/gui/selector/FileFilterList.h"
#include "ui/dialogs/VXFormDialog.h"

class CFileSelectorInfo;
class IReportDestEditing;
class CShellFileDialog;
class QFileDialog;
class CSubEditor;
class CVXComboBoxField;
class CVXDirSelectEditField;
class CVXListCtrlField;
class CVXTextEditField;
struct SFileSelectType;

class CFileSelector : public CVXFormDialog {
public:
    // Controls of the program's own dialog.
    static constexpr unsigned int kOwnDialogTemplate = 1090;
    static constexpr int kNameEditId = 1430;
    static constexpr int kStatusComboId = 1433;
    static constexpr int kFileListId = 1435;
    static constexpr int kDirectoryFieldId = 1437;
    static constexpr int kExportComboId = 1449;
    static constexpr int kExportLabelId = 1455;
    static constexpr int kDescriptionEditId = 1456;
    static constexpr int kDescriptionLabelId = 1458;

    // Results of the file dialogs.
    static constexpr int kAccepted = 1;
    static constexpr int kCancelled = 2;

    // Questions before a chosen file is made (a format of its name) or replaced (of its
    // path).
    static constexpr unsigned int kCreateQuestion = 1501;
    static constexpr unsigned int kReplaceQuestion = 1502;

    // Builds the selection (nothing is shown yet): the initial specification from the
    // path, completed from the directory record and made to exist; the pattern, the type
    // filter and, for kinds from 3 up, the own dialog's fields. statusMask: the statuses
    // the caller allows (0: all). parent: the main window when null.
    CFileSelector(SFileSelectType& type, const CStr& initialPath, CFileSelectorInfo* info = nullptr,
                  std::uint32_t statusMask = 0, const CStr& description = CStr(), QWidget* parent = nullptr);
    ~CFileSelector() override;

    // ---- Running ------------------------------------------------------------------------
    // Runs the selection and returns true when the user accepted: kinds 11 and 12 (and
    // kinds below 1) in the program's own dialog, every other kind in the file dialog,
    // followed by the report-destination dialog for kinds with a destination. The
    // argument only sets this entry apart from the dialog's OnOK() (the OK button's
    // handler, which it hides): callers write selector.OnOK().
    virtual bool OnOK(int unused = 0);
    // False after an accepted selection, true after a cancelled one.
    bool IsCancelled() const { return m_selectionCancelled; }

    // ---- Results ------------------------------------------------------------------------
    // The chosen full paths, in the order the user chose them or the dialog gave them.
    const std::vector<CStr>& GetSelection() const { return m_selection; }
    // The first chosen path; a shared empty text when there is none.
    const CStr& GetFirstSelection() const;
    // The caller's proposal, completed; after a run its name is "*" (or string 1642 for
    // kinds 7 and 8) when several files were chosen.
    const CFileSpec& GetInitialSpec() const { return m_initialSpec; }
    IReportDestEditing& GetReportDest() { return *m_destination; }
    const CStr& GetDescription() const { return m_descriptionText; }
    // The directory record the selector holds now (it follows the chosen file's type).
    CFileSelectorInfo* GetSelectorInfo() const { return m_info; }
    // The kind record; for a multi-select kind it also lets OK with nothing selected
    // take every listed file.
    SFileSelectType& GetSelectType();
    // The kind record, without that side effect.
    const SFileSelectType& GetKindRecord() const { return *m_type; }

    // ---- Options before the run -----------------------------------------------------------
    // The file dialog then passes files of any status.
    void IgnoreStatusFilter() { m_ignoreStatus = 1; }
    // The library places the dialog offers: only these library categories once one is
    // added, every category's otherwise.
    void AddLibraryKind(std::int32_t category) { m_libraryKinds.push_back(category); }
    const std::vector<std::int32_t>& GetLibraryKinds() const { return m_libraryKinds; }
    // Where several files may be chosen: accepting with nothing chosen takes every listed
    // file, until the user changes the selection.
    void SetEmptySelectsAll() { m_emptySelectsAll = true; }
    // Type filters. The first of AddTypeFilter, AddCategoryFilter and SetTypeFilters
    // replaces the default filters.
    void AddTypeFilter(std::int32_t typeId);
    // The filter of the file type whose wildcard has the pattern's extension.
    void AddCategoryFilter(const CStr& pattern);
    // The filters of the listed types 1 to 57 in order, then their combination under the caption.
    void SetTypeFilters(const std::vector<std::int32_t>& typeIds, const CStr& caption);
    void AddCombinedFilter(const CStr& caption);
    // Identity conditions (attribute 0): identities the dialog also lets through, and
    // identities it keeps out.
    void AddIncludeIdentity(const CStr& identity);
    void AddExcludeIdentity(const CStr& identity);
    // Keeps out every identity of the file manager's descriptor list with that kind (0: none).
    void ExcludeIdentitiesOfKind(std::int32_t kind);
    static void ExcludeIdentitiesOfKind(std::int32_t kind, FileAttrList& list);

    // ---- Directory --------------------------------------------------------------------------
    // Moves the selection to the file specification's folder and lists it. True without change
    // for a specification without a folder; false for a relative one, a missing folder or
    // the folder shown already.
    bool ChangeDirectory(const CFileSpec& spec);
    // The record becomes the file subsystem's record of the chosen file's type (not for
    // kind 10, nor without a record or a type).
    void FollowFileType(const CFileSpec& chosen);
    // Lists the directory text's folder (or library) from the attribute cache with the
    // identity conditions (and, where the user stopped the cache's walk, the files it does
    // not hold by their names), and rebuilds the list while the own dialog shows it.
    void RefreshListing();

    // ---- What the file dialog reads and changes ---------------------------------------------
    SFileFilterList& GetFilterList() { return m_filters; }
    const SFileFilterList& GetFilterList() const { return m_filters; }
    const FileAttrList& GetIncludeList() const { return m_include; }
    const FileAttrList& GetExcludeList() const { return m_exclude; }
    std::uint32_t GetStatusMask() const { return m_statusMask; }
    bool IsStatusIgnored() const { return m_ignoreStatus != 0; }
    bool IsInLibrary() const { return m_inLibrary != 0; }
    void SetInLibrary(bool inLibrary) { m_inLibrary = inLibrary ? 1 : 0; }
    const CStr& GetDirectoryText() const { return m_directoryText; }
    const CStr& GetFileNameText() const { return m_fileNameText; }
    // The name as the selection started.
    const CStr& GetSavedFileName() const { return m_savedFileName; }
    const CStr& GetFilePattern() const { return m_filePattern; }
    const FileListing& GetListing() const { return m_listing; }
    QWidget* GetParentWindow() const;
    // Whether the item-based file dialog is used (else the classic one), and whether the
    // library places are offered (else the category folders).
    bool UsesShellDialog() const { return m_shellDialog != 0; }
    bool OffersLibraryPlaces() const { return m_places != 0; }

    // ---- The own dialog's fields (null when the kind has none or before they exist) -----------
    CVXListCtrlField* GetFileList() const { return m_fileList; }
    CVXComboBoxField* GetStatusCombo() const { return m_statusCombo; }
    CVXTextEditField* GetNameEdit() const { return m_nameEdit; }
    CVXDirSelectEditField* GetDirectoryField() const { return m_directoryField; }

protected:
    // The file dialogs fill the selection; 1 accepted, 2 cancelled. The result names the
    // chosen file (kind 13: the folder); firstPath receives the first chosen path.
    virtual int RunShellDialog(CFileSpec& result, CStr& firstPath, const CStr& title);
    virtual int RunClassicDialog(CFileSpec& result, CStr& firstPath, const CStr& title);
    // The dialog's extension for a name typed without one: the proposal's, else the kind's.
    void SetDefaultExtension(QFileDialog& dialog) const;
    // Open dialogs of kinds 3 to 9 and from 11 up show only the files the selection offers.
    void InstallItemFilter(CShellFileDialog& dialog) const;

    // The chosen paths, for the dialogs that fill them.
    std::vector<CStr>& Selection() { return m_selection; }

    // The own dialog.
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;
    bool CanCancel() override;
    virtual int OnStatusFilterChanged(zEvent* event);
    virtual int OnDirectoryCommitted(zEvent* event);
    virtual int OnListSelectionChanged(zEvent* event);
    virtual int OnListDoubleClick(zEvent* event);
    virtual int OnNameCommitted(zEvent* event);
    // Rebuilds the rows from the listing records (status filter, file pattern, sorting).
    virtual void FillList();
    virtual void AddListRow(SFileListingRecord& record, int index);
    virtual void UpdateOkButton();

    // The sort parameter of the list: column + 1 ascending, -(column + 1) descending.
    int GetSortParam() const;
    // The folder a typed name lies in: the directory text, or a library's first folder.
    CStr TypedFolder() const;
    // Typed folder + name text, with the initial (else the listed) extension when the name
    // has none.
    CFileSpec Candidate() const;
    // The row's full path (the folder its record was listed from).
    CStr PathOfRow(int row) const;
    // The selected rows' indexes in row order.
    std::vector<int> SelectedRows() const;
    void ClearRows();

    SFileSelectType& Type() const { return *m_type; }

private:
    void CompleteInitialSpec();
    void SetUpPattern();
    void MakeFields();
    void MakeStatusCombo();
    void ClearDefaultFilters();
    // OnOK for the file dialogs.
    bool RunFileDialog();
    // The destination dialog after an accepted file dialog; false when it was cancelled.
    bool ChooseDestination(bool multipleChoice);
    void SelectStoredStatus();
    void InsertColumns();
    bool CheckCandidateFile(const CFileSpec& candidate);
    bool CheckFirstSelection();

    CFileSelectorInfo* m_info;
    SFileSelectType* m_type;
    CStr m_directoryText;
    CStr m_fileNameText;
    CStr m_descriptionText;
    CStr m_filePattern;
    std::unique_ptr<IReportDestEditing> m_destination;
    std::unique_ptr<IReportDestEditing> m_savedDestination;
    FileAttrList m_include;
    FileAttrList m_exclude;
    CSubEditor* m_destinationEditor = nullptr;
    std::uint32_t m_statusFilter = 0;
    CVXComboBoxField* m_statusCombo = nullptr;
    CVXTextEditField* m_nameEdit = nullptr;
    CVXTextEditField* m_descriptionEdit = nullptr;
    CStr m_directoryFieldText;
    CVXDirSelectEditField* m_directoryField = nullptr;
    CVXComboBoxField* m_exportCombo = nullptr;
    CVXListCtrlField* m_fileList = nullptr;
    QPointer<QWidget> m_parentWindow;
    std::vector<CStr> m_selection;
    CFileSpec m_initialSpec;
    SFileFilterList m_filters;
    FileListing m_listing;
    CStr m_savedFileName;
    std::uint32_t m_statusMask;
    std::uint8_t m_acceptAll = 0;
    std::uint8_t m_shellDialog = 1;  // every system here has the item-based dialog
    std::uint8_t m_places = 1;       // set when the program keeps data in libraries
    std::uint8_t m_defaultFilters = 1;
    std::uint8_t m_inLibrary = 0;
    std::uint8_t m_ignoreStatus = 0;
    bool m_emptySelectsAll = false;
    std::vector<std::int32_t> m_libraryKinds;
    // The list's sort column and direction as the directory record gave them, until the
    // user sorts by a column.
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_selectionCancelled = true;
};

// The first file of the library category's directory (or library) that has the
// category's extension and whose attribute id equals the text; the shared empty
// specification when none has.
CFileSpec FindFileByAttribute(std::int32_t libraryCategory, std::uint16_t attributeId, const CStr& text);
// Asks for a picture file (EMF, BMP, SVG or PNG) in the program folder; the shared empty
// specification when the user cancels.
CFileSpec ChoosePictureFile(QWidget* parent = nullptr);
// The picture selection's filters: each picture type, then all of them together.
void SetPictureFilters(CFileSelector& selector);
