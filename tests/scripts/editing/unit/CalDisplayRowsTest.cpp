// The rows of the calibration display that an analyser has: by its transducers, its
// number of ports and its capability D.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/options/OptionFlags.h"
#include "instrument/config/InstConfig4810.h"
#include "scripts/editing/CalDisplayRows.h"
#include "scripts/editing/unit/CalRowShown.h"

namespace VESTRA_TEST_FILE {

namespace {

SCalRowDesc Code(std::int32_t code, std::int32_t flag = 0)
{
    SCalRowDesc row;
    row.visibility = code;
    row.flag = flag;
    return row;
}

class CalDisplayRowsTest : public ::testing::Test {
protected:
    // The analyser reports its number of ports only under option 17.
    CalDisplayRowsTest() { SetOption(CInstConfig4810::kPortCountOption); }
    ~CalDisplayRowsTest() override
    {
        if (!m_portOption)
            ClearOption(CInstConfig4810::kPortCountOption);
    }
    // The port codes 3 to 14 that the configuration shows.
    std::vector<int> PortCodesShown() const
    {
        std::vector<int> codes;
        for (int code = 3; code <= 14; ++code)
            if (IsCalRowShown(Code(code), config))
                codes.push_back(code);
        return codes;
    }

    bool m_portOption = IsOptionSet(CInstConfig4810::kPortCountOption);
    CInstConfig4810 config{1};
};

TEST_F(CalDisplayRowsTest, PortRowsFollowTheNumberOfPorts)
{
    struct Case {
        std::uint8_t ports;
        std::vector<int> codes;
    };
    for (const Case& c : {Case{1, {3, 4}}, Case{2, {3, 4, 5, 6}}, Case{6, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}}) {
        config.SetNumPorts(c.ports);
        ASSERT_EQ(config.GetNumPorts(), c.ports);
        EXPECT_EQ(PortCodesShown(), c.codes) << int(c.ports);
    }
}

TEST_F(CalDisplayRowsTest, TransducerRowsAndRowsShownAlways)
{
    struct Case {
        const char* name;
        bool has10Torr;
        bool has1Torr;
        bool has100mT;
        bool code1;
        bool code2;
    };
    for (const Case& c : {Case{"none", false, false, false, false, false},
                          Case{"10 torr", true, false, false, true, false},
                          Case{"1 torr", false, true, false, false, true},
                          Case{"0.1 torr", false, false, true, false, true},
                          Case{"all", true, true, true, true, true}}) {
        config.SetHas10Torr(c.has10Torr);
        config.SetHas1Torr(c.has1Torr);
        config.SetHas100mT(c.has100mT);
        EXPECT_EQ(IsCalRowShown(Code(1), config), c.code1) << c.name;
        EXPECT_EQ(IsCalRowShown(Code(2), config), c.code2) << c.name;
        for (int always : {0, 15, -1})
            EXPECT_TRUE(IsCalRowShown(Code(always), config)) << c.name << " " << always;
    }
}

TEST_F(CalDisplayRowsTest, AFlaggedRowNeedsCapabilityD)
{
    config.SetNumPorts(6);
    EXPECT_TRUE(config.GetCapabilityD());  // set at construction
    EXPECT_TRUE(IsCalRowShown(Code(0, 1), config));
    EXPECT_TRUE(IsCalRowShown(Code(3, -1), config));
    config.SetCapabilityD(false);
    EXPECT_FALSE(IsCalRowShown(Code(0, 1), config));
    EXPECT_FALSE(IsCalRowShown(Code(3, -1), config));
    EXPECT_TRUE(IsCalRowShown(Code(3, 0), config));
}

TEST_F(CalDisplayRowsTest, TheTableHasSixteenRowsOfFiveDistinctControls)
{
    const auto& rows = GetCalDisplayRows();
    std::set<std::int32_t> ids;
    for (const SCalRowDesc& row : rows)
        ids.insert(row.controlIds.begin(), row.controlIds.end());
    EXPECT_EQ(ids.size(), 16u * 5u);
    EXPECT_EQ(rows[1].visibility, 1);
    EXPECT_EQ(rows[14].visibility, 14);
    // A one-port analyser without the optional transducers: the manifold row, its port's
    // two rows and the last row.
    config.SetNumPorts(1);
    int shown = 0;
    for (const SCalRowDesc& row : rows)
        shown += IsCalRowShown(row, config) ? 1 : 0;
    EXPECT_EQ(shown, 4);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
