// The adsorptive's rows in a report's parameter table: which rows a document's file
// flags bring, and the values of the name, dosing-mode and factor rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "tests/isotherm/adsorptive/AdsorptiveBytes.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace adsorptive_bytes {
namespace VESTRA_TEST_FILE {

namespace {

std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

struct SReportCase {
    std::vector<std::int32_t> flags;
    std::uint16_t correction;
    std::uint16_t mode;
    std::vector<unsigned int> rows;  // by the string ids of their names
    std::size_t tables;
};

TEST(AdsorptiveReport, FileFlagsChooseTheRows)
{
    // This program's flags (7175, 7180, 7182 and 7184 clear).
    const std::vector<std::int32_t> own{7168, 7169, 7170, 7171, 7172, 7173, 7174, 7176,
                                        7177, 7178, 7179, 7181, 7183};
    const std::vector<SReportCase> cases{
        {{}, 0, 0, {3203, 3225, 3206, 3210, 3226, 3331, 3207, 3208}, 1},
        {own, 1, 2, {3203, 3225, 3206, 3209, 3210, 3226, 3227, 3331, 3332, 3229, 3207, 3208, 3212, 3220, 3221}, 2},
        {own, 0, 3, {3203, 3225, 3206, 3209, 3210, 3226, 3227, 3331, 3332, 3228, 3230, 3231, 3212, 3223, 3222}, 2},
        // Choices of the correction without an entered factor: no non-condensing row.
        {{7172}, 0, 0, {3203, 3206, 3210, 3226, 3331, 3231}, 1},
    };
    for (const SReportCase& c : cases) {
        auto subset = SubsetWithFlags(c.flags, 10);
        CAdsorptiveDataSubset::SData& d = subset->GetData();
        d.longName = CStr(u"Argon");
        d.shortName = CStr(u"Ar");
        d.compressibilityCorrection = static_cast<CAdsorptiveDataSubset::ECompressibilityCorrection>(c.correction);
        d.dosingMode = static_cast<EDosingMode>(c.mode);
        table_read_back::SReportPage report;
        CReportDataItemBase* last = subset->WriteReportRows(report.Place());
        const std::vector<CReportTableData*> tables = table_read_back::Tables(*report.page);
        ASSERT_EQ(tables.size(), c.tables) << c.flags.size();
        EXPECT_EQ(last, report.last);
        const auto rows = table_read_back::Rows(*tables[0]);
        std::vector<std::string> names;
        for (const auto& row : rows)
            names.push_back(row.first);
        std::vector<std::string> expected;
        for (const unsigned int id : c.rows)
            expected.push_back(Text(id));
        EXPECT_EQ(names, expected) << c.flags.size() << " " << c.mode;
        EXPECT_EQ(rows.at(0).second, "Argon (Ar)");
        if (c.mode == 2) {
            EXPECT_EQ(rows.at(12).second, CStr(LoadFormat(3215) % 10).ToUtf8());
        }
        if (c.mode == 3) {
            EXPECT_EQ(rows.at(12).second, Text(3216));
        }
    }
}

// Number rows end in the blank before their (empty) unit.
TEST(AdsorptiveReport, FactorsArePlainNumbersWithSevenDecimals)
{
    auto subset = SubsetWithFlags({});
    table_read_back::SReportPage report;
    subset->WriteReportRows(report.Place());
    const auto rows = table_read_back::Rows(*table_read_back::Tables(*report.page).at(0));
    EXPECT_EQ(rows.at(6), std::make_pair(Text(3207), std::string("0.0000620 ")));
    EXPECT_EQ(rows.at(7), std::make_pair(Text(3208), std::string("0.0015468 ")));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_bytes
