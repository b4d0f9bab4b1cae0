// Show-if conditions: the stored set in every version, the evaluation, the condition
// block and the report rows; the report items' reader over test makers.

#include <gtest/gtest.h>

#include "core/io/BinaryIO.h"
#include "scripts/editing/ScrRptItem.h"
#include "scripts/editing/ShowIf.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/scripts/editing/ScriptFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using ShowIfTest = CAnalyserCatalogueTest;

CFixtureBytes StoredSet(std::uint8_t version, std::uint16_t always, std::initializer_list<std::uint16_t> conditions)
{
    CFixtureBytes bytes = CFixtureBytes().U8(version).U16(always);
    for (const std::uint16_t condition : conditions)
        bytes.U16(condition);
    return bytes;
}

TEST_F(ShowIfTest, TheAnalysersSetStoresEightItemsAtVersionOne)
{
    const CScrShowIfData set(0);
    const CFixtureBytes expected = StoredSet(1, 1, {2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(expected.Size(), 19u);
    EXPECT_EQ(StoredRecord(set), expected.Bytes());
    EXPECT_EQ(set.GetStoredSize(), 19u);
}

TEST_F(ShowIfTest, OlderVersionsReadTheirItemCount)
{
    CScrShowIfData set(0);
    ASSERT_NE(ReadRecord(set, StoredSet(0, 0, {0, 1, 0, 1, 0, 1, 0}).Bytes()), 0);
    EXPECT_EQ(set.always, 0);
    EXPECT_EQ(set.conditions, (std::vector<std::int32_t>{0, 1, 0, 1, 0, 1, 0, 2}));
    ASSERT_NE(ReadRecord(set, StoredSet(1, 0, {1, 1, 1, 1, 1, 1, 1, 0}).Bytes()), 0);
    EXPECT_EQ(set.conditions.back(), 0);
    // A newer set is refused and leaves the defaults.
    EXPECT_EQ(ReadRecord(set, StoredSet(2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}).Bytes()), 0);
    EXPECT_EQ(set.always, 1);
    EXPECT_EQ(set.conditions, std::vector<std::int32_t>(8, 2));
}

TEST_F(ShowIfTest, EvaluationFollowsEachCondition)
{
    CScrShowIfBase showIf(0);
    showIf.GetShowIf().always = 0;
    showIf.GetShowIf().conditions = {0, 2, 1, 2, 2, 2, 2, 2};
    const struct {
        ScrItemValues values;
        bool shown;
    } cases[] = {
        {{{0, 5}}, true},
        {{{0, 5}, {2, 1}}, false},
        {{}, false},
        {{{0, 1}, {1, 9}, {2, 0}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showIf.Evaluate(&c.values), c.shown);
    EXPECT_TRUE(showIf.Evaluate(nullptr));
    showIf.GetShowIf().always = 1;
    const ScrItemValues none;
    EXPECT_TRUE(showIf.Evaluate(&none));
}

TEST_F(ShowIfTest, ConditionBlockNeverReadsPastTheSet)
{
    CScrShowIfBase showIf(0);
    showIf.GetShowIf().always = 0;
    showIf.GetShowIf().conditions = {1, 0, 7};  // fewer items than the block
    std::int32_t block[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    showIf.GetConditionBlock(block, 8);
    EXPECT_EQ(std::vector<std::int32_t>(block, block + 8), (std::vector<std::int32_t>{1, 0, 2, 2, 2, 2, 2, 2}));
    showIf.GetShowIf().always = 1;
    showIf.GetConditionBlock(block, 8);
    EXPECT_EQ(std::vector<std::int32_t>(block, block + 8), std::vector<std::int32_t>(8, 2));
}

TEST_F(ShowIfTest, ConditionListsNameTheItems)
{
    SInstrumentFileNames& analyser = GetInstrumentFileNames(0);
    for (int i = 0; i < 8; ++i)
        analyser.AddStepCaption(i, 30135 + i);
    CScrShowIfBase showIf(0);
    CStr required;
    CStr excluded;
    showIf.GetConditionLists(required, excluded);
    EXPECT_TRUE(required.IsEmpty() && excluded.IsEmpty());
    showIf.GetShowIf().always = 0;
    showIf.GetShowIf().conditions = {0, 2, 1, 0, 2, 2, 2, 1};
    showIf.GetConditionLists(required, excluded);
    EXPECT_EQ(required, CStr(L"Two ports or more,Option A"));
    EXPECT_EQ(excluded, CStr(L"Six ports,0.1 Torr transducer"));
}

// A report item of the tests: its read fails when asked to.
class CTestItem : public CScrRptItem {
public:
    explicit CTestItem(std::uint16_t kind) : m_kind(kind) {}
    void SetDefaults() override { value = 0; }
    std::size_t GetStoredSize() const override { return 3; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        ReadLE(in, value);
        return value == 0xDEAD ? 0 : StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, value);
        return StreamOk(out);
    }
    std::uint16_t GetKind() const override { return m_kind; }
    CStr GetTitle() const override { return L"test"; }
    bool IsShown(const ScrItemValues*) const override { return true; }

    std::uint16_t value = 0;

private:
    std::uint16_t m_kind;
};

TEST_F(ShowIfTest, ReportItemsAreReadThroughTheirMakers)
{
    CScrRptItem::SetMaker(2, [](std::int32_t) -> std::unique_ptr<CScrRptItem> { return std::make_unique<CTestItem>(2); });
    std::unique_ptr<CScrRptItem> item;
    ASSERT_TRUE(CScrRptItem::ReadItem(0, *std::make_unique<std::istringstream>(std::string("\x02\x00\x01\x34\x12", 5)), item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(static_cast<CTestItem&>(*item).value, 0x1234);
    EXPECT_EQ(CScrRptItem::GetItemStoredSize(*item), 5u);
    std::ostringstream out;
    EXPECT_TRUE(CScrRptItem::WriteItem(out, item.get()));
    EXPECT_EQ(out.str(), std::string("\x02\x00\x01\x34\x12", 5));
    EXPECT_FALSE(CScrRptItem::WriteItem(out, nullptr));

    std::istringstream failing(std::string("\x02\x00\x01\xAD\xDE", 5));
    EXPECT_FALSE(CScrRptItem::ReadItem(0, failing, item));
    EXPECT_NE(item, nullptr);  // handed back all the same

    for (const std::string& code : {std::string("\x05\x00\x01\x00\x00", 5), std::string("\x03\x00\x01\x00\x00", 5)}) {
        std::istringstream in(code);
        EXPECT_FALSE(CScrRptItem::ReadItem(0, in, item));
        EXPECT_EQ(item, nullptr);
    }
    EXPECT_TRUE(item == nullptr);
    CTestItem base(0);
    EXPECT_EQ(base.CreateView(nullptr, std::make_shared<int>(3)), nullptr);
    EXPECT_TRUE(base.CollectStatus().text.IsEmpty());
    EXPECT_EQ(base.CollectStatus().flags, 0u);
    CScrRptItem::SetMaker(2, nullptr);
}

TEST_F(ShowIfTest, CatalogueHoldsTheAnalysersLibrary)
{
    RegisterAnalyserSteps();  // a second call changes nothing
    const SInstrumentFileNames& analyser = GetInstrumentFileNames(0);
    EXPECT_EQ(analyser.GetLibraryName(), CStr(L"4810"));
    EXPECT_EQ(analyser.GetLibraryVersion(), 1);
    ASSERT_EQ(analyser.GetObjectCount(), 16);
    for (std::uint16_t code = 0; code < 16; ++code) {
        const auto* step = dynamic_cast<const CScrAnlStep*>(analyser.GetObject(code));
        ASSERT_NE(step, nullptr) << code;
        EXPECT_EQ(step->GetTypeCode(), code);
    }
    EXPECT_EQ(analyser.GetFormatCount(), 45);
    EXPECT_EQ(analyser.GetFormatTable()[0].GetNameId(), 34050);
    EXPECT_EQ(analyser.GetFormatTable()[44].GetNameId(), 34094);
    EXPECT_EQ(GetConditionVersions(0), (std::vector<std::uint16_t>{7, 8}));
    EXPECT_EQ(dynamic_cast<const CScrAnlStep*>(analyser.FindActiveObject())->GetTypeCode(), kStepDoIfStart);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
