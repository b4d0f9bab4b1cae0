#include "storage/gui/FolderPicker.h"

#include <QFileDialog>
#include <QStringList>
#include <utility>

#include "core/gui/QtText.h"
#include "core/hooks/SeamSlot.h"

namespace {

std::optional<CStr> RunFolderDialog(QWidget* parent, const CStr& title, const CStr& acceptText,
                                    const CStr& startFolder)
{
    QFileDialog dialog(parent, ToQString(title), ToQString(startFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    if (!acceptText.IsEmpty())
        dialog.setLabelText(QFileDialog::Accept, ToQString(acceptText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? CStr() : FromQString(chosen.front());
}

}  // namespace

void SetFolderPicker(FolderPicker picker)
{
    SeamSlot<FolderPicker, SFolderPickerSeam>() = std::move(picker);
}

std::optional<CStr> PickFolder(QWidget* parent, const CStr& title, const CStr& acceptText, const CStr& startFolder)
{
    const FolderPicker& picker = SeamSlot<FolderPicker, SFolderPickerSeam>();
    return picker ? picker(parent, title, acceptText, startFolder)
                  : RunFolderDialog(parent, title, acceptText, startFolder);
}
