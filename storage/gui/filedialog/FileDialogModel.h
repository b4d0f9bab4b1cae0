#pragma once
// CFileDialogModel: the file dialog's view of the folder model. It adds the program's
// columns to the folder model's name, size, type and date (the file's identity and its
// status, read through the attribute cache) and, as the selection's item filter, hides
// the files the selection does not offer:
// - folders and shortcuts (symbolic links, "*.LNK") are always shown;
// - a file whose extension no filter of the selection has is hidden;
// - status: with no status mask a file whose status has bit 128 (or no status at all) is
//   hidden; with a mask below 256 one whose status (statuses above 255 taken as their
//   bit among the eight) shares no bit with the mask; with a larger mask one whose status
//   itself shares none;
// - identity: an empty one is shown, one on the selection's exclude list hidden, one the
//   file manager knows (a program name or a descriptor's text) shown, and any other only
//   when it is on the include list (all ignoring case).

#include <QSortFilterProxyModel>

#include "storage/gui/filedialog/FileItemAttributes.h"

class CFileSelector;
class QFileSystemModel;

class CFileDialogModel : public QSortFilterProxyModel {
public:
    // filterItems: whether the item filter applies (the columns are always there).
    CFileDialogModel(CFileSelector& selector, bool filterItems, QObject* parent = nullptr);

    bool FiltersItems() const { return m_filterItems; }
    void SetItemFilter(bool filterItems);
    // Whether the item filter lets the file (or folder) through.
    bool IncludeItem(const QString& path, bool isFolder) const;
    // The attributes of the folder's files are read afresh (the user entered it again).
    void RefreshFolder(const QString& folder);
    const SItemAttributes& AttributesOf(const QString& path) const;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QFileSystemModel* Folders() const;
    int SourceColumns() const;
    bool IsOwnColumn(int column) const;
    QString ColumnText(const QModelIndex& sourceIndex, int column) const;

    CFileSelector& m_selector;
    bool m_filterItems;
    int m_ownSortColumn = -1;
    mutable CFileItemAttributes m_attributes;
};
