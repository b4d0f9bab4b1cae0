// The valve prompt of a running select-valve step, made by the step through the prompt
// hook when the far side asks for the data: the allowed valves and the preselected one,
// the valve's number sent and its name written into the sample's description, and -1
// when the step allows no valve.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cstring>

#include "sample/info/SampleInformationBase.h"
#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrSelectValvePrompt.h"
#include "tests/service/gui/ScrRunFixture.h"
#include "ui/dialogs/ModelessOwner.h"

namespace VESTRA_TEST_FILE {

using namespace scrrun_test;

namespace {

// Three valves numbered 10 to 12, named "A1" to "A3", on the analyser's prompt template.
class CTestValves : public NScrSelectValve::CConfig {
public:
    // Each pair joins a valve number to the control id of its button, so valve 11 sits on button
    // 1002. The order of the pairs is also the order of the flags in step.data.selectable and of
    // GetSelectedIndex(): flag 1 and index 1 both mean valve 11.
    CTestValves() : CConfig({{10, 1001}, {11, 1002}, {12, 1003}}, {30089, 30090, 1026, 1000}) {}
    std::uint16_t GetTypeCode() const override { return 15; }
    // The name comes from the number less 9, so 12 gives "A3". A number outside 10 to 12 gives an
    // empty name.
    CStr GetValveName(std::int32_t id) const override
    {
        return id >= 10 && id <= 12 ? CStr::FromUtf8("A" + std::to_string(id - 9)) : CStr();
    }
    std::uint8_t GetVersion() const override { return 1; }
    // The tests fill step.data directly, so nothing is read or written here, and the size of 0
    // agrees with the empty WriteData.
    std::size_t GetDataSize(const NScrSelectValve::SData&) const override { return 0; }
    void ReadData(std::istream&, std::uint8_t, NScrSelectValve::SData&) const override {}
    void WriteData(std::ostream&, const NScrSelectValve::SData&) const override {}
    void WriteRecords(CScrScript4810&, bool) const override {}
};

// The running test's side: it makes the select-valve step's data prompt with its context.
class CValveMonitor : public CTestMonitor {
public:
    CValveMonitor(CScrCommTransport* channel, std::shared_ptr<CInstConfigBase> config,
                  std::shared_ptr<CAnalysisSamplesData> samples, const NScrSelectValve::CStep& step,
                  std::shared_ptr<CSampleBase> sample)
        : CTestMonitor(nullptr, channel, std::move(config), std::move(samples)), m_step(step),
          m_sample(std::move(sample))
    {
    }
    // The two unnamed numbers play no part: the valves on offer come from m_step and the
    // description to be changed belongs to m_sample.
    std::unique_ptr<CModelessOwner> CreateDataPrompt(CScrAnlMonCtrl& controller, std::uint16_t, std::uint16_t,
                                                     const CStr& caption) override
    {
        return MakeSelectValvePrompt(m_step, SScrDataPromptContext{&controller, caption, m_sample});
    }

private:
    // Held by reference, so the step must outlive the monitor; it also lets the prompt see
    // whatever Ask() has put into step.data.
    const NScrSelectValve::CStep& m_step;
    std::shared_ptr<CSampleBase> m_sample;
};

class ScrSelectValvePromptTest : public ScrRunTest {
protected:
    // The monitor goes first, while the step it refers to and the channel it was made on still
    // exist.
    ~ScrSelectValvePromptTest() override { valveMonitor.reset(); }

    // Raises the prompt for the given flags, one per valve in the configuration's order. The
    // result is null when the controller holds no prompt of this type, so callers assert it first.
    // The caller does not own it and must not use it once Ok() has closed it.
    NScrSelectValve::CDataPrompt* Ask(std::vector<std::uint16_t> allowed, const char* description)
    {
        step.data.selectable = std::move(allowed);
        step.data.label = CStr(u"Which port?");
        sample = std::make_shared<sample_base_test::CTestSample>(manager, File("valve.svt"), 4);
        sample->GetSampleInformation()->SetDescription(1, CStr::FromUtf8(description));
        // The new monitor is built before the assignment destroys an old one, so both would
        // briefly sit on the same channel. A test that asks more than once therefore resets
        // valveMonitor between the rounds.
        valveMonitor = std::make_unique<CValveMonitor>(channel.get(), config, samples, step, sample);
        valveMonitor->Activate();
        Status({.dataPrompt = 1, .valueId = 3});
        // Takes away what was sent up to now, so that the next Sent() in Ok() holds nothing but
        // the answer.
        Sent();
        return dynamic_cast<NScrSelectValve::CDataPrompt*>(valveMonitor->GetCtrl().GetDataPrompt());
    }
    // The prompt's OK; the value of the message 5 it sent, or nothing.
    std::vector<float> Ok(NScrSelectValve::CDataPrompt* prompt)
    {
        prompt->OnOK();
        // Lets the work queued by OnOK run before the sent messages are collected.
        QCoreApplication::processEvents();
        std::vector<float> values;
        for (const auto& message : Sent()) {
            EXPECT_EQ(message.id, 5);
            // A message with fewer than four bytes leaves the value at 0, which matches none of
            // the expected answers 11, 12 and -1.
            float value = 0;
            if (message.data.size() >= 4)
                std::memcpy(&value, message.data.data(), 4);
            // The value is kept even when the id is wrong, so an extra message also shows in the
            // length of the result.
            values.push_back(value);
        }
        return values;
    }
    static QAbstractButton* Button(NScrSelectValve::CDataPrompt* prompt, int id)
    {
        return qobject_cast<QAbstractButton*>(prompt->GetDlgItem(id));
    }

