/*
 * Shows an event log in a list and keeps it current as events arrive. The settings object holds
 * the check flags and the filter text; the handlers write the user's choices there, and
 * RefreshList turns them into m_filter and refills the list from the log. OnEvent and
 * CreateLogReport use that same m_filter, so listed lines, live lines and reports agree on what is
 * chosen. m_log becomes null if the log goes first, so code that runs after construction tests it
 * before use.
 */
#include "logs/gui/InstLogView.h"

#include <QFontMetrics>
#include <QListWidget>
#include <algorithm>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/UnitConfig.h"
#include "logs/gui/InstLogReport.h"
#include "logs/gui/InstLogViewFactory.h"
#include "logs/gui/ReportLogDlg.h"
#include "logs/gui/VXTextEditFieldWndMsg.h"
#include "logs/view/CategoryExpression.h"
#include "logs/view/InstLogViewSettings.h"
#include "logs/view/LogLineText.h"
#include "logs/view/LogReportEvents.h"
#include "logs/view/LogViewFilter.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/VirtualKeys.h"
#include "resources/StyleFlags.h"
#include "storage/cache/WaitCursorGuard.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/ControlCreation.h"
#include "ui/fields/lists/VXListBoxField.h"
#include "ui/frames/VXViewFrame.h"

using namespace res::style;

namespace {

constexpr int kMargin = 10;
constexpr int kCheckRowTop = 20;
// Added to the measured caption width to give the width of the whole check box, 48 in all.
constexpr int kCheckBoxExtra = 28 + 20;
constexpr int kCategoryFiveExtra = 5;
// Room for the filter text in the frame's minimum width; the field itself is kFilterWidth wide.
constexpr int kFilterRowExtra = 360;
constexpr int kFilterWidth = 150;
constexpr int kGap = 20;
constexpr int kMinListHeight = 200;
constexpr std::uint32_t kCheckStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr std::uint32_t kEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr std::uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// LBS_USETABSTOPS goes with the tab stops set in BuildButtonsAndList, which line up the parts of
// each event line. LBS_NOINTEGRALHEIGHT asks for the exact height Layout gives, not one rounded to
// whole rows.
constexpr std::uint32_t kListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                     LBS_USETABSTOPS | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT;

QFontMetrics DialogMetrics()
{
    return QFontMetrics(platform::DialogFont());
}

// Null when there is no file subsystem; OpenSettings then works without a file.
Hub* SettingsHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

// Every path returns an object, which is why the view uses m_settings without testing it. Without
// a unit or a hub the settings have no file name.
std::unique_ptr<CInstLogViewSettings> OpenSettings(const NInstLog::CUnitConfig* unit)
{
    Hub* hub = SettingsHub();
    if (!unit || !hub)
        return std::make_unique<CInstLogViewSettings>(hub);
    auto settings = std::make_unique<CInstLogViewSettings>(hub, CInstLogViewSettings::SettingsFileOf(*unit));
    // A file that cannot be opened leaves the defaults, which are then not stored.
    settings->Open();
    return settings;
}

}  // namespace

// m_settings is opened among the initializers because the fields built in the body keep pointers
// to its flags and filter text. The list is filled before the view is shown, and observing starts
// last, so no live event reaches a view whose fields are still being built.
CInstLogView::CInstLogView(NInstLog::CInstLogBase& log, CVXViewFrame* frame, const QRect& rect,
                           const SOptions& options)
    : CVXView(frame, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()), m_log(&log),
      m_unit(options.unit), m_action(options.action), m_showNumbers(options.showNumbers),
      m_categories(options.categories), m_settings(OpenSettings(options.unit.get())),
      m_filter(NInstLog::DefaultEventFilter()), m_window(this)
{
    if (frame)
        frame->AddView(this);
    BuildCheckBoxes();
    BuildTextFields();
    BuildButtonsAndList();
    CreateTabStops();
    RefreshList();
    show();
    Layout();
    RaiseMinTrackSize();
    m_log->AddObserver(this);
}

CInstLogView::~CInstLogView()
{
    // OnLogDestroyed has already cleared m_log if the log went first, and then there is nothing to
    // unregister from.
    if (m_log)
        m_log->RemoveObserver(this);
    if (CVXViewFrame* frame = GetFrame())
        frame->RemoveView(this);
}

int CInstLogView::CheckBoxWidth(int category) const
{
    const CStr caption(kCheckCaptionBase + static_cast<unsigned int>(category));
    const int width = DialogMetrics().horizontalAdvance(QString::fromStdU16String(caption.Text())) + kCheckBoxExtra;
    return category == NInstLog::CategoryOther ? width + kCategoryFiveExtra : width;
}

