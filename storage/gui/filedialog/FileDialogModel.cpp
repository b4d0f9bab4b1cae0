/*
 * Presents the folder model to the file dialog with two added columns, identity and status, and
 * holds the rule for which files are listed. Requests go from this model's indexes through
 * ToSorted to the sorter and on to the folder model; results come back through FromSorted. Rows
 * match the sorter's one to one, so each of its row, layout and reset signals is repeated here by
 * FollowSorter. File attributes come from a cache that PrepareFolder brings up to date; until then
 * a waiting file is left out by the filter and its added cells are empty.
 */
#include "storage/gui/filedialog/FileDialogModel.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QPointer>
#include <algorithm>
#include <optional>

#include "core/gui/QtText.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/FileDialogSorter.h"
#include "storage/gui/filedialog/IdentityLists.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

using namespace NFileDialogColumns;

// Status masks below this value are compared with the mapped status, masks from it upwards with
// the raw one.
constexpr std::uint32_t kFirstRawMask = 256;
// The mark of a file that is there but cannot be read.
constexpr unsigned kDamagedMark = 36501;

// Known means a known program or an entry of the attribute list, compared without regard to case.
// Without a file subsystem nothing is known, and only the include list can then let a named
// identity through.
bool IsKnownIdentity(const CStr& identity)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return false;
    CFileManager& manager = subsystem->GetFileManager();
    if (manager.IsKnownProgram(identity))
        return true;
    for (const SFileAttr& descriptor : manager.GetAttributeList()) {
        if (descriptor.text.CompareNoCase(identity) == 0)
            return true;
    }
    return false;
}

// Gives a folder one spelling as a cache key: "/data" and "/data/" both become "/data/", and an
// empty path stays empty. Holding, releasing and preparing must all go through here, or they would
// speak of different folders.
CStr LocationOf(const QString& folder)
{
    CStr location = FromQString(folder);
    if (!location.IsEmpty() && location.GetAt(location.GetLength() - 1) != u'/')
        location += u'/';
    return location;
}

}  // namespace

CFileDialogModel::CFileDialogModel(CFileSelector& selector, bool filterItems, QObject* parent)
    : QAbstractProxyModel(parent),
      m_selector(selector),
      m_filterItems(filterItems),
      m_sorter(new CFileDialogSorter(*this)),
      m_attributes(selector.GetDirectoryText())
{
    // Marks the record that stands for the rows without a parent folder. ToSorted needs the mark
    // to tell it from a folder that has gone, as both have an invalid sorted index.
    m_top.top = true;
    // As a QObject child the sorter is deleted together with the model.
    m_sorter->setParent(this);
    // Connected before any source is set, so the sorter's first reset is already passed on.
    FollowSorter();
}

CFileDialogModel::~CFileDialogModel() = default;

void CFileDialogModel::SetItemFilter(bool filterItems)
{
    if (filterItems == m_filterItems)
        return;
    m_filterItems = filterItems;
    m_sorter->FilterAgain();
}

// Null before a source is set and for a source of another class; callers have to test it.
QFileSystemModel* CFileDialogModel::Folders() const
{
    return qobject_cast<QFileSystemModel*>(sourceModel());
}

bool CFileDialogModel::IsAddedColumn(int column) const
{
    return column >= kIdentity && column < kCount;
}

const SItemAttributes& CFileDialogModel::AttributesOf(const QString& path) const
{
    // Such a name is looked up by its path as listed, without a CFileSpec made from it.
    if (NameHoldsBackslash(path))
        return m_attributes.GetByListedPath(path.toStdString());
    return m_attributes.Get(CFileSpec(FromQString(path)));
}

void CFileDialogModel::HoldFolder(const QString& folder)
{
    m_attributes.Hold(LocationOf(folder));
}

void CFileDialogModel::ReleaseFolder(const QString& folder)
{
    const CStr location = LocationOf(folder);
    // A folder that is not waiting has nothing held back, so the list is not filtered again for
    // it.
    if (!m_attributes.IsWaiting(location))
        return;
    m_attributes.Release(location);
    ShowFolderAgain(folder);
}

bool CFileDialogModel::IsWaiting(const QString& folder) const
{
    return m_attributes.IsWaiting(LocationOf(folder));
}

