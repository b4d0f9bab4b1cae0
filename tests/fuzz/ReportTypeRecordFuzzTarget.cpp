#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "reports/fits/BETReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"

namespace {

void Require(bool promise)
{
    if (!promise)
        std::abort();
}

// How one kind of record goes to and from a stream: the report types through their
// versioned record, a pass/fail test through the body the summary embeds.
struct SRecordKind {
    std::function<std::unique_ptr<CDataContainer>()> make;
    bool versioned = true;
    std::function<void(const CDataContainer&)> checkDefaults;
};

bool ReadRecord(const SRecordKind& kind, CDataContainer& record, std::istream& in)
{
    return (kind.versioned ? record.Read(in) : record.ReadBody(in)) != 0;
}

std::string Image(const SRecordKind& kind, const CDataContainer& record)
{
    std::ostringstream out;
    Require((kind.versioned ? record.Write(out) : record.WriteBody(out)) != 0);
    Require(out.str().size() == record.GetStoredSize());
    return out.str();
}

void CheckBETDefaults(const CDataContainer& record)
{
    const auto& bet = static_cast<const CBETReportType&>(record);
    Require(bet.GetReportTable().GetCount() == 5);
    Require(bet.GetFitLower() == 0.05 && bet.GetFitUpper() == 0.30);
    Require(bet.GetPageFlag(CBETReportType::Table) == 1);
}

void CheckSummaryDefaults(const CDataContainer& record)
{
    const auto& summary = static_cast<const CSummaryReportType&>(record);
    Require(summary.reportFlag == 1 && summary.showBETArea == 1);
    for (const CSummaryPassFail& test : summary.passFail)
        Require(test.testOn == 0 && test.item == 0);
}

void CheckFPlotDefaults(const CDataContainer& record)
{
    const auto& fplot = static_cast<const CFPlotReportType&>(record);
    Require(fplot.GetReferencePoints().GetCount() == 1);
    Require(fplot.GetReferenceFile().IsEmpty() && fplot.GetShowFPlot() == 1);
}

// By the value of the first byte (modulo kKindSlots), fixed so that a saved input keeps
// its kind as kinds are added; a free slot ignores the input.
constexpr int kKindSlots = 16;

const std::map<int, SRecordKind>& Kinds()
{
    static const std::map<int, SRecordKind> kinds{
        {0, {[] { return std::make_unique<CBETReportType>(nullptr, 0); }, true, CheckBETDefaults}},
        {1, {[] { return std::make_unique<CSummaryReportType>(static_cast<CCoordSubset*>(nullptr), 0); }, true,
             CheckSummaryDefaults}},
        // A failed body read leaves the test for the summary to reset: nothing to check.
        {2, {[] { return std::make_unique<CSummaryPassFail>(); }, false, [](const CDataContainer&) {}}},
        {8, {[] { return std::make_unique<CFPlotReportType>(nullptr, 0); }, true, CheckFPlotDefaults}},
    };
    return kinds;
}

void ForgetSummaryFlags()
{
    // The program-wide flags a read sets are not this input's business afterwards.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
}

}  // namespace

int FuzzReportTypeRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto found = Kinds().find(data[0] % kKindSlots);
    if (found == Kinds().end())
        return 0;
    const SRecordKind& kind = found->second;
    std::unique_ptr<CDataContainer> record = kind.make();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const bool read = ReadRecord(kind, *record, in);
    ForgetSummaryFlags();
    if (!read) {
        kind.checkDefaults(*record);
        return 0;
    }
    const std::string image = Image(kind, *record);
    std::unique_ptr<CDataContainer> again = kind.make();
    std::istringstream back(image);
    Require(ReadRecord(kind, *again, back));
    Require(Image(kind, *again) == image);
    ForgetSummaryFlags();
    return 0;
}
