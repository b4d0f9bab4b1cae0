#pragma once
// The library management dialog: the folders of one shell library, where the user adds
// a folder (through the folder browser), removes one and chooses the default save folder.
// Removing the library's last folder, where its new files are saved, asks first (No the
// default). OK writes the library (atomically) when something changed, or, over a library
// its caller holds, hands the change to the caller, who writes it; Cancel leaves it as it
// was.

#include <QDialog>
#include <memory>

#include "core/files/FileSpec.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace platform {
class DialogTemplateInstance;
class ShellLibrary;
}

class CLibraryManageDialog : public QDialog {
public:
    // Template 4310 over the library; GetLoadStatus tells whether the library could be
    // loaded (NLibraries statuses).
    CLibraryManageDialog(QWidget* parent, const CFileSpec& library);
    // Over the caller's copy of the library file (loaded, and perhaps changed already):
    // OK puts the change into held and writes nothing; Cancel leaves held as it was.
    CLibraryManageDialog(QWidget* parent, const CFileSpec& library, platform::ShellLibrary& held);
    ~CLibraryManageDialog() override;

    int GetLoadStatus() const { return m_loadStatus; }
    bool IsChanged() const { return m_changed; }

    // Saves a changed library (or hands it to the caller who holds it) and closes; a failed
    // save is reported and the dialog stays.
    void accept() override;

    QListWidget* GetFolderList() const { return m_list; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetDefaultButton() const { return m_default; }

private:
    void BuildWidgets();
    void Fill(int selectRow);
    void UpdateButtons();
    void OnAdd();
    void OnRemove();
    void OnSetDefault();

    CFileSpec m_file;
    std::unique_ptr<platform::ShellLibrary> m_library;
    platform::ShellLibrary* m_held = nullptr;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    int m_loadStatus = 0;
    bool m_changed = false;
    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_default = nullptr;
};

// The management dialog over the parent for a library file: 1 when the file specification
// names no library; a negative status (with a warning) when the library cannot be read;
// otherwise 0 when the user confirmed (NLibraries::kOk) or NLibraries::kCancelled.
int ShowManageLibrary(QWidget* parent, const CFileSpec& library);
// The management dialog over the parent for the caller's copy of a library file (see the
// constructor): NLibraries::kOk when the user confirmed, else NLibraries::kCancelled.
int ShowManageHeldLibrary(QWidget* parent, const CFileSpec& library, platform::ShellLibrary& held);
