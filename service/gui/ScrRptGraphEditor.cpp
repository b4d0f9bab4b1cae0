/*
 * Edits a graph item through fields bound directly to its members, except for the column choices,
 * which the combos keep in m_choice. The constructor turns the item's modes and columns into combo
 * entries, and StoreSeries turns them back once the user has confirmed. Edit wraps this in a
 * snapshot, because the bound fields can change the item before the outcome is known.
 */
#include "service/gui/ScrRptGraphEditor.h"

#include <memory>

#include "scripts/gui/ShowIfButton.h"
#include "service/gui/ScrEditorIds.h"
#include "service/gui/ScrRowWindowFields.h"
#include "service/gui/ScrSeriesChoice.h"
#include "service/items/ScrRptGraph.h"
#include "service/reports/ScrRptTextIds.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

constexpr int kSymbols = 1667;
constexpr int kLines = 1710;
constexpr int kFirstAuto = 1720;
constexpr int kFirstMinimum = 1730;
constexpr int kFirstMaximum = 1750;
constexpr int kFirstScale = 1770;
constexpr double kAxisLimit = 1e99;

}  // namespace

CScrRptGraphEditor::CScrRptGraphEditor(QWidget* parent, CScrRptGraph& item, const ScrColumnList* columns)
    : CMessageFormDlg(parent, kTemplateId), m_item(item), m_columns(columns)
{
    const std::int32_t kind = item.GetInstrumentKind();
    AddField(std::make_unique<CVXTextEditField>(kScrTitleControl, &item.title, 0));
    AddField(std::make_unique<CScrShowIfButton>(item, *this));
    ScrAddRowWindowFields(*this, item.rows, 5, 4);
    AddField(std::make_unique<CVXCheckField>(kSymbols, &item.symbols));
    AddField(std::make_unique<CVXCheckField>(kLines, &item.lines));
    // Series 0 is the x axis, series 1 is a curve that is always shown, and those from 2 on can be
    // switched off. Each choice is set before its combo is created over it.
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        const std::uint16_t leading = Leading(i);
        if (i == 0)
            m_choice[i] = item.xMode == CScrRptGraph::kRecordedTime ? 0
                          : item.xMode == CScrRptGraph::kElapsedTime
                              ? 1
                              : ScrColumnEntry(kind, columns, leading, item.column[0]);
        else if (i >= 2 && item.shown[i] == 0)
            m_choice[i] = 0;
        else
            m_choice[i] = ScrColumnEntry(kind, columns, leading, item.column[i]);
        auto combo = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kFirstSeriesCombo + static_cast<int>(i),
                                                                            &m_choice[i]);
        // The fixed entries use the values below Leading(i), and the columns are added after them.
        // The two must agree: two time entries for the x axis, none for series 1 and one "none"
        // entry for the others.
        if (i == 0) {
            combo->AddItemData(CStr(NScrRptTextIds::kRecordedTime), 0);
            combo->AddItemData(CStr(NScrRptTextIds::kElapsedTime), 1);
        } else if (i >= 2) {
            combo->AddItemData(CStr(NScrRptTextIds::kNone), 0);
        }
        ScrAddColumnEntries(*combo, kind, columns, leading, false);
        AddField(std::move(combo));
        const int n = static_cast<int>(i);
        auto* automatic = AddField(std::make_unique<CVXCheckField>(kFirstAuto + n, &item.autoRange[i]));
        auto minimum = std::make_unique<CVXNumericEditField<double>>(kFirstMinimum + n, &item.minimum[i], 14, 6);
        minimum->SetRange(-kAxisLimit, kAxisLimit);
        CVXField* minimumField = AddField(std::move(minimum));
        auto maximum = std::make_unique<CVXNumericEditField<double>>(kFirstMaximum + n, &item.maximum[i], 14, 6);
        maximum->SetRange(-kAxisLimit, kAxisLimit);
        CVXField* maximumField = AddField(std::move(maximum));
        // With automatic range checked, the minimum and maximum fields are disabled.
        if (automatic) {
            automatic->EnableWhenUnchecked(minimumField);
            automatic->EnableWhenUnchecked(maximumField);
        }
        // Each series takes two radio ids at a distance of three: 1770 and 1771 for series 0, 1773
        // and 1774 for series 1.
        AddField(std::make_unique<CVXRadioField>(kFirstScale + 3 * n, kFirstScale + 3 * n + 1, &item.linear[i]));
    }
}

CScrRptGraphEditor::~CScrRptGraphEditor() = default;

// The number of fixed entries before the first column in a series' combo; constructor and
// StoreSeries must use the same value, or choices would map to the wrong columns.
std::uint16_t CScrRptGraphEditor::Leading(std::size_t series)
{
    return series == 0 ? 2 : series == 1 ? 0 : 1;
}

void CScrRptGraphEditor::StoreSeries()
{
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        const std::uint16_t choice = m_choice[i];
        // Series 0 and 1 are always marked as shown; for series 1 choice 0 is already a column,
        // not "none".
        m_item.shown[i] = i >= 2 && choice == 0 ? 0 : 1;
        if (i == 0)
            m_item.xMode = choice == 0 ? CScrRptGraph::kRecordedTime
                           : choice == 1 ? CScrRptGraph::kElapsedTime
                                         : CScrRptGraph::kColumn;
        ScrColumnOfEntry(m_columns, Leading(i), choice, m_item.column[i]);
    }
}

bool CScrRptGraphEditor::Edit(QWidget* parent, CScrRptGraph& item, const ScrColumnList* columns)
{
    item.PushSnapshot();
    bool ok = false;
    {
        // The inner block destroys the editor, and with it the fields bound to the item, before
        // the snapshot is restored or dropped. StoreSeries has to run inside it, as the choices
        // live in the editor.
        CScrRptGraphEditor editor(parent, item, columns);
        ok = editor.RunModal();
        if (ok)
            editor.StoreSeries();
    }
    if (!ok)
        item.RestoreSnapshot();
    item.PopSnapshot();
    return ok;
}
