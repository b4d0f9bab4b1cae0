#pragma once
// Port evacuation over a test unit and a real main frame: a program folder with a file
// subsystem and the unit's data file, an autostart folder of the test's own for the
// run-once registration, an analyser without link whose operation messages the test takes
// back and whose status it feeds, and an event log that records its events.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/evac/AnalysisEvacRecord.h"
#include "operation/gui/evac/AnalysisEvacController.h"
#include "operation/gui/evac/AnalysisEvacMonDlg.h"
#include "operation/gui/evac/AnalysisEvacPortController.h"
#include "operation/gui/evac/AnalysisEvacWizzard.h"
#include "platform/gui/WindowText.h"
#include "tests/app/mainframe/FrameWithFilesSurroundings.h"
#include "tests/logs/eventlog/RecordingInstLog.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/storage/subset/RawBlocks.h"
#include "ui/runonce/RunOnceScope.h"
#include "ui/wizard/WizzardButtonView.h"

namespace evac_test {

// Unit 1: command 4036 is the evacuation.
inline constexpr unsigned kCommandId = 4036;
inline constexpr int kPortCountOption = CInstConfig4810::kPortCountOption;

class CTestConfig : public CInstConfig4810 {
public:
    explicit CTestConfig(CFileSpec schedule) : CInstConfig4810(1), m_schedule(std::move(schedule)) {}
    CFileSpec GetScheduleFile() const override { return m_schedule; }
    CStr GetTitle() const override { return CStr(u"Unit 1: S/N 17"); }

private:
    CFileSpec m_schedule;
};

using CRecordingLog = eventlog_test::CRecordingInstLog;

// A message the analyser got: its id and its payload.
struct SSent {
    int id;
    std::vector<std::uint8_t> data;
    bool operator==(const SSent&) const = default;
};

class EvacTest : public ::testing::Test, public mainframe_test::FrameWithFilesSurroundings {
protected:
    EvacTest()
    {
        for (std::uint16_t i = 0; i < 3; ++i) config->SetInletName(i, CStr(kInlets[i]));
    }
    ~EvacTest() override
    {
        controller.reset();
        QApplication::processEvents();
        // The event loop would delete the views a wizard replaced, which observe the unit's
        // ports, before the unit goes: the test has no loop and does it here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        instrument.reset();
        ClearOption(kPortCountOption);
    }

    // The analyser reports this many ports (option flag 17 lets it report fewer than six).
    void SetPortCount(int count)
    {
        SetOption(kPortCountOption);
        config->SetNumPorts(static_cast<std::uint8_t>(count));
    }

    void MakeInstrument() { instrument = std::make_unique<CInstrument>(nullptr, config); }

    CAnalysisEvacController& Make()
    {
        controller.reset();
        QApplication::processEvents();
        if (!instrument) MakeInstrument();
        controller = std::make_unique<CAnalysisEvacController>(instrument.get(), eventLog);
        QApplication::processEvents();
        return *controller;
    }

    CCommOperation& Channel() { return *instrument->GetOperation(); }
    CAnalysisEvacPortController& Slot(int slot) { return controller->GetPortController(slot); }
    CAnalysisEvacWizzard& Wizard(int slot = 0) { return *Slot(slot).GetEvacWizard(); }

    void Command()
    {
        frame->OnCommand(kCommandId, 0);
        QApplication::processEvents();
    }

    // The port messages 7 and 10 to 14 sent since the last call.
    std::vector<SSent> Sent()
    {
        std::vector<SSent> port;
        for (linktest::SSentMessage& m : linktest::TakeSentMessages(Channel()))
            if (m.id == 7 || (m.id >= 10 && m.id <= 14)) port.push_back({m.id, std::move(m.data)});
        return port;
    }

    // An operation status in which one port reports its state byte and suspended flag.
    void Status(int port, std::uint8_t state, std::uint8_t suspended = 0, int otherPort = -1, std::uint8_t other = 0)
    {
        std::vector<std::uint8_t> status(CCommOperation::kStatusSize, 0);
        status[32u * static_cast<unsigned>(port)] = state;
        status[32u * static_cast<unsigned>(port) + 1] = suspended;
        if (otherPort >= 0) status[32u * static_cast<unsigned>(otherPort)] = other;
        Channel().ReceiveMessage(100, status.data(), static_cast<std::uint32_t>(status.size()));
        QApplication::processEvents();
    }

    // Runs a button of a slot's wizard that asks a question and answers it (true: Yes).
    // Returns the question's text.
    std::string Answer(int slot, int button, bool yes)
    {
        std::string question;
        testgui::RunWhileModal(
            [&] {
                Wizard(slot).OnButton(button);
                return 0;
            },
            [&](QWidget*) {
                CAnalysisEvacMonDlg* dialog = Wizard(slot).GetMonitorDialog();
                ASSERT_NE(dialog, nullptr);
                question = platform::GetWindowText(dialog->GetDlgItem(CAnalysisEvacMonDlg::kTextId)).toStdString();
                auto* answer = qobject_cast<QAbstractButton*>(
                    dialog->GetDlgItem(yes ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL));
                ASSERT_NE(answer, nullptr);
                answer->click();
            });
        QApplication::processEvents();
        return question;
    }

    std::string StoredBlock(int slot) const
    {
        return test_support::StoredBlockBytes(scheduleFile, static_cast<std::uint16_t>(1368 + slot));
    }
    void WriteBlock(int slot, const std::string& bytes)
    {
        ASSERT_TRUE(test_support::WriteBlockBytes(scheduleFile, static_cast<std::uint16_t>(1368 + slot), bytes));
    }

    bool WindowOpen(int slot) { return Slot(slot).GetFrame() != nullptr; }
    std::string ButtonText(int slot, int button) { return Wizard(slot).GetButtonText(button).ToUtf8(); }

    static constexpr const char16_t* kInlets[3] = {u"N2", u"He", u"Ar"};
    CFileSpec scheduleFile{CStr::FromUtf8((folder.Path() / "17.sst").string())};
    std::shared_ptr<CTestConfig> config = std::make_shared<CTestConfig>(scheduleFile);
    std::unique_ptr<CInstrument> instrument;
    std::shared_ptr<CRecordingLog> eventLog = std::make_shared<CRecordingLog>();
    std::unique_ptr<CAnalysisEvacController> controller;
};

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// A stored record: the state, option 0, rate 5, pressure 5, set point 10, "N2" and the port.
inline std::string Record(std::uint8_t state, std::uint8_t port)
{
    return Bytes({1, state, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x14, 0x40, 0, 0, 0, 0, 0, 0, 0x14, 0x40, 0, 0, 0, 0, 0, 0,
                  0x24, 0x40, 0xE0, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x4E, 0x00, 0x32, 0x00, 0x00, 0x00, port});
}

}  // namespace evac_test
