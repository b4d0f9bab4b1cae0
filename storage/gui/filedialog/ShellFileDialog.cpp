#include "storage/gui/filedialog/ShellFileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/FileDialogModel.h"
#include "storage/gui/filedialog/FileDialogTypeNames.h"
#include "storage/gui/filedialog/TypedNames.h"
#include "storage/gui/selector/FileFilterList.h"
#include "storage/gui/selector/FileSelector.h"

namespace {

constexpr unsigned kOutsideQuoteMarks = 39202;  // the text outside the marks
constexpr unsigned kEmptyQuoteMarks = 39203;

// The names typed in quote marks ("a.SMP" "b.SMP"), in the folder shown unless typed with
// their own.
QStringList InFolder(const QStringList& names, const QDir& folder)
{
    QStringList files;
    for (const QString& name : names)
        files << QDir::cleanPath(folder.absoluteFilePath(name));
    return files;
}

// Why the typed names are refused as a whole, or empty: every name typed is taken or named
// in the refusal, never passed over.
CStr RefusalOfTypedNames(const STypedNames& typed)
{
    if (!typed.unquoted.isEmpty())
        return CStr(LoadFormat(kOutsideQuoteMarks) % FromQString(typed.unquoted.front()).ToWide());
    if (typed.emptyPairs > 0)
        return CStr(kEmptyQuoteMarks);
    return CStr();
}

// "Sample files (*.SMP)", or the patterns alone for a filter without a caption.
QString TypeText(const SFileFilter& filter)
{
    QStringList patterns;
    for (const CStr& pattern : SFileFilterList::SplitPattern(filter.pattern))
        patterns << ToQString(pattern);
    const QString joined = patterns.join(QLatin1Char(' '));
    return filter.caption.IsEmpty() ? joined : ToQString(filter.caption) + QStringLiteral(" (") + joined + QLatin1Char(')');
}

bool HasWildcard(const QString& text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

}  // namespace

CShellFileDialog::CShellFileDialog(CFileSelector& selector, QWidget* parent, bool save)
    : QFileDialog(parent), m_selector(selector), m_handler(selector), m_model(new CFileDialogModel(selector, false))
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    // Replacing a file is the handler's question.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setProxyModel(m_model);  // the dialog owns the model from here on
    setIconProvider(FileDialogTypeNames());
    setViewMode(QFileDialog::Detail);
    AddColumnActions();
    // Every row is one line high: the list then places a row without measuring the rows
    // above it, which a selection of thousands of files does for each of its ranges.
    if (QTreeView* view = DetailsView())
        view->setUniformRowHeights(true);
    // Every way into a folder (typed, clicked, the places, the program) moves the folder
    // model's root; the check follows once the dialog has moved.
    if (auto* folders = qobject_cast<QFileSystemModel*>(m_model->sourceModel())) {
        // The files of the folder entered wait until its attribute cache is up to date. That
        // may ask the user: the dialog's own handler below does it, never the model's filter,
        // which the folder's rows reach first.
        connect(folders, &QFileSystemModel::rootPathChanged, this, [this](const QString& path) {
            if (!m_returning)
                m_model->HoldFolder(QDir(path).absolutePath());
        });
        connect(folders, &QFileSystemModel::rootPathChanged, this, &CShellFileDialog::OnDirectoryEntered,
                Qt::QueuedConnection);
    }
    connect(this, &QFileDialog::filterSelected, this, &CShellFileDialog::OnFilterSelected);
    if (auto* folders = qobject_cast<QFileSystemModel*>(m_model->sourceModel()))
        connect(folders, &QFileSystemModel::directoryLoaded, this, &CShellFileDialog::FitColumns,
                Qt::QueuedConnection);
    // The folder model re-sorts while the dialog is open (a file comes or goes). The header
    // follows such a change through the model's indexes, which the program's own columns do
    // not have, and would mix up the columns shown (even hide the name): they are put back.
    auto shown = std::make_shared<std::vector<SColumnKey>>();
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, shown] {
        if (QHeaderView* header = DetailsHeader())
            *shown = NFileDialogColumns::VisibleColumns(*header);
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this, shown] {
        if (QHeaderView* header = DetailsHeader(); header && !shown->empty())
            NFileDialogColumns::ApplyColumns(*header, *shown);
        shown->clear();
    });
}

