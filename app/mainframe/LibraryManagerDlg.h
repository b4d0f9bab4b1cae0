#pragma once
// CLibraryManagerDlg: the library manager (command 1101). It lists the program's libraries
// whose library file exists, by the file's name, in category order with the first one
// chosen; "Manage..." first drops the folders that no longer exist from the chosen library
// (and writes it back), then opens the library's management window. What the user changes
// there is held by the manager: its OK writes every library changed, its Cancel keeps
// nothing.

#include <cstdint>
#include <functional>
#include <map>

#include "platform/ShellLibrary.h"
#include "ui/dialogs/VXFormDialog.h"

class CFileSpec;
class CMainFrameBase;
class CVXButtonField;
class CVXComboBoxField;
class QWidget;
struct zEvent;

class CLibraryManagerDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1240;
    static constexpr unsigned kTitleId = 2921;
    static constexpr int kLibraryControl = 2195;
    static constexpr int kManageControl = 2194;
    static constexpr unsigned kCommandId = 1101;

    // The management window of a library file over its owner, editing the manager's copy
    // of the library (held); answers an NLibraries status.
    using ManageWindow = std::function<int(QWidget* owner, const CFileSpec& library, platform::ShellLibrary& held)>;

    // Over the application's main window.
    CLibraryManagerDlg();
    explicit CLibraryManagerDlg(QWidget* parent);

    CVXComboBoxField* GetLibraryField() const { return m_libraries; }
    CVXButtonField* GetManageButton() const { return m_manage; }

    // The click of "Manage...": always handled.
    int OnManage(zEvent* event);

    // Replaces the management window (the modal library management dialog unless set);
    // an empty one puts that back. Returns the one it replaced.
    static ManageWindow SetManageWindow(ManageWindow window);

protected:
    // Writes the libraries changed; one that cannot be written is said and keeps the
    // dialog open (the others are written).
    bool CanCloseOnOK() override;

private:
    struct SHeldLibrary {
        platform::ShellLibrary library;
        bool changed = false;
    };

    void FillLibraries();

    CVXComboBoxField* m_libraries = nullptr;
    CVXButtonField* m_manage = nullptr;
    // By category: the libraries whose management window was opened, as the user left them.
    std::map<std::int32_t, SHeldLibrary> m_held;
};

// Binds command 1101 on the frame's main menu (the frame as listener) to run the library
// manager modally, and installs the menu states' library query. Call once, when the frame
// is set up.
void BindLibraryManagerCommand(CMainFrameBase& frame);
