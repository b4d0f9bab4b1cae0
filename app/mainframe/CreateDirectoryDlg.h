#pragma once
// CreateDirectoryDlg: makes a new folder for data files, named by a parent folder and a
// new name (at most 20 characters). OK creates one folder level under the parent and
// tells whether the folder is there afterwards; the dialog then closes whatever the
// outcome. A name that is empty, holds a slash or begins with a dot is refused before
// anything is created, and the dialog stays open.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CreateDirectoryDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1383;
    static constexpr int kDirectoryControl = 10016;
    static constexpr int kNameControl = 10017;
    static constexpr int kMaxNameLength = 20;

    // The parent folder starts as the program folder.
    explicit CreateDirectoryDlg(QWidget* parent);

    const CStr& GetDirectory() const { return m_directory; }
    const CStr& GetNewName() const { return m_newName; }

    // The name may be made into a folder of its own under the parent.
    static bool IsValidFolderName(const CStr& name);

protected:
    bool CanCloseOnOK() override;

private:
    CStr m_directory;
    CStr m_newName;
};
