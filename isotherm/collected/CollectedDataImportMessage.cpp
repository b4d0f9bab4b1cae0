// What the user is told after a text isotherm import.

#include <array>

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/collected/CollectedDataImport.h"

namespace {

constexpr unsigned kNotImported = 8129;      // %1% the file
constexpr unsigned kNotAllImported = 8130;   // %1% the file
constexpr unsigned kSummaryTitle = 8131;
constexpr unsigned kFormatIntro = 8132;
constexpr unsigned kFormatIntroEnd = 8133;
constexpr std::array<unsigned, 7> kFormatRules{8134, 8135, 8136, 8137, 8138, 8139, 8140};
constexpr unsigned kReadCount = 8141;        // %1%
constexpr unsigned kStoredCount = 8142;      // %1%
constexpr unsigned kExcessCount = 8143;      // %1%
constexpr unsigned kExcessHint = 8144;
constexpr unsigned kExcessHintEnd = 8145;
constexpr unsigned kNothingStored = 8146;
// One line left over is the turning point that belongs to both branches: no warning.
constexpr std::size_t kExcessWorthWarning = 2;

const CStr kBreak(u"\n");
const CStr kGap(u"\n\n");

CStr Filled(unsigned id, const CStr& text) { return CStr(LoadFormat(id) % text.ToWide()); }
CStr Filled(unsigned id, std::size_t count) { return CStr(LoadFormat(id) % count); }

CStr Summary(std::size_t read, std::size_t stored)
{
    return Filled(kReadCount, read) + kBreak + Filled(kStoredCount, stored) + kBreak +
           Filled(kExcessCount, read - stored);
}

}  // namespace

CStr IsothermImportMessage(const CStr& name, bool headerValid, std::size_t read, std::size_t stored)
{
    if (!headerValid) {
        CStr text = Filled(kNotImported, name) + kGap + CStr(kFormatIntro) + kBreak + CStr(kFormatIntroEnd) + kGap;
        for (const unsigned rule : kFormatRules)
            text += CStr(rule) + kBreak;
        return text;
    }
    if (stored == 0)
        return Filled(kNotImported, name) + kGap + CStr(kSummaryTitle) + kGap + Summary(read, stored) + kGap +
               CStr(kNothingStored);
    if (read >= stored + kExcessWorthWarning)
        return Filled(kNotAllImported, name) + kGap + CStr(kSummaryTitle) + kGap + Summary(read, stored) + kGap +
               CStr(kExcessHint) + kBreak + CStr(kExcessHintEnd);
    return CStr();
}
