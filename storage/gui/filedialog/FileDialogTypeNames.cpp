/*
 * Names a file for the type column in three steps: Qt's own name for what is no plain file, the
 * program's caption for a type it knows, and otherwise the MIME type.
 */
#include "storage/gui/filedialog/FileDialogTypeNames.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "core/gui/QtText.h"
#include "storage/files/FileTypeData.h"

QString CFileDialogTypeNames::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const SFileTypeEntry& entry = CFileTypeData().FindType(FromQString(info.fileName()));
    if (entry.typeId != FileTypeId::None && entry.caption > 0)
        return ToQString(CStr(static_cast<unsigned int>(entry.caption)));
    // Matching by extension keeps the content unread; a type without a description shows its MIME
    // name.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

QAbstractFileIconProvider* FileDialogTypeNames()
{
    static CFileDialogTypeNames names;
    return &names;
}
