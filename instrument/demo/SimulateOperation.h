#pragma once
// The simulated analyser's operation channel (channel 3) in demo mode: keeps the operation
// status, runs the analyses and evacuations that the program starts on the six analysis
// ports and the runs of the twelve degas ports, one step per status request, and answers
// the requests for points and Po readings from the buffers those runs fill.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/demo/DemoDosePlan.h"
#include "instrument/demo/SentCopies.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/CommTransport.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "operation/manual/SimulateDegasPort.h"

class CDemoRunPhysics;

class CSimulateOperation : public CCommTransport {
public:
    // The records are those the program's operation channel reads and writes.
    static constexpr int kChannel = CCommOperation::kChannel;
    static constexpr int kPorts = CCommOperation::kMaxPorts;
    static constexpr int kDegasPorts = CCommOperation::kLines;
    static constexpr std::uint32_t kStatusSize = CCommOperation::kStatusSize;
    static constexpr std::uint32_t kSetupSize = CCommOperation::kSetupSize;
    static constexpr std::uint32_t kPointBufferSize = CCommOperation::kReply102Size;
    static constexpr std::uint32_t kSummaryBufferSize = CCommOperation::kReply104Size;
    // A port byte naming every marked port (the ports of an evacuation or of a krypton start).
    static constexpr std::uint8_t kAllMarkedPorts = 6;
    // Points and summary entries a buffer holds.
    static constexpr std::uint32_t kMaxEntries = 2000;
    // The lowest the simulated pump reaches (µmHg): where its gauge stands while it
    // evacuates no port.
    static constexpr float kLowestVacuumMicrons = 1.0f;
    // The fewest steps an analysis takes over its points (half a minute at the program's
    // poll of 500 ms): a run of few points spends more steps on each, so that a short run
    // (a krypton BET run has five points) lasts long enough for its window's commands.
    static constexpr std::uint16_t kMinimumRunSteps = 60;
    // The steps a run of count points spends on each point: one at least.
    static std::uint16_t StepsPerPoint(std::uint16_t count);

    explicit CSimulateOperation(CCommDataLink* link);

    // One simulation step: every degas port and every active, running analysis port moves
    // on; then the status goes to the program as message 100. A step already taken for the
    // readings that came before (Advance) is not taken again: the status then tells the
    // moment the readings told.
    void Step();
    // The analyser's clock moves one step on without the status going: the readings the
    // program asks for first, then the status, tell one moment.
    void Advance();

    // The pressure (mmHg) the analyser doses helium to over a sample whose free space it
    // measures.
    static constexpr double kFreeSpaceHeliumPressure = 380.0;
    // The lowest the pump brings a port's pressure (mmHg): its gauge's lowest.
    static constexpr double kLowestPortPressure = kLowestVacuumMicrons / 1000.0;

    // What the ports' transducers read now: a port's pressure (mmHg): the helium of its free
    // space, its point's pressure, its evacuation's; after its run the pump empties the port,
    // halving its pressure each step down to the lowest it reaches. Its p° tube reads the
    // run's p° (the adsorptive's saturation pressure at the bath, or the Psat gas's) while an
    // analysis runs or has ended on the port, else 0.
    double PortPressure(int port) const;
    double PortPoReading(int port) const;
    // The port whose run goes on that the manifold is open to (the first one), or -1.
    int ManifoldPort() const;
    // The port the pump empties (its gauge reads that port's pressure): the first whose own
    // evacuation goes on, else the first emptied after its run; -1: none.
    int PumpedPort() const;

    const std::uint8_t* GetStatus() const { return m_status; }
    const std::uint8_t* GetSetupBlock(int port) const { return m_ports[port].setup.data(); }
    const std::uint8_t* GetPointBuffer(int port) const { return m_ports[port].points.data(); }
    const std::uint8_t* GetSummaryBuffer(int port) const { return m_ports[port].summary.data(); }
    bool IsActive(int port) const { return m_ports[port].active; }
    bool IsMarked(int port) const { return m_ports[port].marked; }
    const CSimulateDegasPort& GetDegasPort(int port) const { return m_degas[port]; }

    // A port block as a run starts it, for the random number r (0..18): what it shows (byte
    // 29, flags 30, 31 and 72) and its Po; the run then clears what it has not measured yet.
    static void FillPortBlock(std::uint8_t* block, int r);

    // The relation of the gas the Psat tube holds (an empty table: none, the set-up block's
    // tables alone): the analyser's Psat readings and the Po it calculates from them follow it
    // wherever it is the block's Psat gas.
    void SetPsatTubeGas(const CGasCompressibilityTable& gas) { m_psatTubeGas = gas; }

