/*
 * Builds the five calibration kinds, which differ in the descriptor each hands to the shared base:
 * a block id, a window description and a set-up page. Every constructor passes the configuration,
 * the log and its descriptor through CCalTypeNotInstalled to CWizConfMonType. The overrides that
 * make a kind answer as not installed sit in that shared base, so no kind repeats them.
 */
#include "calibration/gui/CalTypes.h"

#include "instrument/config/InstConfig4810.h"
#include "sample/document/InstrumentWindowDesc.h"

namespace {

// No set-up page: the kinds never open their window.
const SWizConfMonTypeDesc kAnalZeroDesc{CCalTypeAnalZero::kBlockId, &kCalAnalZeroWindowDesc, 0};
// The block id comes from the class's own constant, so descriptor and class cannot disagree; each
// kind needs a different one, here 1061.
const SWizConfMonTypeDesc kAnalMatchDesc{CCalTypeAnalMatch::kBlockId, &kCalAnalMatchWindowDesc, 0};
const SWizConfMonTypeDesc kAnalServoDesc{CCalTypeAnalServo::kBlockId, &kCalAnalServoWindowDesc, 0};
const SWizConfMonTypeDesc kDegZeroDesc{CCalTypeDegZero::kBlockId, &kCalDegZeroWindowDesc, 0};
const SWizConfMonTypeDesc kDegServoDesc{CCalTypeDegServo::kBlockId, &kCalDegServoWindowDesc, 0};

}  // namespace

// Keeps the calibration as a plain pointer that is neither checked nor deleted here, so it must
// stay alive for as long as GetCalibration is used.
CCalTypeNotInstalled::CCalTypeNotInstalled(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                           std::shared_ptr<NInstLog::CInstLogBase> log,
                                           const SWizConfMonTypeDesc& desc)
    : CWizConfMonType(std::move(config), std::move(log), desc), m_calibration(calibration)
{
}

// The two transducer flags are only stored for their getters; they change neither the descriptor
// nor what the base answers.
CCalTypeAnalZero::CCalTypeAnalZero(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                   std::shared_ptr<NInstLog::CInstLogBase> log, bool has100mT, bool has1Torr)
    : CCalTypeNotInstalled(calibration, std::move(config), std::move(log), kAnalZeroDesc), m_has100mT(has100mT),
      m_has1Torr(has1Torr)
{
}

CCalTypeAnalMatch::CCalTypeAnalMatch(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                     std::shared_ptr<NInstLog::CInstLogBase> log)
    : CCalTypeNotInstalled(calibration, std::move(config), std::move(log), kAnalMatchDesc)
{
}

CCalTypeAnalServo::CCalTypeAnalServo(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                     std::shared_ptr<NInstLog::CInstLogBase> log)
    : CCalTypeNotInstalled(calibration, std::move(config), std::move(log), kAnalServoDesc)
{
}

CCalTypeDegZero::CCalTypeDegZero(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                 std::shared_ptr<NInstLog::CInstLogBase> log)
    : CCalTypeNotInstalled(calibration, std::move(config), std::move(log), kDegZeroDesc)
{
}

// The descriptor must be this kind's own, as another's would give it that kind's block id and
// window.
CCalTypeDegServo::CCalTypeDegServo(CCalData4810* calibration, std::shared_ptr<CInstConfig4810> config,
                                   std::shared_ptr<NInstLog::CInstLogBase> log)
    : CCalTypeNotInstalled(calibration, std::move(config), std::move(log), kDegServoDesc)
{
}
