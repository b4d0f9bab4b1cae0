/*
 * Binds the radio group, the two pressures and the two limit rows directly to one pass/fail test
 * and keeps both limits on the quantity of the chosen item. Opening the dialog and choosing an
 * item both end in FollowItem, which fits the typing filter to the number format and reloads the
 * limits; only a new choice also resets their values. Because edits land in the test itself, a
 * copy made at construction is written back on cancel.
 */
#include "reports/fits/gui/SummaryPassFailEditor.h"

#include <array>
#include <memory>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr int kAdsorptionPressureUnits = 11571;
constexpr int kDesorptionPressureUnits = 11573;
constexpr int kUpperLimitUnits = 11563;
constexpr int kLowerLimitUnits = 11565;
constexpr int kPressureFieldWidth = 11;
constexpr int kPressurePrecision = 9;
constexpr int kMessageLength = 80;
constexpr std::uint32_t kMessageFilter = char_filter::EmptyAllowed | char_filter::Printable;
constexpr std::array<int, 4> kPoreDimensionTexts{11536, 11537, 11550, 11551};

}  // namespace

CSummaryPassFailEditor::CSummaryPassFailEditor(CVXBaseView* parentView, CSummaryPassFail& test,
                                               unsigned int templateId, const CStr& captionArgument)
    : CMessageFormDlg(parentView != nullptr ? parentView->GetWnd() : nullptr, templateId, false, captionArgument), m_parentView(parentView), m_test(test),
      m_original(test)
{
    auto items = std::make_unique<CVXRadioField>(kFirstItemButton, kLastItemButton, &m_test.item);
    // Taken before the move empties items; the group is still needed for its click handler and to
    // switch the pressure fields.
    CVXRadioField* group = items.get();
    AddField(std::move(items));
    group->AddClickHandler(this, &CSummaryPassFailEditor::OnItemChosen, 0, 0);

    const CUnitsTypeList relative(GasRelativePressure_T::Instance());
    const auto pressure = [&](int id, double* member, int units, int button) {
        auto field = std::make_unique<CVXNumericEditField<double>>(id, member, kPressureFieldWidth, kPressurePrecision,
                                                                   0, units, relative);
        // Has to precede the move below, after which field.get() would be null.
        group->EnableWhenSelected(field.get(), button);
        AddField(std::move(field));
    };
    // The button is found as 11501 plus the item's value, so the order of the items in
    // CSummaryPassFail and the numbering of the radio buttons must stay in step.
    pressure(kAdsorptionPressure, &m_test.adsorptionPressure, kAdsorptionPressureUnits,
             kFirstItemButton + CSummaryPassFail::SinglePointAdsorptionVolume);
    pressure(kDesorptionPressure, &m_test.desorptionPressure, kDesorptionPressureUnits,
             kFirstItemButton + CSummaryPassFail::SinglePointDesorptionVolume);

    // Makes one limit row, whose box enables the limit and its message together. The limit field
    // is returned because FollowItem has to reach it later.
    const auto limit = [&](int checkId, std::uint16_t* on, int limitId, TFormattedNumeric<double>& value, int units,
                           int messageId, CStr* message) {
        auto box = std::make_unique<CVXCheckField>(checkId, on);
        auto limitField = std::make_unique<CVXNumericEditField<double>>(limitId, value, 0, units);
        auto messageField = std::make_unique<CVXTextEditField>(messageId, message, kMessageLength, kMessageFilter, 0, 0);
        box->EnableWhenChecked(limitField.get());
        box->EnableWhenChecked(messageField.get());
        CVXNumericEditField<double>* result = limitField.get();
        AddField(std::move(box));
        AddField(std::move(limitField));
        AddField(std::move(messageField));
        return result;
    };
    // Both pointers must be set before InitFields runs, as FollowItem uses them without a null
    // test.
    m_upperLimit = limit(kUpperOn, &m_test.upperOn, kUpperLimit, m_test.upperLimit, kUpperLimitUnits, kUpperMessage,
                         &m_test.upperMessage);
    m_lowerLimit = limit(kLowerOn, &m_test.lowerOn, kLowerLimit, m_test.lowerLimit, kLowerLimitUnits, kLowerMessage,
                         &m_test.lowerMessage);

    const std::array<CUnitText::SChoiceText, 3> dimensions{{{30, 6178}, {31, 6179}, {29, 6180}}};
    for (const int id : kPoreDimensionTexts)
        AddField(std::make_unique<CUnitText>(id, BJHPoreDim_T::Instance(), dimensions));
}

CSummaryPassFailEditor::~CSummaryPassFailEditor() = default;

bool CSummaryPassFailEditor::InitFields()
{
    // The stored limits stay; only their quantity follows the item.
    m_test.SetLimitFormatters();
    // The formatters are set before this call so that the fields load with the item's quantity;
    // FollowItem comes after it to set the filters and load the limits again.
    const bool ok = CMessageFormDlg::InitFields();
    FollowItem();
    return ok;
}

int CSummaryPassFailEditor::OnItemChosen(zEvent*)
{
    m_test.SetLimitFormatters();
    const TFormattedNumeric<double> fresh = m_test.GetLimitQuantity();
    // The old numbers were meant for the former item's quantity, so both limits take the new
    // quantity's starting value instead of carrying an area over to a volume, for instance.
    m_test.lowerLimit.SetRawValue(fresh.GetValue());
    m_test.upperLimit.SetRawValue(fresh.GetValue());
    FollowItem();
    return 0;
}

void CSummaryPassFailEditor::FollowItem()
{
    // Reading the lower limit is enough, since both limits carry the same item's quantity. A
    // scientific format needs the filter that lets an exponent be typed.
    const bool scientific = m_test.lowerLimit.GetFormatter().GetFormat().mode == number_format_mode::Scientific;
    const std::uint32_t filter = scientific ? char_filter::RealExponent : char_filter::Real;
    for (CVXNumericEditField<double>* field : {m_upperLimit, m_lowerLimit}) {
        field->SetFilter(filter);
        field->Load();
    }
}

void CSummaryPassFailEditor::OnCancel()
{
    // The copy is put back after the base class has finished, so it overrides whatever was written
    // to the test before.
    CMessageFormDlg::OnCancel();
    m_test = m_original;
}

bool CSummaryPassFailEditor::CanCloseOnOK()
{
    // Closing is never refused here; the check serves only to pass the change on to the parent
    // view, if there is one.
    if (IsModified() && m_parentView != nullptr)
        m_parentView->SetModified(true);
    return true;
}