    // A whole message from the program.
    void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

private:
    struct SPort {
        std::vector<std::uint8_t> setup;
        std::vector<std::uint8_t> points;
        std::vector<std::uint8_t> summary;
        bool active = false;
        bool marked = false;
        bool requested = false;
        // What the port's own transducer reads (mmHg).
        double transducer = 0.0;
        // Steps the point being measured has taken so far.
        std::uint16_t pointSteps = 0;
        // The targets the run has gone through, measured or not reached, and the points it
        // measured on its adsorption targets: a target the analyser cannot reach gives no
        // point, so the points and the targets part.
        std::uint16_t targetsDone = 0;
        std::uint16_t adsorptionPoints = 0;
        // Steps the run has taken (not those it was held): how far its free space has come.
        std::uint16_t runSteps = 0;
        // The run's clock, started with it and going on while it is held: its elapsed time,
        // as start plus elapsed time is the moment a point was measured whatever was
        // suspended in between. Time, not steps: the program's polls come late under load.
        CTickStopwatch clock;
        // An evacuation's vacuum set point, where it ends: in mmHg and as the message names it.
        float vacuumSetPoint = 0.0f;
        float vacuumSetPointMicrons = 0.0f;
        // A run dosed by increments: its points, planned at its start.
        bool byIncrements = false;
        SDemoDosePlan doses;
        // The points the store holds for the run (PointRoom), taken at its start.
        std::uint16_t room = kMaxEntries;
        // A run of pressure targets: how many of the block's targets it goes through, up to
        // the one whose point fills the store (TableTargetsGoneThrough), taken at its start.
        std::uint16_t tableTargets = 0;
    };

    std::uint8_t* Entry(int port) { return m_status + 32 * port; }
    std::uint8_t* Block(int port) { return m_status + 192 + 80 * port; }
    const std::uint8_t* Entry(int port) const { return m_status + 32 * port; }
    const std::uint8_t* Block(int port) const { return m_status + 192 + 80 * port; }
    // The physics of the port's run, with the gas the Psat tube holds.
    CDemoRunPhysics Physics(int port) const;
    void StartRun(int port);
    // The targets the port's run goes through, and how many of them are adsorption
    // targets: the block's pressure targets, or the points of its dose rows.
    std::uint16_t PointCount(int port) const;
    // The points the store holds for the port's run: its entries, less one where the run
    // reads p° with each point (it reads p° once before the first too), so that every point
    // is stored with its reading.
    std::uint16_t PointRoom(int port) const;
    // The block's pressure targets a run goes through: all of them (2,000 at most), or, where
    // its store fills first, those up to the one whose point fills it. A target the analyser
    // cannot reach stores no point, so it takes no room.
    std::uint16_t TableTargetsGoneThrough(int port) const;
    std::uint16_t AdsorptionCount(int port) const;
    void StepEvacuation(int port);
    void StepAnalysis(int port);
    // The whole seconds and whole minutes the run has taken, by its clock.
    std::uint16_t RunSeconds(int port) const;
    std::uint16_t RunMinutes(int port) const;
    // One more Po reading in the summary buffer, taken now.
    void TakePoReading(int port, const CDemoRunPhysics& physics);
    // The run's next target: its point, or, for a target the analyser cannot reach, the
    // message that says so and no point. Whether a point was taken.
    bool TakeTarget(int port, std::uint16_t count, const CDemoRunPhysics& physics);
    void AddPoint(int port, std::uint16_t count, const CDemoRunPhysics& physics);
    // An analysis shows the Po of its own gas from its start (a measured one as its first
    // reading), then that of each point's moment: the Po its ratios are over.
    void ShowRunPo(int port);
    void Finish(int port);
    // What the port's block shows of a run before its first point: the helium of its free
    // space where it measures it, else nothing measured yet (the flag of the pressure, p/p°
    // and quantity cleared).
    void ShowBeforeFirstPoint(int port);

    // What the port's block tells of the run: its phase (free space until its first point
    // where the block asks for a measured free space, then adsorption, then desorption
    // past the adsorption targets), how far into the phase, and its time.
    void ShowProgress(int port);
    // The port's message: an event code of the analyser and its values (the port number
    // first); code 0 is none.
    void ShowMessage(int port, std::uint16_t code, std::initializer_list<float> values);
    // The message of the Po measured: its last reading, the Po the run's points go by.
    void ShowPoMeasured(int port);
    bool IsEvacuating(int port) const;
    // Port messages 10 to 14 for one port.
    void PortCommand(std::uint8_t id, int port);
    void ReplyEntry(std::uint8_t id, const std::uint8_t* request);
    void DegasSetup(const std::uint8_t* block, std::uint32_t length);
    void DegasEvacuation(const std::uint8_t* block);
    void DegasCommand(std::uint8_t id, std::uint8_t port);
    // Sends a copy of a reply record, kept until the message has gone.
    void SendCopy(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);

    std::uint8_t m_status[kStatusSize] = {};
    std::array<SPort, kPorts> m_ports;
    std::array<CSimulateDegasPort, kDegasPorts> m_degas;
    CSentCopies m_copies;
    std::vector<std::uint8_t> m_receive;
    // A step taken for the readings whose status has not gone yet.
    bool m_advanced = false;
    CGasCompressibilityTable m_psatTubeGas;
};
