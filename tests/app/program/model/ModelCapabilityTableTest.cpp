/*
 * Checks the capability table built for model 4850 and the option sets that building it registers
 * for each model. The registry outlives a single test, so it is emptied and filled again before
 * each one and emptied afterwards. Some tests read the table's rows directly, others ask the
 * registry for a model's flags.
 */
#include <gtest/gtest.h>

#include "app/program/model/ModelCapabilityTable.h"
#include "storage/options/SubsetOptions.h"

namespace VESTRA_TEST_FILE {

class ModelCapabilityTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSubsetOptionRegistry();
        BuildModelCapabilityTable(CStr(u"4850"));
    }
    void TearDown() override { ResetSubsetOptionRegistry(); }
    static bool Offered(const char16_t* model, int id) { return FindSubsetOptions(CStr(model))->GetFlag(id); }
};

TEST_F(ModelCapabilityTableTest, TheTableHoldsItsFortyOneRowsInOrder) {
    const auto& rows = GetModelCapabilityTable().rows;
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows.front().id, 1024);
    // The ids are not in ascending order: 1024 + 30 = 1054 ends the first run, 3072 to 3076 take
    // rows 31 to 35, and the last five rows end at 1059.
    EXPECT_EQ(rows[30].id, 1054);
    EXPECT_EQ(rows[31].id, 3072);
    EXPECT_EQ(rows[35].id, 3076);
    EXPECT_EQ(rows.back().id, 1059);
}

TEST_F(ModelCapabilityTableTest, OlderModelsDifferOnlyInOption3073) {
    for (const char16_t* older : {u"4810", u"4815"}) {
        EXPECT_TRUE(Offered(older, 3073));
        EXPECT_TRUE(Offered(older, 1024));
    }
    EXPECT_FALSE(Offered(u"4850", 3073));
    for (const auto& row : GetModelCapabilityTable().rows) {
        if (row.id != 3073) {
            EXPECT_EQ(Offered(u"4810", row.id), Offered(u"4850", row.id)) << row.id;
        }
    }
}

TEST_F(ModelCapabilityTableTest, OptionsNamedForThisModelsFiles) {
    for (int id : {1024, 1025, 1036, 1041, 3072}) EXPECT_TRUE(Offered(u"4850", id)) << id;
    for (int id : {1026, 1031, 1039, 1049, 3074, 3076}) EXPECT_FALSE(Offered(u"4850", id)) << id;
    // Outside the table: not offered.
    EXPECT_FALSE(Offered(u"4850", 1100));
}

TEST_F(ModelCapabilityTableTest, AnUnregisteredModelGetsThisModelsOptions) {
    // Compares addresses: the unknown model shares the very same set.
    EXPECT_EQ(FindSubsetOptions(CStr(u"9999")), FindSubsetOptions(CStr(u"4850")));
    EXPECT_EQ(GetCurrentSubsetOptions(), FindSubsetOptions(CStr(u"4850")));
}

TEST_F(ModelCapabilityTableTest, OptionsRegisteredEarlierForAModelTakePrecedence) {
    // SetUp has already registered 4850, so the registry is emptied to let the set below come
    // first.
    ResetSubsetOptionRegistry();
    auto earlier = std::make_shared<CSubsetOptions>();
    earlier->SetFlag(1026, true);
    earlier->SetFlag(3073, true);
    RegisterSubsetOptions(CStr(u"4850"), earlier);
    BuildModelCapabilityTable(CStr(u"4850"));
    EXPECT_TRUE(Offered(u"4850", 1026));
    EXPECT_TRUE(Offered(u"4850", 3073));
    // The earlier set did not have 1024, so building the table added it while keeping the flags
    // set before.
    EXPECT_TRUE(Offered(u"4850", 1024));
}

}  // namespace VESTRA_TEST_FILE
