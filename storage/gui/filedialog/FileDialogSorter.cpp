/*
 * Puts the folder model's rows in the order and selection the dialog shows. Qt calls
 * filterAcceptsRow and lessThan with the folder model's indexes; what that model cannot tell
 * (whether an item is offered, its identity, its status) is asked of the dialog model by path or
 * index. SortBy sets the added column that lessThan reads, so the two must agree on it.
 */
#include "storage/gui/filedialog/FileDialogSorter.h"

#include <QFileSystemModel>

#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/FileDialogModel.h"

CFileDialogSorter::CFileDialogSorter(const CFileDialogModel& dialogModel) : m_dialogModel(dialogModel) {}

void CFileDialogSorter::SortBy(int column, Qt::SortOrder order)
{
    const bool wasAdded = m_addedSortColumn >= 0;
    // The folder model has no added columns, so the base class sorts by name while lessThan
    // compares by the column kept here; -1 means a column of the folder model.
    m_addedSortColumn = column >= NFileDialogColumns::kIdentity && column < NFileDialogColumns::kCount ? column : -1;
    sort(m_addedSortColumn >= 0 ? NFileDialogColumns::kName : column, order);
    // The proxy sorts again only for a change it can see; a change to or from an added
    // column is one it cannot.
    if (wasAdded || m_addedSortColumn >= 0)
        invalidate();
}

bool CFileDialogSorter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_dialogModel.FiltersItems())
        return true;
    const auto* folders = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!folders)
        return true;
    const QModelIndex item = folders->index(sourceRow, 0, sourceParent);
    return m_dialogModel.IncludeItem(folders->filePath(item), folders->isDir(item));
}

bool CFileDialogSorter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using namespace NFileDialogColumns;
    const CFileDialogModel::CCallback callback(m_dialogModel);
    const auto* folders = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!folders)
        return QSortFilterProxyModel::lessThan(left, right);
    // Folders come first, whatever the column.
    const bool leftFolder = folders->isDir(left);
    const bool rightFolder = folders->isDir(right);
    // Qt turns the comparison round for a descending sort, so the answer turns with it:
    // descending, a file counts as less than a folder and still lands below it.
    if (leftFolder != rightFolder)
        return sortOrder() == Qt::AscendingOrder ? leftFolder : rightFolder;
    if (m_addedSortColumn == kIdentity)
        return m_dialogModel.CellText(left, kIdentity).localeAwareCompare(m_dialogModel.CellText(right, kIdentity)) < 0;
    if (m_addedSortColumn == kStatus)
        return m_dialogModel.AttributesOf(folders->filePath(left)).GetStatus() <
               m_dialogModel.AttributesOf(folders->filePath(right)).GetStatus();
    switch (left.column()) {
    case kSize:
        return folders->size(left) < folders->size(right);
    case kModified:
        return folders->lastModified(left) < folders->lastModified(right);
    default:
        return folders->fileName(left).localeAwareCompare(folders->fileName(right)) < 0;
    }
}
