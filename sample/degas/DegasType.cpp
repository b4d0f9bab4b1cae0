/*
 * Turns a degas kind into its display text through a table of string ids.
 */
#include "sample/degas/DegasType.h"

#include "core/data/MemberDescribers.h"
#include "core/text/Str.h"

namespace {

constexpr unsigned int kPrepStationText = 8702;
constexpr unsigned int kVacuumStationText = 8703;
constexpr unsigned int kVacuumStationIIText = 8704;
constexpr unsigned int kHeatingMantleText = 3533;

}  // namespace

CStr EnumDisplayText(EDegasType kind)
{
    // Built on the first call and kept for later ones. A kind added to the enumeration needs a row
    // here to get its own name.
    static const NMeta::EnumTextFunction texts = NMeta::EnumTextTable({{eDegasPrepStation, kPrepStationText},
                                                                      {eDegasVacuumStation, kVacuumStationText},
                                                                      {eDegasVacuumStationII, kVacuumStationIIText},
                                                                      {eDegasHeatingMantle, kHeatingMantleText}});
    return texts(kind);
}
