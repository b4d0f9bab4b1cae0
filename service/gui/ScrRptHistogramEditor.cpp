/*
 * Edits a histogram item in a modal dialog and either keeps or undoes the result as a whole. Edit
 * pushes a snapshot, runs the dialog, calls Store on OK, and otherwise restores the snapshot. The
 * constructor binds some fields straight to the item and the rest to members holding copies, which
 * is why both Store and the snapshot are needed. Series columns travel as combo entry numbers,
 * which Store turns back into columns.
 */
#include "service/gui/ScrRptHistogramEditor.h"

#include <memory>

#include "scripts/gui/ShowIfButton.h"
#include "service/gui/ScrEditorIds.h"
#include "service/gui/ScrSeriesChoice.h"
#include "service/items/ScrRptHistogram.h"
#include "service/reports/ScrRptTextIds.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

constexpr int kLogarithmic = 1770;
constexpr int kLinear = 1771;
constexpr int kBinCount = 2020;
constexpr int kMinimum = 2021;
constexpr int kMaximum = 2022;
constexpr double kHistogramRangeLimit = 1e7;

// Entries ahead of the columns in a series' combo. The constructor and Store must use the same
// count, or a stored column would be shifted against the one chosen.
std::uint16_t LeadingEntryCount(std::size_t series)
{
    return series == 0 ? 0 : 1;
}

}  // namespace

CScrRptHistogramEditor::CScrRptHistogramEditor(QWidget* parent, CScrRptHistogram& item, const ScrColumnList* columns)
    : CMessageFormDlg(parent, kTemplateId),
      m_item(item),
      m_columns(columns),
      m_linear(item.linear),
      m_binCount(item.binCount),
      m_minimum(item.minimum),
      m_maximum(item.maximum)
{
    const std::int32_t kind = item.GetInstrumentKind();
    AddField(std::make_unique<CVXTextEditField>(kScrTitleControl, &item.title, 0, char_filter::Printable, 0, 0));
    AddField(std::make_unique<CScrShowIfButton>(item, *this));
    AddField(std::make_unique<CVXRadioField>(kLogarithmic, kLinear, &m_linear));
    auto bins = std::make_unique<CVXNumericEditField<std::uint16_t>>(kBinCount, &m_binCount, 4, 0);
    bins->SetRange(10, 1024);
    AddField(std::move(bins));
    auto minimum = std::make_unique<CVXNumericEditField<double>>(kMinimum, &m_minimum, 8, 5);
    minimum->SetRange(-kHistogramRangeLimit, kHistogramRangeLimit);
    AddField(std::move(minimum));
    auto maximum = std::make_unique<CVXNumericEditField<double>>(kMaximum, &m_maximum, 8, 5);
    maximum->SetRange(-kHistogramRangeLimit, kHistogramRangeLimit);
    AddField(std::move(maximum));
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        const std::uint16_t leading = LeadingEntryCount(i);
        // A hidden series starts at entry 0, the "(none)" added below. Series 0 has no such entry,
        // so its shown flag is not looked at here.
        m_choice[i] = i >= 1 && item.shown[i] == 0 ? 0 : ScrColumnEntry(kind, columns, leading, item.column[i]);
        auto combo = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kFirstSeriesCombo + static_cast<int>(i),
                                                                            &m_choice[i]);
        if (i >= 1)
            combo->AddItemData(CStr(NScrRptTextIds::kNone), 0);
        ScrAddColumnEntries(*combo, kind, columns, leading, false, i == 0);
        AddField(std::move(combo));
    }
}

CScrRptHistogramEditor::~CScrRptHistogramEditor() = default;

void CScrRptHistogramEditor::Store()
{
    m_item.linear = m_linear;
    m_item.binCount = m_binCount;
    m_item.minimum = m_minimum;
    m_item.maximum = m_maximum;
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        // Entry 0 hides a series only from series 1 on: choice 0 gives shown 1 for series 0 but 0
        // for series 2, and choice 3 gives 1 for either.
        m_item.shown[i] = i >= 1 && m_choice[i] == 0 ? 0 : 1;
        ScrColumnOfEntry(m_columns, LeadingEntryCount(i), m_choice[i], m_item.column[i]);
    }
}

bool CScrRptHistogramEditor::Edit(QWidget* parent, CScrRptHistogram& item, const ScrColumnList* columns)
{
    item.PushSnapshot();
    bool ok = false;
    {
        // The inner block ends the editor, and with it the field bound to the item's title, before
        // the snapshot is restored or popped.
        CScrRptHistogramEditor editor(parent, item, columns);
        ok = editor.RunModal();
        if (ok)
            editor.Store();
    }
    if (!ok)
        item.RestoreSnapshot();
    item.PopSnapshot();
    return ok;
}