void CFileDialogModel::PrepareFolder(const QString& folder, QWidget* owner)
{
    // The queued call tests this again, so it is put off once more if it too lands inside a
    // callback. The owner is held by a QPointer because its window may close in the meantime; the
    // walk then runs without an owner.
    if (InCallback()) {
        // The walk may ask: never from inside a callback of the model.
        QMetaObject::invokeMethod(
            this, [this, folder, window = QPointer<QWidget>(owner)] { PrepareFolder(folder, window); },
            Qt::QueuedConnection);
        return;
    }
    CWnd questionOwner(owner);
    m_attributes.Prepare(LocationOf(folder), owner ? &questionOwner : nullptr);
    ShowFolderAgain(folder);
}

// Filters first and counts the rows afterwards, so that the signal covers the files that have just
// appeared.
void CFileDialogModel::ShowFolderAgain(const QString& folder)
{
    // The files held back are filtered now, and the shown ones read afresh.
    if (m_filterItems)
        m_sorter->FilterAgain();
    QFileSystemModel* folders = Folders();
    if (!folders)
        return;
    const QModelIndex root = mapFromSource(folders->index(folder));
    // An unknown folder also maps to an invalid root, and rowCount() would then count the
    // top-level rows. Only an empty path may mean the top level.
    const int rows = root.isValid() || folder.isEmpty() ? rowCount(root) : 0;
    // Only the added columns depend on the attributes, so only they are announced as changed.
    if (rows > 0)
        Q_EMIT dataChanged(index(0, kIdentity, root), index(rows - 1, kCount - 1, root));
}

// The order of the tests matters. Folders and links pass before the pattern is looked at, as a
// link's own suffix need not match it. Waiting and damaged files are settled before status and
// identity, which are not to be relied on for them.
bool CFileDialogModel::IncludeItem(const QString& path, bool isFolder) const
{
    const CCallback callback(*this);
    if (isFolder)
        return true;
    const QFileInfo info(path);
    if (info.isSymLink() || info.suffix().compare(QLatin1String("lnk"), Qt::CaseInsensitive) == 0)
        return true;
    const CFileSpec file(FromQString(path));
    if (!m_selector.GetFilterList().MatchesAny(file))
        return false;

    const SItemAttributes& attributes = AttributesOf(path);
    // Listed once its folder's cache is up to date (the dialog is asking, or about to).
    if (attributes.waiting)
        return false;
    // Listed with its mark, so the user sees it is there and learns what is wrong on
    // choosing it (never a box from inside the filter).
    if (attributes.damage != SItemAttributes::kNotDamaged)
        return true;
    const std::uint32_t status = attributes.GetStatus();
    const std::uint32_t mapped = static_cast<std::uint32_t>(MapStatusValue(static_cast<std::int32_t>(status)));
    const std::uint32_t mask = m_selector.GetStatusMask();
    // Mask 0 leaves out only the hidden statuses. Mask 4 keeps a file whose mapped status has bit
    // 4 set. Mask 256 is a raw mask: status 256 stays and status 255 is left out.
    if (mask == 0 ? IsHiddenStatus(static_cast<std::int32_t>(status))
                  : mask < kFirstRawMask ? (mapped & mask) == 0 : (status & mask) == 0)
        return false;

    const CStr& identity = attributes.identity;
    if (identity.IsEmpty())
        return true;
    // Exclusion comes first, so an identity in both lists is left out, and so is an excluded known
    // one.
    if (ListHasIdentity(m_selector.GetExcludeList(), identity))
        return false;
    return IsKnownIdentity(identity) || ListHasIdentity(m_selector.GetIncludeList(), identity);
}

// ---- The rows: the sorter's, followed as it changes ----------------------------------------------

