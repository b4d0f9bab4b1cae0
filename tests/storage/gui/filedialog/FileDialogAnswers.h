#pragma once
// Answering the program's file dialog in GUI tests: the path typed into its name box,
// then its accept button (or accept when the button is grey).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "storage/gui/filedialog/ShellFileDialog.h"

namespace testgui {

inline void AnswerFileDialog(CShellFileDialog& dialog, const std::string& path)
{
    dialog.NameBox()->setText(QString::fromStdString(path));
    if (QAbstractButton* accept = dialog.AcceptButton(); accept && accept->isEnabled())
        accept->click();
    else
        dialog.accept();
}

// A modal step (ModalSteps) that answers the file dialog with the path.
inline std::function<void(QWidget*)> ChooseInFileDialog(const std::string& path)
{
    return [path](QWidget* modal) {
        auto* dialog = dynamic_cast<CShellFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        AnswerFileDialog(*dialog, path);
    };
}

}  // namespace testgui
