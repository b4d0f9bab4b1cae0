// CContainer: construction, building the window, its button bar and its view selector.
#include "storage/gui/container/Container.h"

#include <QFontMetrics>
#include <QIcon>
#include <QMdiSubWindow>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "core/text/Str.h"
#include "platform/gui/ResourceIcon.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/container/DocumentIcon.h"
#include "storage/gui/editors/Editor.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ObjectDescription.h"
#include "storage/reportservices/UserDefinedReport.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXView.h"
#include "ui/views/MainFrameHooks.h"

namespace {

constexpr std::int32_t kWindowCodeMode = 1;

constexpr unsigned int kChildSaveCaption = 1716;
constexpr unsigned int kChildCloseCaption = 1719;
constexpr unsigned int kCloseCaption = 1720;
constexpr unsigned int kSectionViewText = 1721;
constexpr unsigned int kBasicViewText = 1722;
constexpr unsigned int kReportsCaption = 1734;

// Pixels added to the widest entry when the view selector is sized.
constexpr int kSelectorSlack = 30;

// Takes out one '&' at most: "&Basic" becomes "Basic", and a text without one comes back
// unchanged.
CStr WithoutFirstAmpersand(CStr text)
{
    const int at = text.Find(u'&');
    if (at >= 0)
        text.Delete(at, 1);
    return text;
}

// The width of 22 "W" in the dialog font, the widest the view selector may become.
int MaxSelectorWidth()
{
    static const int width = QFontMetrics(GetDialogFont()).horizontalAdvance(QString(22, QChar(u'W')));
    return width;
}

// A null document gives false, so callers need not test for it first.
bool IsUserDefinedReport(CCoordSubset* document)
{
    return dynamic_cast<IUserDefinedReport*>(document) != nullptr;
}

}  // namespace

// An empty place in the frame's view list: the list keeps the tab strip first, the
// current editor second and the button bar third.
class CContainer::CViewSlot : public CVXFrameInterface {
public:
    using CVXFrameInterface::CVXFrameInterface;
    // With no window to offer, the place holder also refuses the focus and mnemonics.
    QWidget* GetViewWindow() const override { return nullptr; }
    bool AcceptsFocus() const override { return false; }
    bool ProcessMnemonic(QChar) override { return false; }
};

CContainer::CObserver::~CObserver() = default;
void CContainer::CObserver::OnCreated(CContainer*) {}
void CContainer::CObserver::OnClosed(CContainer*) {}
void CContainer::CObserver::OnSaved(CContainer*) {}
void CContainer::CObserver::OnDocumentChanged(CContainer*) {}
void CContainer::CObserver::OnReplaced(CContainer*, CContainer*) {}

// ---- Construction -------------------------------------------------------------------------

CContainer::CContainer(CCoordSubset* document, bool ownsDocument)
    : m_role(kTopLevel), m_document(document), m_ownsDocument(ownsDocument)
{
    // Without a subsystem all views are allowed; CreateViews may still narrow the choice once it
    // looks at the document.
    const CFileSubsystem* subsystem = GetFileSubsystem();
    m_viewChoices = subsystem && subsystem->IsRestricted() ? kNoSectionView : kAllViews;
    Init();
}

// The child view choice makes BuildWindow stop after the frame and the button bar, without
// choosing a view or building editors.
CContainer::CContainer(CCoordSubset* document, CContainer* parent, bool ownsDocument)
    : m_viewChoices(kChildViews),
      m_role(kChildWithDocument),
      m_parent(parent),
      m_document(document),
      m_ownsDocument(ownsDocument)
{
    Init();
}

// m_document stays null in this role, so code that needs the document has to go through the
// parent.
CContainer::CContainer(CContainer* parent) : m_viewChoices(kChildViews), m_role(kChildSharingDocument), m_parent(parent)
{
    Init();
}

void CContainer::Init()
{
    // A sharing child takes the hub of its parent's document. When no document gives a hub, the
    // file manager serves as one.
    const CCoordSubset* document = m_document ? m_document : (m_parent ? m_parent->m_document : nullptr);
    Hub* hub = document ? document->GetHub() : nullptr;
    if (!hub) {
        if (CFileSubsystem* subsystem = GetFileSubsystem())
            hub = &subsystem->GetFileManager();
    }
    // Made even when no hub was found, so CreateViews can ask the item for its hub without testing
    // the item itself.
    m_hubItem = std::make_unique<NotifyVXI<CContainer>>(*this, hub);
    for (auto& slot : m_slots)
        slot = std::make_unique<CViewSlot>(this);
}

