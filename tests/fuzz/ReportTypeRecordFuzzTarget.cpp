#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

#include "reports/fits/BETReportType.h"
#include "reports/fits/LegacySummaryFlags.h"

namespace {

void Require(bool promise)
{
    if (!promise)
        std::abort();
}

std::string Image(const CReportType& type)
{
    std::ostringstream out;
    Require(type.Write(out) != 0);
    Require(out.str().size() == type.GetStoredSize());
    return out.str();
}

void CheckBETDefaults(const CBETReportType& bet)
{
    Require(bet.GetReportTable().GetCount() == 5);
    Require(bet.GetFitLower() == 0.05 && bet.GetFitUpper() == 0.30);
    Require(bet.GetPageFlag(CBETReportType::Table) == 1);
}

struct SRecordKind {
    std::function<std::unique_ptr<CReportType>()> make;
    std::function<void(const CReportType&)> checkDefaults;
};

const std::vector<SRecordKind>& Kinds()
{
    static const std::vector<SRecordKind> kinds{
        {[] { return std::make_unique<CBETReportType>(nullptr, 0); },
         [](const CReportType& type) { CheckBETDefaults(static_cast<const CBETReportType&>(type)); }},
    };
    return kinds;
}

}  // namespace

int FuzzReportTypeRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const SRecordKind& kind = Kinds()[data[0] % Kinds().size()];
    std::unique_ptr<CReportType> type = kind.make();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const bool read = type->Read(in) != 0;
    // The program-wide summary flag a read sets is not this input's business afterwards.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
    if (!read) {
        kind.checkDefaults(*type);
        return 0;
    }
    const std::string image = Image(*type);
    std::unique_ptr<CReportType> again = kind.make();
    std::istringstream back(image);
    Require(again->Read(back) != 0);
    Require(Image(*again) == image);
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
    return 0;
}
