#pragma once
// The demo mode's physical layer: the loopback pair whose far side is a simulated
// analyser, with one simulated channel per analyser channel on the far link. It is also
// the simulator's record interpreter: manual commands and scripts change the readings
// through its handlers.

#include <memory>

#include "instrument/link/CommPhysicalLocalPair.h"
#include "scripts/sim/ScrSim4810.h"

class CInstConfigBase;
class CSimulateInit;
class CSimulateManual;
class CSimulateOperation;
class CSimulateStartupArm;
class CScrCommTransportSim;

class CDemoPhysical4810 : public CCommPhysicalLocal, public CScrSim4810 {
public:
    explicit CDemoPhysical4810(CInstConfigBase& config);
    ~CDemoPhysical4810() override;

    CSimulateStartupArm& GetStartupSimulation() { return *m_startup; }
    CSimulateInit& GetInitSimulation() { return *m_init; }
    CSimulateManual& GetManualSimulation() { return *m_manual; }
    CSimulateOperation& GetOperationSimulation() { return *m_operation; }
    // Channel 4 or 5.
    CScrCommTransportSim& GetScriptSimulation(int channel) { return channel == 5 ? *m_script5 : *m_script4; }

    // The records that change the readings; each sends them afterwards.
    void ExecManualServo(void* context, P on, P direction, P target) override;
    void ExecManualDegasServo(void* context, P on, P target) override;
    void ExecSetValves(void* context, P block) override;
    void ExecSetDegasValves(void* context, P block) override;
    void ExecSetHeaters(void* context, P block) override;
    void ExecSetHeater(void* context, P heater, P on, P target, P rate) override;
    void ExecMoveElevators(void* context, P block) override;
    void ExecRaiseElevator(void* context, P elevator) override;
    void ExecLowerElevator(void* context, P elevator) override;
    void ExecStopElevator(void* context, P elevator) override;
    // Appends count rows to recording 0 of the script channel that runs the record.
    void ExecVolumeCalibration(void* context, P count, P gas, P first, P second) override;

    // The simulated analyser does nothing visible for these.
    void ExecWaitTime(void*, P) override {}
    void ExecWaitOperator(void*, P, P) override {}
    void ExecWaitPressure(void*, P) override {}
    void ExecWaitPressureStable(void*, P) override {}
    void ExecWaitTemperature(void*, P) override {}
    void ExecWaitTemperatureStable(void*, P) override {}
    void ExecServo(void*, P, P, P, P, P, P) override {}
    void ExecDegasServo(void*, P, P, P, P) override {}
    void ExecSelectValve(void*, P) override {}
    void ExecZeroCalibration(void*, P) override {}
    void ExecDegasZeroCalibration(void*) override {}
    void ExecMatchCalibration(void*, P, P) override {}
    void ExecServoCalibration(void*, P) override {}
    void ExecDegasServoCalibration(void*) override {}

private:
    void StoreCalibrationPoints(CScrCommTransportSim& channel, P count, P first);

    std::unique_ptr<CScrCommTransportSim> m_script4;
    std::unique_ptr<CScrCommTransportSim> m_script5;
    std::unique_ptr<CSimulateStartupArm> m_startup;
    std::unique_ptr<CSimulateInit> m_init;
    std::unique_ptr<CSimulateManual> m_manual;
    std::unique_ptr<CSimulateOperation> m_operation;
};
