/*
 * Edits a unit's diagnostic schedule in a modal dialog that shows one frequency's entry at a time.
 * The radios, the day combos and the test-list buttons change the schedule itself, without waiting
 * for OK. The wait fields work on the dialog's copies, whose handlers pass each change on to the
 * selected entry, while the pickers' times reach an entry only through StoreShown, on a change of
 * frequency or on OK. m_shownFreq remembers whose values the controls hold, so the old entry can
 * be stored before ShowEntry loads the new one. After each refill of the list the selection is set
 * and the buttons are updated.
 */
#include "service/gui/ScrSchedDiagDlg.h"

#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "platform/WindowHandles.h"
#include "platform/gui/TimePicker.h"
#include "platform/gui/Wnd.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/manager/FileManager.h"
#include "storage/scriptservices/ServiceTestFileTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

using Schedule = CScrScheduleDiagnosticData;

constexpr std::uint16_t kDescriptionAttribute = 4;
constexpr int kDayCount = 31;
constexpr std::uint16_t kMinuteChoices[] = {15, 30, 45, 60};
const QString kScheduledMark = QStringLiteral("\u2714");
// The text of the list's last row, where Add appends.
constexpr unsigned int kAppendRowText = 36900;

// A schedule without a configuration counts as an analyser's. The kind decides both the template
// combo's file pattern and how FillTestList opens each test.
CScrServiceTestKind ScheduleKind(const Schedule& data)
{
    const auto& config = data.GetConfig();
    return config && config->IsDegasStation() ? CScrServiceTestKind::kDegasStation : CScrServiceTestKind::kAnalyser;
}

// Without a file subsystem the combo gets the empty selector, so its constructor has a valid
// reference in either case.
CFileSelectorInfo& TemplateCategory()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(CScrSchedDiagDlg::kTemplateCategory) : GetEmptySelectorInfo();
}

}  // namespace

CScrSchedDiagDlg::CScrSchedDiagDlg(QWidget* parent, CScrScheduleDiagnosticData& data)
    : CVXFormDialog(parent, kTemplateId), m_data(data), m_shownFreq(data.GetSelectedFreq())
{
    m_waitEnabled = data.IsWaitEnabled(m_shownFreq) ? 1 : 0;
    m_waitMinutes = data.GetWaitMinutes(m_shownFreq);

    // The radio group is bound to the schedule's own selected frequency, so that value can already
    // differ from m_shownFreq when OnFrequencyChanged runs. The handler relies on this difference
    // to know which entry to store and which to show.
    m_freqRadio = AddField(std::make_unique<CVXRadioField>(kMonthlyRadio, kOnceRadio, data.SelectedFreqMember()));
    m_freqRadio->AddClickHandler(this, &CScrSchedDiagDlg::OnFrequencyChanged, kMonthlyRadio);

    auto weekday = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kWeekdayCombo, data.WeekdayMember());
    // kLastWeekday is included in the range. Each day's value is its offset from the first
    // caption's id, so day 1 takes text 2785.
    for (unsigned day = 0; day <= Schedule::kLastWeekday; ++day) weekday->AddItemData(CStr(kFirstWeekdayId + day), day);
    CVXField* weekdayField = AddField(std::move(weekday));
    auto monthDay = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kDayCombo, data.MonthDayIndexMember());
    // The stored value is a zero-based index while the text is the day itself: "1" stores 0 and
    // "31" stores 30.
    for (int day = 0; day < kDayCount; ++day)
        monthDay->AddItemData(CStr(MakeFormat(CStr(u"%d")) % (day + 1)), static_cast<std::uint32_t>(day));
    CVXField* dayField = AddField(std::move(monthDay));
    m_freqRadio->EnableWhenSelected(weekdayField, kWeeklyRadio);
    m_freqRadio->EnableWhenSelected(dayField, kMonthlyRadio);

    // Only the first document type of the schedule's kind supplies the pattern.
    const CStr pattern(GetServiceTestDocumentTypes(NScrBlocks::KindNumber(ScheduleKind(data)))[0].wildcard);
    m_templateCombo = AddField(
        std::make_unique<CFileSelectComboField>(kTemplateCombo, TemplateCategory(), &m_templateText, pattern, true, CStr()));
    m_templateCombo->AddSelChangeHandler(this, &CScrSchedDiagDlg::OnTemplateChanged, kTemplateCombo);

    const std::pair<int, int (CScrSchedDiagDlg::*)(zEvent*)> buttons[] = {
        {kAddTest, &CScrSchedDiagDlg::OnAddTest},
        {kRemoveTest, &CScrSchedDiagDlg::OnRemoveTest},
        {kRemoveAllTests, &CScrSchedDiagDlg::OnRemoveAllTests},
    };
    for (const auto& [id, handler] : buttons)
        AddField(std::make_unique<CVXButtonField>(id))->AddClickHandler(this, handler, static_cast<std::uint32_t>(id));

    // The check and the minutes combo are bound to the dialog's copies and not to an entry,
    // because the entry behind them changes with the frequency while the fields stay.
    m_waitCheck = AddField(std::make_unique<CVXCheckField>(kWaitCheck, &m_waitEnabled));
    m_waitCheck->AddClickHandler(this, &CScrSchedDiagDlg::OnWaitChanged, kWaitCheck);
    auto minutes = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kMinutesCombo, &m_waitMinutes);
    for (std::uint16_t choice : kMinuteChoices) minutes->AddItemData(CStr(MakeFormat(CStr(u"%d")) % choice), choice);
    // OnMinutesChanged reads m_waitMinutes, so a choice has to be committed as soon as it is
    // selected.
    minutes->SetCommitOnSelect(true);
    m_minutesCombo = AddField(std::move(minutes));
    m_minutesCombo->AddSelChangeHandler(this, &CScrSchedDiagDlg::OnMinutesChanged, kMinutesCombo);
    m_waitCheck->EnableWhenChecked(m_minutesCombo);
}

