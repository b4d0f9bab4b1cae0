/*
 * Edits a gas mixture as five rows, each pairing a list choice with a percentage. The rows start
 * from the component list and percentages handed in, and every list shares one numbering: the
 * blank entry, then the document's own gases, then the library. InitFields fills the lists before
 * the duplicate and sum checks read the selections. Nothing reaches the caller's data until
 * SaveMixture turns the selections back into gases, which happens on OK or on a Yes when
 * cancelling, and only if IsModified finds a difference.
 */
#include "conditions/gui/GasMixtureEditor.h"

#include <QLabel>
#include <memory>
#include <utility>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace {
constexpr unsigned int kMissingMarker = 3247;
constexpr unsigned int kDifferingMarker = 3248;
constexpr unsigned int kKeepChangesQuestion = 3244;
constexpr unsigned int kFieldErrorQuestion = 1711;
constexpr int kMissingLegend = 116;
constexpr int kMissingText = 118;
constexpr int kDifferingLegend = 117;
constexpr int kDifferingText = 119;
constexpr int kFirstLabel = 110;
}  // namespace

CGasMixtureEditor::CGasMixtureEditor(CVXIEditor* owner, CMassSpecList& components, CNumVector<double>& percentages,
                                     const CMassSpecList& library)
    : CMessageFormDlg(owner ? owner->window() : nullptr, kTemplate),
      m_owner(owner),
      m_components(components),
      m_percentVector(percentages),
      m_library(library)
{
    // The values are created before the fields because each numeric field is built on its own
    // value object. A row beyond the stored percentages keeps the type's default.
    for (int j = 0; j < kRows; ++j) {
        auto percent = std::make_unique<DGasMixturePercent>();
        const double value = static_cast<unsigned>(j) < percentages.GetCount() ? percentages[j]
                                                                                : percent->GetValue();
        percent->SetValue(value);
        // Read back from the value object, so the starting point is what the type holds after
        // SetValue.
        m_initialPercentages[j] = percent->GetValue();
        m_percentages.push_back(std::move(percent));
    }
    for (int i = 0; i < kRows; ++i) {
        m_gasFields[i] = AddField(std::make_unique<CVXComboBoxField>(kFirstGas + i));
        if (m_gasFields[i])
            m_gasFields[i]->AddSelChangeHandler(this, &CGasMixtureEditor::OnGasSelected, kFirstGas + i);
        auto* percent = AddField(
            std::make_unique<CVXNumericEditField<double>>(kFirstPercent + i, *m_percentages[i], kFirstLabel + i));
        m_percentFields[i] = percent;
        if (percent)
            percent->AddCommitHandler(this, &CGasMixtureEditor::CheckSum, kFirstPercent + i);
    }
}

CGasMixtureEditor::~CGasMixtureEditor() = default;

bool CGasMixtureEditor::InitFields()
{
    const bool result = CMessageFormDlg::InitFields();
    FillGasLists();
    // Both handlers ignore their event, so a null one serves to set the enabled rows, the
    // duplicate message and the sum warning for the starting state.
    OnGasSelected(nullptr);
    CheckSum(nullptr);
    return result;
}

void CGasMixtureEditor::FillGasLists()
{
    // Entry 0 is the blank choice, so a selection of 0 means the row has no gas.
    std::vector<CStr> entries{CStr()};
    bool missing = false;
    bool differing = false;
    m_documentGases.Clear();
    for (int c = 0; c < m_components.GetCount(); ++c) {
        const SMassSpecTableEntry& gas = m_components.GetAt(c);
        if (gas.name.IsEmpty())
            continue;
        const int inLibrary = m_library.IndexOf(gas.name);
        if (inLibrary < 0) {
            missing = true;
            // A name enters once even if several components carry it. The text is added only when
            // Add succeeds, which keeps entries and m_documentGases in step for the index
            // arithmetic below.
            if (m_documentGases.IndexOf(gas.name) < 0 && m_documentGases.Add(gas))
                entries.push_back(CStr(kMissingMarker) + gas.name);
        } else if (m_library.GetAt(inLibrary) != gas) {
            differing = true;
            if (m_documentGases.IndexOf(gas.name) < 0 && m_documentGases.Add(gas))
                entries.push_back(CStr(kDifferingMarker) + gas.name);
        }
    }
    // The string that marks the list entries is also the legend's text, so the two agree.
    for (auto [id, text] : {std::pair{kMissingText, kMissingMarker}, std::pair{kDifferingText, kDifferingMarker}})
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)))
            label->setText(ToQString(CStr(text)));
    for (int id : {kMissingLegend, kMissingText})
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(missing);
    for (int id : {kDifferingLegend, kDifferingText})
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(differing);
    for (int g = 0; g < m_library.GetCount(); ++g)
        entries.push_back(m_library.GetAt(g).name);

    const int documentCount = m_documentGases.GetCount();
    for (int i = 0; i < kRows; ++i) {
        if (!m_gasFields[i])
            continue;
        m_gasFields[i]->ResetContent();
        for (const CStr& entry : entries)
            m_gasFields[i]->AddItem(entry);
        const SMassSpecTableEntry& gas = m_components.GetAt(i);
        int selection = 0;
        if (!gas.name.IsEmpty()) {
            const int inDocument = m_documentGases.IndexOf(gas.name);
            // The whole entry must match, not just the name; otherwise the library gas of that
            // name is taken. With 2 document gases, library index 3 becomes selection 2 + 3 + 1 =
            // 6.
            if (inDocument >= 0 && m_documentGases.GetAt(inDocument) == gas)
                selection = inDocument + 1;
            else if (const int inLibrary = m_library.IndexOf(gas.name); inLibrary >= 0)
                selection = documentCount + inLibrary + 1;
        }
        m_initialSelections[i] = selection;
        m_gasFields[i]->SetCurSel(selection);
    }
}

