// Whether a recalculating SPC report writes its values back: the question of template
// 1260 while "AskAboutSPCWrite" is not 0, its answer stored, the stored answer after.
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "spc/report/SPCControl.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_chart_test;

// Runs the write-back decision against the program settings file, with a callback in place of the
// question window. Store presets the two settings, Answer installs a callback that counts its
// calls in asked, Decide lets a chart decide, and Stored reads a setting back. The callback and
// the settings outlive a single test, so the destructor resets both.
class SPCReportRunTest : public ::testing::Test {
protected:
    ~SPCReportRunTest() override
    {
        // The installed callback captures this fixture, so it must be removed before the fixture
        // is gone.
        CSPCReport::SetWriteQuestion(nullptr);
        Store(1, 1);
    }

    static void Store(int ask, int write)
    {
        CIniFile(GetProgramSettingsFile()).WriteInt(CIniFile::Public, CStr(u"AskAboutSPCWrite"), ask);
        CIniFile(GetProgramSettingsFile()).WriteInt(CIniFile::Public, CStr(u"WriteSPCRecalc"), write);
    }

    static CStr Stored(const char16_t* key)
    {
        CStr text;
        CIniFile(GetProgramSettingsFile()).GetString(CIniFile::Public, CStr(key), text, 16);
        return text;
    }

    void Answer(bool write, bool dontAskAgain)
    {
        CSPCReport::SetWriteQuestion([this, write, dontAskAgain] {
            ++asked;
            return SSPCWriteAnswer{write, dontAskAgain};
        });
    }

    // A control chart with the recalculate flag, after the decision.
    std::uint16_t Decide(bool recalculate = true)
    {
        // Each decision uses a new chart, so whatever one call remembers for the next can come
        // from the settings alone.
        CSPCControl control(nullptr, ListOf({kC}));
        control.recalculate = recalculate ? 1 : 0;
        control.DecideWriteBack();
        return control.writeRecalculated;
    }

    int asked = 0;
};

TEST_F(SPCReportRunTest, TickingDontAskStoresTheAnswerForTheNextReport)
{
    Store(1, 0);
    Answer(true, true);
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Stored(u"AskAboutSPCWrite"), CStr(u"0"));
    EXPECT_EQ(Stored(u"WriteSPCRecalc"), CStr(u"1"));
    // The first answer set the ask setting to 0, so the stored 1 decides and the count stays at 1.
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(asked, 1);
}

TEST_F(SPCReportRunTest, CancelWritesNothingAndAsksAgain)
{
    Store(1, 1);
    Answer(false, false);
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(Stored(u"AskAboutSPCWrite"), CStr(u"1"));
    // Declining overwrites the stored 1 with 0 but leaves the ask setting on, so the next report
    // asks again and the count reaches 2.
    EXPECT_EQ(Stored(u"WriteSPCRecalc"), CStr(u"0"));
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(asked, 2);
}

TEST_F(SPCReportRunTest, WithoutRecalculationOrQuestionNothingIsAskedOrWritten)
{
    Store(1, 1);
    Answer(true, true);
    // The recalculate flag is decisive: the question is due and would be answered yes, yet it is
    // not asked.
    EXPECT_EQ(Decide(false), 0);
    EXPECT_EQ(asked, 0);
    Store(0, 0);
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(asked, 0);
    // No windows to ask in: nothing goes back into the files.
    CSPCReport::SetWriteQuestion(nullptr);
    Store(1, 1);
    // The stored write setting is 1, but while a question is due and cannot be put, that setting
    // does not count as consent.
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(Stored(u"AskAboutSPCWrite"), CStr(u"1"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
