/*
 * Edits a summary report's name and its two lists, variables (list 0) and sub-reports (list 1),
 * directly in the summary object. The same handlers serve both lists, and ListOf works out from
 * the event's control id which one is meant. After a change to a list, Fill rebuilds its box and
 * picks the selection, and UpdateButtons follows where the count or selection may have changed.
 * The constructor's snapshot is what CanCancel restores, and the destructor drops it. CanCloseOnOK
 * checks names and formulas across both lists before the dialog may close.
 */
#include "service/gui/ScrRptSummaryEdit.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include <QColor>

#include "core/log/LogMessage.h"
#include "service/gui/ScrEditorIds.h"
#include "service/gui/ScrRptSummaryVarEdit.h"
#include "service/gui/ScrSummarySubRptEdit.h"
#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace {

constexpr int kName = 1551;
constexpr int kListIds[2] = {2274, 2275};
// From here to kDown, except for the question texts, each id is that of list 0's button, and the
// id after it is list 1's: Add is 2276 and 2277. The ids must stay even, because ListOf tells the
// lists apart by parity.
constexpr int kAdd = 2276;
constexpr int kEdit = 2278;
constexpr int kCopy = 2280;
constexpr int kDelete = 2284;
constexpr int kDeleteAll = 2286;
constexpr int kUp = 1528;
constexpr int kDown = 1530;
constexpr unsigned int kDeleteAllQuestion = 2388;
constexpr unsigned int kDuplicateHeadings[4] = {2680, 2681, 2682, 2683};
constexpr unsigned int kDuplicateSymbols = 2679;
constexpr unsigned int kNamesShouldDiffer = 2699;
constexpr WPARAM kKeyUp = 0x26;
constexpr WPARAM kKeyDown = 0x28;

template <class T>
void MoveEntry(std::vector<std::unique_ptr<T>>& list, int from, int to)
{
    // Swaps the owning pointers only, so the entries themselves stay where they are in memory. It
    // equals a move only for neighbours, which is how Move uses it.
    std::swap(list[static_cast<std::size_t>(from)], list[static_cast<std::size_t>(to)]);
}

// The entries whose key occurs more than once, by display text, in key order.
CStr DuplicateList(const std::vector<CStr>& keys, const std::vector<CStr>& texts, unsigned int heading)
{
    // Keys and texts run in parallel, so indices are sorted instead of the strings. Keys B, A, B
    // with texts x, y, z give the order 1, 0, 2 and list x and z, as B occurs twice. The stable
    // sort keeps equal keys in list order. Empty keys count like others, so two of them are
    // duplicates.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].Text() < keys[b].Text(); });
    CStr list;
    for (const std::size_t i : order)
        if (std::count(keys.begin(), keys.end(), keys[i]) > 1) {
            list += texts[i];
            list += CStr(u"\r\n");
        }
    // Without duplicates no heading is added, since the caller tests the result for being empty.
    if (list.IsEmpty())
        return list;
    list += CStr(u"\r\n");
    return CStr(heading) + CStr(u"\r\n") + list;
}

}  // namespace

// ---- The lists -----------------------------------------------------------------------------

CScrSummaryListBox::CScrSummaryListBox(CScrRptSummaryEdit& editor, CScrRptSummary& summary, EList which,
                                       int controlId)
    : CVXFancyListCtrl(&editor, controlId), m_editor(editor), m_summary(summary), m_which(which)
{
}

// The number of real entries, without the empty one Fill adds. An index equal to it therefore
// means "append" to OnAdd and "nothing selected" to the other handlers.
int CScrSummaryListBox::Count() const
{
    return static_cast<int>(m_which == kVariables ? m_summary.variables.size() : m_summary.subReports.size());
}

int CScrSummaryListBox::Selection() const
{
    return GetListField()->GetSelectedIndex();
}

void CScrSummaryListBox::Fill(int select)
{
    ResetContent();
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const CStr text =
            m_which == kVariables ? m_summary.variables[index]->symbolName : m_summary.subReports[index]->title;
        InsertItem(-1, text, static_cast<std::uint32_t>(i), false, QColor(Qt::black));
    }
    InsertItem(-1, CStr(), 0xFFFFFFFFu, false, QColor(Qt::black));
    // The empty entry sits at index n, so 0 to n are all valid and an empty list still has entry 0
    // to select.
    GetListField()->SetCurSel(std::clamp(select, 0, n));
}

