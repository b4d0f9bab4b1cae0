#pragma once
// CPictureExDlg: the splash. A borderless dialog (template 1002) whose picture control
// (100) plays "splash.gif" of the given directory once and closes the dialog at the end of
// the animation or when the dialog is clicked. A still picture stays until clicked.
//
// The dialog closes at once, showing nothing, when "splash.gif" or "splash.wav" is missing
// (an installation ships both; the sound itself is not played, see CPictureEx) or when the
// picture cannot be loaded.
//
// Start-up runs it modally without a parent: CPictureExDlg(nullptr, folder).RunModal().

#include <memory>

#include "ui/dialogs/VXFormDialog.h"
#include "ui/picture/PictureEx.h"

class QObject;

class CPictureExDlg : public CVXFormDialog, public CPictureEx::CNotify {
public:
    static constexpr unsigned int kTemplateId = 1002;
    static constexpr int kPictureControlId = 100;

    CPictureExDlg(QWidget* parent, const CFileSpec& directory);
    ~CPictureExDlg() override;

    CPictureEx& GetPicture() { return m_picture; }

    // Closes the dialog once the event that told it is handled.
    void Notify() override;

protected:
    bool OnInitDialog() override;
    void OnDestroyHook() override;

private:
    // Closes the dialog without showing it.
    void CloseUnseen();

    CPictureEx m_picture;
    std::unique_ptr<QObject> m_clickFilter;
};
