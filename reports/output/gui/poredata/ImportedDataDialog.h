#pragma once
// CImportedDataDialog: lists the imported pore-size data sets of a sample's report
// options, imports the data sets of a text file and deletes the selected sets. It
// edits the list directly; the list's EditImportedData puts it back on Cancel.
//
// The file to import is chosen by the program's file selector (a single existing
// *.TXT file of the sample folder); tests hand in their own chooser.

#include <functional>

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CImportedPoreDataSetList;
class CVXButtonField;
class CVXListBoxField;
struct zEvent;

class CImportedDataDialog : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplate = 1372;
    static constexpr int kListId = 2603;
    static constexpr int kImportId = 2604;
    static constexpr int kDeleteId = 2605;

    // Gives the chosen file's path; false when the user chose none.
    using FileChooser = std::function<bool(CStr& path)>;

    CImportedDataDialog(QWidget* parent, CImportedPoreDataSetList& list);
    ~CImportedDataDialog() override;

    // Refills the list box in list order and selects the first set; Import stays
    // enabled below 25 sets, Delete while a set is selected.
    void RefreshList();
    int OnImportFile(zEvent* event);
    int OnDeleteSelected(zEvent* event);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // The chooser every new dialog starts with; empty restores the program's own.
    static void SetDefaultFileChooser(FileChooser chooser);
    // The dialog whose window is up, else null.
    static CImportedDataDialog* GetRunning();
    // The report of the last import's problems (empty when none); it was shown as a
    // warning.
    const CStr& GetLastMessage() const { return m_lastMessage; }

    CVXListBoxField* GetListField() const { return m_listField; }
    CVXButtonField* GetImportButton() const { return m_importButton; }
    CVXButtonField* GetDeleteButton() const { return m_deleteButton; }

protected:
    bool OnInitDialog() override;
    void OnDestroyHook() override;

private:
    int OnSelectionChanged(zEvent* event);
    void EnableDelete();

    CImportedPoreDataSetList& m_list;
    CVXListBoxField* m_listField = nullptr;
    CVXButtonField* m_importButton = nullptr;
    CVXButtonField* m_deleteButton = nullptr;
    FileChooser m_chooser;
    CStr m_lastMessage;
};

// The program's chooser: a single existing text file (*.TXT) of the sample folder.
bool ChooseImportFile(CStr& path);
