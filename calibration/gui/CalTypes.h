#pragma once
// The analyser's calibration kinds, each run by a configure-and-monitor controller on its
// own window of the unit: the analysis manifold's zero, match and servo calibrations and
// the degas manifold's zero and servo calibrations. None of them is installed on this
// program yet: each command answers that the calibration is not installed.

#include <cstdint>
#include <memory>

#include "scripts/confmon/gui/WizConfMonType.h"

class CCalData4810;
class CInstConfig4810;

// What the five kinds share: a kind that is not installed, over the unit's calibration.
class CCalTypeNotInstalled : public CWizConfMonType {
public:
    CCalTypeNotInstalled(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                         std::shared_ptr<NInstLog::CInstLogBase> log, const SWizConfMonTypeDesc& desc);

    std::shared_ptr<CWizConfMonOp> CreateOperation() override { return nullptr; }
    bool IsAvailable() const override { return false; }
    bool IsInstalled() const override { return false; }
    bool HasOperation() const override { return false; }
    CStr GetCancelLogText() const override { return CStr(); }
    CVXFrameInterface* CreateRunView(CWizzardView*, CWizConfMonWizard*) override { return nullptr; }

    CCalData4810* GetCalibration() const { return m_calibration; }

private:
    CCalData4810* m_calibration;
};

class CCalTypeAnalZero : public CCalTypeNotInstalled {
public:
    // The blocks of the kinds' wizard records in the unit's data file.
    static constexpr std::uint16_t kBlockId = 1060;
    // has100mT, has1Torr: the analyser's 0.1-torr and 1-torr transducers.
    CCalTypeAnalZero(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                     std::shared_ptr<NInstLog::CInstLogBase> log, bool has100mT, bool has1Torr);
    bool Has100mT() const { return m_has100mT; }
    bool Has1Torr() const { return m_has1Torr; }

private:
    bool m_has100mT;
    bool m_has1Torr;
};

class CCalTypeAnalMatch : public CCalTypeNotInstalled {
public:
    static constexpr std::uint16_t kBlockId = 1061;
    CCalTypeAnalMatch(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                      std::shared_ptr<NInstLog::CInstLogBase> log);
};

class CCalTypeAnalServo : public CCalTypeNotInstalled {
public:
    static constexpr std::uint16_t kBlockId = 1062;
    CCalTypeAnalServo(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                      std::shared_ptr<NInstLog::CInstLogBase> log);
};

class CCalTypeDegZero : public CCalTypeNotInstalled {
public:
    static constexpr std::uint16_t kBlockId = 1063;
    CCalTypeDegZero(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                    std::shared_ptr<NInstLog::CInstLogBase> log);
};

class CCalTypeDegServo : public CCalTypeNotInstalled {
public:
    static constexpr std::uint16_t kBlockId = 1064;
    CCalTypeDegServo(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                     std::shared_ptr<NInstLog::CInstLogBase> log);
};
