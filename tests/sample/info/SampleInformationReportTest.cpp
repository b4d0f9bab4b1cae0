// The sample information's rows in the report the report model builds: which rows
// appear follows the method name, the line modes and the mass type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/model/tables/ReportParamTable.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

using namespace table_read_back;

namespace {

std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

struct SRows {
    std::vector<std::string> names;
    std::vector<std::string> values;
};

SRows ReportRows(const CGasAdsSmpInfo& info)
{
    SReportPage report;
    EXPECT_NE(info.WriteReportSection(report.Place()), nullptr);
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    EXPECT_EQ(tables.size(), 1u);
    const std::vector<std::vector<std::string>> columns = Columns(*tables.at(0));
    EXPECT_EQ(columns.size(), 2u);
    return {columns.at(0), columns.at(1)};
}

}  // namespace

TEST(SampleInformationReportTest, NewSectionListsItsRowsInOrder)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.m_description[0] = CStr(u"S-17");
    info.m_comment = CStr(u"dried overnight");
    const SRows rows = ReportRows(info);
    // Line 4 is switched off by default; no file, so the identity is empty and the
    // original identity row is left out.
    const std::vector<std::string> names{Text(3090), Text(1678), Text(1679), Text(1680), Text(3092),
                                         Text(3091), Text(3097), Text(1824), Text(1831), Text(1829)};
    EXPECT_EQ(rows.names, names);
    ASSERT_EQ(rows.values.size(), names.size());
    EXPECT_EQ(rows.values[0], Text(1833));
    EXPECT_EQ(rows.values[1], "S-17");
    EXPECT_EQ(rows.values[4], Text(3093));
    EXPECT_EQ(rows.values[7], Text(1825));
    EXPECT_EQ(rows.values[8], "");
    EXPECT_EQ(rows.values[9], "dried overnight");
}

TEST(SampleInformationReportTest, DifferenceMassOffLinesAndMeasuredData)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.m_methodName = CStr();
    info.m_lineMode[1] = 1;  // line 3 off
    info.m_lineMode[2] = 0;  // line 4 on
    info.m_prompt[3] = CStr(u"Lot:");
    info.m_description[3] = CStr(u"L9");
    info.m_collectedDataType = 1;
    info.m_mass.m_massType = CSampleMass::eGrossMinusTare;
    info.m_mass.m_tareMass.SetRawValue(10.0);
    info.m_mass.m_grossMass.SetRawValue(10.5);
    info.m_mass.OnTareOrGrossEdited();
    const SRows rows = ReportRows(info);
    const std::vector<std::string> names{Text(1678), Text(1679), "Lot:",      Text(3092), Text(3096), Text(3095),
                                         Text(3091), Text(3097), Text(1824), Text(1831), Text(1829)};
    EXPECT_EQ(rows.names, names);
    ASSERT_EQ(rows.values.size(), names.size());
    EXPECT_EQ(rows.values[2], "L9");
    EXPECT_EQ(rows.values[3], Text(3094));
    EXPECT_EQ(rows.values[4].rfind("10.0", 0), 0u) << rows.values[4];
    EXPECT_EQ(rows.values[5].rfind("10.5", 0), 0u) << rows.values[5];
    EXPECT_EQ(rows.values[6].rfind("0.5", 0), 0u) << rows.values[6];
    EXPECT_EQ(rows.values[8], Text(1828));
}

TEST(SampleInformationReportTest, TypeAndMassTextsAreTheirOwn)
{
    // The ids these words once shared name other things elsewhere in the program.
    EXPECT_EQ(Text(9600), "Analysis data");
    EXPECT_EQ(Text(9601), "Measured data");
    EXPECT_EQ(Text(9602), "Sample mass");
    EXPECT_NE(Text(3460), Text(9602));
}

}  // namespace VESTRA_TEST_FILE