void CScrSummaryListBox::OnMoveEntry(WPARAM keyCode, LPARAM)
{
    if (keyCode == kKeyUp)
        m_editor.Move(m_which, -1);
    else if (keyCode == kKeyDown)
        m_editor.Move(m_which, 1);
}

// ---- The editor ----------------------------------------------------------------------------

CScrRptSummaryEdit::CScrRptSummaryEdit(QWidget* parent, CScrRptSummary& summary, const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplate), m_summary(summary), m_directory(directory)
{
    // Taken before any field is bound, because the name field and the list handlers write into the
    // summary itself.
    m_summary.PushSnapshot();
    AddField(std::make_unique<CVXTextEditField>(kName, &m_summary.name, 0, char_filter::DefaultText, 0, 0));
    for (int which = 0; which < 2; ++which) {
        m_lists[which] = new CScrSummaryListBox(*this, m_summary, static_cast<CScrSummaryListBox::EList>(which),
                                                kListIds[which]);
        CVXFancyListField* field = m_lists[which]->GetListField();
        const auto id = static_cast<std::uint32_t>(kListIds[which]);
        field->AddSelChangeHandler(this, &CScrRptSummaryEdit::OnSelectionChanged, id);
        field->AddDoubleClickHandler(this, &CScrRptSummaryEdit::OnEditEntry, id);
    }
    for (int which = 0; which < 2; ++which) {
        AddButton(kAdd + which, &CScrRptSummaryEdit::OnAdd);
        AddButton(kEdit + which, &CScrRptSummaryEdit::OnEditEntry);
        AddButton(kCopy + which, &CScrRptSummaryEdit::OnCopy);
        AddButton(kDelete + which, &CScrRptSummaryEdit::OnDelete);
        AddButton(kDeleteAll + which, &CScrRptSummaryEdit::OnDeleteAll);
        AddButton(kUp + which, &CScrRptSummaryEdit::OnMoveUp);
        AddButton(kDown + which, &CScrRptSummaryEdit::OnMoveDown);
    }
}

CScrRptSummaryEdit::~CScrRptSummaryEdit()
{
    m_summary.PopSnapshot();
}

bool CScrRptSummaryEdit::Edit(QWidget* parent, CScrRptSummary& summary, const CRecordingRegistry* directory)
{
    CScrRptSummaryEdit editor(parent, summary, directory);
    return editor.RunModal();
}

void CScrRptSummaryEdit::AddButton(int id, int (CScrRptSummaryEdit::*handler)(zEvent*))
{
    auto button = std::make_unique<CVXButtonField>(id);
    button->AddClickHandler(this, handler, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id));
    AddField(std::move(button));
}

bool CScrRptSummaryEdit::InitFields()
{
    // The boxes are filled once the base class has set up the fields, and the buttons come last
    // because their state depends on the counts and selections.
    const bool ok = CMessageFormDlg::InitFields();
    m_lists[0]->Fill(0);
    m_lists[1]->Fill(0);
    UpdateButtons();
    return ok;
}

CVXFormDialog* CScrRptSummaryEdit::GetErrorPost() const
{
    return m_errorPost ? m_errorPost->GetDialog() : nullptr;
}

// List ids are matched directly, and button ids by their distance from kAdd: 2279 - 2276 = 3 is
// odd, so list 1. The Up and Down ids lie below kAdd, and 1529 - 2276 = -747 leaves a remainder of
// -1 in C++, which is why the test is for 0 and not for 1. Without an event, list 0 is taken.
int CScrRptSummaryEdit::ListOf(zEvent* event)
{
    const int id = event ? static_cast<int>(event->id) : kAdd;
    return id == kListIds[1] ? 1 : id == kListIds[0] ? 0 : (id - kAdd) % 2 == 0 ? 0 : 1;
}

bool CScrRptSummaryEdit::EditEntry(int which, int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (which == 0)
        return CScrRptSummaryVarEdit::Edit(GetWnd(), *m_summary.variables[i], m_directory);
    return CScrSummarySubRptEdit::Edit(GetWnd(), *m_summary.subReports[i], m_summary.variables, m_directory);
}

