#include "storage/gui/filedialog/FileDialogModel.h"

#include <QFileInfo>
#include <QFileSystemModel>

#include "core/gui/QtText.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/IdentityLists.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

using namespace NFileDialogColumns;

constexpr std::uint32_t kFirstRawMask = 256;
// The mark of a file that is there but cannot be read.
constexpr unsigned kDamagedMark = 36501;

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

CStr LocationOf(const QString& folder)
{
    CStr location = FromQString(folder);
    if (!location.IsEmpty() && location.GetAt(location.GetLength() - 1) != u'/')
        location += u'/';
    return location;
}

}  // namespace

CFileDialogModel::CFileDialogModel(CFileSelector& selector, bool filterItems, QObject* parent)
    : QSortFilterProxyModel(parent),
      m_selector(selector),
      m_filterItems(filterItems),
      m_attributes(selector.GetDirectoryText())
{
}

void CFileDialogModel::SetItemFilter(bool filterItems)
{
    if (filterItems == m_filterItems)
        return;
    m_filterItems = filterItems;
    invalidateFilter();
}

QFileSystemModel* CFileDialogModel::Folders() const
{
    return qobject_cast<QFileSystemModel*>(sourceModel());
}

int CFileDialogModel::SourceColumns() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

bool CFileDialogModel::IsOwnColumn(int column) const
{
    return column >= SourceColumns() && column < kCount;
}

const SItemAttributes& CFileDialogModel::AttributesOf(const QString& path) const
{
    if (NameHoldsBackslash(path))
        return m_attributes.GetByListedPath(path.toStdString());
    return m_attributes.Get(CFileSpec(FromQString(path)));
}

void CFileDialogModel::RefreshFolder(const QString& folder)
{
    m_attributes.ForgetFolder(LocationOf(folder));
    if (m_filterItems)
        invalidateFilter();
}

bool CFileDialogModel::IncludeItem(const QString& path, bool isFolder) const
{
    if (isFolder)
        return true;
    const QFileInfo info(path);
    if (info.isSymLink() || info.suffix().compare(QLatin1String("lnk"), Qt::CaseInsensitive) == 0)
        return true;
    const CFileSpec file(FromQString(path));
    if (!m_selector.GetFilterList().MatchesAny(file))
        return false;

    const SItemAttributes& attributes = AttributesOf(path);
    // Listed with its mark, so the user sees it is there and learns what is wrong on
    // choosing it (never a box from inside the filter).
    if (attributes.damage != SItemAttributes::kNotDamaged)
        return true;
    const std::uint32_t status = attributes.GetStatus();
    const std::uint32_t mapped = static_cast<std::uint32_t>(MapStatusValue(static_cast<std::int32_t>(status)));
    const std::uint32_t mask = m_selector.GetStatusMask();
    if (mask == 0 ? IsHiddenStatus(static_cast<std::int32_t>(status))
                  : mask < kFirstRawMask ? (mapped & mask) == 0 : (status & mask) == 0)
        return false;

    const CStr& identity = attributes.identity;
    if (identity.IsEmpty())
        return true;
    if (ListHasIdentity(m_selector.GetExcludeList(), identity))
        return false;
    return IsKnownIdentity(identity) || ListHasIdentity(m_selector.GetIncludeList(), identity);
}

bool CFileDialogModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_filterItems)
        return true;
    QFileSystemModel* folders = Folders();
    if (!folders)
        return true;
    const QModelIndex item = folders->index(sourceRow, 0, sourceParent);
    return IncludeItem(folders->filePath(item), folders->isDir(item));
}

// ---- The program's columns ---------------------------------------------------------------------

int CFileDialogModel::columnCount(const QModelIndex& parent) const
{
    const int source = QSortFilterProxyModel::columnCount(parent);
    return source > 0 ? std::max(source, static_cast<int>(kCount)) : 0;
}

QModelIndex CFileDialogModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!IsOwnColumn(column))
        return QSortFilterProxyModel::index(row, column, parent);
    // A cell of an added column shares its row's place in the proxy's mapping.
    const QModelIndex first = QSortFilterProxyModel::index(row, 0, parent);
    return first.isValid() ? createIndex(row, column, first.internalPointer()) : QModelIndex();
}

QModelIndex CFileDialogModel::sibling(int row, int column, const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (row == index.row() && column == index.column())
        return index;
    return this->index(row, column, parent(index));
}

QModelIndex CFileDialogModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (proxyIndex.isValid() && IsOwnColumn(proxyIndex.column()))
        return QSortFilterProxyModel::mapToSource(index(proxyIndex.row(), 0, parent(proxyIndex)));
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

QString CFileDialogModel::ColumnText(const QModelIndex& sourceIndex, int column) const
{
    QFileSystemModel* folders = Folders();
    if (!folders || !sourceIndex.isValid() || folders->isDir(sourceIndex))
        return QString();
    const SItemAttributes& attributes = AttributesOf(folders->filePath(sourceIndex));
    if (attributes.damage != SItemAttributes::kNotDamaged)
        return ToQString(CStr(kDamagedMark));
    if (column == kIdentity)
        return ToQString(attributes.identity);
    if (!attributes.hasStatus)
        return QString();
    const std::uint32_t status = attributes.GetStatus();
    const CStr& text = GetFileStatusText(MapStatusValue(static_cast<std::int32_t>(status)));
    return text.IsEmpty() ? QString::number(status) : ToQString(text);
}

QVariant CFileDialogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsOwnColumn(index.column()))
        return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return ColumnText(source, index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DecorationRole)
        return QVariant();
    // The folder model's own roles (the path, the file name) are the row's.
    return source.isValid() ? source.data(role) : QVariant();
}

QVariant CFileDialogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !IsOwnColumn(section))
        return QSortFilterProxyModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    return ToQString(CStr(section == kIdentity ? 1640u : 1639u));
}

void CFileDialogModel::sort(int column, Qt::SortOrder order)
{
    const bool wasOwn = m_ownSortColumn >= 0;
    m_ownSortColumn = IsOwnColumn(column) ? column : -1;
    QSortFilterProxyModel::sort(m_ownSortColumn >= 0 ? 0 : column, order);
    // The proxy sorts again only for a change it can see; a change to or from an added
    // column is one it cannot.
    if (wasOwn || m_ownSortColumn >= 0)
        invalidate();
}

bool CFileDialogModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    QFileSystemModel* folders = Folders();
    if (!folders)
        return QSortFilterProxyModel::lessThan(left, right);
    // Folders come first, whatever the column.
    const bool leftFolder = folders->isDir(left);
    const bool rightFolder = folders->isDir(right);
    if (leftFolder != rightFolder)
        return sortOrder() == Qt::AscendingOrder ? leftFolder : rightFolder;
    if (m_ownSortColumn >= 0) {
        if (m_ownSortColumn == kIdentity)
            return ColumnText(left, kIdentity).localeAwareCompare(ColumnText(right, kIdentity)) < 0;
        return AttributesOf(folders->filePath(left)).GetStatus() < AttributesOf(folders->filePath(right)).GetStatus();
    }
    switch (left.column()) {
    case kSize:
        return folders->size(left) < folders->size(right);
    case kModified:
        return folders->lastModified(left) < folders->lastModified(right);
    default:
        return folders->fileName(left).localeAwareCompare(folders->fileName(right)) < 0;
    }
}
