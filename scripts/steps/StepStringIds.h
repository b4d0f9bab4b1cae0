#pragma once
// String ids of the analyser's script steps (resources/scripts_steps.rc).

inline constexpr unsigned kStrSelectValveLabel = 3010;
inline constexpr unsigned kStrSelectValveName = 3011;
inline constexpr unsigned kFmtSelectValveDetails = 3012;
inline constexpr unsigned kStrSelectValveAutomatic = 3013;
inline constexpr unsigned kStrSetValvesName = 3014;
inline constexpr unsigned kFmtValveOpen = 3015;
inline constexpr unsigned kFmtValveClose = 3016;
inline constexpr unsigned kStrModeItemName = 3017;

inline constexpr unsigned kStrDegasServoName = 30104;
inline constexpr unsigned kFmtDegasServoOn = 30105;
inline constexpr unsigned kFmtDegasServoOff = 30106;
inline constexpr unsigned kStrAnalysisServoName = 30108;
inline constexpr unsigned kFmtAnalysisServoOn = 30109;
inline constexpr unsigned kFmtAnalysisServoOff = 30110;
inline constexpr unsigned kStrDegasSetValvesName = 30112;
inline constexpr unsigned kStrAnalyserSetValvesName = 30114;
inline constexpr unsigned kStrDegasTempName = 30116;
inline constexpr unsigned kFmtHeaterOn = 30117;
inline constexpr unsigned kFmtHeaterOff = 30118;
inline constexpr unsigned kStrMoveElevatorName = 30119;
inline constexpr unsigned kFmtElevatorEntry = 30120;
inline constexpr unsigned kStrWaitName = 30121;
inline constexpr unsigned kFmtWaitSeconds = 30122;
inline constexpr unsigned kFmtWaitMinutes = 30123;
inline constexpr unsigned kFmtWaitOperator = 30124;
inline constexpr unsigned kFmtWaitPressure = 30125;
inline constexpr unsigned kFmtWaitPressureStable = 30126;
inline constexpr unsigned kFmtWaitPressureTimeout = 30127;
inline constexpr unsigned kFmtWaitPressureStableTimeout = 30128;
inline constexpr unsigned kFmtWaitHeater = 30129;
inline constexpr unsigned kFmtWaitHeaterStable = 30130;
inline constexpr unsigned kFmtWaitHeaterTimeout = 30131;
inline constexpr unsigned kFmtWaitHeaterStableTimeout = 30132;
inline constexpr unsigned kStrBelow = 30133;
inline constexpr unsigned kStrAbove = 30134;
inline constexpr unsigned kStrServoOn = 30145;
inline constexpr unsigned kStrServoOff = 30146;
inline constexpr unsigned kStrRateUnitMicron = 1214;
inline constexpr unsigned kStrRateUnitMillimetre = 1221;

// Texts the step tables give as words; from this build's own range.
inline constexpr unsigned kStrDose = 33450;
inline constexpr unsigned kStrEvacuate = 33451;
inline constexpr unsigned kStrLower = 33452;
inline constexpr unsigned kStrRaise = 33453;
inline constexpr unsigned kStrStop = 33454;
inline constexpr unsigned kStrWaitUntilDone = 33455;

// The repeat, recording, comment and if steps.
inline constexpr unsigned kStrRepeatStartName = 30088;
inline constexpr unsigned kFmtRepeatCounted = 30089;
inline constexpr unsigned kFmtRepeatPressure = 30090;  // a text that becomes a format
inline constexpr unsigned kFmtRepeatOutgas = 30091;
inline constexpr unsigned kStrRecordStartName = 30094;
inline constexpr unsigned kFmtRecordStartList = 30095;
inline constexpr unsigned kFmtRecordStartDetails = 30096;
inline constexpr unsigned kStrRecordingIncomplete = 30097;
inline constexpr unsigned kStrRecordingNotRegistered = 30098;
inline constexpr unsigned kStrStoreRecordingName = 30099;
inline constexpr unsigned kFmtStoreRecordingList = 30100;
inline constexpr unsigned kFmtStoreRecordingDetails = 30101;
inline constexpr unsigned kStrCommentName = 30102;
inline constexpr unsigned kFmtCommentList = 30103;
inline constexpr unsigned kFmtCommentReport = 34096;  // "Comment: %s"
inline constexpr unsigned kStrIfItemLabelBase = 30382;  // + item