CContainer::~CContainer()
{
    // The editors are destroyed before this part of the window goes: they call back.
    m_closing = true;
    // Editors and children go first, while the document, the parent and the hub item still exist
    // for them to use.
    DestroyEditors();
    DestroyChildren();
    if (m_parent)
        m_parent->OnChildClosing(this);
    if (m_registeredOwner)
        RemoveModelessOwner(this);
    m_hubItem.reset();
    // Notifies from a copy, because an observer may remove itself from m_observers while it is
    // being called.
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        observer->OnClosed(this);
    m_observers.clear();
    DestroyTabPanel();
    // An owned document is deleted only after the editors, the children, the hub item and the
    // observers' calls are done with it.
    if (m_ownsDocument)
        delete m_document;
    m_document = nullptr;
    m_baseline.reset();
}

// The frame's list gets a plain pointer while m_slots keeps ownership, so the same place holder
// can be put back again and again.
void CContainer::ReserveSlot(int index)
{
    AddView(m_slots[static_cast<std::size_t>(index)].get(), index);
}

bool CContainer::CreateFrame(const QRect& rect)
{
    if (!GetViewFrameMdiArea()) {
        // The object deletes itself here, so it must have been made with new, and the caller must
        // not touch it after false.
        delete this;
        return false;
    }
    // When the views cannot be built, the window and this object go together.
    return CVXViewFrame::CreateFrame(rect);
}