    // Declared before valveMonitor, and so destroyed after it, because the monitor keeps a
    // reference to it.
    NScrSelectValve::CStep step{std::make_shared<CTestValves>()};
    std::shared_ptr<sample_base_test::CTestSample> sample;
    std::unique_ptr<CValveMonitor> valveMonitor;
};

TEST_F(ScrSelectValvePromptTest, TheFirstAllowedValveIsPreselected)
{
    // The flags rule out valve 10 at index 0, so the preselection falls on index 1: button 1002,
    // valve number 11, sent as 11.0.
    NScrSelectValve::CDataPrompt* prompt = Ask({0, 1, 1}, "");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->IsValveSelected());
    EXPECT_EQ(prompt->GetSelectedIndex(), 1u);
    ASSERT_NE(Button(prompt, 1001), nullptr);
    EXPECT_FALSE(Button(prompt, 1001)->isEnabled());
    EXPECT_TRUE(Button(prompt, 1002)->isEnabled());
    EXPECT_TRUE(Button(prompt, 1002)->isChecked());
    EXPECT_TRUE(Button(prompt, 1003)->isEnabled());
    EXPECT_EQ(prompt->GetWindowText(), CStr(u"Unit 1 Service Test"));
    EXPECT_EQ(Ok(prompt), std::vector<float>{11.0f});
}

TEST_F(ScrSelectValvePromptTest, TheChosenValveNamesTheDescriptionAndTheSampleIsSaved)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // Flag 2 alone leaves valve 12, named "A3", which takes the place of the "#" in the
    // description. Without a "#" the text stays as it was, but OK still sends 12 and still writes
    // the sample's file.
    for (const Case c : {Case{"Port # used", "Port A3 used"}, Case{"No mark", "No mark"}}) {
        NScrSelectValve::CDataPrompt* prompt = Ask({0, 0, 1}, c.before);
        ASSERT_NE(prompt, nullptr);
        // The file must not exist before OK, otherwise finding it afterwards would prove nothing
        // about the saving.
        const auto modified = std::filesystem::exists(File("valve.svt").GetFullPath().ToUtf8());
        EXPECT_FALSE(modified) << c.before;
        EXPECT_EQ(Ok(prompt), std::vector<float>{12.0f}) << c.before;
        EXPECT_EQ(sample->GetSampleInformation()->GetDescription(1), CStr::FromUtf8(c.after));
        EXPECT_TRUE(std::filesystem::exists(File("valve.svt").GetFullPath().ToUtf8())) << c.before;
        // The monitor goes before the sample it shares, and the file goes last, so that the second
        // case again starts without a file.
        valveMonitor.reset();
        sample.reset();
        std::filesystem::remove(File("valve.svt").GetFullPath().ToUtf8());
    }
}

TEST_F(ScrSelectValvePromptTest, AStepAllowingNoValveSendsMinusOne)
{
    NScrSelectValve::CDataPrompt* prompt = Ask({0, 0, 0}, "Port # used");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->IsValveSelected());
    for (int id : {1001, 1002, 1003})
        EXPECT_FALSE(Button(prompt, id)->isEnabled()) << id;
    EXPECT_EQ(Ok(prompt), std::vector<float>{-1.0f});
    EXPECT_EQ(sample->GetSampleInformation()->GetDescription(1), CStr(u"Port ??? used"));
}

TEST_F(ScrSelectValvePromptTest, TheStepItselfMakesNoWindow)
{
    // The prompt is the running test's window; the engine step offers none of its own.
    EXPECT_EQ(step.CreatePrompt(nullptr, 0, std::make_shared<SScrDataPromptContext>()), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