void CFileDialogModel::FollowSorter()
{
    CFileDialogSorter* sorter = m_sorter;
    // Each begin call must run before the sorter changes its rows and the matching end call after
    // it. The row numbers are taken over unchanged.
    connect(sorter, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last) { beginInsertRows(FromSorted(parent), first, last); });
    connect(sorter, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(sorter, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) { beginRemoveRows(FromSorted(parent), first, last); });
    connect(sorter, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    // Rows that move are followed as a new layout: every kept index goes where its row went.
    connect(sorter, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] {
        Q_EMIT layoutAboutToBeChanged();
        KeepPersistentIndexes();
    });
    connect(sorter, &QAbstractItemModel::rowsMoved, this, [this] {
        RestorePersistentIndexes();
        Q_EMIT layoutChanged();
    });
    // The signal goes out before the indexes are collected, since a view may create persistent
    // indexes in answer to it and those must be kept as well.
    connect(sorter, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this](const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint) {
                QList<QPersistentModelIndex> ours;
                for (const QPersistentModelIndex& parent : parents)
                    ours << QPersistentModelIndex(FromSorted(parent));
                Q_EMIT layoutAboutToBeChanged(ours, hint);
                KeepPersistentIndexes();
            });
    // The persistent indexes must be right before layoutChanged goes out, because views read them
    // in answer to it. The parents are translated again, as their rows may have moved.
    connect(sorter, &QAbstractItemModel::layoutChanged, this,
            [this](const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint) {
                RestorePersistentIndexes();
                QList<QPersistentModelIndex> ours;
                for (const QPersistentModelIndex& parent : parents)
                    ours << QPersistentModelIndex(FromSorted(parent));
                Q_EMIT layoutChanged(ours, hint);
            });
    // The folder model never changes its columns; should a source do so, all starts afresh.
    for (auto about : {&QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsAboutToBeRemoved})
        connect(sorter, about, this, [this] { beginResetModel(); });
    for (auto done : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(sorter, done, this, [this] { endResetModel(); });
    connect(sorter, &QAbstractItemModel::columnsAboutToBeMoved, this, [this] { beginResetModel(); });
    connect(sorter, &QAbstractItemModel::columnsMoved, this, [this] { endResetModel(); });
    connect(sorter, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(sorter, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(sorter, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                // The added columns read the row's file: a change of its last column is theirs too.
                const bool lastColumn = bottomRight.column() == m_sorter->columnCount(bottomRight.parent()) - 1;
                // With four sorter columns, a change of columns 0 to 3 is passed on as 0 to 5,
                // while a change of 0 to 1 stays as it is.
                Q_EMIT dataChanged(FromSorted(topLeft),
                                   FromSorted(bottomRight, lastColumn ? kCount - 1 : bottomRight.column()), roles);
            });
    connect(sorter, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) { Q_EMIT headerDataChanged(orientation, first, last); });
}

// Pairs each persistent index of this model with one of the sorter, which follows its row through
// the change. The column is kept separately because ToSorted turns an added column into the name
// column: a status cell travels as column 0 and comes back as column 5.
void CFileDialogModel::KeepPersistentIndexes()
{
    m_kept.clear();
    for (const QModelIndex& ours : persistentIndexList())
        m_kept.push_back({ours, QPersistentModelIndex(ToSorted(ours)), ours.column()});
}

void CFileDialogModel::RestorePersistentIndexes()
{
    QModelIndexList from;
    QModelIndexList to;
    for (const SKeptIndex& kept : m_kept) {
        from << kept.ours;
        // A row that has gone gives an invalid index here, which makes the persistent index
        // invalid too.
        to << FromSorted(kept.sorted, kept.column);
    }
    m_kept.clear();
    changePersistentIndexList(from, to);
}

// The record's address becomes the internal pointer of the indexes below that folder. One folder
// must always yield the same record, or two indexes of one cell would compare unequal, and
// m_parents must not move its elements when it grows.
CFileDialogModel::SParent* CFileDialogModel::ParentOf(const QModelIndex& sortedParent) const
{
    if (!sortedParent.isValid())
        return &m_top;
    // Reduced to column 0, so that any cell of the folder's row finds the same record.
    const QModelIndex first = sortedParent.siblingAtColumn(0);
    for (SParent& parent : m_parents)
        if (parent.sorted.isValid() && parent.sorted == first)
            return &parent;
    // Kept for as long as the model lives: an index that names it stays safe to ask about
    // even after its folder has gone (its parent is then no longer valid).
    m_parents.push_back({QPersistentModelIndex(first), false});
    return &m_parents.back();
}

