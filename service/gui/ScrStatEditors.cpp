/*
 * Builds the two statistics editors and the limits dialog they share. The fields are bound
 * straight to the item's settings, so the base class takes a snapshot before any field exists,
 * restores it on Cancel and pops it in its destructor. A click on a limits button goes through
 * OnLimitsButton to the editor's own EditLimits, which checks the index and picks the number
 * format. On OK the chosen columns move from the sub-editor to the item after the base dialog has
 * accepted the fields.
 */
#include "service/gui/ScrStatEditors.h"

#include <array>
#include <memory>

#include "scripts/gui/ShowIfButton.h"
#include "service/gui/NoviceRpt1DStatSubEditor.h"
#include "service/gui/NoviceRpt2DStatSubEditor.h"
#include "service/gui/ScrEditorIds.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr int kTableName = 1550;
constexpr unsigned int kLimitsTemplate = 1226;
// Twelve controls start here, three for each of the four limits, so the last one is 1648.
constexpr int kFirstLimitControl = 1637;
constexpr int kMessageLength = 1024;
// The lowest limit, -999999.999999999, is 17 characters long, which is just the width of the 17/9
// format used for most statistics.
constexpr double kLimitRange = 999999.999999999;

struct SLimitFormat {
    int width;
    int decimals;
};

// The statistics of the 2-D item that have a decimals text, a label and limits.
bool HasLimitFields2D(std::size_t i)
{
    // Used both when the rows are built and in EditLimits, so that a row without a limits button
    // cannot open the dialog either.
    return i <= 3 || i == 6 || (i >= 11 && i <= 14);
}

// The limits dialog of statistic i: set 1 lower, upper, then set 2 lower, upper, each a
// check box, its limit and its message (the message on a copy).
template <std::size_t N>
bool RunLimitsDialog(QWidget* parent, SScrStatSettings<N>& settings, std::size_t i, SLimitFormat format)
{
    // The order matches k in the loop below and the write-back after OK; all three must change
    // together.
    std::array<CStr, 4> texts{settings.sets[0].belowText[i], settings.sets[0].aboveText[i],
                              settings.sets[1].belowText[i], settings.sets[1].aboveText[i]};
    CMessageFormDlg dialog(parent, kLimitsTemplate);
    for (int k = 0; k < 4; ++k) {
        // k / 2 picks the set and k % 2 the side: k = 2 is the lower limit of the second set, with
        // controls 1643, 1644 and 1645.
        SScrStatLimitSet<N>& set = settings.sets[static_cast<std::size_t>(k / 2)];
        const bool upper = k % 2 == 1;
        const int id = kFirstLimitControl + 3 * k;
        auto on = std::make_unique<CVXCheckField>(id, upper ? &set.upperOn[i] : &set.lowerOn[i]);
        auto limit = std::make_unique<CVXNumericEditField<double>>(id + 1, upper ? &set.upper[i] : &set.lower[i],
                                                                   format.width, format.decimals);
        limit->SetRange(-kLimitRange, kLimitRange);
        auto message = std::make_unique<CVXTextEditField>(id + 2, &texts[static_cast<std::size_t>(k)], kMessageLength);
        // The links are made while the pointers are still held here; the moves below hand the
        // fields to the dialog and leave these pointers null.
        on->EnableWhenChecked(limit.get());
        on->EnableWhenChecked(message.get());
        dialog.AddField(std::move(on));
        dialog.AddField(std::move(limit));
        dialog.AddField(std::move(message));
    }
    if (!dialog.RunModal())
        return false;
    settings.sets[0].belowText[i] = texts[0];
    settings.sets[0].aboveText[i] = texts[1];
    settings.sets[1].belowText[i] = texts[2];
    settings.sets[1].aboveText[i] = texts[3];
    return true;
}

template <std::size_t N>
void TrimDecimals(SScrStatSettings<N>& settings)
{
    // A text of blanks only becomes empty.
    for (CStr& decimals : settings.decimals)
        decimals.Trim();
}

}  // namespace

// ---- Shared ------------------------------------------------------------------------------

CScrStatEditorBase::CScrStatEditorBase(QWidget* parent, unsigned int templateId, CDataContainer& item,
                                       const CStr& tableName)
    : CMessageFormDlg(parent, templateId), m_item(item), m_tableName(tableName)
{
    // Runs before the derived constructors bind their fields, so the snapshot holds the item as it
    // was before any edit.
    m_item.PushSnapshot();
}

bool CScrStatEditorBase::InitFields()
{
    const bool ok = CMessageFormDlg::InitFields();
    // The name is set on the field directly because this static field is not bound to a variable.
    if (CVXField* table = FindField(kTableName))
        table->SetText(m_tableName);
    return ok;
}

CScrStatEditorBase::~CScrStatEditorBase()
{
    // Matches the push in the constructor, whichever way the dialog was closed.
    m_item.PopSnapshot();
}

bool CScrStatEditorBase::CanCancel()
{
    // Also takes back limits already accepted in the limits dialog, since that dialog writes into
    // the same item. The snapshot stays in place until the destructor pops it.
    if (m_item.HasSnapshot())
        m_item.RestoreSnapshot();
    return true;
}