CScrSchedDiagDlg::~CScrSchedDiagDlg() = default;

// The order matters: the base class comes first, then the pickers replace their controls, and only
// then can ShowEntry put times into them, since it passes over a null picker. The columns are set
// up before the rows are filled.
bool CScrSchedDiagDlg::OnInitDialog()
{
    const bool focus = CVXFormDialog::OnInitDialog();
    m_startPicker = platform::TimePicker::ReplaceControl(GetDlgItem(kStartPicker));
    m_endPicker = platform::TimePicker::ReplaceControl(GetDlgItem(kEndPicker));
    ShowEntry(m_shownFreq);
    SetUpList();
    FillTestList();
    SelectRow(0);
    UpdateButtons();
    return focus;
}

void CScrSchedDiagDlg::SetUpList()
{
    QTreeWidget* list = GetList();
    if (!list)
        return;
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    // The list's grid lines: a line under each row and between the columns.
    list->setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(midlight);"
                                       " border-right: 1px solid palette(midlight); }"));
    list->setColumnCount(3);
    list->setHeaderLabels({ToQString(CStr(kTestColumnId)), ToQString(CStr(kNumberColumnId)),
                           ToQString(CStr(kAskColumnId))});
    // The columns take fixed shares of the width at set-up time. A width of 500 gives 300, 100 and
    // 71 (100 / 1.4, cut to a whole number), which leaves 29 free.
    const int width = list->contentsRect().width();
    list->setColumnWidth(0, width * 3 / 5);
    list->setColumnWidth(1, width / 5);
    list->setColumnWidth(2, static_cast<int>((width / 5) / 1.4));
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->header()->setSectionsMovable(false);
    list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    list->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // The list is also the connection's context object, so the connection ends with the list.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [this] { UpdateButtons(); });
}

// Null when the control is absent or is not a tree widget; the methods here that use the list
// return early in that case.
QTreeWidget* CScrSchedDiagDlg::GetList() const { return qobject_cast<QTreeWidget*>(GetDlgItem(kTestList)); }