int CScrRptSummaryEdit::OnAdd(zEvent* event)
{
    const int which = ListOf(event);
    CScrSummaryListBox& list = *m_lists[which];
    const int s = list.Selection();
    // The new entry takes the selected entry's place and pushes it down; on the empty entry it
    // goes to the end.
    const int position = s >= 0 && s < list.Count() ? s : list.Count();
    const std::int32_t kind = m_summary.GetInstrumentKind();
    bool ok = false;
    if (which == 0) {
        // The new variable stays outside the summary until its editor returns OK, so a cancel
        // needs no undoing. Its summary and directory are set first, so they are in place while it
        // is edited.
        auto variable = std::make_unique<CScrRptSummaryVar>(kind);
        variable->summary = &m_summary;
        variable->directory = m_directory;
        ok = CScrRptSummaryVarEdit::Edit(GetWnd(), *variable, m_directory);
        if (ok)
            m_summary.variables.insert(m_summary.variables.begin() + position, std::move(variable));
    } else {
        auto sub = std::make_unique<CScrSummarySubRpt>(kind);
        sub->summary = &m_summary;
        sub->directory = m_directory;
        ok = CScrSummarySubRptEdit::Edit(GetWnd(), *sub, m_summary.variables, m_directory);
        if (ok)
            m_summary.subReports.insert(m_summary.subReports.begin() + position, std::move(sub));
    }
    if (ok) {
        list.Fill(position);
        UpdateButtons();
    }
    return 1;
}

int CScrRptSummaryEdit::OnEditEntry(zEvent* event)
{
    const int which = ListOf(event);
    CScrSummaryListBox& list = *m_lists[which];
    const int s = list.Selection();
    // Also reached by a double click, which can land on the empty entry, where nothing happens.
    // Refilling shows a changed name; count and selection stay the same, so the buttons need no
    // update.
    if (s >= 0 && s < list.Count() && EditEntry(which, s))
        list.Fill(s);
    return 1;
}

int CScrRptSummaryEdit::OnCopy(zEvent* event)
{
    const int which = ListOf(event);
    CScrSummaryListBox& list = *m_lists[which];
    const int s = list.Selection();
    if (s < 0 || s >= list.Count())
        return 1;
    const auto i = static_cast<std::size_t>(s);
    // The copy goes right behind its source and becomes the selection, ready to be edited.
    if (which == 0)
        m_summary.variables.insert(m_summary.variables.begin() + s + 1, m_summary.variables[i]->MakeCopy());
    else
        m_summary.subReports.insert(m_summary.subReports.begin() + s + 1, m_summary.subReports[i]->MakeCopy());
    list.Fill(s + 1);
    UpdateButtons();
    return 1;
}

int CScrRptSummaryEdit::OnDelete(zEvent* event)
{
    const int which = ListOf(event);
    CScrSummaryListBox& list = *m_lists[which];
    const int s = list.Selection();
    if (s < 0 || s >= list.Count())
        return 1;
    if (which == 0)
        m_summary.variables.erase(m_summary.variables.begin() + s);
    else
        m_summary.subReports.erase(m_summary.subReports.begin() + s);
    // Keeps the index, which now holds the following entry. Deleting the last of 3 (s = 2) leaves
    // 2 entries, and index 2 is then the empty one.
    list.Fill(s);
    UpdateButtons();
    return 1;
}

int CScrRptSummaryEdit::OnDeleteAll(zEvent* event)
{
    const int which = ListOf(event);
    CLogMessage question;
    question.AskYesNoDefaultNo(kDeleteAllQuestion);
    if (!question.IsYes())
        return 1;
    if (which == 0)
        m_summary.variables.clear();
    else
        m_summary.subReports.clear();
    m_lists[which]->Fill(0);
    UpdateButtons();
    return 1;
}

int CScrRptSummaryEdit::OnMoveUp(zEvent* event)
{
    Move(ListOf(event), -1);
    return 1;
}

int CScrRptSummaryEdit::OnMoveDown(zEvent* event)
{
    Move(ListOf(event), 1);
    return 1;
}