int CGasMixtureEditor::SelectionOf(int row) const
{
    return m_gasFields[row] ? m_gasFields[row]->GetSelectedIndex() : 0;
}

int CGasMixtureEditor::OnGasSelected(zEvent*)
{
    std::array<int, kRows> marks{};
    m_duplicateGas = false;
    for (int i = 0; i < kRows; ++i) {
        const int selection = SelectionOf(i);
        if (m_percentFields[i])
            m_percentFields[i]->Enable(selection > 0);
        if (selection <= 0)
            continue;
        // Each pair of rows is compared once. Blank rows were skipped above, so several empty rows
        // are no duplicate.
        for (int k = i + 1; k < kRows; ++k) {
            if (SelectionOf(k) == selection) {
                m_duplicateGas = true;
                marks[i] = marks[k] = 1;
            }
        }
    }
    OnFieldErrorCleared(nullptr);
    bool newMark = false;
    // The error is raised again only when a row is marked that was not marked last time. A refresh
    // with the same duplicates clears the error but leaves the message showing.
    for (int i = 0; i < kRows; ++i)
        newMark = newMark || (marks[i] != 0 && m_duplicateMarks[i] == 0);
    if (newMark)
        OnFieldError(nullptr);
    m_duplicateMarks = marks;
    ShowMessage(m_duplicateGas ? CStr(kDuplicateMessage) : CStr());
    CheckSum(nullptr);
    return 1;
}

int CGasMixtureEditor::CheckSum(zEvent*)
{
    double sum = 0.0;
    bool anyRow = false;
    for (int i = 0; i < kRows; ++i) {
        // Only rows with a gas count, since OnGasSelected disables the others. Values of 60 and 30
        // sum to 90 and show the warning; with no gas chosen it stays hidden.
        if (m_percentFields[i] && m_percentFields[i]->IsEnabled()) {
            anyRow = true;
            sum += m_percentages[i]->GetValue();
        }
    }
    if (QWidget* warning = GetDlgItem(kSumWarning))
        warning->setVisible(anyRow && sum != 100.0);
    return 1;
}

bool CGasMixtureEditor::IsModified() const
{
    for (int i = 0; i < kRows; ++i) {
        if (SelectionOf(i) != m_initialSelections[i])
            return true;
        // The starting value is formatted through the same type, so a difference that does not
        // show in the text is no change.
        DGasMixturePercent initial;
        initial.SetValue(m_initialPercentages[i]);
        if (!(m_percentages[i]->GetText() == initial.GetText()))
            return true;
    }
    return false;
}

void CGasMixtureEditor::SaveMixture()
{
    CMassSpecList saved;
    std::vector<double> percentages;
    const int documentCount = m_documentGases.GetCount();
    for (int i = 0; i < kRows; ++i) {
        const int s = SelectionOf(i);
        if (s <= 0)
            continue;
        // Reverses the numbering of FillGasLists: with 2 document gases, selection 6 is library
        // index 6 - 2 - 1 = 3.
        const SMassSpecTableEntry gas =
            s - 1 < documentCount ? m_documentGases.GetAt(s - 1) : m_library.GetAt(s - documentCount - 1);
        // The percentage is kept only if its gas was added, so both lists stay the same length.
        // Blank rows drop out: gases in rows 0 and 2 are saved as 0 and 1.
        if (!gas.name.IsEmpty() && saved.Add(gas))
            percentages.push_back(m_percentages[i]->GetValue());
    }
    m_components = saved;
    m_percentVector.Resize(static_cast<unsigned>(percentages.size()));
    for (std::size_t j = 0; j < percentages.size(); ++j)
        m_percentVector[j] = percentages[j];
    if (m_owner)
        m_owner->SetModified(true);
}

bool CGasMixtureEditor::CanCloseOnOK()
{
    if (IsModified())
        SaveMixture();
    return true;
}

bool CGasMixtureEditor::CanCancel()
{
    // With a field in error nothing can be saved here: Yes closes without the changes, anything
    // else keeps the dialog open.
    if (HasActiveError()) {
        CLogMessage question;
        question.AskYesNo(kFieldErrorQuestion);
        return question.IsYes();
    }
    if (!IsModified())
        return true;
    CLogMessage question;
    // Cancel returns to the dialog, Yes saves before closing, and No closes with the caller's data
    // untouched.
    question.AskYesNoCancel(kKeepChangesQuestion);
    if (question.IsCancel())
        return false;
    if (question.IsYes())
        SaveMixture();
    return true;
}
