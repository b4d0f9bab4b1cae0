// The member description of a summary pass/fail test: what the change record of a
// sample lists for each of the summary's four tests.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/fits/SummaryMemberTexts.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryTexts.h"

namespace {

// Text ids. The lower and upper texts serve twice: as the names of the two on/off flags, and as
// the notes that tell the two limits and the two messages apart.
constexpr unsigned int kTestOnText = 3601;
constexpr unsigned int kTestTypeText = 3465;
constexpr unsigned int kTestLowerText = 3599;
constexpr unsigned int kTestUpperText = 3600;
constexpr unsigned int kRelativeText = 3543;
constexpr unsigned int kMessageText = 3602;
constexpr unsigned int kPlaceholderText = 3433;

// Gives the change record a caption for the stored item number. MemberEnum takes this function as
// a callback working on a plain int, which is why the enum is cast back here. An empty caption is
// replaced, so the entry does not appear blank.
CStr TypeDisplay(int value)
{
    // The enum has a fixed 16-bit base, so a number past the items, such as 31, survives the cast
    // and reaches PassFailTypeText unchanged.
    const CStr text = PassFailTypeText(static_cast<CSummaryPassFail::EPassFailType>(value));
    return text.IsEmpty() ? CStr(kPlaceholderText) : text;
}

}  // namespace

// Pairs the place of each member with the name shown for it. The list is written by hand, so a
// member added to the class needs its own entry here.
void RegisterSummaryPassFailDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using NSummaryMemberTexts::kAdsorption;
    using NSummaryMemberTexts::kPressure;
    // MemberOffset gets this object together with one of its members. The object ends with the
    // function, so the description must rest on offsets and not on its addresses.
    const CSummaryPassFail test;
    RegisterTypeDescription<CSummaryPassFail>(
        TextOfId(NReportTypeTexts::kPassFailTests),
        {
            NMeta::MemberFlag(MemberOffset(test, test.testOn), TextOfId(kTestOnText)),
            NMeta::MemberEnum<CSummaryPassFail::EPassFailType>(MemberOffset(test, test.item),
                                                               TextOfId(kTestTypeText), &TypeDisplay),
            NMeta::MemberFlag(MemberOffset(test, test.lowerOn), TextOfId(kTestLowerText)),
            NMeta::MemberFlag(MemberOffset(test, test.upperOn), TextOfId(kTestUpperText)),
            NMeta::MemberReal(MemberOffset(test, test.adsorptionPressure),
                              NameWithNote(TextOfId(kPressure),
                                           NMeta::JoinNames(TextOfId(kRelativeText), TextOfId(kAdsorption)))),
            NMeta::MemberReal(
                MemberOffset(test, test.desorptionPressure),
                NameWithNote(TextOfId(kPressure),
                             NMeta::JoinNames(TextOfId(kRelativeText), TextOfId(NReportTypeTexts::kDesorption)))),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(
                MemberOffset(test, test.lowerLimit),
                NameWithNote(TextOfId(NSummaryTexts::kLimit), TextOfId(kTestLowerText))),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(
                MemberOffset(test, test.upperLimit),
                NameWithNote(TextOfId(NSummaryTexts::kLimit), TextOfId(kTestUpperText))),
            NMeta::MemberText(MemberOffset(test, test.upperMessage),
                              NameWithNote(TextOfId(kMessageText), TextOfId(kTestUpperText))),
            NMeta::MemberText(MemberOffset(test, test.lowerMessage),
                              NameWithNote(TextOfId(kMessageText), TextOfId(kTestLowerText))),
        });
}