CShellFileDialog::~CShellFileDialog() = default;

QLineEdit* CShellFileDialog::NameBox() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QTreeView* CShellFileDialog::DetailsView() const
{
    return findChild<QTreeView*>(QStringLiteral("treeView"));
}

QHeaderView* CShellFileDialog::DetailsHeader() const
{
    QTreeView* view = DetailsView();
    return view ? view->header() : nullptr;
}

QAbstractButton* CShellFileDialog::AcceptButton() const
{
    auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    QAbstractButton* button = box->button(IsSaveDialog() ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    return button ? button : box->button(QDialogButtonBox::Ok);
}

void CShellFileDialog::AddColumnActions()
{
    QHeaderView* header = DetailsHeader();
    if (!header)
        return;
    // The dialog's own menu offers the folder model's columns; the program's are added.
    for (int column = NFileDialogColumns::kIdentity; column < NFileDialogColumns::kCount; ++column) {
        auto* action = new QAction(m_model->headerData(column, Qt::Horizontal).toString(), header);
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, header, [header, column](bool shown) { header->setSectionHidden(column, !shown); });
        header->addAction(action);
    }
    // The menu's check marks follow the columns however they are shown or hidden.
    connect(header, &QHeaderView::sectionResized, this, [header](int column, int, int) {
        const QList<QAction*> actions = header->actions();
        if (column >= 1 && column <= actions.size()) {
            const QSignalBlocker quiet(actions[column - 1]);
            actions[column - 1]->setChecked(!header->isSectionHidden(column));
        }
    });
}

void CShellFileDialog::AllowSeveralOrNewFiles()
{
    // The dialog's own mode for several files takes existing ones only (its accept button
    // stays grey for a new name), and its mode for any name selects one row: the latter,
    // with both views selecting several rows. The name box then lists them in quotes.
    setFileMode(QFileDialog::AnyFile);
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
}

void CShellFileDialog::ChooseAllListedFiles()
{
    if (m_chooseAllListed)
        return;
    m_chooseAllListed = true;
    // The folder model lists in the background and the item filter may list again: each time
    // rows come the choice is made anew (once for the rows of one pass of the event loop),
    // until the user chooses himself.
    const auto again = [this] {
        if (m_selectQueued)
            return;
        m_selectQueued = true;
        QMetaObject::invokeMethod(this, &CShellFileDialog::SelectListedFiles, Qt::QueuedConnection);
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, again);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, again);
    connect(m_model, &QAbstractItemModel::modelReset, this, again);
    // A click or key in a list, or a name typed, is the user's own choice.
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }
    if (QLineEdit* nameBox = NameBox())
        connect(nameBox, &QLineEdit::textEdited, this, [this] { m_chooseAllListed = false; });
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString& folder) {
        if (!m_startFolder.isEmpty() && QDir(folder) != QDir(m_startFolder))
            m_chooseAllListed = false;
    });
}

bool CShellFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_chooseAllListed && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress))
        m_chooseAllListed = false;
    return QFileDialog::eventFilter(watched, event);
}