QModelIndex CFileDialogModel::ToSorted(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    const auto* parent = static_cast<const SParent*>(index.internalPointer());
    // The parent folder has gone. Going on with its invalid index would address a top-level row of
    // the same number.
    if (!parent->top && !parent->sorted.isValid())
        return QModelIndex();
    // The sorter has no cell for an added column; the name cell of the same row stands for it.
    const int column = IsAddedColumn(index.column()) ? kName : index.column();
    return m_sorter->index(index.row(), column, parent->sorted);
}

// Two results look alike but differ: an invalid index inside the optional means the top level,
// while nullopt means a parent that holds no rows. Callers must test the optional and not the
// index in it.
std::optional<QModelIndex> CFileDialogModel::ToSortedParent(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return QModelIndex();
    // Only a name cell holds rows; a parent whose folder has gone holds none.
    const QModelIndex sorted = parent.column() == kName ? ToSorted(parent) : QModelIndex();
    return sorted.isValid() ? std::optional<QModelIndex>(sorted) : std::nullopt;
}

// The column is given separately, so that a name cell of the sorter can also lead to an added
// column of its row.
QModelIndex CFileDialogModel::FromSorted(const QModelIndex& sorted, int column) const
{
    if (!sorted.isValid())
        return QModelIndex();
    return createIndex(sorted.row(), column, ParentOf(m_sorter->parent(sorted)));
}

// ---- The model over the folder model ------------------------------------------------------------

void CFileDialogModel::setSourceModel(QAbstractItemModel* folders)
{
    // The sorter's reset is this model's.
    QAbstractProxyModel::setSourceModel(folders);
    // Comes after the base class call because Folders() reads the base's source, which must be the
    // new one once the sorter starts asking about files.
    m_sorter->setSourceModel(folders);
}

QModelIndex CFileDialogModel::mapToSource(const QModelIndex& index) const
{
    // An added cell leads to the name cell of its row, so mapping there and back gives the name
    // column.
    return m_sorter->mapToSource(ToSorted(index));
}

QModelIndex CFileDialogModel::mapFromSource(const QModelIndex& folderIndex) const
{
    // Invalid for a file the filter leaves out.
    return FromSorted(m_sorter->mapFromSource(folderIndex));
}

QModelIndex CFileDialogModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount(parent))
        return QModelIndex();
    const std::optional<QModelIndex> sortedParent = ToSortedParent(parent);
    if (!sortedParent)
        return QModelIndex();
    // The sorter checks the upper bound of the row; the index made here keeps the column that was
    // asked for.
    const QModelIndex sorted = m_sorter->index(row, IsAddedColumn(column) ? kName : column, *sortedParent);
    return sorted.isValid() ? createIndex(row, column, ParentOf(*sortedParent)) : QModelIndex();
}

QModelIndex CFileDialogModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    const auto* parent = static_cast<const SParent*>(child.internalPointer());
    // If the folder has gone, its sorted index is invalid and so is the parent returned.
    return parent->top ? QModelIndex() : FromSorted(parent->sorted);
}

QModelIndex CFileDialogModel::sibling(int row, int column, const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (row == index.row() && column == index.column())
        return index;
    return this->index(row, column, parent(index));
}

int CFileDialogModel::rowCount(const QModelIndex& parent) const
{
    const std::optional<QModelIndex> sortedParent = ToSortedParent(parent);
    return sortedParent ? m_sorter->rowCount(*sortedParent) : 0;
}

int CFileDialogModel::columnCount(const QModelIndex& parent) const
{
    const std::optional<QModelIndex> sortedParent = ToSortedParent(parent);
    const int sorted = sortedParent ? m_sorter->columnCount(*sortedParent) : 0;
    // The sorter's four columns become six. Zero stays zero, so a parent without cells does not
    // gain the added columns.
    return sorted > 0 ? std::max(sorted, static_cast<int>(kCount)) : 0;
}

bool CFileDialogModel::hasChildren(const QModelIndex& parent) const
{
    const std::optional<QModelIndex> sortedParent = ToSortedParent(parent);
    return sortedParent && m_sorter->hasChildren(*sortedParent);
}

