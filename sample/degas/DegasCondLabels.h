#pragma once
// String ids of the degas conditions' value-tree labels, report rows and enumeration
// texts. The description and the backfill types have ids of their own (9644 to 9646):
// 3464 names the table's count, 3454 and 3456 the preparation's dewar operations.

namespace NDegasCondLabels {
constexpr unsigned kClass = 8651;
constexpr unsigned kDescription = 9644;
constexpr unsigned kTable = 3466;
constexpr unsigned kDegasType = 3465;
constexpr unsigned kRampRate = 8665;
constexpr unsigned kTempTarget = 8666;
constexpr unsigned kEvacRate = 8667;
constexpr unsigned kUnrestrictedEvac = 8668;
constexpr unsigned kVacuumLevel = 8670;
constexpr unsigned kEvacTime = 8672;
constexpr unsigned kSoakTime = 8673;
constexpr unsigned kHoldPressure = 8674;
constexpr unsigned kBackfill = 8675;
constexpr unsigned kBackfillType = 8676;
constexpr unsigned kFirstBackfillType = 9645;  // 9645, 9646

constexpr unsigned kResetDescription = 8323;
constexpr unsigned kUnknownValue = 3433;
}  // namespace NDegasCondLabels
