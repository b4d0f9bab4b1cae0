/*
 * Checks how CInstLogConfig looks up event descriptors and view factories. The categories 0 to 5
 * have one descriptor each, under the key of category and code 1, and unknown keys give the shared
 * empty descriptor.
 */
#include "logs/eventlog/InstLogConfig.h"

#include <gtest/gtest.h>

#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

std::shared_ptr<CInstLogConfig> MakeConfig(const TempFolder& folder)
{
    return std::make_shared<CInstLogConfig>(std::make_shared<FakeUnit>(folder.Path()));
}

}  // namespace

TEST(InstLogConfigTest, RegistersOneDescriptorPerCategory)
{
    TempFolder folder;
    const auto config = MakeConfig(folder);
    for (int c = 0; c <= 5; ++c) {
        SCOPED_TRACE(c);
        // A code of -1 finds the same descriptor object as the code 1 checked below.
        const NInstLog::EventDescPtr desc = config->GetEventDesc(c, -1);
        EXPECT_EQ(desc->id, c);
        EXPECT_EQ(desc->category, c);
        EXPECT_EQ(desc->code, 1);
        // Caption ids follow the category: category 3 has 2823.
        EXPECT_EQ(desc->captionId, 2820 + c);
        EXPECT_EQ(desc->kind, 0);
        EXPECT_TRUE(desc->params.empty());
        EXPECT_EQ(config->GetEventDesc(c, 1), desc);
        EXPECT_EQ(config->FindEventKey(c), std::make_pair(c, 1));
    }
}

TEST(InstLogConfigTest, UnknownKeysGiveTheEmptyDescriptor)
{
    TempFolder folder;
    const auto config = MakeConfig(folder);
    EXPECT_EQ(config->GetEventDesc(6, -1), NInstLog::EmptyEventDesc());
    EXPECT_EQ(config->GetEventDesc(0, 2), NInstLog::EmptyEventDesc());
    EXPECT_EQ(config->GetEventDesc(-1, -1), NInstLog::EmptyEventDesc());
    // An unknown id gives (0, 0), which cannot be mistaken for a real key, since those have code
    // 1.
    EXPECT_EQ(config->FindEventKey(99), std::make_pair(0, 0));
}

TEST(InstLogConfigTest, ASecondUnitLeavesSixDescriptors)
{
    TempFolder folder;
    const auto first = MakeConfig(folder);
    // Made while the first still exists, so descriptors piling up across configurations would show
    // as 12.
    const auto second = MakeConfig(folder);
    std::vector<NInstLog::EventDescPtr> descs;
    second->GetEventDescs(descs);
    // Stops the test before the loop could index past the end.
    ASSERT_EQ(descs.size(), 6u);
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(descs[c]->category, c);  // in key order
}

TEST(InstLogConfigTest, ViewFactoriesAndDataAreWeakAndOptional)
{
    TempFolder folder;
    const auto config = MakeConfig(folder);
    EXPECT_TRUE(config->GetViewFactory(0).expired());
    EXPECT_TRUE(config->GetData().expired());
    auto factory = std::shared_ptr<NInstLog::CViewFactory>();
    // CreateView is not called here; the test only compares pointers.
    struct NoView : NInstLog::CViewFactory {
        CWnd* CreateView(NInstLog::CInstLogBase&, CWnd*, int, int, int, int) override { return nullptr; }
    };
    // This variable keeps the factory alive, as the configuration hands out weak pointers.
    factory = std::make_shared<NoView>();
    config->SetViewFactory(0, factory);
    EXPECT_EQ(config->GetViewFactory(0).lock(), factory);
    EXPECT_EQ(config->GetViewFactory(-3).lock(), factory);  // a negative id is view 0
    EXPECT_TRUE(config->GetViewFactory(1).expired());
}

}  // namespace VESTRA_TEST_FILE
