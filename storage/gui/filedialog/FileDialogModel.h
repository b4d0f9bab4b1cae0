#pragma once
// CFileDialogModel: the file dialog's view of the folder model. It adds the program's
// columns to the folder model's name, size, type and date (the file's identity and its
// status, read through the attribute cache) and, as the selection's item filter, hides
// the files the selection does not offer (CFileDialogSorter sorts and filters the rows):
// - folders and shortcuts (symbolic links, "*.LNK") are always shown;
// - a file whose extension no filter of the selection has is hidden;
// - status: with no status mask a file whose status has bit 128 (or no status at all) is
//   hidden; with a mask below 256 one whose status (statuses above 255 taken as their
//   bit among the eight) shares no bit with the mask; with a larger mask one whose status
//   itself shares none;
// - identity: an empty one is shown, one on the selection's exclude list hidden, one the
//   file manager knows (a program name or a descriptor's text) shown, and any other only
//   when it is on the include list (all ignoring case).

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>
#include <deque>
#include <optional>
#include <vector>

#include "storage/gui/filedialog/FileItemAttributes.h"

class CFileDialogSorter;
class CFileSelector;
class QFileSystemModel;
class QWidget;

// The dialog hands the model its folder model (setSourceModel), which stays the source its
// indexes map to. Every index of this model names its parent by a record of the model's own
// (the sorter's parent row, kept as a persistent index, and never freed while the model
// lives) and its row and column; nothing of a Qt model's private state is kept, so an
// index of an added column is as sound as one of the name column, whatever the folder
// model, the sorting or the filter have done since.
class CFileDialogModel : public QAbstractProxyModel {
public:
    // filterItems: whether the item filter applies (the columns are always there).
    CFileDialogModel(CFileSelector& selector, bool filterItems, QObject* parent = nullptr);
    ~CFileDialogModel() override;

    bool FiltersItems() const { return m_filterItems; }
    void SetItemFilter(bool filterItems);
    // Whether the item filter lets the file (or folder) through. A file whose folder waits
    // for its preparation is not, until it is prepared.
    bool IncludeItem(const QString& path, bool isFolder) const;
    // The dialog is about to list the folder: its files wait for PrepareFolder.
    void HoldFolder(const QString& folder);
    void ReleaseFolder(const QString& folder);
    bool IsWaiting(const QString& folder) const;
    // Brings the folder's attribute cache up to date, which may ask the user over owner
    // (see CFileItemAttributes::Prepare), and lists and shows its files afresh. For the
    // dialog's own handlers: asked for from inside one of this model's callbacks, it waits
    // for the event loop.
    void PrepareFolder(const QString& folder, QWidget* owner = nullptr);
    // One of the model's callbacks (its filter, its sorting, its cells) is running.
    bool InCallback() const { return m_callbackDepth > 0; }
    const SItemAttributes& AttributesOf(const QString& path) const;
    // The text of an added column for the folder model's row.
    QString CellText(const QModelIndex& folderIndex, int column) const;

    void setSourceModel(QAbstractItemModel* folders) override;
    QModelIndex mapToSource(const QModelIndex& index) const override;
    QModelIndex mapFromSource(const QModelIndex& folderIndex) const override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex buddy(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Marks one of the model's callbacks while it runs.
    class CCallback {
    public:
        explicit CCallback(const CFileDialogModel& model) : m_model(model) { ++m_model.m_callbackDepth; }
        ~CCallback() { --m_model.m_callbackDepth; }
        CCallback(const CCallback&) = delete;
        CCallback& operator=(const CCallback&) = delete;

    private:
        const CFileDialogModel& m_model;
    };

private:
    // The parent of a group of rows: the sorter's index of that parent.
    struct SParent {
        QPersistentModelIndex sorted;
        bool top = false;
    };
    // An index of this model's persistent list as the sorter holds it while it changes its
    // layout, and the column it stands in here.
    struct SKeptIndex {
        QModelIndex ours;
        QPersistentModelIndex sorted;
        int column;
    };

    QFileSystemModel* Folders() const;
    bool IsAddedColumn(int column) const;
    SParent* ParentOf(const QModelIndex& sortedParent) const;
    // The sorter's index of a cell (of the row's name cell for an added column).
    QModelIndex ToSorted(const QModelIndex& index) const;
    // The sorter's index of a parent of rows (the top's for none); none for a parent that
    // can hold no rows here.
    std::optional<QModelIndex> ToSortedParent(const QModelIndex& parent) const;
    QModelIndex FromSorted(const QModelIndex& sorted, int column) const;
    QModelIndex FromSorted(const QModelIndex& sorted) const { return FromSorted(sorted, sorted.column()); }
    void FollowSorter();
    // The folder's files are filtered again (those held back with them) and their added
    // cells read afresh.
    void ShowFolderAgain(const QString& folder);
    void KeepPersistentIndexes();
    void RestorePersistentIndexes();

    CFileSelector& m_selector;
    bool m_filterItems;
    CFileDialogSorter* m_sorter;
    mutable SParent m_top;
    mutable std::deque<SParent> m_parents;
    std::vector<SKeptIndex> m_kept;
    mutable CFileItemAttributes m_attributes;
    mutable int m_callbackDepth = 0;
};