void CShellFileDialog::SelectListedFiles()
{
    m_selectQueued = false;
    QTreeView* view = DetailsView();
    auto* folders = qobject_cast<QFileSystemModel*>(m_model->sourceModel());
    if (!m_chooseAllListed || !view || !view->selectionModel() || !folders)
        return;
    if (m_startFolder.isEmpty())
        m_startFolder = directory().absolutePath();
    const QModelIndex root = view->rootIndex();
    // One range for each run of files (folders come first, so mostly one): the selection
    // model and the views look through its ranges for every row they ask about, and a
    // range per file made each of those looks as long as the list.
    QItemSelection files;
    int firstFile = -1;
    const auto endRun = [&](int lastFile) {
        if (firstFile >= 0)
            files.select(m_model->index(firstFile, 0, root), m_model->index(lastFile, 0, root));
        firstFile = -1;
    };
    const int rows = m_model->rowCount(root);
    for (int row = 0; row < rows; ++row) {
        if (folders->isDir(m_model->mapToSource(m_model->index(row, 0, root))))
            endRun(row - 1);
        else if (firstFile < 0)
            firstFile = row;
    }
    endRun(rows - 1);
    if (!files.isEmpty())
        view->selectionModel()->select(files, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CShellFileDialog::FitColumns()
{
    // Names and dates are what the user chooses by: once a folder is listed the name column
    // takes the width its names need ("Sili....SMP" otherwise), then each other shown column
    // grows to its texts ("16 Dec...:22:07") as far as room is left. No column becomes
    // narrower than it was.
    QTreeView* view = DetailsView();
    QHeaderView* header = view ? view->header() : nullptr;
    if (!header || header->isSectionHidden(NFileDialogColumns::kName))
        return;
    const auto shownWidth = [header] {
        int total = 0;
        for (int column = 0; column < header->count(); ++column)
            if (!header->isSectionHidden(column))
                total += header->sectionSize(column);
        return total;
    };
    const auto grow = [&](int column, int room) {
        const int before = header->sectionSize(column);
        view->resizeColumnToContents(column);
        header->resizeSection(column, std::max(before, std::min(header->sectionSize(column), room)));
    };
    // The name may take up to two thirds of the view, the others scrolling if need be.
    grow(NFileDialogColumns::kName, view->viewport()->width() * 2 / 3);
    for (int column = 0; column < header->count(); ++column)
        if (column != NFileDialogColumns::kName && !header->isSectionHidden(column))
            grow(column, view->viewport()->width() - shownWidth() + header->sectionSize(column));
}

void CShellFileDialog::SelectProposedName()
{
    QLineEdit* nameBox = NameBox();
    if (!nameBox)
        return;
    nameBox->setFocus();
    nameBox->selectAll();
    m_keepNameSelected = true;
}

void CShellFileDialog::changeEvent(QEvent* event)
{
    QFileDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !m_keepNameSelected)
        return;
    m_keepNameSelected = false;
    // Until the window is active the dialog writes the name of the file its view selects
    // into the name box again (a proposed file that exists, once the folder is listed),
    // which leaves the cursor behind the name: what the user typed would be appended.
    // From now on the name box holds the focus and the dialog leaves it alone.
    QLineEdit* nameBox = NameBox();
    if (nameBox && focusWidget() == nameBox && !nameBox->isModified())
        nameBox->selectAll();
}

void CShellFileDialog::SetTypes(const std::vector<SFileFilter>& filters, int typeIndex)
{
    m_types.clear();
    for (const SFileFilter& filter : filters)
        m_types << TypeText(filter);
    if (m_types.isEmpty())
        return;
    setNameFilters(m_types);
    if (typeIndex >= 1 && typeIndex <= m_types.size())
        selectNameFilter(m_types[typeIndex - 1]);
}

int CShellFileDialog::TypeIndexOf(const QString& nameFilter) const
{
    return static_cast<int>(m_types.indexOf(nameFilter)) + 1;
}

void CShellFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_currentFolder = directory().absolutePath();
    m_handler.OnFolderChange(*this);
    // The first folder's cache is brought up to date once the dialog is up, so that its
    // question (for a first build) comes over the dialog; its files wait for it (also when
    // the dialog's folder model listed the folder before it was chosen: the folder the
    // program was started in).
    m_model->HoldFolder(m_currentFolder);
    QMetaObject::invokeMethod(
        this,
        [this, folder = m_currentFolder] {
            // A folder entered meanwhile is prepared as it is entered.
            if (folder == m_currentFolder)
                m_model->PrepareFolder(folder, this);
        },
        Qt::QueuedConnection);
    // The first folder may have been listed before the dialog had its width.
    QMetaObject::invokeMethod(this, &CShellFileDialog::FitColumns, Qt::QueuedConnection);
}

