// The analysis windows' controllers: the port controllers the analyser's port count allows,
// the standard command's refusal when every port is in use, and the krypton and micropore
// commands under option flag 17.
#include <gtest/gtest.h>

#include <memory>

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Gives each test its own logger, whose messages land in a record the test can read, and an
// analyser with a chosen port count. Logger and option flags are global, so both are put back
// afterwards.
class AnalysisControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the logger in use before the test; TearDown hands it back.
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(logFolder / "vestra.LOG", kDefaultLogLimit, shown)));
        // Cleared before as well as after each test, so a flag left set elsewhere cannot enable
        // the krypton and micropore commands here.
        ClearOption(CAnalysisController::kAllKindsOption);
    }
    void TearDown() override
    {
        ClearOption(CAnalysisController::kAllKindsOption);
        CLogger::Replace(m_saved);
    }
    // Flag 17 (set by this model at start) lets the configuration take a port count.
    std::unique_ptr<CInstrument> Analyser(int ports)
    {
        // The flag is needed only while the count is set and is cleared at once, so that the
        // controllers a test makes later do not see it.
        SetOption(CInstConfig4810::kPortCountOption);
        config->SetNumPorts(static_cast<std::uint8_t>(ports));
        ClearOption(CInstConfig4810::kPortCountOption);
        // The instrument shares the fixture's configuration, so ports a test marks in use through
        // config are in use for the controllers too.
        return std::make_unique<CInstrument>(nullptr, config);
    }

    TempFolder logFolder;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
};

}  // namespace

TEST_F(AnalysisControllersTest, AThreePortAnalyserHasThreePortControllers)
{
    // Controllers hold a plain pointer to the instrument, so it is declared first and destroyed
    // last.
    auto instrument = Analyser(3);
    CStandardAnalysisController standard(instrument.get(), nullptr);
    EXPECT_EQ(standard.GetCommandId(), 4030);
    // Asks beyond the count on purpose: ports 3 to 5 of a three-port analyser must give null.
    for (int port = 0; port < 6; ++port) {
        CAnalysisController* controller = standard.GetPortController(port);
        EXPECT_EQ(controller != nullptr, port < 3) << port;
        if (controller) {
            EXPECT_EQ(controller->GetAnalysisWizard()->GetPort(), port);
            EXPECT_EQ(controller->GetAnalysisWizard()->GetKind(), EAnalysisKind::Standard);
            EXPECT_FALSE(controller->GetAnalysisWizard()->IsActive());
        }
    }
}

TEST_F(AnalysisControllersTest, EveryPortInUseRefusesTheStandardCommand)
{
    auto instrument = Analyser(3);
    CStandardAnalysisController standard(instrument.get(), nullptr);
    for (int port = 0; port < 3; ++port)
        config->SetAnalysisPortInUse(port);
    // The refusal still returns 1. It shows one message and opens no frame on any port.
    EXPECT_EQ(standard.OnCommand(nullptr), 1);
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text, CStr(CAnalysisController::kAllPortsInUseMessage).ToUtf8());
    for (int port = 0; port < 3; ++port)
        EXPECT_EQ(standard.GetPortController(port)->GetFrame(), nullptr);
}

TEST_F(AnalysisControllersTest, KryptonAndMicroporeFollowTheirTransducersUnlessFlag17)
{
    auto instrument = Analyser(6);
    struct Case {
        const char* name;
        bool flag17;
        bool busy;
        bool enabled;
    };
    // Without the flag an analyser lacking the transducers keeps both commands disabled. With it
    // they are enabled while idle, and one busy port of the six is enough to disable them, unlike
    // the standard command, which is refused when every port is in use.
    for (const Case& c : {Case{"no transducer", false, false, false}, Case{"flag 17, idle", true, false, true},
                          Case{"flag 17, busy", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Both states are written in each round, set or cleared, so no case inherits them from the
        // one before.
        c.flag17 ? SetOption(CAnalysisController::kAllKindsOption) : ClearOption(CAnalysisController::kAllKindsOption);
        c.busy ? config->SetAnalysisPortInUse(0) : config->ClearAnalysisPortInUse(0);
        for (int kind : {2, 3}) {
            std::unique_ptr<CInstrumentControllerBase> controller = CreateAnalysisController(instrument.get(), nullptr, kind);
            ASSERT_NE(controller, nullptr);
            // The enabled state is worked out by this call, so it has to come before the state is
            // read.
            controller->OnUpdateCommand(controller->GetCommandId());
            EXPECT_EQ(controller->IsCommandEnabled(), c.enabled) << kind;
        }
    }
    // An unknown kind gives null, even with flag 17 still set from the last case.
    EXPECT_EQ(CreateAnalysisController(instrument.get(), nullptr, 4), nullptr);
    // Command numbers do not follow the kinds in order: kind 1 has 4032 and kind 2 has 4031, so
    // one cannot be computed from the other.
    EXPECT_EQ(CreateAnalysisController(instrument.get(), nullptr, 2)->GetCommandId(), 4031);
    EXPECT_EQ(CreateAnalysisController(instrument.get(), nullptr, 3)->GetCommandId(), 4033);
    EXPECT_EQ(CreateAnalysisController(instrument.get(), nullptr, 1)->GetCommandId(), 4032);
}

}  // namespace VESTRA_TEST_FILE
