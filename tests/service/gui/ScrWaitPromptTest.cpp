// The prompts of a running script as the far side raises them through the status: the
// wait prompt's OK and Cancel, the default data prompt's field from the value table (and
// from no entry for an unknown value id), its answers, and OK after the instrument
// withdrew the prompt.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <cstring>

#include "core/gui/QtText.h"
#include "platform/gui/WindowText.h"
#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrWaitPrompt.h"
#include "service/gui/ScrWaitPromptData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/service/gui/ScrRunFixture.h"
#include "ui/dialogs/ModelessOwner.h"

namespace VESTRA_TEST_FILE {

using namespace scrrun_test;

namespace {

// Caption ids 2183 and 2184 stand for the value's name and its unit.
const SValueFormatEntry kValues[] = {
    {static_cast<std::int32_t>(2184u | (2750u << 16)), 4, 0, 0},
    {static_cast<std::int32_t>(2184u), 5, 2, 0},
};

// Puts a two-entry value table in place of the instrument's own for the length of one test. The
// names object is reached by reference and outlives the fixture, so the old table is saved before
// the swap and put back at the end.
class ScrWaitPromptTest : public ScrRunTest {
protected:
    ScrWaitPromptTest()
        : m_names(GetInstrumentFileNames(kAnalyserKind)),
          m_count(m_names.GetFormatCount()),
          m_table(m_names.GetFormatTable()),
          m_further(m_names.GetFurtherTable())
    {
        m_names.SetFormatTable(2, kValues, nullptr);
    }
    // Runs after a failed assertion too, so later tests do not meet the test's table.
    ~ScrWaitPromptTest() override { m_names.SetFormatTable(m_count, m_table, m_further); }

    static CStr Text(CVXFormDialog* dialog, int control)
    {
        return FromQString(platform::GetWindowText(dialog->GetDlgItem(control)));
    }
    // Selecting the old text first makes the typed text replace it. A failed assertion here leaves
    // only this helper, not the test that called it.
    static void Type(CVXFormDialog* dialog, int control, const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(control));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // A payload shorter than a float reads as 0.
    static float SentFloat(const linktest::SSentMessage& message)
    {
        float value = 0;
        if (message.data.size() >= 4)
            std::memcpy(&value, message.data.data(), 4);
        return value;
    }

private:
    // Declared first because the three saved values below are initialised from it, and members are
    // initialised in order of declaration.
    SInstrumentFileNames& m_names;
    std::uint16_t m_count;
    const SValueFormatEntry* m_table;
    const void* m_further;
};

TEST_F(ScrWaitPromptTest, TheLargestValueHasTheFieldsNines)
{
    struct Case {
        std::uint16_t width;
        std::uint16_t decimals;
        double largest;
    };
    // The decimal point takes one place of the width: 5 with 2 decimals leaves two digits before
    // it, giving 99.99, and 10 with 3 leaves six. With no decimals there is no point, so a width
    // of 4 gives 9999.
    for (const Case c : {Case{4, 0, 9999}, Case{5, 2, 99.99}, Case{3, 0, 999}, Case{10, 3, 999999.999}}) {
        SScrPromptValueDesc desc;
        desc.width = c.width;
        desc.decimals = c.decimals;
        EXPECT_DOUBLE_EQ(desc.GetLargest(), c.largest) << c.width << "/" << c.decimals;
    }
}

TEST_F(ScrWaitPromptTest, AValueIdOutsideTheTableIsNotLookedUp)
{
    // Entry 0 packs two ids into one number: the low 16 bits are the caption, 2184, and the high
    // 16 bits the text beside the field, 2750.
    const SScrPromptValueDesc known = SScrPromptValueDesc::Find(kAnalyserKind, 0);
    EXPECT_EQ(known.captionId, 2184);
    EXPECT_EQ(known.textId, 2750);
    EXPECT_EQ(known.width, 4);
    EXPECT_EQ(known.decimals, 0);
    // The table has two entries, so 2 is the first id past its end and 0xFFFF the largest
    // possible. Both get no captions and the default field of width 10 with 3 decimals.
    for (std::uint16_t id : {std::uint16_t{2}, std::uint16_t{0xFFFF}}) {
        const SScrPromptValueDesc unknown = SScrPromptValueDesc::Find(kAnalyserKind, id);
        EXPECT_EQ(unknown.captionId, 0) << id;
        EXPECT_EQ(unknown.textId, 0) << id;
        EXPECT_EQ(unknown.width, 10) << id;
        EXPECT_EQ(unknown.decimals, 3) << id;
    }
}

TEST_F(ScrWaitPromptTest, TheWaitPromptSendsFourOnOkAndNineOnCancel)
{
    CTestMonitor& m = Make();
    m.Activate();
    Status({.prompt = 1, .promptKind = 2, .promptId = 7});
    Sent();
    CVXFormDialog* prompt = m.GetCtrl().GetWaitPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Text(prompt, CScrWaitPrompt::kTextControl), CStr(u"prompt 2/7"));
    EXPECT_EQ(prompt->GetWindowText(), CStr(u"Unit 1 Service Test"));
    prompt->OnOK();
    // The controller is asked about its prompt only after the queued events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(SentIds(), std::vector<int>{4});
    EXPECT_EQ(m.GetCtrl().GetWaitPrompt(), nullptr);

