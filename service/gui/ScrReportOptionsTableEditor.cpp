/*
 * Edits a table item through fields bound to it and eight column combos bound to a separate array
 * of choices. The constructor translates each column's kind and id into a combo entry, and
 * CanCloseOnOK translates the entries back. Title and row window fields work on the item directly,
 * which is why cancelling needs the snapshot.
 */
#include "service/gui/ScrReportOptionsTableEditor.h"

#include <memory>

#include "scripts/gui/ShowIfButton.h"
#include "service/gui/ScrEditorIds.h"
#include "service/gui/ScrRowWindowFields.h"
#include "service/gui/ScrSeriesChoice.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptTextIds.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

constexpr std::uint16_t kNoneItem = 0;
constexpr std::uint16_t kTimeItem = 1;
constexpr std::uint16_t kElapsedItem = 2;

}  // namespace

CScrReportOptionsTableEditor::CScrReportOptionsTableEditor(QWidget* parent, std::int32_t kind,
                                                           const ScrColumnList* columns, CScrRptTable& item)
    : CMessageFormDlg(parent, kTemplateId), m_item(item), m_columns(columns)
{
    // The snapshot comes before any field is bound, so it holds the item as it was before editing.
    // The destructor drops it after OK and Cancel alike, keeping push and pop paired.
    item.PushSnapshot();
    AddField(std::make_unique<CVXTextEditField>(kScrTitleControl, &item.title, 0, char_filter::Printable, 0, 0));
    AddField(std::make_unique<CScrShowIfButton>(item, *this));
    ScrAddRowWindowFields(*this, item.rows, 7, 7);
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        switch (item.kind[i]) {
        case CScrRptTable::kRecordedTime:
            m_choice[i] = kTimeItem;
            break;
        case CScrRptTable::kElapsedTime:
            m_choice[i] = kElapsedItem;
            break;
        case CScrRptTable::kRecorded:
            // The entry is the column's position plus the three fixed items: a column at position
            // 4 becomes entry 7.
            m_choice[i] = ScrColumnEntry(kind, columns, kLeading, item.column[i]);
            break;
        default:
            m_choice[i] = kNoneItem;
            break;
        }
        // The combo keeps the address of its element in m_choice, so that array must stay in place
        // while the fields exist.
        auto combo = std::make_unique<CVXComboBoxTypedField<std::uint16_t>>(kFirstColumnCombo + static_cast<int>(i),
                                                                            &m_choice[i]);
        combo->AddItemData(CStr(NScrRptTextIds::kNone), kNoneItem);
        combo->AddItemData(CStr(NScrRptTextIds::kRecordedTime), kTimeItem);
        combo->AddItemData(CStr(NScrRptTextIds::kElapsedTime), kElapsedItem);
        ScrAddColumnEntries(*combo, kind, columns, kLeading, true);
        AddField(std::move(combo));
    }
}

CScrReportOptionsTableEditor::~CScrReportOptionsTableEditor()
{
    m_item.PopSnapshot();
}

bool CScrReportOptionsTableEditor::CanCloseOnOK()
{
    // The base dialog decides first; if it refuses, the column kinds and ids stay untouched.
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    for (std::size_t i = 0; i < m_choice.size(); ++i) {
        if (m_choice[i] == kNoneItem) {
            m_item.kind[i] = CScrRptTable::kNone;
        } else if (m_choice[i] == kTimeItem) {
            m_item.kind[i] = CScrRptTable::kRecordedTime;
        } else if (m_choice[i] == kElapsedItem) {
            m_item.kind[i] = CScrRptTable::kElapsedTime;
        } else {
            m_item.kind[i] = CScrRptTable::kRecorded;
            // The column id is written only for a recorded column. The other choices change the
            // kind alone, and the former id stays in the item.
            ScrColumnOfEntry(m_columns, kLeading, m_choice[i], m_item.column[i]);
        }
    }
    return true;
}

bool CScrReportOptionsTableEditor::CanCancel()
{
    if (m_item.HasSnapshot())
        m_item.RestoreSnapshot();
    return CMessageFormDlg::CanCancel();
}

bool CScrReportOptionsTableEditor::Edit(QWidget* parent, CScrRptTable& item, const ScrColumnList* columns)
{
    // The editor is local to this call, so its snapshot is gone from the item by the time the
    // caller gets the result.
    CScrReportOptionsTableEditor editor(parent, item.GetInstrumentKind(), columns, item);
    return editor.RunModal();
}