// Creates a box for every category, offered or not, and ties each to its flag in the settings. All
// start at the left margin; Layout spreads the offered ones later.
void CInstLogView::BuildCheckBoxes()
{
    auto& flags = m_settings->GetFlags();
    const int height = DialogMetrics().height() + 4;
    for (int c = 0; c < kCategoryCount; ++c) {
        const int id = kFirstCheckId + c;
        const QRect box(kMargin, kCheckRowTop, CheckBoxWidth(c), height);
        CreateFieldControl(this, "Button", box, kCheckStyle, id, CStr(kCheckCaptionBase + static_cast<unsigned int>(c)));
        auto* field = AddField(std::make_unique<CVXCheckField>(id, &flags[static_cast<std::size_t>(c)]));
        if (!field)
            continue;
        m_checkFields[c] = field;
        if (m_categories.test(static_cast<std::size_t>(c))) {
            field->Attach(this);
            field->AddClickHandler(this, &CInstLogView::OnCategoryChanged, static_cast<std::uint32_t>(id));
        } else {
            // The flag is cleared as well as the box hidden, because RefreshList builds the filter
            // from the flags: a stored 1 would otherwise choose a category the user has no way to
            // switch off. Clearing comes before Attach so that box and flag start out equal.
            flags[static_cast<std::size_t>(c)] = 0;
            field->Attach(this);
            field->Disable();
            field->Hide();
        }
    }
}

// Both fields commit on each change, so their handlers run while the user types. The note field
// edits m_note, which is not part of the settings.
void CInstLogView::BuildTextFields()
{
    const int height = DialogMetrics().height() + 6;
    m_filterField = AddField(std::make_unique<CVXTextEditFieldWndMsg>(
        this, QRect(kMargin, kCheckRowTop, kFilterWidth, height), kEditStyle, kFilterId, &m_settings->GetFilterText(),
        kMaxTextLength));
    if (m_filterField) {
        m_filterField->SetCommitOnChange(true);
        if (m_categories.test(NInstLog::CategoryOther)) {
            m_filterField->AddTextChangedHandler(this, &CInstLogView::OnFilterChanged, kFilterId);
        } else {
            // Repeats the clearing done for the box, which BuildCheckBoxes skips when a check
            // field could not be added. Disabling the field also matters to RefreshList, which
            // takes the filter text into account only while the field is enabled.
            m_settings->GetFlags()[NInstLog::CategoryOther] = 0;
            m_filterField->Disable();
            m_filterField->Hide();
        }
        m_filterField->Load();
    }
    m_noteField = AddField(std::make_unique<CVXTextEditField>(this, QRect(kMargin, 0, 200, height), kEditStyle,
                                                              kNoteId, &m_note, kMaxTextLength));
    if (m_noteField) {
        m_noteField->SetCommitOnChange(true);
        m_noteField->AddTextChangedHandler(this, &CInstLogView::OnNoteChanged, kNoteId);
    }
}

void CInstLogView::BuildButtonsAndList()
{
    const QRect button(0, 0, 80, DialogMetrics().height() * 2);
    // The custom button exists only when the options bring an action; Layout gives a missing
    // button no space.
    if (m_action) {
        m_customButton = AddField(
            std::make_unique<CVXButtonField>(this, button, kButtonStyle, m_action->GetCaption(), kCustomButtonId));
        if (m_customButton)
            m_customButton->AddClickHandler(this, &CInstLogView::OnCustomAction, kCustomButtonId);
    }
    m_reportButton = AddField(
        std::make_unique<CVXButtonField>(this, button, kButtonStyle, CStr(kReportCaptionId), kReportButtonId));
    if (m_reportButton)
        m_reportButton->AddClickHandler(this, &CInstLogView::OnReport, kReportButtonId);
    m_noteButton = AddField(
        std::make_unique<CVXButtonField>(this, button, kButtonStyle, CStr(kNoteCaptionId), kNoteButtonId));
    if (m_noteButton) {
        m_noteButton->AddClickHandler(this, &CInstLogView::OnWriteNote, kNoteButtonId);
        // The note starts empty, and OnNoteChanged enables the button once there is text to write.
        m_noteButton->Disable();
    }
    m_listField = AddField(std::make_unique<CVXListBoxField>(this, QRect(kMargin, 60, 200, 200), kListStyle, kListId));
    // Event numbers make the part before the last stop longer, so that stop moves from 160 to 176.
    if (m_listField)
        m_listField->SetTabStops({0, 96, m_showNumbers ? 176 : 160});
}