// Shared by the Up and Down buttons and the list box's key handling, so the limits are checked
// here and not left to disabled buttons. With 3 entries, moving entry 2 down gives 3, the empty
// entry, and is refused. The s < 0 test matters for a downward step, where -1 + 1 would pass as
// entry 0.
void CScrRptSummaryEdit::Move(int which, int step)
{
    CScrSummaryListBox& list = *m_lists[which];
    const int s = list.Selection();
    const int to = s + step;
    if (s < 0 || s >= list.Count() || to < 0 || to >= list.Count())
        return;
    if (which == 0)
        MoveEntry(m_summary.variables, s, to);
    else
        MoveEntry(m_summary.subReports, s, to);
    list.Fill(to);
    UpdateButtons();
}

int CScrRptSummaryEdit::OnSelectionChanged(zEvent*)
{
    UpdateButtons();
    return 1;
}

void CScrRptSummaryEdit::UpdateButtons()
{
    for (int which = 0; which < 2; ++which) {
        if (!m_lists[which])
            continue;
        const int n = m_lists[which]->Count();
        const int s = m_lists[which]->Selection();
        const bool entry = s >= 0 && s < n;
        // With 3 entries, entry 0 can only go down, entry 2 only up and entry 1 both ways. On the
        // empty entry (s = 3) all five buttons are off. Add and Delete All are not touched here.
        EnableField(kUp + which, n >= 2 && entry && s > 0);
        EnableField(kDown + which, n >= 2 && entry && s < n - 1);
        EnableField(kEdit + which, entry);
        EnableField(kCopy + which, entry);
        EnableField(kDelete + which, entry);
    }
}

// Duplicate symbol names and formula errors keep the dialog open. Duplicate labels, titles or
// result names only raise a warning, after which the dialog closes.
bool CScrRptSummaryEdit::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    std::vector<CStr> symbols, labels, titles, results;
    for (const auto& variable : m_summary.variables) {
        symbols.push_back(variable->symbolName);
        labels.push_back(variable->label);
    }
    for (const auto& sub : m_summary.subReports) {
        titles.push_back(sub->title);
        results.push_back(sub->resultName);
    }
    // Labels are reported by symbol name and result names by title, because those are the texts
    // the two list boxes show and the user can find them there.
    const CStr lists[4] = {DuplicateList(symbols, symbols, kDuplicateHeadings[0]),
                           DuplicateList(labels, symbols, kDuplicateHeadings[1]),
                           DuplicateList(titles, titles, kDuplicateHeadings[2]),
                           DuplicateList(results, titles, kDuplicateHeadings[3])};
    // Shared by all sub-reports, so the user gets their formula errors in one message.
    CStr formulaErrors;
    for (const auto& sub : m_summary.subReports) {
        CSymExpressionContextScrFormula context(m_summary.GetInstrumentKind(), m_summary.variables, m_directory,
                                                nullptr);
        sub->CheckFormula(context, formulaErrors);
    }
    if (lists[0].IsEmpty() && formulaErrors.IsEmpty()) {
        CStr warnings = lists[1] + lists[2] + lists[3];
        if (!warnings.IsEmpty()) {
            warnings += CStr(u"\r\n");
            warnings += CStr(kNamesShouldDiffer);
            CVXPostErrorDlg post(GetWnd(), warnings);
            post.RunModal();
        }
        return true;
    }
    CStr text;
    if (!lists[0].IsEmpty())
        text += CStr(kDuplicateSymbols) + CStr(u"\r\n") + lists[0];
    if (!formulaErrors.IsEmpty())
        text += CStr(kScrFormulaErrorsText) + CStr(u"\r\n") + formulaErrors;
    // The message is modeless so that it can stay open while the entries are corrected. An earlier
    // one is closed first, so that a repeated OK doesn't leave outdated errors on screen.
    if (m_errorPost)
        m_errorPost->Close();
    m_errorPost = CModelessOwner::Create(new CVXPostErrorDlg(nullptr, text), nullptr);
    return false;
}

bool CScrRptSummaryEdit::CanCancel()
{
    // Undoes every change made to the summary since the constructor, including added, deleted and
    // moved entries. The snapshot itself is dropped later by the destructor.
    if (m_summary.HasSnapshot())
        m_summary.RestoreSnapshot();
    return true;
}
