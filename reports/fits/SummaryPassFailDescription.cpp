// The member description of a summary pass/fail test: what the change record of a
// sample lists for each of the summary's four tests.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryTexts.h"

namespace {

constexpr unsigned int kTestOnText = 3601;
constexpr unsigned int kTypeText = 3465;
constexpr unsigned int kLowerText = 3599;
constexpr unsigned int kUpperText = 3600;
constexpr unsigned int kPressureText = 3514;
constexpr unsigned int kRelativeText = 3543;
constexpr unsigned int kAdsorptionText = 8765;
constexpr unsigned int kMessageText = 3602;
constexpr unsigned int kPlaceholderText = 3433;

CStr TypeDisplay(int value)
{
    const CStr text = PassFailTypeText(static_cast<CSummaryPassFail::EPassFailType>(value));
    return text.IsEmpty() ? CStr(kPlaceholderText) : text;
}

}  // namespace

void RegisterSummaryPassFailDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    const CSummaryPassFail test;
    RegisterTypeDescription<CSummaryPassFail>(
        TextOfId(NReportTypeTexts::kPassFailTests),
        {
            NMeta::MemberFlag(MemberOffset(test, test.testOn), TextOfId(kTestOnText)),
            NMeta::MemberEnum<CSummaryPassFail::EPassFailType>(MemberOffset(test, test.item), TextOfId(kTypeText),
                                                               &TypeDisplay),
            NMeta::MemberFlag(MemberOffset(test, test.lowerOn), TextOfId(kLowerText)),
            NMeta::MemberFlag(MemberOffset(test, test.upperOn), TextOfId(kUpperText)),
            NMeta::MemberReal(MemberOffset(test, test.adsorptionPressure),
                              NameWithNote(TextOfId(kPressureText),
                                           NMeta::JoinNames(TextOfId(kRelativeText), TextOfId(kAdsorptionText)))),
            NMeta::MemberReal(
                MemberOffset(test, test.desorptionPressure),
                NameWithNote(TextOfId(kPressureText),
                             NMeta::JoinNames(TextOfId(kRelativeText), TextOfId(NReportTypeTexts::kDesorption)))),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(
                MemberOffset(test, test.lowerLimit), NameWithNote(TextOfId(NSummaryTexts::kLimit), TextOfId(kLowerText))),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(
                MemberOffset(test, test.upperLimit), NameWithNote(TextOfId(NSummaryTexts::kLimit), TextOfId(kUpperText))),
            NMeta::MemberText(MemberOffset(test, test.upperMessage),
                              NameWithNote(TextOfId(kMessageText), TextOfId(kUpperText))),
            NMeta::MemberText(MemberOffset(test, test.lowerMessage),
                              NameWithNote(TextOfId(kMessageText), TextOfId(kLowerText))),
        });
}