// Keeps the frame from being sized below what the offered boxes and a usable list need. With a
// line height of 16 the minimum height is 16 * 3 / 2 + 200 = 224.
void CInstLogView::RaiseMinTrackSize()
{
    CVXViewFrame* frame = GetFrame();
    if (!frame)
        return;
    int width = 0;
    for (int c = 0; c < kCategoryCount; ++c)
        if (m_categories.test(static_cast<std::size_t>(c)))
            width += CheckBoxWidth(c);
    if (m_categories.test(NInstLog::CategoryOther))
        width += kFilterRowExtra;
    const int height = DialogMetrics().height() * 3 / 2 + kMinListHeight;
    frame->SetMinTrackSize(QRect(0, 0, width, height));
}

// Returns the list as displayed, so the line on left-out events is included as the last entry when
// it is there.
std::vector<CStr> CInstLogView::GetLines() const
{
    std::vector<CStr> lines;
    if (m_listField)
        for (int i = 0; i < m_listField->GetCount(); ++i)
            lines.push_back(m_listField->GetItemText(i));
    return lines;
}

// Null for a category out of range and also for a box that could not be added.
CVXCheckField* CInstLogView::GetCheckField(int category) const
{
    return category >= 0 && category < kCategoryCount ? m_checkFields[category] : nullptr;
}

std::string CInstLogView::BuildCategoryExpression(const CStr& filterText)
{
    return NInstLog::BuildCategoryExpression(filterText.ToUtf8());
}

void CInstLogView::AddLine(int category, const CStr& text, CTimeStamp time, bool append)
{
    if (!m_listField)
        return;
    const CStr line = NInstLog::FormatLogLine(category, text, time, m_showNumbers);
    // The line on left-out events is no event, so it does not count towards the limit.
    const int count = m_listField->GetCount() - (m_hasLeftOutLine ? 1 : 0);
    if (count >= kMaxLines) {
        ++m_leftOut;
        if (append)
            return;
        // Example for a full list with its note: of 1001 entries, the events are 0 to 999 and the
        // note is 1000. Deleting 999 drops the oldest event, ShowLeftOutLine replaces the note
        // with the new count, and the insertion below brings the list back to 1001. The deletion
        // must come first, while count still matches the positions.
        m_listField->DeleteString(count - 1);
        ShowLeftOutLine();
    }
    if (append)
        m_listField->InsertString(-1, line);
    else
        m_listField->InsertString(0, line);
    // Keeps the newest event in sight after each insertion, wherever the user had scrolled to.
    if (auto* list = qobject_cast<QListWidget*>(m_listField->GetWindow()))
        list->scrollToTop();
}

// Replaces the note instead of adding a second one. It relies on the note being the last entry
// whenever m_hasLeftOutLine is set, so nothing may be appended below it.
void CInstLogView::ShowLeftOutLine()
{
    if (!m_listField || m_leftOut == 0)
        return;
    if (m_hasLeftOutLine)
        m_listField->DeleteString(m_listField->GetCount() - 1);
    m_listField->InsertString(-1, CStr(LoadFormat(kLeftOutLineFormat) % m_leftOut % kMaxLines));
    m_hasLeftOutLine = true;
}

// Rebuilds everything from the current settings rather than from the controls, so handlers have to
// store what the user entered there before calling this. The list is disabled while it is
// refilled.
void CInstLogView::RefreshList()
{
    CWaitCursorGuard wait;
    QWidget* list = m_listField ? m_listField->GetWindow() : nullptr;
    if (list)
        list->setEnabled(false);
    if (m_listField)
        m_listField->ResetContent();

    NInstLog::SViewChoice choice;
    choice.flags = m_settings->GetFlags();
    // A missing or disabled field means the stored text takes no part in the filter.
    choice.filterEnabled = m_filterField && m_filterField->IsEnabled();
    choice.filterText = m_settings->GetFilterText();
    std::vector<NInstLog::EventDescPtr> descs;
    if (m_log)
        m_log->GetEventDescs(descs);
    std::string regexError;
    // An error in the expression gives a warning, but the refill goes on with the filter that was
    // returned.
    m_filter = NInstLog::BuildViewFilter(choice, descs, regexError);
    if (!regexError.empty())
        CLogMessage().Warning(CStr(LoadFormat(kRegexErrorFormat) % CStr::FromUtf8(regexError).ToWide()), &m_window);

    // Both are reset before the first AddLine, which subtracts the note from the entry count and
    // would be one off with a stale flag.
    m_leftOut = 0;
    m_hasLeftOutLine = false;
    // With the log gone there is no iterator, and the list stays empty.
    if (const NInstLog::IteratorPtr events = m_log ? m_log->CreateIterator(kMaxLines, m_filter) : nullptr) {
        for (; !events->AtEnd(); events->Next()) {
            const NInstLog::SEvent& event = events->Current();
            AddLine(event.GetCategory(), event.text, event.time, true);
        }
        // Added to, not assigned: AddLine may already have counted lines it refused because the
        // list was full.
        m_leftOut += events->GetLeftOutCount();
    }
    ShowLeftOutLine();
    if (list)
        list->setEnabled(true);
}