// Null and duplicates are ignored, so an observer is told once per event however often it was
// added.
void CContainer::AddObserver(CObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CContainer::RemoveObserver(CObserver* observer)
{
    std::erase(m_observers, observer);
}

// ---- Building the window ----------------------------------------------------------------

bool CContainer::CreateViews()
{
    // Chosen by role, since a sharing child has no document of its own to register with the hub.
    const CCoordSubset* document = m_role == kChildSharingDocument ? (m_parent ? m_parent->m_document : nullptr)
                                                                    : m_document;
    if (Hub* hub = m_hubItem->GetHub(); hub && document)
        m_hubCode = hub->AcquireCode(m_hubItem.get(), 0, document->GetFileSpec().GetFullPath(), kWindowCodeMode);

    // Must come before BuildWindow: the view choices decide what the view numbers mean, and
    // ChooseFirstView relies on them.
    if (m_role == kTopLevel && m_viewChoices == kAllViews && !(m_document && IsSampleLikeDocument(*m_document)))
        m_viewChoices = kNoSectionView;

    if (!BuildWindow())
        return false;

    // A new document whose file is not on disk yet has something to save.
    const bool unwritten = m_document && m_document->GetFile() && !m_document->GetFileSpec().Exists();
    // Done after BuildWindow, which resets m_modified and would wipe out the mark.
    if (unwritten && m_role == kTopLevel) {
        SetModified(true);
        // Set after SetModified, so the flag holds whatever that call does to it.
        m_untouchedNew = true;
    } else if (unwritten && m_role == kChildWithDocument && m_parent) {
        // Opening a page is no change: a new parent still closes without a question.
        const bool parentUntouchedNew = m_parent->m_untouchedNew;
        m_parent->SetModified(true);
        m_parent->m_untouchedNew = parentUntouchedNew;
    }
    return true;
}

bool CContainer::BuildWindow()
{
    hide();
    SetCaption(CStr());
    // Three places in the view list: tab strip, current editor, button bar.
    for (std::size_t i = 0; i < 3; ++i) {
        // Adds only the places that are missing, so a list already holding three views is left as
        // it is.
        if (i >= GetViews().size())
            AddView(m_slots[i].get());
    }
    // Cleared before anything is built, because CreateBarControls makes some of these controls
    // only for certain documents and roles.
    m_saveButton = m_closeButton = m_reportsButton = nullptr;
    m_viewSelector = nullptr;
    DestroyTabPanel();
    m_modified = false;
    m_hasChildOffset = false;
    m_editorTop = m_clientWidth = m_barHeight = m_editorWidth = m_editorHeight = 0;

    if (m_viewChoices == kChildViews) {
        BuildFrame();
        m_view = 0;
        return true;
    }

    m_view = ChooseFirstView();
    // Painting is held back until editors, frame and layout are complete; both the successful and
    // the failed build reach the line that turns it on again.
    setUpdatesEnabled(false);
    bool built = RebuildEditors(false);
    // A report page whose editor cannot be built (its report's editors not there) leaves
    // the window on the document's own view rather than no window at all.
    if (!built && m_view != 0) {
        // One retry only: a failed view 2 falls back to view 0, but a failed view 0 makes the
        // build fail.
        m_view = 0;
        built = RebuildEditors(false);
    }
    if (built) {
        BuildFrame();
        // Records the document's description before the user can edit it, as the old side of a
        // later comparison. It is taken only with user accounts on, and for a document that offers
        // report pages and has a describer.
        if (IsOptionSet(kUserAccountsOption) && OffersReportPages() && m_document &&
            HasObjectDescriber(*m_document))
            m_baseline = std::make_unique<SDescriptionNode>(DescribeObject(*m_document));
        // Comes after BuildFrame, which creates the button bar and status bar and sets the bar
        // height.
        RecalcLayout(true);
    }
    setUpdatesEnabled(true);
    update();
    return built;
}

// Here -1 means undecided. It remains when all views are offered and no report page is opened
// first, and the user type then decides between views 1 and 0.
int CContainer::ChooseFirstView()
{
    int view = -1;
    const CFileSubsystem* subsystem = GetFileSubsystem();
    const bool alwaysEditView = subsystem && subsystem->GetAlwaysOpenEditView();
    // Opens on the first report page, whose number depends on the section view: 1 when that view
    // is not offered, 2 when it is.
    if (OffersReportPages() && m_document && m_document->GetPageCount() > 0 && !alwaysEditView)
        view = m_viewChoices == kNoSectionView ? 1 : 2;
    else if (m_viewChoices == kNoSectionView)
        view = 0;
    // An account of type zero overrides even a report page chosen above.
    if ((IsOptionSet(kUserAccountsOption) && IsAccountTypeZero()) || view == -1)
        view = subsystem && subsystem->GetUserType() == 1 ? 1 : 0;
    return view;
}

bool CContainer::OffersReportPages() const
{
    if (m_viewChoices == kChildViews || !m_document)
        return false;
    // A default document of the sample-like kind has no report pages to offer, whatever its page
    // count.
    if (IsSampleLikeDocument(*m_document))
        return !m_document->IsDefaultDocument() && SampleOffersReportPages(*m_document);
    return IsUserDefinedReport(m_document);
}

bool CContainer::CanShowReports() const
{
    if (!OffersReportPages())
        return false;
    // m_document is not null here, because OffersReportPages has already returned false without
    // one.
    return !IsSampleLikeDocument(*m_document) || CanShowSampleReports();
}

void CContainer::BuildFrame()
{
    m_clientWidth = width();
    const SDialogTextMetrics& metrics = GetDialogTextMetrics();
    // Room for two lines of dialog text: a height of 13 with an external leading of 3 gives 2 * 16
    // = 32.
    m_barHeight = 2 * (metrics.height + metrics.externalLeading);

    // The width is at least 1, even while the window itself still has none.
    m_buttonBar = new CVXView(this, 0, 0, std::max(m_clientWidth, 1), m_barHeight);
    AddView(m_buttonBar, 2);
    CreateStatusBar(GetStatusBarSize().height());
    m_currentEditor = -1;
    if (m_role == kTopLevel) {
        AddModelessOwner(this);
        // Remembered so that the destructor takes back only a registration that was made.
        m_registeredOwner = true;
    }
    SetDocumentIcon();
    CreateBarControls();
    // The editors were made before the status bar that shows the document's note.
    ShowSampleWindowNote(*this);
    // A copy again, so that an observer may add or remove observers from inside OnCreated.
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        observer->OnCreated(this);
}

void CContainer::SetDocumentIcon()
{
    // A child sharing its parent's document leaves here and gets no document icon.
    if (!m_document)
        return;
    const CFileManager* manager = m_document->GetFileManager();
    m_iconId = ChooseDocumentIcon(m_document->GetBlockId(), m_document->GetTitleAttribute(),
                                  manager ? manager->GetAttributeList() : FileAttrList());
    const QIcon icon = platform::LoadResourceIcon(m_iconId);
    setWindowIcon(icon);
    // The MDI subwindow around this window has an icon of its own, which must be set as well.
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->setWindowIcon(icon);
}

void CContainer::CreateBarControls()
{
    const QFontMetrics metrics(GetDialogFont());
    // Every button starts with the same size, the width of eight "H" plus 8 pixels, whatever its
    // caption.
    const QRect buttonRect(0, 0, metrics.horizontalAdvance(QStringLiteral("HHHHHHHH")) + 8, metrics.height() + 8);
    auto addButton = [&](int id, unsigned int caption) {
        // The bar takes ownership of the button; the members filled from the result are plain
        // pointers.
        auto button = std::make_unique<CVXButtonField>(m_buttonBar, buttonRect, 0, CStr(caption), id);
        return m_buttonBar->AddLayoutField(std::move(button), CVXView::kAnchorSpread);
    };

    if (m_role == kChildSharingDocument) {
        m_saveButton = addButton(kSaveButtonId, kChildSaveCaption);
        m_closeButton = addButton(kCloseButtonId, kChildCloseCaption);
    } else {
        m_saveButton = addButton(kSaveButtonId, m_untitled ? kSaveAsCaption : kSaveCaption);
        // Starts disabled because nothing is modified yet. A new document without a file is marked
        // modified later, in CreateViews.
        if (m_saveButton)
            m_saveButton->Disable();
        m_closeButton = addButton(kCloseButtonId, kCloseCaption);
        const bool sampleLike = m_document && IsSampleLikeDocument(*m_document);
        const bool isDefault = m_document && m_document->IsDefaultDocument();
        // An account of type zero gets no selector and so stays on the view ChooseFirstView picked
        // for it.
        if (sampleLike && !(IsOptionSet(kUserAccountsOption) && IsAccountTypeZero())) {
            // The field is bound to m_view itself by address, so the selector and the window work
            // on the same number.
            auto selector = std::make_unique<CVXComboBoxTypedField<int>>(
                m_buttonBar, QRect(0, 0, 100, metrics.height()), 0, kViewSelectorId, &m_view);
            m_viewSelector = m_buttonBar->AddLayoutField(std::move(selector), CVXView::kAnchorSpread);
            if (m_viewSelector) {
                if (QWidget* window = m_viewSelector->GetWindow())
                    window->setFont(GetDialogFont());
                // Choosing a view does not make the document modified.
                m_viewSelector->DisableModifiedNotify();
                if (isDefault)
                    FillViewCombo();
                m_viewSelector->AddSelChangeHandler(this, &CContainer::OnViewSelected, kViewSelectorId,
                                                    kViewSelectorId);
            }
        }
        if ((sampleLike && !isDefault) || IsUserDefinedReport(m_document))
            m_reportsButton = addButton(kReportsButtonId, kReportsCaption);
    }
    // The handlers are attached after both branches, and the null tests cover the buttons a role
    // or document does not have.
    if (m_saveButton)
        m_saveButton->AddClickHandler(this, &CContainer::OnSaveClicked, kSaveButtonId, kSaveButtonId);
    if (m_closeButton)
        m_closeButton->AddClickHandler(this, &CContainer::OnCloseClicked, kCloseButtonId, kCloseButtonId);
    if (m_reportsButton)
        m_reportsButton->AddClickHandler(this, &CContainer::OnReportsClicked, kReportsButtonId, kReportsButtonId);
}

// An entry's place in the list must equal its view number. With all views and two pages the list
// is basic 0, section 1, pages 2 and 3; without the section view the pages move up to 1 and 2.
// Selecting by m_view depends on this order.
void CContainer::FillViewCombo()
{
    if (!m_viewSelector || !m_document)
        return;
    m_viewSelector->ResetContent();
    std::vector<CStr> texts;
    texts.push_back(WithoutFirstAmpersand(CStr(kBasicViewText)));
    if (m_viewChoices == kAllViews)
        texts.push_back(WithoutFirstAmpersand(CStr(kSectionViewText)));
    // Pages are listed under the same condition ChooseFirstView uses, so a page opened first has
    // its entry.
    if (OffersReportPages()) {
        for (int page = 0; page < m_document->GetPageCount(); ++page)
            texts.push_back(m_document->GetPageCaption(page));
    }
    const QFontMetrics metrics(GetDialogFont());
    // Starting from the section view's text gives the selector that least width even when the view
    // is not listed.
    int widest = metrics.horizontalAdvance(ToQString(WithoutFirstAmpersand(CStr(kSectionViewText))));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_viewSelector->AddItemData(texts[i], static_cast<std::uint32_t>(i), static_cast<int>(i) == m_view);
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(texts[i])));
    }
    m_viewSelector->SetCurSel(m_view);
    if (QWidget* window = m_viewSelector->GetWindow()) {
        window->move(0, window->y());
        // Sized to the widest text plus the slack, but capped: a widest text of 120 gives 150
        // unless the maximum is smaller.
        window->resize(std::min(widest + kSelectorSlack, MaxSelectorWidth()), window->height());
    }
    // The selector's width may have changed, so the other controls on the bar have to be placed
    // again.
    if (m_buttonBar)
        m_buttonBar->LayoutFields();
}

// m_view is set first because FillViewCombo marks and selects the entry with that number. The view
// must therefore be one that the selector lists.
void CContainer::SetView(int view)
{
    m_view = view;
    FillViewCombo();
    RebuildEditors(true);
}

