#include "instrument/demo/DemoPhysical4810.h"

#include <algorithm>

#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateManual.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {
// Identity requests are answered with the whole configuration block.
constexpr int kStartupMode = 1;
} // namespace

CDemoPhysical4810::CDemoPhysical4810(CInstConfigBase& config)
    : m_script4(std::make_unique<CScrCommTransportSim>(&GetFarLink(), 4, this)),
      m_script5(std::make_unique<CScrCommTransportSim>(&GetFarLink(), 5, this)),
      m_startup(std::make_unique<CSimulateStartupArm>(&GetFarLink(), kStartupMode)),
      m_init(std::make_unique<CSimulateInit>(&GetFarLink(), config)),
      m_manual(std::make_unique<CSimulateManual>(&GetFarLink(), m_init.get(), this, m_script4.get(), m_init->Has100mT())),
      m_operation(std::make_unique<CSimulateOperation>(&GetFarLink())) {
    m_manual->FollowAnalyser(m_operation.get());
}

CDemoPhysical4810::~CDemoPhysical4810() {
    // The channels go before the far link they are attached to (a base, destroyed later).
    m_manual->FollowAnalyser(nullptr);
    m_operation.reset();
    m_manual.reset();
    m_init.reset();
    m_startup.reset();
    m_script5.reset();
    m_script4.reset();
}

void CDemoPhysical4810::ExecManualServo(void*, P on, P direction, P target) {
    m_manual->SetServo(*on, LoadLE<std::uint16_t>(direction), LoadLE<double>(target));
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecManualDegasServo(void*, P on, P target) {
    m_manual->SetDegasServo(*on, LoadLE<double>(target));
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecSetValves(void*, P block) {
    m_manual->SetValves(block);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecSetDegasValves(void*, P block) {
    m_manual->SetDegasValves(block);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecSetHeaters(void*, P block) {
    m_manual->SetHeaters(block);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecSetHeater(void*, P heater, P on, P target, P rate) {
    m_manual->SetHeater(*heater, *on, LoadLE<double>(target), LoadLE<double>(rate));
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecMoveElevators(void*, P block) {
    m_manual->MoveElevators(block);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecRaiseElevator(void*, P elevator) {
    m_manual->MoveElevator(*elevator, 1);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecLowerElevator(void*, P elevator) {
    m_manual->MoveElevator(*elevator, 0);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecStopElevator(void*, P elevator) {
    m_manual->MoveElevator(*elevator, 2);
    m_manual->SendReadings();
}

void CDemoPhysical4810::ExecVolumeCalibration(void* context, P count, P, P first, P) {
    if (auto* channel = static_cast<CScrCommTransportSim*>(context)) StoreCalibrationPoints(*channel, count, first);
    // As after every record the simulator handles, the readings follow at once.
    m_manual->SendReadings();
}

void CDemoPhysical4810::StoreCalibrationPoints(CScrCommTransportSim& channel, P count, P first) {
    CScrRecBlockSet& store = channel.GetRecordings();
    const int values = std::min(store.GetValues(0), 4);
    // No more rows than recording 0's ring holds: the rest would only overwrite them.
    const int rows = std::min<int>(LoadLE<std::uint16_t>(count), store.GetRingRows(0));
    const double base = LoadLE<double>(first);
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* row = store.AppendRow(0);
        if (row == nullptr) return;
        const double row4[4] = {base + i, base * 0.5 + i, (base + i) * 0.0001, (base * 0.5 + i) * 0.0001};
        for (int v = 0; v < values; ++v) StoreLE<float>(row + 4 + 4 * v, static_cast<float>(row4[v]));
        store.CommitRow(0);
    }
}