bool CFileDialogModel::canFetchMore(const QModelIndex& parent) const
{
    const std::optional<QModelIndex> sortedParent = ToSortedParent(parent);
    return sortedParent && m_sorter->canFetchMore(*sortedParent);
}

void CFileDialogModel::fetchMore(const QModelIndex& parent)
{
    // The folder model loads its folders on demand, so this has to reach it for the rows to
    // appear.
    if (const std::optional<QModelIndex> sortedParent = ToSortedParent(parent))
        m_sorter->fetchMore(*sortedParent);
}

Qt::ItemFlags CFileDialogModel::flags(const QModelIndex& index) const
{
    const QModelIndex sorted = ToSorted(index);
    if (!sorted.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = m_sorter->flags(sorted);
    // A cell of an added column is read, never edited (editing it would rename the file).
    return IsAddedColumn(index.column()) ? flags & ~Qt::ItemIsEditable : flags;
}

// ---- The program's columns ---------------------------------------------------------------------

QString CFileDialogModel::CellText(const QModelIndex& folderIndex, int column) const
{
    const CCallback callback(*this);
    QFileSystemModel* folders = Folders();
    if (!folders || !folderIndex.isValid() || folders->isDir(folderIndex))
        return QString();
    const SItemAttributes& attributes = AttributesOf(folders->filePath(folderIndex));
    // A file of the program's that is no data file is named by its kind where its identity
    // would stand.
    if (attributes.waiting)
        return QString();
    if (attributes.damage == SItemAttributes::kOtherProgramFile)
        return column == kIdentity ? ToQString(CStr(attributes.otherKindMark)) : QString();
    // Any damage other than another program's file puts the mark in both added columns, including
    // the unreadable list entry with which CheckFile still opens a file.
    if (attributes.damage != SItemAttributes::kNotDamaged)
        return ToQString(CStr(kDamagedMark));
    if (column == kIdentity)
        return ToQString(attributes.identity);
    if (!attributes.hasStatus)
        return QString();
    const std::uint32_t status = attributes.GetStatus();
    const CStr& text = GetFileStatusText(MapStatusValue(static_cast<std::int32_t>(status)));
    // A status without a text is shown as its raw number, so 7 appears as "7".
    return text.IsEmpty() ? QString::number(status) : ToQString(text);
}

QVariant CFileDialogModel::data(const QModelIndex& index, int role) const
{
    const CCallback callback(*this);
    const QModelIndex sorted = ToSorted(index);
    if (!sorted.isValid())
        return QVariant();
    // From here on the cell is an added one, and sorted is the name cell of its row.
    if (!IsAddedColumn(index.column()))
        return m_sorter->data(sorted, role);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return CellText(m_sorter->mapToSource(sorted), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    // Passed on, these roles would give the name cell's icon and file name a second time.
    if (role == Qt::DecorationRole || role == Qt::EditRole)
        return QVariant();
    // The folder model's own roles (the path, the file name) are the row's.
    return m_sorter->data(sorted, role);
}

QMap<int, QVariant> CFileDialogModel::itemData(const QModelIndex& index) const
{
    // Through data(), so that a cell of an added column gives its own texts.
    return QAbstractItemModel::itemData(index);
}

bool CFileDialogModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Passed on, the value would reach the name cell and rename the file.
    if (IsAddedColumn(index.column()))
        return false;
    const QModelIndex sorted = ToSorted(index);
    return sorted.isValid() && m_sorter->setData(sorted, value, role);
}

QVariant CFileDialogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the folder model's own columns are the sorter's business; an added column
    // has a title and nothing for other roles.
    if (orientation != Qt::Horizontal || !IsAddedColumn(section))
        return m_sorter->headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    return ToQString(CStr(section == kIdentity ? 1640u : 1639u));
}

QModelIndex CFileDialogModel::buddy(const QModelIndex& index) const
{
    // Its own buddy, as the translation below would send an edit to the name cell.
    if (IsAddedColumn(index.column()))
        return index;
    return FromSorted(m_sorter->buddy(ToSorted(index)));
}

void CFileDialogModel::sort(int column, Qt::SortOrder order)
{
    // The column goes over untranslated, so the added columns can be sorted by too. The new order
    // comes back through the signals that FollowSorter passes on.
    m_sorter->SortBy(column, order);
}