// Tests against the filter as last built, so an event the current choice excludes does not show up
// until a later refresh takes it in.
void CInstLogView::OnEvent(const NInstLog::SEvent& event)
{
    if (NInstLog::ShowsLiveEvent(m_filter, event))
        AddLine(event.GetCategory(), event.text, event.time, false);
}

void CInstLogView::StoreSettings()
{
    m_settings->Store();
}

// Reads all the offered boxes, not just the one clicked, so one handler serves them all. Flags of
// categories that are not offered stay 0.
int CInstLogView::OnCategoryChanged(zEvent*)
{
    auto& flags = m_settings->GetFlags();
    for (int c = 0; c < kCategoryCount; ++c)
        if (m_checkFields[c] && m_categories.test(static_cast<std::size_t>(c)))
            flags[static_cast<std::size_t>(c)] = m_checkFields[c]->IsChecked() ? 1 : 0;
    RefreshList();
    StoreSettings();
    return 1;
}

int CInstLogView::OnFilterChanged(zEvent*)
{
    if (m_filterField)
        m_settings->GetFilterText() = m_filterField->GetText();
    // While the box for this category is clear the text cannot change what is listed, so the
    // costly refill is skipped. The new text is still kept in the settings object and goes into
    // the file with the next store, for example when the box is ticked.
    if (m_settings->GetFlags()[NInstLog::CategoryOther] == 1) {
        RefreshList();
        StoreSettings();
    }
    return 1;
}

void CInstLogView::OnFilterKeyUp(int virtualKey)
{
    // Return applies the text at once. OnFilterChanged does not look at its event argument, so
    // null will do.
    if (virtualKey == platform::VK_RETURN && m_categories.test(NInstLog::CategoryOther))
        OnFilterChanged(nullptr);
}

int CInstLogView::OnNoteChanged(zEvent*)
{
    if (m_noteField)
        m_note = m_noteField->GetText();
    if (m_noteButton)
        m_noteButton->Enable(!m_note.IsEmpty());
    return 1;
}

int CInstLogView::OnWriteNote(zEvent*)
{
    if (m_noteField)
        m_note = m_noteField->GetText();
    if (m_note.IsEmpty())
        return 1;
    // The text is copied before the field is cleared, because clearing can run OnNoteChanged,
    // which overwrites m_note with the field's now empty text. The log gets the copy. The view
    // adds no line itself: the note comes back through OnEvent like any other event, and is listed
    // if the filter takes it.
    const CStr note = m_note;
    m_note.Empty();
    if (m_noteField)
        m_noteField->SetText(CStr());
    if (m_noteButton)
        m_noteButton->Disable();
    if (m_log)
        m_log->WriteEvent(NInstLog::CategoryMessage, CTimeStamp(), note, true);
    return 1;
}

int CInstLogView::OnCustomAction(zEvent*)
{
    if (m_action)
        m_action->Run(*this);
    return 1;
}

int CInstLogView::OnReport(zEvent*)
{
    // A reference into the settings, so CreateLogReport later reads the same destination object
    // the dialog was given. Leaving the dialog without confirming makes no report.
    CReportDest& destination = m_settings->GetDestination();
    destination.SetFileSpec(m_settings->GetFileSpec());
    CReportLogDlg dialog(this, CReportLogDlg::kTemplateId, destination, m_unit);
    if (dialog.RunModal())
        CreateLogReport(dialog.GetStartTime());
    return 1;
}

// Lines already listed stay until the next refresh, which then finds no log and empties the list.
void CInstLogView::OnLogDestroyed() { m_log = nullptr; }