// Row numbers must equal positions in the entry's tests, because Add and Remove use the selected
// row as an index. The last row's number is therefore the test count.
void CScrSchedDiagDlg::FillTestList()
{
    QTreeWidget* list = GetList();
    const Schedule::SEntry* entry = m_data.GetEntry(m_shownFreq);
    if (!list || !entry)
        return;
    // Blocked signals keep UpdateButtons from running on a half-filled list. In return, the caller
    // has to call SelectRow and UpdateButtons after the fill.
    const QSignalBlocker quiet(list);
    list->clear();
    CFileSubsystem* files = GetFileSubsystem();
    CFileManager* manager = files ? &files->GetFileManager() : nullptr;
    for (const CFileSpec& test : entry->tests) {
        auto* row = new QTreeWidgetItem(list);
        if (manager)
            row->setText(0, ToQString(manager->GetFileAttribute(test, kDescriptionAttribute)));
        // A sample is constructed for each test on every refill. A test that does not open still
        // keeps its row, with number and mark left blank, so the rows stay in step with the tests.
        const CScrSample sample(ScheduleKind(m_data), manager, test, 3, false);
        if (const CScrSampleInfo* info = sample.GetSampleInfo(); info && sample.IsOpen()) {
            row->setText(1, ToQString(CStr(MakeFormat(CStr(u"%d")) % info->GetNumber())));
            if (info->GetFlag())
                row->setText(2, kScheduledMark);
        }
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
    }
    // The place to add at the end, marked as such, so that its selection does not look like
    // a test without a name.
    auto* end = new QTreeWidgetItem(list);
    end->setText(0, ToQString(CStr(kAppendRowText)));
    QFont italic = end->font(0);
    italic.setItalic(true);
    end->setFont(0, italic);
    end->setForeground(0, list->palette().brush(QPalette::PlaceholderText));
}

// A result of 0 can also mean no selection, no list or the append row of an empty entry, so
// callers compare it with the test count before using it as a test's index.
int CScrSchedDiagDlg::SelectedRow() const
{
    const QTreeWidget* list = GetList();
    if (!list)
        return 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected())
            return row;
    return 0;
}

