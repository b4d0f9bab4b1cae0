#pragma once
// CDegasSystem: the program side of the analyser's twelve degas ports, one per analyser
// unit, made with the unit's instrument system and living as long as it. It offers three
// commands in the unit's submenu (start a degas on one port with conditions entered in a
// dialog, on several ports with each sample's own conditions, or evacuate chosen ports),
// sends the degas set-up block (message 15) or the evacuation block (message 16), keeps
// per port the sample being degassed, marks it being degassed and then degassed, writes
// the start and the end into its log and tells the user when a port has finished. It
// follows the analyser through each port's degas state on the operation channel.
//
// A port whose start (message 15) or evacuation (message 16) the analyser has not yet
// taken may still be reported idle by a status made before: such idle reports are
// ignored until the port is seen busy, or until two statuses have ended after the
// analyser took the block (the first may have been under way already); a port still
// idle then, or whose block was dropped, is finished as an idle port is.
//
// Which sample each port degasses is stored in the unit's own data file (block 1076,
// version 1, its body the samples' record), so runs under way when the program stopped
// are picked up again at the next start. While a port is in use the program stays
// registered to start again after a reboot: one count for every port the system marks
// in use, one release when it clears the mark.

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "instrument/channels/CommOperationNotify.h"
#include "operation/degas/DegasBase.h"
#include "operation/degas/DegasSampleArray.h"
#include "storage/sections/CoordSubset.h"

class CDegasCond;
class CDegasSample;
class CInstConfig4810;
class CInstrument;
class CInstrumentControllerBase;
struct zEvent;

class CDegasSystem : public CDegasBase, public CCoordSubset, public CCommOperationNotify {
public:
    static constexpr std::uint16_t kBlockId = CDegasBase::kBlockId;
    static constexpr std::uint8_t kVersion = kRecordVersion;
    // The unit's data file is held writable and saved in place, shared with the unit's
    // other records (the exclusive writing mode would shut them out).
    static constexpr int kCodeMode = 10;
    static constexpr int kPorts = CDegasSampleArray::kPorts;
    // Command offsets in the unit's block.
    static constexpr int kStartOnePortOffset = 34;
    static constexpr int kStartSeveralPortsOffset = 35;
    static constexpr int kEvacuatePortsOffset = 37;
    static constexpr int kStatusWindowOffset = 39;
    static constexpr int kLastUpdatedOffset = 56;
    // Degas states of a port.
    static constexpr std::int8_t kIdleState = 0;
    static constexpr std::int8_t kStoppedState = 1;
    static constexpr std::int8_t kEndedState = 2;
    // The one-port start's conditions file, beside the unit's data file.
    static constexpr const char16_t* kStartConditionsFile = u"STARTDG.DEG";

    // Binds the unit's data file, reads the stored ports and picks their runs up.
    CDegasSystem(CInstrument& instrument, std::shared_ptr<CInstConfig4810> config,
                 CInstrumentControllerBase* controller);
    ~CDegasSystem() override;

    // ---- The commands (answer 1) and their items ---------------------------------------
    int OnStartOnePort(zEvent* event);
    int OnStartSeveralPorts(zEvent* event);
    int OnEvacuatePorts(zEvent* event);
    // Grays the three commands while the ports are reserved and none is in use; the
    // status window's item always enabled. Answers 0.
    int OnUpdateMenu(zEvent* event);

    // CCommOperationNotify: a degas port's state (items 97-108), the end of a status and
    // the analyser taking a degas block.
    void OnStatusLine(int port, std::int8_t state, const CStr& text) override;
    void OnStatusDone() override;
    void OnDegasBlockSent(std::uint8_t id, bool taken) override;

    // Whether the port's start or evacuation is not yet known to the analyser.
    bool IsStartPending(int port) const;

    const CDegasSampleArray& GetSamples() const { return m_samples; }

    // ---- Stored form -------------------------------------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    void Restore();
    void RegisterHandlers();
    void RemoveHandlers();
    bool IsPortFree(int port) const;
    bool AnyPortFree() const;
    // The port starts being followed: its sample log to the channel, the start entry and
    // its texts for the status views.
    void AnnounceStart(int port, CDegasSample& sample);
    void ShowPortTexts(int port, const CDegasSample& sample);
    // Marks the port in use and counts one more operation to survive a reboot.
    void MarkInUse(int port);
    void SaveRecord();
    void ShowControllerWindow();
    // Sends a degas block for the ports, which wait for the analyser to take it.
    void SendDegasBlock(std::uint8_t id, const std::uint8_t* block, std::vector<int> ports);
    // The port's start is known (or will never be): an idle port is finished now.
    void StartKnown(int port);
    void PortEnded(int port, std::int8_t state);
    void PortIdle(int port);
    QWidget* MainWindow() const;
    CCommOperation* Channel() const;
    CStr UnitTitle() const;

    CInstrument& m_instrument;
    std::shared_ptr<CInstConfig4810> m_config;
    CDegasSampleArray m_samples;
    CInstrumentControllerBase* m_controller;  // not owned
    bool m_handlersAdded = false;

    static constexpr int kStatusesToTrust = 2;
    // A port's start not yet acknowledged: sent, then taken, then statuses counted.
    struct SPendingStart {
        bool pending = false;
        bool taken = false;
        int statusesSinceTaken = 0;
    };
    std::array<SPendingStart, kPorts> m_pending{};
    // The ports of each degas block sent and not yet taken or dropped, oldest first.
    std::deque<std::pair<std::uint8_t, std::vector<int>>> m_blocksInFlight;
};
