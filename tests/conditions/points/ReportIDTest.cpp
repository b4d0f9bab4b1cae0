/*
 * Checks the texts that report numbers and report list kinds are turned into. Some tests compare
 * with strings loaded by id, which pins the mapping, and others with literal English, which pins
 * the wording as well. Numbers from 100, 1000 and 2000 upwards form separate ranges that partly
 * share names, and a number without a name gets one common text, 3433.
 */
#include "conditions/points/ReportID.h"

#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(ReportIDTest, NamedNumbersGiveTheirStringIds)
{
    // The shown numbers from 100 to 125 map to 3300 plus the number, for example 103 to 3403.
    // Those from 1000 and 2000 follow no such rule and are listed one by one. The last rows sit at
    // the borders of each range.
    const struct {
        ReportID number;
        unsigned int textId;
    } cases[] = {
        {100, 3400},  {103, 3403},  {125, 3425},  {1000, 3402}, {1001, 3426}, {1002, 3401}, {1003, 3412},
        {1004, 3404}, {1005, 3413}, {1006, 3414}, {1007, 3427}, {1008, 3424}, {2000, 3400}, {2001, 3403},
        {2002, 3404}, {2003, 3428}, {2006, 3431}, {2017, 3424}, {2018, 3401}, {2019, 3412},
        // Numbers without a report type of their own.
        {0, 3433},    {99, 3433},   {126, 3433},  {999, 3433},  {1009, 3433}, {1999, 3433}, {2020, 3433},
        {65535, 3433},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ReportTypeText(entry.number), CStr(entry.textId)) << entry.number;
}

TEST(ReportIDTest, ReportNumbersNameTheirReportTypes)
{
    // The position in this array is the number minus 100, so its 26 entries must stay in order and
    // cover 100 to 125 without a gap.
    const char* const names[] = {"Summary", "Options", "Isotherm", "BET Surface Area", "Langmuir Surface Area",
                                 "t-Plot", "BJH Adsorption", "BJH Desorption", "Horvath-Kawazoe", "Dubinin",
                                 "MP-Method", "Manual Isotherm", "Sample Log", "Freundlich", "Temkin", "Report 115",
                                 "Alpha-s", "F-Plot", "DFT Pore Size", "DFT Surface Energy",
                                 "Dollimore-Heal Adsorption", "Dollimore-Heal Desorption", "Validation",
                                 "Report 123", "User Report", "DFT Dual Model"};
    for (ReportID number = 100; number <= 125; ++number)
        EXPECT_EQ(ReportTypeText(number).ToUtf8(), names[number - 100]) << number;
}

TEST(ReportIDTest, OtherDocumentsReportNumbersBorrowTheNames)
{
    // The same name can stand for several numbers: 1004 and 2002 both give the Langmuir text that
    // 104 has.
    const struct {
        ReportID number;
        const char* text;
    } cases[] = {
        {1000, "Isotherm"},        {1001, "Options Summary"}, {1002, "Options"},         {1003, "Sample Log"},
        {1004, "Langmuir Surface Area"}, {1005, "Freundlich"}, {1006, "Temkin"},         {1007, "Free Space"},
        {1008, "User Report"},     {2000, "Summary"},         {2001, "BET Surface Area"}, {2002, "Langmuir Surface Area"},
        {2003, "Component Gas Shares"}, {2006, "Mass Spectrum Fit"}, {2017, "User Report"}, {2018, "Options"},
        {2019, "Sample Log"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ReportTypeText(entry.number).ToUtf8(), entry.text) << entry.number;
}

TEST(ReportIDTest, UserDefinedReportsAreNumberedFromOne)
{
    // The shown number is the report number minus 2006, so 2007 gives 1 and 2016, the last one
    // checked, gives 10.
    EXPECT_EQ(ReportTypeText(2007), CStr(LoadFormat(3432) % 1));
    EXPECT_EQ(ReportTypeText(2016), CStr(LoadFormat(3432) % 10));
    EXPECT_EQ(ReportTypeText(2007).ToUtf8(), "User-Defined Report 1");
}

TEST(ReportIDTest, ReportListKindsHaveTheirCaptions)
{
    EXPECT_EQ(ReportListKindText(0), CStr(3574u));
    EXPECT_EQ(ReportListKindText(1), CStr(3575u));
    // Kinds 2 and 3 repeat the captions of 0 and 1 with ", 2" added; from 4 on the common text for
    // unknown values is used.
    EXPECT_EQ(ReportListKindText(2), CStr(3574u) + CStr(u", 2"));
    EXPECT_EQ(ReportListKindText(3), CStr(3575u) + CStr(u", 2"));
    EXPECT_EQ(ReportListKindText(4), CStr(3433u));
    EXPECT_EQ(ReportListKindText(0xFFFFFFFFu), CStr(3433u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
