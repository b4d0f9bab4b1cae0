#pragma once
// The "Type" column of the file dialog: a data file of one of the program's file types is
// named by its type's caption ("Sample files"); any other file by what its extension
// says. The folder model's own naming reads every file's content to guess its kind,
// which costs seconds in a folder of thousands of files, each time the dialog lists it.

#include <QFileIconProvider>

class CFileDialogTypeNames : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

// The one provider every file dialog uses (the folder model reads it from its own
// thread too, until the dialog is gone): it holds no state.
QAbstractFileIconProvider* FileDialogTypeNames();
