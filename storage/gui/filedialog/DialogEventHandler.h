#pragma once
// CDialogEventHandler: what the file selection does on the file dialog's events. It
// checks every OK (the folder exists, the name gets the current type's extension, the
// type is offered, the file's identity and status are allowed, a missing file may be
// created, an existing one replaced) and refuses it with the program's messages; it
// follows folder changes (restricted accounts keep the user in the data area, the columns
// are restored on the first one) and type changes (the current pattern, the directory
// record of the type), and saves the visible columns when the OK is accepted.

#include <QStringList>

#include "core/files/FileSpec.h"

class CFileSelector;
class CShellFileDialog;

class CDialogEventHandler {
public:
    explicit CDialogEventHandler(CFileSelector& selector);

    // The chosen files (full paths); true accepts the OK, false keeps the dialog open.
    bool OnFileOk(CShellFileDialog& dialog, const QStringList& files);
    // Whether the dialog may show the folder.
    bool OnFolderChanging(const CFileSpec& folder);
    void OnFolderChange(CShellFileDialog& dialog);
    // The type box shows the entry (1-based).
    void OnTypeChange(CShellFileDialog& dialog, int typeIndex);
    // A save dialog chose an existing file: false refuses it.
    bool OnOverwrite(CShellFileDialog& dialog, const CFileSpec& file);

    // A name without an extension takes the current type's; one whose extension is no
    // offered file type keeps it and gets the current type's appended. True when changed.
    bool CompleteExtension(CFileSpec& spec) const;
    bool IsIdentityAllowed(CShellFileDialog& dialog, const CFileSpec& spec) const;
    bool IsStatusAllowed(CShellFileDialog& dialog, const CFileSpec& spec) const;
    bool IsFirstNavigation() const { return m_firstNavigation; }

private:
    bool CheckFile(CShellFileDialog& dialog, const CFileSpec& spec, bool single);
    // On the first navigation: a save dialog's name box, its proposed name selected;
    // otherwise the accept button.
    void FocusFirstControl(CShellFileDialog& dialog);
    void SaveColumns(CShellFileDialog& dialog);

    CFileSelector& m_selector;
    bool m_firstNavigation = true;
};

// The file's identity for a message: the identity, marked (string 1383) when it is one of
// a related program's.
CStr DescribeIdentity(const CFileSpec& spec, const CStr& identity);