int CScrStatEditorBase::OnLimitsButton(zEvent* event)
{
    // Button 1883 gives statistic 3. A null event gives -1 and an id below 1880 a negative number;
    // the test is made while the value is still signed, and the upper end is left to EditLimits.
    const int i = event ? static_cast<int>(event->id) - kFirstLimits : -1;
    if (i >= 0)
        EditLimits(static_cast<std::size_t>(i));
    return 1;
}

namespace {

// The fields common to both editors, statistic rows as hasRow says.
template <std::size_t N, class Item, class HasRow>
void AddStatFields(CScrStatEditorBase& editor, Item& item, int labelLength, HasRow hasRow)
{
    editor.AddField(std::make_unique<CVXStaticField>(kTableName));
    editor.AddField(std::make_unique<CVXTextEditField>(kScrTitleControl, &item.settings.title, 0));
    editor.AddField(std::make_unique<CScrShowIfButton>(item, editor));
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i);
        auto check = std::make_unique<CVXCheckField>(CScrStatEditorBase::kFirstCheck + row, &item.settings.enabled[i]);
        // A statistic without limit fields still gets its check box, so it can be switched on and
        // off.
        if (!hasRow(i)) {
            editor.AddField(std::move(check));
            continue;
        }
        auto decimals =
            std::make_unique<CVXTextEditField>(CScrStatEditorBase::kFirstDecimals + row, &item.settings.decimals[i], 1);
        auto label = std::make_unique<CVXTextEditField>(CScrStatEditorBase::kFirstLabel + row, &item.settings.label[i],
                                                        labelLength);
        auto limits = std::make_unique<CVXButtonField>(CScrStatEditorBase::kFirstLimits + row);
        const auto id = static_cast<std::uint32_t>(CScrStatEditorBase::kFirstLimits + row);
        // The button's id is what OnLimitsButton turns back into the row number.
        limits->AddClickHandler(&editor, &CScrStatEditorBase::OnLimitsButton, id, id);
        // Only the decimals text and the label follow the check box; the limits button is not
        // linked to it.
        check->EnableWhenChecked(decimals.get());
        check->EnableWhenChecked(label.get());
        editor.AddField(std::move(check));
        editor.AddField(std::move(decimals));
        editor.AddField(std::move(label));
        editor.AddField(std::move(limits));
    }
}

}  // namespace

// ---- 1-D ---------------------------------------------------------------------------------

CScrRpt1DStatEditor::CScrRpt1DStatEditor(QWidget* parent, CScrRpt1DStat& item, const CStr& tableName,
                                         const ScrColumnList* columns)
    : CScrStatEditorBase(parent, kTemplate, item, tableName), m_stat(item)
{
    AddStatFields<CScrRpt1DStat::kStats>(*this, item, 0, [](std::size_t) { return true; });
    m_choiceEditor = new CNoviceRpt1DStatSubEditor(item.GetInstrumentKind(), this, columns, item.choice, 0, false);
    // The window only matters to the largest change.
    auto* largestChange = dynamic_cast<CVXCheckField*>(FindField(kFirstCheck + kScr1DLargestChange));
    if (CVXField* window = m_choiceEditor->FindField(CNoviceRpt1DStatSubEditor::kWindow); largestChange && window)
        largestChange->EnableWhenChecked(window);
}

bool CScrRpt1DStatEditor::EditLimits(std::size_t i)
{
    if (i >= CScrRpt1DStat::kStats)
        return false;
    // Limits of the duration are entered as whole numbers, those of the variation with five
    // decimals and all others with nine.
    const SLimitFormat format = i == kScr1DVariation ? SLimitFormat{8, 5}
                                 : i == kScr1DDuration ? SLimitFormat{6, 0}
                                                       : SLimitFormat{17, 9};
    return RunLimitsDialog(GetWnd(), m_stat.settings, i, format);
}

bool CScrRpt1DStatEditor::CanCloseOnOK()
{
    TrimDecimals(m_stat.settings);
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // Reached only when the base dialog has accepted the fields. The sub-editor knows a position
    // in its list, which ColumnAt turns into the column the item stores.
    m_stat.choice.column = m_choiceEditor->ColumnAt(m_choiceEditor->GetColumnPosition());
    return true;
}

// ---- 2-D ---------------------------------------------------------------------------------

CScrRpt2DStatEditor::CScrRpt2DStatEditor(QWidget* parent, CScrRpt2DStat& item, const CStr& tableName,
                                         const ScrColumnList* columns)
    : CScrStatEditorBase(parent, kTemplate, item, tableName), m_stat(item)
{
    // Statistics 4, 5 and 7 to 10 get a check box only.
    AddStatFields<CScrRpt2DStat::kStats>(*this, item, 16, &HasLimitFields2D);
    m_choiceEditor = new CNoviceRpt2DStatSubEditor(item.GetInstrumentKind(), this, columns, item.choice, 0, false);
}

bool CScrRpt2DStatEditor::EditLimits(std::size_t i)
{
    // Index 5, for example, is in range but has no limits, so it returns false before a dialog is
    // made.
    if (i >= CScrRpt2DStat::kStats || !HasLimitFields2D(i))
        return false;
    return RunLimitsDialog(GetWnd(), m_stat.settings, i, SLimitFormat{17, 9});
}

bool CScrRpt2DStatEditor::CanCloseOnOK()
{
    TrimDecimals(m_stat.settings);
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    // As in the 1-D editor, the columns are stored only after the base dialog has accepted the
    // fields.
    m_choiceEditor->StoreColumns();
    return true;
}