// Gathers the events afresh from the log, so the report is not bound by the list's limit of 1,000
// lines; a file has its own maximum, separate from that for other destinations. Without a unit the
// header gets an empty serial number and unit number 0.
void CInstLogView::CreateLogReport(std::int64_t start)
{
    if (!m_log)
        return;
    CTimeStamp from;
    from.SetTime(start);
    const CReportDest& destination = m_settings->GetDestination();
    const int maxEvents = destination.GetDestination() == kDestinationFile ? NInstLog::kReportMaxEventsToFile
                                                                           : NInstLog::kReportMaxEvents;
    const NInstLog::SLogReportLists lists =
        NInstLog::GatherLogReportEvents(*m_log, m_filter, from, CTimeStamp(), maxEvents, m_showNumbers);
    const CStr serial = m_unit ? m_unit->GetSerial() : CStr();
    const std::uint16_t unitNumber = m_unit ? m_unit->GetUnitNumber() : 0;
    // The temporary object is all that is needed, since its constructor builds and outputs the
    // report.
    CInstLogReport(window(), lists, m_settings->GetFileSpec(), destination, serial, unitNumber);
}

void CInstLogView::OnViewSize(int type, int cx, int cy)
{
    CVXView::OnViewSize(type, cx, cy);
}

// Places everything from the current client size, working from both ends: the boxes from the top,
// the note and buttons from the bottom, and the list in what remains. A minimized frame is
// skipped, which leaves the last positions as they are.
void CInstLogView::Layout()
{
    CVXViewFrame* frame = GetFrame();
    if (frame && frame->isMinimized())
        return;
    const QFontMetrics metrics = DialogMetrics();
    const int line = metrics.height();
    // At least 1, so the buttons, sized in characters, always get some width.
    const int chars = std::max(1, metrics.averageCharWidth());
    const int clientWidth = width();
    const int clientHeight = height();

    // The row of enabled boxes (and the filter text after box 5), spread over the width.
    std::vector<QWidget*> row;
    for (int c = 0; c < kCategoryCount; ++c)
        if (m_checkFields[c] && m_categories.test(static_cast<std::size_t>(c)) && m_checkFields[c]->GetWindow())
            row.push_back(m_checkFields[c]->GetWindow());
    if (m_filterField && m_categories.test(NInstLog::CategoryOther) && m_filterField->GetWindow())
        row.push_back(m_filterField->GetWindow());
    // The last item ends at the right margin; the others start at even steps before it.
    const int lastWidth = row.empty() ? 0 : row.back()->width();
    const int spread = std::max(0, clientWidth - 2 * kMargin - lastWidth);
    // Example: at width 800 with seven items, the last 150 wide, spread is 800 - 20 - 150 = 630
    // and step is 105. The last item starts at 10 + 630 = 640 and ends at 790, the right margin. A
    // single item needs no step, and the test also avoids dividing by zero.
    const int step = row.size() > 1 ? spread / static_cast<int>(row.size() - 1) : 0;
    int boxBottom = kCheckRowTop + line + 4;
    for (std::size_t i = 0; i < row.size(); ++i) {
        QWidget* widget = row[i];
        widget->move(kMargin + static_cast<int>(i) * step, kCheckRowTop);
        boxBottom = std::max(boxBottom, kCheckRowTop + widget->height());
    }

    // The bottom row: the note, then its button, Report and the custom action.
    const int rowHeight = 2 * line;
    // Normally four lines above the bottom edge, two for the row and two free below it. In a low
    // window the row stays under the boxes instead of sliding over them.
    const int rowTop = std::max(boxBottom + kGap, clientHeight - 4 * line);
    int right = clientWidth - kMargin;
    // Fills the row from right to left: right is the edge still free and moves on by the button's
    // width and a margin. The calls below therefore run from the rightmost button to the leftmost.
    auto placeButton = [&](CVXButtonField* button, int widthInChars) {
        if (!button || !button->GetWindow())
            return;
        const int w = widthInChars * chars;
        right -= w;
        button->GetWindow()->setGeometry(right, rowTop, w, rowHeight);
        right -= kMargin;
    };
    placeButton(m_customButton, 25);
    placeButton(m_reportButton, 12);
    placeButton(m_noteButton, 20);
    // The note takes the width the buttons left over and is centred on their height, so this has
    // to follow the placeButton calls.
    if (m_noteField && m_noteField->GetWindow())
        m_noteField->GetWindow()->setGeometry(kMargin, rowTop + (rowHeight - (line + 6)) / 2,
                                              std::max(20, right - kMargin), line + 6);

    if (m_listField && m_listField->GetWindow()) {
        // With boxBottom 42, rowTop 536 and gaps of 20, the list starts at 62 and is 536 - 20 - 62
        // = 454 high. The floor of 20 keeps the size positive when the window is too small.
        const int top = boxBottom + kGap;
        m_listField->GetWindow()->setGeometry(kMargin, top, std::max(20, clientWidth - 2 * kMargin),
                                              std::max(20, rowTop - kGap - top));
    }
}
