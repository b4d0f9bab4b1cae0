/*
 * Turns a stored report number or report-list kind into a caption by way of string ids.
 * ReportTypeText handles the shared numbered range itself and asks TextIdOf for the rest; an id of
 * 0 from there means no name of its own and becomes the no-value text.
 */
#include "conditions/points/ReportID.h"

#include "conditions/ConditionTextIds.h"
#include "core/data/MemberNames.h"
#include "core/text/Format.h"
#include "core/text/Str.h"

namespace {

// The user-defined report types 2007 to 2016 share one numbered name.
constexpr unsigned int kNumberedUserReportText = 3432;

// String id of a number that has a name of its own; 0 for the numbered range and
// for unknown numbers.
unsigned int TextIdOf(ReportID number)
{
    // Consecutive numbers map to consecutive string ids: 100 gives 3400 and 125 gives 3425.
    if (number >= 100 && number <= 125)
        return 3400u + (number - 100u);
    if (number >= 2003 && number <= 2006)
        return 3428u + (number - 2003u);
    // Numbers may share a text with others: 1004 and 2002 both give 3404, as 104 does above.
    switch (number) {
    case 1000: return 3402;
    case 1001: return 3426;
    case 1002: return 3401;
    case 1003: return 3412;
    case 1004: return 3404;
    case 1005: return 3413;
    case 1006: return 3414;
    case 1007: return 3427;
    case 1008: return 3424;
    case 2000: return 3400;
    case 2001: return 3403;
    case 2002: return 3404;
    case 2017: return 3424;
    case 2018: return 3401;
    case 2019: return 3412;
    default: return 0;
    }
}

}  // namespace

CStr ReportTypeText(ReportID number)
{
    // Tested before the lookup, since TextIdOf returns 0 for this range. The number shown counts
    // from 1: 2007 shows 1 and 2016 shows 10.
    if (number >= 2007 && number <= 2016)
        return CStr(LoadFormat(kNumberedUserReportText) % (number - 2006));
    const unsigned int id = TextIdOf(number);
    return CStr(id != 0 ? id : kConditionNoValueText);
}

CStr ReportListKindText(std::uint32_t kind)
{
    constexpr unsigned int kFirstKindText = 3574;
    constexpr unsigned int kSecondKindText = 3575;
    switch (kind) {
    case 0: return CStr(kFirstKindText);
    case 1: return CStr(kSecondKindText);
    case 2:
    case 3:
        // JoinNames returns a name function, and the trailing call runs it to get the text.
        return NMeta::JoinNames(NMeta::TextOfId(kind == 2 ? kFirstKindText : kSecondKindText),
                                NMeta::FixedName(CStr(u"2")))();
    default: return CStr(kConditionNoValueText);
    }
}
