#pragma once
// String ids of the script container, its control steps and the show-if conditions
// (resources/scripts_editing.rc).

inline constexpr unsigned kStrStepNumberTitle = 2094;
inline constexpr unsigned kStrStepTitle = 2095;
inline constexpr unsigned kStrRepeatStopName = 2652;
inline constexpr unsigned kStrRecordStopName = 2653;
inline constexpr unsigned kStrIfStopName = 2654;
inline constexpr unsigned kStrIfStartName = 3085;
inline constexpr unsigned kStrConditionSet = 3086;    // + 1: clear
inline constexpr unsigned kStrShowIfExcluded = 2707;
inline constexpr unsigned kStrShowIfRequired = 2708;
inline constexpr unsigned kStrNoShowIfCondition = 2709;
// "Always": 3089 holds another text, so it takes one of this build's own.
inline constexpr unsigned kStrIfAlways = 34095;