    // The first prompt has been answered, so a status with a new prompt id raises another one.
    Status({.prompt = 1, .promptKind = 2, .promptId = 8});
    prompt = m.GetCtrl().GetWaitPrompt();
    ASSERT_NE(prompt, nullptr);
    prompt->OnCancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(SentIds(), std::vector<int>{9});

    // The instrument withdraws a prompt: it closes without sending.
    Status({.prompt = 1, .promptKind = 2, .promptId = 9});
    ASSERT_NE(m.GetCtrl().GetWaitPrompt(), nullptr);
    Status({.prompt = 0, .promptKind = 2, .promptId = 9});
    EXPECT_EQ(m.GetCtrl().GetWaitPrompt(), nullptr);
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(ScrWaitPromptTest, TheDataPromptTakesItsFieldFromTheValueTable)
{
    struct Case {
        std::uint16_t valueId;
        const char* typed;
        bool accepted;
        float sent;
    };
    // Each table entry is tried at its largest value and just beyond it: 10000 exceeds 9999 and
    // 100 exceeds 99.99. Id 5 has no entry, so its field takes the defaults.
    const Case cases[] = {
        {0, "9999", true, 9999.0f},
        {0, "10000", false, 0},
        {1, "99.99", true, 99.99f},
        {1, "100", false, 0},
        {5, "12.5", true, 12.5f},  // unknown: width 10 with 3 decimals
    };
    for (const Case& c : cases) {
        // Each case gets its own channel and monitor, so no prompt or message carries over from a
        // refused value.
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
        CTestMonitor& m = Make();
        m.Activate();
        Status({.dataPrompt = 1, .valueId = c.valueId});
        Sent();
        auto* prompt = dynamic_cast<CScrWaitPromptDataDefault*>(m.GetCtrl().GetDataPrompt());
        ASSERT_NE(prompt, nullptr) << c.typed;
        // The window has to be active before keys are typed into its field.
        ASSERT_TRUE(testgui::ShowActive(prompt->GetWnd()));
        Type(prompt, CScrWaitPromptDataDefault::kValueControl, c.typed);
        prompt->OnOK();
        QCoreApplication::processEvents();
        const auto sent = Sent();
        if (c.accepted) {
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_EQ(sent[0].id, 5) << c.typed;
            EXPECT_FLOAT_EQ(SentFloat(sent[0]), c.sent) << c.typed;
            EXPECT_EQ(m.GetCtrl().GetDataPrompt(), nullptr) << c.typed;
        } else {
            // A refused value sends nothing and leaves the same prompt open, so the user can
            // correct it.
            EXPECT_TRUE(sent.empty()) << c.typed;
            EXPECT_EQ(m.GetCtrl().GetDataPrompt(), prompt) << c.typed;
        }
        // The monitor must go before the next round replaces the channel it uses.
        monitor.reset();
    }
}

TEST_F(ScrWaitPromptTest, TheDataPromptShowsItsCaptions)
{
    CTestMonitor& m = Make();
    m.Activate();
    Status({.dataPrompt = 1, .valueId = 0});
    CVXFormDialog* prompt = m.GetCtrl().GetDataPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Text(prompt, CScrWaitPromptDataDefault::kCaptionControl), CStr(2184u));
    EXPECT_EQ(Text(prompt, CScrWaitPromptDataDefault::kBesideControl), CStr(2750u));
    EXPECT_EQ(prompt->GetWindowText(), CStr(u"Unit 1 Service Test"));
    // A status with another value id brings a new prompt, so the pointer is fetched again. Id 7 is
    // outside the table, and both captions are empty.
    Status({.dataPrompt = 1, .valueId = 7});
    prompt = m.GetCtrl().GetDataPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Text(prompt, CScrWaitPromptDataDefault::kCaptionControl), CStr());
    EXPECT_EQ(Text(prompt, CScrWaitPromptDataDefault::kBesideControl), CStr());
}

TEST_F(ScrWaitPromptTest, CancelOnTheDataPromptSendsNine)
{
    CTestMonitor& m = Make();
    m.Activate();
    Status({.dataPrompt = 1, .valueId = 1});
    // Drops the messages sent so far, so that only the answer to Cancel is counted below.
    Sent();
    m.GetCtrl().GetDataPrompt()->OnCancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(SentIds(), std::vector<int>{9});
}

TEST_F(ScrWaitPromptTest, OkAfterThePromptWasWithdrawnSendsNothing)
{
    CTestMonitor& m = Make();
    m.Activate();
    Status({.dataPrompt = 1, .valueId = 1});
    // The same value id with the prompt flag at 0 withdraws the prompt, so the controller holds
    // none when the stale one is answered.
    Status({.dataPrompt = 0, .valueId = 1});
    ASSERT_EQ(m.GetCtrl().GetDataPrompt(), nullptr);
    Sent();
    // A prompt the controller no longer holds.
    auto* stale = new CScrWaitPromptDataDefault(&m.GetCtrl(), nullptr, 0, 1, CStr(u"t"), CStr());
    // The owner keeps the prompt alive until the end of the test, as the controller does not hold
    // it.
    const auto owner = CModelessOwner::Create(stale, nullptr);
    // The prompt still knows the controller and a valid value id, so what stops the answer is that
    // the controller has no such prompt any more.
    stale->OnOK();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Sent().empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
