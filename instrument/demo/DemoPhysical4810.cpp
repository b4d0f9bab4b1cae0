#include "instrument/demo/DemoPhysical4810.h"

#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateManual.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {
// Identity requests are answered with the whole configuration block.
constexpr int kStartupMode = 1;
} // namespace

CDemoPhysical4810::CDemoPhysical4810(CInstConfigBase& config)
    : m_startup(std::make_unique<CSimulateStartupArm>(&GetFarLink(), kStartupMode)),
      m_init(std::make_unique<CSimulateInit>(&GetFarLink(), config)),
      m_manual(std::make_unique<CSimulateManual>(&GetFarLink(), m_init.get(), this, nullptr, m_init->Has100mT())) {}

CDemoPhysical4810::~CDemoPhysical4810() {
    // The channels go before the far link they are attached to (a base, destroyed later).
    m_manual.reset();
    m_init.reset();
    m_startup.reset();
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