void CShellFileDialog::OnDirectoryEntered(const QString& path)
{
    const QString folder = QDir(path).absolutePath();
    if (m_returning || !m_shown || folder == m_currentFolder)
        return;
    CFileSpec spec;
    spec.SetDirectory(FromQString(folder));
    if (!m_handler.OnFolderChanging(spec)) {
        m_model->ReleaseFolder(folder);
        m_returning = true;
        setDirectory(m_currentFolder);
        m_returning = false;
        return;
    }
    m_currentFolder = folder;
    m_handler.OnFolderChange(*this);
    // Entered again or for the first time: the folder's files are read afresh.
    m_model->PrepareFolder(folder, this);
}

void CShellFileDialog::OnFilterSelected(const QString& nameFilter)
{
    if (const int index = TypeIndexOf(nameFilter); index > 0)
        m_handler.OnTypeChange(*this, index);
}

void CShellFileDialog::accept()
{
    // The checks read the chosen files' attributes: a folder still waiting is made ready.
    if (const QString shown = directory().absolutePath(); m_model->IsWaiting(shown))
        m_model->PrepareFolder(shown, this);
    QLineEdit* nameBox = NameBox();
    // The dialog writes the files chosen in its list into the name box, each in quote marks,
    // as far as a line holds (32767 characters, some two thousand names): a box filled to
    // its end holds the list's choice cut off in the middle of a name, and the list's rows
    // are the choice.
    const bool cutOff = nameBox && nameBox->text().size() >= nameBox->maxLength();
    // Names typed in quote marks are the choice: the dialog's own answer goes by the rows its
    // view selected while they were typed, which miss some of them.
    const STypedNames typed = nameBox && nameBox->isVisible() && fileMode() != QFileDialog::Directory && !cutOff
                                  ? ReadTypedNames(nameBox->text())
                                  : STypedNames();
    if (const CStr refusal = RefusalOfTypedNames(typed); !refusal.IsEmpty()) {
        CWnd owner(this);
        CLogMessage().Warning(refusal, &owner);
        return;
    }
    QStringList files = InFolder(typed.names, directory());
    if (files.isEmpty())
        files = selectedFiles();
    // A typed pattern filters the view (the type box stays as it is).
    if (nameBox && !cutOff && HasWildcard(nameBox->text())) {
        if (auto* folders = qobject_cast<QFileSystemModel*>(m_model->sourceModel()))
            folders->setNameFilters(nameBox->text().split(QRegularExpression(QStringLiteral("[;\\s]+")),
                                                           Qt::SkipEmptyParts));
        return;
    }
    // A folder opens, and nothing chosen is nothing to check: the dialog's own business.
    const bool folder =
        fileMode() != QFileDialog::Directory && files.size() == 1 && QFileInfo(files.front()).isDir();
    if (files.isEmpty() || folder) {
        QFileDialog::accept();
        return;
    }
    if (!m_handler.OnFileOk(*this, files))
        return;
    // What the dialog shows may change once it closes; the choice is taken now.
    m_acceptedFiles = files;
    // A file the user agreed to create is past the dialog's own "file not found" check.
    for (const QString& file : files) {
        if (!QFileInfo::exists(file)) {
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}

void HideFileNameBox(QFileDialog& dialog)
{
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        box->hide();
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
        label->hide();
}

bool NameHoldsBackslash(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('\\'));
}
