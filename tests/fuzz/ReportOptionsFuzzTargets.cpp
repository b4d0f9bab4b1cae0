/*
 * Runs arbitrary bytes through three readers: the report options section, the HK parameters and
 * the pore data text. The limits on the resulting object are checked whether or not the read
 * succeeded, so a half-read record must respect them too. For the two stored records, a successful
 * read is followed by a write, a second read and a second write, and both images must match. Stub
 * report types stand in for real ones in the options section.
 */
#include "tests/fuzz/ReportOptionsFuzzTargets.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "reports/fits/HKPhysicalParams.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/output/poredata/PoreDataText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A report type with an empty body: reading and writing it return a non-zero result without
// touching the stream.
class CFuzzReportType : public CReportTypeBase {
public:
    CFuzzReportType(CCoordSubset* owner, std::uint16_t number) : CReportTypeBase(owner, 0), m_number(number) {}
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Fuzz"); }
    // Maps report numbers to consecutive block ids: 100 gives 305 and 110 gives 315.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(305 + m_number - 100); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CFuzzReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Fuzz"); }
    bool CanEdit() const override { return false; }

private:
    std::uint16_t m_number;
};

class CFuzzSection : public CReportOptionsSubset {
public:
    CFuzzSection() : CReportOptionsSubset(static_cast<Hub*>(nullptr), Catalogue()) {}

private:
    static std::vector<ReportTypeMaker> Catalogue()
    {
        std::vector<ReportTypeMaker> makers;
        // Both ends are included, which makes eleven makers. The number is captured by value, so
        // each maker keeps its own after the loop ends.
        for (std::uint16_t number = 100; number <= 110; ++number)
            makers.push_back([number](CCoordSubset* owner) { return new CFuzzReportType(owner, number); });
        return makers;
    }
};

std::string Image(const CDataContainer& record)
{
    std::ostringstream out;
    Require(record.Write(out) != 0);
    // The announced size must equal the bytes really written.
    Require(out.str().size() == record.GetStoredSize());
    return out.str();
}

// Needs a record that can be default-constructed. Comparing images avoids the need for an equality
// operator.
template <class Record>
void CheckRereads(const Record& record)
{
    const std::string image = Image(record);
    Record again;
    std::istringstream in(image);
    Require(again.Read(in) != 0);
    Require(Image(again) == image);
}

void CheckDataSets(const CImportedPoreDataSetList& list)
{
    Require(list.GetCount() <= 25);
}

}  // namespace

int FuzzReportOptionsSection(const std::uint8_t* data, std::size_t size)
{
    CFuzzSection section;
    std::istringstream in(Bytes(data, size));
    const bool read = section.Read(in) != 0;
    Require(section.GetSelectedCount() <= 30);
    std::set<std::uint16_t> seen;
    for (int i = 0; i < section.GetSelectedCount(); ++i) {
        const std::uint16_t number = section.GetSelectedNumber(i);
        Require(section.GetReportList().IndexOfId(number) >= 0);
        // The insertion reports false for a number already seen, so a report selected twice fails
        // here.
        Require(seen.insert(number).second);
    }
    // A NaN fails both comparisons and is caught as well.
    Require(section.GetInsideDiameterOfTube() >= 1.0 && section.GetInsideDiameterOfTube() <= 12.0);
    CheckDataSets(section.GetImportedPoreDataSets());
    if (read)
        CheckRereads(section);
    return 0;
}

int FuzzHKParams(const std::uint8_t* data, std::size_t size)
{
    CHKPhysicalParams params;
    // Defaults go in before the read because the eight-entry checks below also run after a failed
    // one.
    params.SetDefaults();
    std::istringstream in(Bytes(data, size));
    const bool read = params.Read(in) != 0;
    Require(params.GetAdsorbents().GetCount() == 8);
    Require(params.GetAdsorptives().GetCount() == 8);
    (void)params.GetAtOrCurrent(-1);
    (void)params.FindByName(params.adsorptiveName);
    if (read)
        CheckRereads(params);
    return 0;
}

int FuzzPoreDataText(const std::uint8_t* data, std::size_t size)
{
    CImportedPoreDataSetList list;
    CStr message;
    std::istringstream in(Bytes(data, size));
    const int accepted = ParsePoreDataText(in, list, message, CStr(u"fuzz"));
    Require(accepted >= 0 && accepted <= list.GetCount());
    CheckDataSets(list);
    for (int i = 0; i < list.GetCount(); ++i) {
        const CImportedPoreDataSet& set = list.GetAt(i);
        // Sizes are bounds and increments lie between them, so four sizes go with three
        // increments. Adding 1 on the left avoids an unsigned wrap.
        Require(!set.sizes.empty() && set.increments.size() + 1 == set.sizes.size());
        // Sizes may repeat but not grow: 50, 20, 20, 5 passes, while 20, 50 fails.
        for (std::size_t k = 1; k < set.sizes.size(); ++k)
            Require(set.sizes[k] <= set.sizes[k - 1]);
    }
    (void)AsksForPrefix(list, accepted == 0 ? list.GetCount() : 0);
    return 0;
}
