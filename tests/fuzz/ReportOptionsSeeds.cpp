// Seeds of the report-options fuzz targets: the records the tests write, older
// versions and damaged variants, and import texts of every header form.
#include <sstream>

#include "reports/fits/HKPhysicalParams.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "tests/fuzz/ReportOptionsFuzzTargets.h"
#include "tests/support/LittleEndianBytes.h"

namespace {

std::string Image(const CDataContainer& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// The set has one increment fewer than sizes, and its sizes fall from 100 to 20, the form the
// pore-data import promises for its own sets.
CImportedPoreDataSet SetA()
{
    CImportedPoreDataSet set;
    set.name = CStr(u"A");
    set.sizes = {100, 50, 20};
    set.increments = {0.1, 0.2};
    set.startVolume = 0.5;
    return set;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeReportOptionsSectionSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CReportOptionsSubset section(static_cast<Hub*>(nullptr), {});
    seeds.emplace_back("default", Image(section));
    section.GetImportedPoreDataSets().Append(SetA());
    section.SetTitleText(CStr(u"Title"));
    const std::string withSet = Image(section);
    seeds.emplace_back("with_set_a", withSet);
    // Only the first byte, the version, changes: the rest stays the image just written, so an
    // older version number stands in front of the current body.
    std::string v3 = withSet;
    v3[0] = 3;
    seeds.emplace_back("version3", v3);
    std::string v2 = withSet;
    v2[0] = 2;
    seeds.emplace_back("version2", v2);
    seeds.emplace_back("cut", withSet.substr(0, withSet.size() / 2));

    CLittleEndianBytes v1;
    v1.U8(1).U16(2).U16(103).U16(104);
    // Two of the 30 number slots are filled above, 103 and 104, both within the offered reports
    // 100 to 110; the loop pads the other 28 with zero.
    for (int i = 2; i < 30; ++i)
        v1.U16(0);
    v1.Ansi("Old", 41).Ansi("Title", 51).F64(6.0).U16(1).U16(0).U16(0).U8(5);
    // 25 pairs of empty texts, as many as the data sets a section may hold.
    for (int i = 0; i < 25; ++i)
        v1.Text(u"").Text(u"");
    v1.U8(0).U16(0).U16(0).Ansi("x", 80);
    seeds.emplace_back("version1", v1.Str());
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeHKParamsSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CHKPhysicalParams params;
    params.SetDefaults();
    const std::string factory = Image(params);
    seeds.emplace_back("factory", factory);
    seeds.emplace_back("cut", factory.substr(0, 600));
    CLittleEndianBytes v1;
    v1.U8(1).Ansi("Ar", 41).U8(1).Ansi("Dropped", 41).F64(1).F64(1).F64(1).F64(1).F64(1);
    v1.U8(1).U16(3).U16(0);
    // Nine entries, one more than the eight a table keeps.
    for (int i = 0; i < 9; ++i)
        v1.U8(1).Ansi("Ar", 41).F64(2).F64(1).F64(1e14).F64(1e-24).F64(1e-29);
    seeds.emplace_back("version1", v1.Str());
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakePoreDataTextSeeds()
{
    // In two_sets the second set lists rising sizes 1, 2, 3 with falling cumulative volumes 3, 2,
    // 1. In problems the sizes 10, 5, 7 turn back upwards, and set Y has a single row, too few for
    // an increment between two sizes.
    return {
        {"cumulative", "S1 (nm, cm3/g, cumulative)\n2 0.10\n5 0.25\n10 0.30\n"},
        {"heading", "Intrusion for Cycle 1\r\nPore Radius (\xB5m)   Incremental Intrusion (mL/g)\r\n0.5 0.2\r\n0.25 0.3\r\n"},
        {"two_sets", "A (A, mm3/g, incremental)\n20 1\n10 2\nB (\xC5, ml/g, cumulative)\n1 3\n2 2\n3 1\n"},
        {"problems", "X (nm, cm3/g, incremental)\n10 1\n5 1\n7 1\nY (nm, cm3/g, incremental)\n1 1\n"},
    };
}