void CScrSchedDiagDlg::SelectRow(int row)
{
    QTreeWidget* list = GetList();
    if (!list || row < 0 || row >= list->topLevelItemCount())
        return;
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

// With three tests the append row is row 3, and 3 < 3 fails, so Remove is disabled there. With no
// tests both buttons are disabled.
void CScrSchedDiagDlg::UpdateButtons()
{
    const std::size_t count = m_data.GetTestCount(m_shownFreq);
    EnableField(kRemoveTest, static_cast<std::size_t>(SelectedRow()) < count);
    EnableField(kRemoveAllTests, count > 0);
}

int CScrSchedDiagDlg::OnAddTest(zEvent*)
{
    Schedule::SEntry* entry = m_data.GetEntry(m_shownFreq);
    if (!entry || !m_templateCombo)
        return 1;
    // The new test goes in front of the selected row, and on the append row that means the end.
    const std::size_t position = std::min(static_cast<std::size_t>(SelectedRow()), entry->tests.size());
    CFileSpec file;
    // AddAndSelectFile is tried only when the combo has no selected file. If it gives none either,
    // the entry stays as it was.
    if (!m_templateCombo->GetSelectedFile(file) && !m_templateCombo->AddAndSelectFile(file))
        return 1;
    entry->tests.insert(entry->tests.begin() + static_cast<std::ptrdiff_t>(position), file);
    FillTestList();
    // The selection moves on to the row after the new test, so repeated adding keeps the order.
    // With tests A and B and row 1 selected, adding X gives A, X, B and selects B; adding Y then
    // gives A, X, Y, B.
    SelectRow(static_cast<int>(position) + 1);
    UpdateButtons();
    return 1;
}

int CScrSchedDiagDlg::OnRemoveTest(zEvent*)
{
    Schedule::SEntry* entry = m_data.GetEntry(m_shownFreq);
    const int row = SelectedRow();
    if (!entry || entry->tests.empty() || static_cast<std::size_t>(row) >= entry->tests.size())
        return 1;
    entry->tests.erase(entry->tests.begin() + row);
    FillTestList();
    // The same row now holds the next test, or the append row if the last test was removed, so a
    // further click goes on down the list.
    SelectRow(row);
    UpdateButtons();
    return 1;
}

int CScrSchedDiagDlg::OnRemoveAllTests(zEvent*)
{
    Schedule::SEntry* entry = m_data.GetEntry(m_shownFreq);
    if (!entry || entry->tests.empty())
        return 1;
    CWnd owner(GetWnd());
    CLogMessage question;
    // The question defaults to No, and the tests are cleared only on an explicit Yes.
    question.AskYesNoDefaultNo(kRemoveAllQuestionId, &owner);
    if (!question.IsYes())
        return 1;
    entry->tests.clear();
    FillTestList();
    SelectRow(0);
    UpdateButtons();
    return 1;
}

int CScrSchedDiagDlg::OnTemplateChanged(zEvent*)
{
    // The dialog's template text follows the combo; a browse waits for Add.
    if (m_templateCombo)
        m_templateCombo->Commit();
    return 1;
}

// Also called by OnFrequencyChanged, to bring the minutes combo's enabled state in line with the
// flag just loaded.
int CScrSchedDiagDlg::OnWaitChanged(zEvent*)
{
    if (Schedule::SEntry* entry = m_data.GetEntry(m_data.GetSelectedFreq()))
        entry->waitEnabled = m_waitEnabled;
    EnableField(kMinutesCombo, m_waitEnabled != 0);
    return 1;
}

int CScrSchedDiagDlg::OnMinutesChanged(zEvent*)
{
    if (Schedule::SEntry* entry = m_data.GetEntry(m_data.GetSelectedFreq()))
        entry->waitMinutes = m_waitMinutes;
    return 1;
}

int CScrSchedDiagDlg::OnFrequencyChanged(zEvent*)
{
    const int selected = m_data.GetSelectedFreq();
    // A click on the frequency already shown must not refill the list and move the selection back
    // to row 0.
    if (selected == m_shownFreq)
        return 1;
    // The pickers and the copies still hold the old entry's values here, so they are stored before
    // m_shownFreq and the controls move on.
    StoreShown(m_shownFreq);
    m_shownFreq = selected;
    // This has to precede OnWaitChanged, which writes m_waitEnabled into the newly selected entry;
    // otherwise the old frequency's flag would land there.
    ShowEntry(selected);
    FillTestList();
    SelectRow(0);
    OnWaitChanged();
    UpdateButtons();
    return 1;
}

void CScrSchedDiagDlg::StoreShown(int freq)
{
    Schedule::SEntry* entry = m_data.GetEntry(freq);
    if (!entry)
        return;
    entry->waitEnabled = m_waitEnabled;
    entry->waitMinutes = m_waitMinutes;
    // A picker that yields no time leaves the entry's earlier one in place. Start and end are
    // handled separately, so one may change while the other stays.
    if (m_startPicker)
        if (const auto time = m_startPicker->GetTime())
            entry->startTime = *time;
    if (m_endPicker)
        if (const auto time = m_endPicker->GetTime())
            entry->endTime = *time;
}

void CScrSchedDiagDlg::ShowEntry(int freq)
{
    const Schedule::SEntry* entry = m_data.GetEntry(freq);
    if (!entry)
        return;
    // Any nonzero flag is brought to 1, the same form the constructor gives it.
    m_waitEnabled = entry->waitEnabled != 0 ? 1 : 0;
    m_waitMinutes = entry->waitMinutes;
    if (m_startPicker)
        m_startPicker->SetTime(entry->startTime);
    if (m_endPicker)
        m_endPicker->SetTime(entry->endTime);
    // The fields do not follow their bound members by themselves; Load puts the new copies into
    // the controls.
    if (m_waitCheck)
        m_waitCheck->Load();
    if (m_minutesCombo)
        m_minutesCombo->Load();
}

// If the base class refuses to close, nothing is stored and no done flag is touched, and the times
// stay in the pickers.
bool CScrSchedDiagDlg::CanCloseOnOK()
{
    if (!CVXFormDialog::CanCloseOnOK())
        return false;
    StoreShown(m_data.GetSelectedFreq());
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) m_data.SetDone(freq, false);
    return true;
}

// The editor is a window: the schedule's run of it lives on the window side.
bool CScrScheduleDiagnosticData::RunDialog()
{
    // Owned by the main window, as every dialog of the unit's menu.
    CWnd* main = platform::GetMainWnd();
    // The dialog keeps a reference to this schedule and lives only for the duration of this call.
    // Without a main window it has no parent.
    CScrSchedDiagDlg dialog(main ? main->GetWidget() : nullptr, *this);
    return dialog.RunModal();
}
