#pragma once
// String ids of the sample tube's value-tree labels, report rows and enumeration
// texts. The tube's name, stem size, tube option and omit flag have labels of their own
// (9640 to 9643): 3464, 8653, 8654 and 8655 say other things in other records.

namespace NSampleTubeLabels {
// Value-tree labels.
constexpr unsigned kTubeDataClass = 8650;
constexpr unsigned kName = 9640;
constexpr unsigned kStemSize = 9641;
constexpr unsigned kTubeVolume = 3525;
constexpr unsigned kTubeOption = 9642;
constexpr unsigned kOmitCorrectionVolumes = 9643;
constexpr unsigned kHasVolumeTables = 8656;
constexpr unsigned kSystemData = 8657;
constexpr unsigned kTubeType = 3465;
constexpr unsigned kBlankAmbientFreeSpace = 8701;
constexpr unsigned kBlankAnalysisFreeSpace = 8700;
constexpr unsigned kNonIdeality = 8658;
constexpr unsigned kSealType = 8659;
constexpr unsigned kSystemDataClass = 3449;
constexpr unsigned kAmbientBaseVolume = 8660;
constexpr unsigned kAmbientVolumes = 8661;
constexpr unsigned kAnalysisVolumes = 8662;
constexpr unsigned kAmbientCorrectionVolumes = 8663;
constexpr unsigned kAnalysisCorrectionVolumes = 8664;

// Report rows.
constexpr unsigned kTitle = 6961;
constexpr unsigned kNameRow = 7591;
constexpr unsigned kStemSizeRow = 7590;
constexpr unsigned kFirstStemSize = 7592;  // 7592, 7593, 7594
constexpr unsigned kTubeVolumeRow = 7601;
constexpr unsigned kTubeOptionRow = 7602;
constexpr unsigned kOmitRow = 7603;
constexpr unsigned kBlankAmbientRow = 6995;
constexpr unsigned kBlankAnalysisRow = 6996;
constexpr unsigned kNonIdealityRow = 6999;
constexpr unsigned kSealRow = 7000;
constexpr unsigned kFirstSeal = 7001;  // 7001, 7002, 7003
constexpr unsigned kCheckSeal = 7606;
constexpr unsigned kBaseVolumeRow = 6990;
constexpr unsigned kFirstVolumeRow = 6991;  // 6991 to 6994: ambient, analysis, the two corrections
constexpr unsigned kUnitsHeader = 6973;
constexpr unsigned kVolumeUnit = 1464;
constexpr unsigned kUnknownValue = 3433;
}  // namespace NSampleTubeLabels
