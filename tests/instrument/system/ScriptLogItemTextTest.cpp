// The analyser's texts of its script log items: the format of a script message with its
// eight values, the event texts of kinds 1 and 2, the lines the flags choose, and items
// whose size field claims less or more than was delivered.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/ScriptLogItemText.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/logs/eventlog/RecordingInstLog.h"

namespace VESTRA_TEST_FILE {

namespace {

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// An item as the analyser sends it, with args.size() arguments and its own size field.
std::vector<std::uint8_t> Item(std::uint16_t kind, std::uint16_t code, std::uint16_t flags, std::uint16_t value,
                               const std::vector<float>& args)
{
    std::vector<std::uint8_t> bytes(16 + 4 * args.size(), 0);
    Put16(bytes, 0, static_cast<std::uint16_t>(bytes.size()));
    Put16(bytes, 2, 7);
    Put32(bytes, 4, 0);
    Put16(bytes, 8, code);
    Put16(bytes, 10, flags);
    Put16(bytes, 12, kind);
    Put16(bytes, 14, value);
    for (std::size_t i = 0; i < args.size(); ++i) Put32(bytes, 16 + 4 * i, std::bit_cast<std::uint32_t>(args[i]));
    return bytes;
}

CScrLogItem View(const std::vector<std::uint8_t>& bytes)
{
    return CScrLogItem(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

class ScriptLogItemTextTest : public ::testing::Test {
protected:
    ScriptLogItemTextTest() { RegisterAnalyserLogTexts(); }
    demotest::UnitSettings settings{1, false};
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
};

TEST_F(ScriptLogItemTextTest, AScriptMessageFillsItsFormatWithTheEightValues)
{
    const auto bytes = Item(0, 5, 0, 0, {1.5f, -2.0f, 0.25f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f});
    EXPECT_EQ(ScriptLogItemText(View(bytes), nullptr, config).ToUtf8(), "Script message 5: 1.5, -2, 0.25, 3, 4, 5, 6, 7");
    // Values the item does not carry count as 0.
    const auto two = Item(0, 5, 0, 0, {1.5f, 2.0f});
    EXPECT_EQ(ScriptLogItemText(View(two), nullptr, config).ToUtf8(), "Script message 5: 1.5, 2, 0, 0, 0, 0, 0, 0");
}

TEST_F(ScriptLogItemTextTest, EventKindsTakeTheUnitsEventTexts)
{
    // Kind 1 code 3 is "Analyser reset."; kind 2 code 3 is event 1103, "Script suspended."
    EXPECT_EQ(ScriptLogItemText(View(Item(1, 3, 0, 0, {})), nullptr, config), CStr(30283u));
    EXPECT_EQ(ScriptLogItemText(View(Item(2, 3, 0, 0, {})), nullptr, config), CStr(30253u));
    EXPECT_EQ(CStr(30253u).ToUtf8(), "Script suspended.");
    // A step text needs the monitor's script; another kind has no text.
    EXPECT_TRUE(ScriptLogItemText(View(Item(0, 0, 0, 2, {})), nullptr, config).IsEmpty());
    EXPECT_TRUE(ScriptLogItemText(View(Item(3, 3, 0, 0, {})), nullptr, config).IsEmpty());
}

TEST_F(ScriptLogItemTextTest, TheFlagsChooseTheLinesEachOnce)
{
    const struct {
        std::uint16_t flags, value;
        bool status;
        std::vector<int> lines;
    } cases[] = {
        {0x1000, 0, true, {}},
        {0x2000, 3, false, {3}},
        {0x0004, 0, false, {2}},
        {0x2000 | 0x0008 | 0x0001, 3, false, {0, 3}},
        {0x1000 | 0x0800, 0, true, {11}},
        {0, 5, false, {}},
    };
    for (const auto& c : cases) {
        const SScriptLogLines lines = ScriptLogItemLines(View(Item(1, 3, c.flags, c.value, {})));
        EXPECT_EQ(lines.statusLine, c.status) << c.flags;
        EXPECT_EQ(lines.lines, c.lines) << c.flags;
    }
}

// The size field comes from the analyser: it may claim less than a header or more than
// the item that arrived; only arguments inside both count, at most 8.
TEST_F(ScriptLogItemTextTest, TheArgumentCountStaysInsideTheItem)
{
    auto full = Item(0, 5, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(ScriptLogArgumentCount(View(full)), 8);

    auto claimsMore = Item(0, 5, 0, 0, {1, 2});
    Put16(claimsMore, 0, 200);
    EXPECT_EQ(ScriptLogArgumentCount(View(claimsMore)), 2);

    auto claimsLess = Item(0, 5, 0, 0, {1, 2, 3});
    Put16(claimsLess, 0, 12);
    EXPECT_EQ(ScriptLogArgumentCount(View(claimsLess)), 0);

    // Ten bytes: no argument, and none read.
    std::vector<std::uint8_t> ten = Item(0, 5, 0, 0, {});
    Put16(ten, 0, 40);
    ten.resize(10);
    EXPECT_EQ(ScriptLogArgumentCount(View(ten)), 0);
    EXPECT_EQ(ScriptLogItemText(View(ten), nullptr, config).ToUtf8(), "Script message 5: 0, 0, 0, 0, 0, 0, 0, 0");
}

TEST_F(ScriptLogItemTextTest, TheFormatterWritesTheEventLogAndThePortsSampleLogs)
{
    auto events = std::make_shared<eventlog_test::CRecordingInstLog>();
    CScrLogMonitor monitor(nullptr, 1056, config, events, &FormatScriptLogItem);
    auto port2 = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    monitor.SetPortSample(2, port2);

    const auto item = Item(1, 3, 0x1000 | 0x2000 | 0x0004, 2, {});
    FormatScriptLogItem(View(item), monitor, config);
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_NE(events->events[0].find("Analyser reset."), std::string::npos);
    ASSERT_EQ(port2->GetCount(), 1u);
    EXPECT_EQ(port2->GetEntries()[0].GetText(), CStr(30283u));

    // Another unit's configuration gets nothing written.
    FormatScriptLogItem(View(item), monitor, nullptr);
    EXPECT_EQ(events->events.size(), 1u);
    EXPECT_EQ(port2->GetCount(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
