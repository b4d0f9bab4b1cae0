#pragma once
// A configure-and-monitor job over a test unit and a real main frame: a program folder
// with a file subsystem and the unit's data file, an autostart folder of the test's own
// for the run-once registration, a script channel without link whose sent messages the
// test takes back, an event log that records its events, and a job kind whose script is
// a begin record and one step marker.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "platform/ProgramFolder.h"
#include "platform/RunOnce.h"
#include "platform/WindowHandles.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "scripts/confmon/TWizConfMonOp.h"
#include "scripts/confmon/gui/WizConfMon.h"
#include "scripts/confmon/gui/WizConfMonType.h"
#include "scripts/confmon/gui/WizConfMonWizard.h"
#include "scripts/records/ScriptBase.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/FrameWithFilesSurroundings.h"
#include "tests/logs/eventlog/RecordingInstLog.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/storage/subset/RawBlocks.h"
#include "ui/runonce/RunOnceScope.h"

namespace confmon_test {

inline constexpr std::uint16_t kBlockId = 1352;
// The degas zero calibration's window: offset 54 in unit 1's block.
inline constexpr unsigned kCommandId = 4054;

class CTestUnit : public CInstConfigBase {
public:
    explicit CTestUnit(CFileSpec schedule) : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0), m_schedule(std::move(schedule)) {}
    CFileSpec GetScheduleFile() const override { return m_schedule; }
    CStr GetTitle() const override { return CStr(u"Unit 1: S/N 17"); }

private:
    CFileSpec m_schedule;
};

using CRecordingLog = eventlog_test::CRecordingInstLog;

inline const SWizConfMonTypeDesc kTestDesc{kBlockId, &kCalDegZeroWindowDesc, 1145};

// A job kind whose behaviour the test sets.
class CTestType : public CWizConfMonType {
public:
    CTestType(std::shared_ptr<CInstConfigBase> config, std::shared_ptr<NInstLog::CInstLogBase> log,
              CScrCommTransport* channel)
        : CWizConfMonType(std::move(config), std::move(log), kTestDesc), m_channel(channel)
    {
    }
    std::shared_ptr<CWizConfMonOp> CreateOperation() override
    {
        return std::make_shared<TWizConfMonOp<CTestType>>(m_channel, *this);
    }
    bool IsAvailable() const override { return available; }
    CStr GetCancelLogText() const override { return cancelText; }
    bool HasOperation() const override { return hasOperation; }
    bool CloseOnRunEnd() override { return closeOnRunEnd; }
    void OnScriptState3() override { calls.push_back("state3"); }
    void OnScriptState4() override { calls.push_back("state4"); }
    void OnRunEndedOpen() override { calls.push_back("ended open"); }
    void OnClosed() override { calls.push_back("closed"); }
    CVXFrameInterface* CreateRunView(CWizzardView*, CWizConfMonWizard*) override { return nullptr; }
    void WriteScript(CScrScriptBase& script)
    {
        script.AddRecord32752();
        script.AddRecord32765(1);
    }

    bool available = true;
    bool hasOperation = true;
    bool closeOnRunEnd = true;
    CStr cancelText;
    std::vector<std::string> calls;

private:
    CScrCommTransport* m_channel;
};

class ConfMonTest : public ::testing::Test, public mainframe_test::FrameWithFilesSurroundings {
protected:
    ~ConfMonTest() override
    {
        controller.reset();
        QApplication::processEvents();
    }

    CWizConfMon& Make()
    {
        controller.reset();
        QApplication::processEvents();
        type = std::make_shared<CTestType>(unit, eventLog, channel.get());
        controller = std::make_unique<CWizConfMon>(unit, type);
        QApplication::processEvents();
        return *controller;
    }
    CWizConfMonWizard& Wizard() { return *controller->GetConfMonWizard(); }

    // The ids of the messages sent since the last call.
    std::vector<int> Sent()
    {
        std::vector<int> ids;
        for (const linktest::SSentMessage& message : linktest::TakeSentMessages(*channel)) ids.push_back(message.id);
        return ids;
    }

    // A script status whose only content is the run state.
    void RunState(std::uint8_t state)
    {
        std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize, 0);
        status[4] = state;
        channel->ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
        QApplication::processEvents();
    }

    std::string StoredBlock() const { return test_support::StoredBlockBytes(scheduleFile, kBlockId); }
    void WriteBlock(const std::string& bytes) { ASSERT_TRUE(test_support::WriteBlockBytes(scheduleFile, kBlockId, bytes)); }

    bool WindowOpen() const { return controller && controller->GetFrame() != nullptr; }

    CFileSpec scheduleFile{CStr::FromUtf8((folder.Path() / "17.sst").string())};
    std::shared_ptr<CTestUnit> unit = std::make_shared<CTestUnit>(scheduleFile);
    std::shared_ptr<CRecordingLog> eventLog = std::make_shared<CRecordingLog>();
    std::unique_ptr<CScrCommTransport> channel = std::make_unique<CScrCommTransport>(nullptr, 4);
    std::shared_ptr<CTestType> type;
    std::unique_ptr<CWizConfMon> controller;
};

// The stored record: version 1, the state (4 bytes), the base kind's record (its version).
inline std::string Record(std::uint8_t state) { return std::string("\x01", 1) + std::string(1, static_cast<char>(state)) + std::string(3, '\0') + "\x01"; }

}  // namespace confmon_test
