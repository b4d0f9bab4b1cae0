#pragma once
// CShellFileDialog: the file dialog of the file selection, a non-native QFileDialog over
// the selection's folder, with the selection's type filters, its item filter and columns
// (CFileDialogModel) and its event handler (CDialogEventHandler), which checks every OK
// and follows the folder and type changes.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "storage/gui/filedialog/DialogEventHandler.h"

class CFileDialogModel;
class CFileSelector;
class QAbstractButton;
class QHeaderView;
class QLineEdit;
class QTreeView;
struct SFileFilter;

class CShellFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // save: a save dialog (else an open one). The model's item filter is off until the
    // selector installs it.
    CShellFileDialog(CFileSelector& selector, QWidget* parent, bool save);
    ~CShellFileDialog() override;

    // Several files may be chosen from the list, and a name typed that does not exist yet
    // (open or create): the accept button takes a new name as well as existing files.
    void AllowSeveralOrNewFiles();
    // Every file listed in the starting folder is chosen once it has been read, so that
    // accepting without choosing takes them all; the user's own choice replaces it.
    void ChooseAllListedFiles();

    // The type box: one entry per filter, in the filter list's order; typeIndex is 1-based.
    void SetTypes(const std::vector<SFileFilter>& filters, int typeIndex);
    // The 1-based index of a type box entry; 0 for none.
    int TypeIndexOf(const QString& nameFilter) const;

    CFileDialogModel* Model() const { return m_model; }
    CDialogEventHandler& Handler() { return m_handler; }
    QLineEdit* NameBox() const;
    QTreeView* DetailsView() const;
    QHeaderView* DetailsHeader() const;
    QAbstractButton* AcceptButton() const;
    bool IsSaveDialog() const { return acceptMode() == QFileDialog::AcceptSave; }
    // The files of the accepted OK (full paths).
    const QStringList& AcceptedFiles() const { return m_acceptedFiles; }

    // The name box gets the focus with its name selected, selected again when the window
    // first becomes active (the dialog may write the name again before that).
    void SelectProposedName();

    // OK: the handler's checks first; a refused OK keeps the dialog open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDirectoryEntered(const QString& path);
    void OnFilterSelected(const QString& nameFilter);
    void AddColumnActions();
    void SelectListedFiles();
    void FitColumns();

    CFileSelector& m_selector;
    CDialogEventHandler m_handler;
    CFileDialogModel* m_model;
    QStringList m_types;
    QStringList m_acceptedFiles;
    QString m_currentFolder;
    bool m_shown = false;
    bool m_chooseAllListed = false;
    bool m_selectQueued = false;
    QString m_startFolder;
    bool m_returning = false;
    bool m_keepNameSelected = false;
};

// Hides the name box and its label (folder selections).
void HideFileNameBox(QFileDialog& dialog);

// The file name of the path (after its last '/') holds a backslash. On this system that
// is part of the name: such a chosen file is taken by the path the dialog gives, since
// a file specification would read the backslash as a separator and could name a file
// outside the chosen folder.
bool NameHoldsBackslash(const QString& path);
