#pragma once
// Dialog templates, control ids and string ids of the heat-of-adsorption editors
// (resources/sample_hoa.rc).

namespace hoa_editor {

constexpr unsigned int ReportDialog = 5262;
constexpr unsigned int VolumeDialog = 5281;
constexpr unsigned int RangeDialog = 5282;

// The report editor's controls.
constexpr int QuantityLabel = 99;
constexpr int SampleGrid = 120;
constexpr int AddSamplesButton = 121;
constexpr int RemoveSampleButton = 122;
constexpr int RemoveAllButton = 123;
constexpr int EditVolumesButton = 124;
constexpr int FirstPartCheck = 125;  // 125, 126, 127
constexpr int GenerateButton = 130;
constexpr int LogoCheck = 132;
constexpr int LogoEdit = 133;
constexpr int LogoBrowseButton = 134;
constexpr int LogoHeightPrompt = 135;
constexpr int LogoHeightEdit = 136;
constexpr int LogoHeightUnits = 137;
constexpr int LogoWidthPrompt = 140;
constexpr int LogoWidthEdit = 141;
constexpr int LogoWidthUnits = 142;
constexpr int HeaderCheck = 143;
constexpr int HeaderEdit = 144;
constexpr int HiddenFirst = 145;
constexpr int HiddenSecond = 146;
constexpr int SaveSettingsButton = 152;
constexpr int LoadSettingsButton = 153;
constexpr int DestinationFileRadio = 1362;
constexpr int DestinationFileNote = 1457;

// The volume editor's controls.
constexpr int VolumeGrid = 150;
constexpr int RangeButton = 151;
constexpr int SaveVolumesButton = 152;
constexpr int LoadVolumesButton = 153;
constexpr int AppendButton = 2160;
constexpr int InsertButton = 2162;
constexpr int ClearButton = 2163;
constexpr int DeleteButton = 2164;

// The range dialog's controls.
constexpr int RangeMinimum = 170;
constexpr int RangeMaximum = 171;
constexpr int RangePoints = 172;
constexpr int RangeMinimumPrompt = 173;
constexpr int RangeMaximumPrompt = 174;

// Texts.
constexpr unsigned int InvalidEntry = 1713;
constexpr unsigned int FileNameTitle = 7149;
constexpr unsigned int TemperatureTitle = 7150;
constexpr unsigned int VolumeTitle = 7151;
constexpr unsigned int AddSamplesTitle = 7152;
constexpr unsigned int VolumeCellText = 7153;
constexpr unsigned int QuantityLabelFormat = 7155;  // the unit label
constexpr unsigned int DefaultHeader = 7159;
constexpr unsigned int RemoveAllQuestion = 7166;
constexpr unsigned int CannotOpenFormat = 7192;   // the path
constexpr unsigned int CannotReadFormat = 7193;   // the path
constexpr unsigned int DamagedSettings = 7194;
constexpr unsigned int SamplesNotAddedFormat = 39953;  // the limit, the count, the first path
// The file's path, its sample count, the limit, the count left out, the first left out.
constexpr unsigned int SamplesLeftOutFormat = 39954;
constexpr unsigned int LoadVolumesTitle = 32640;  // 7201 holds a text of the report
constexpr unsigned int SaveVolumesTitle = 7202;
constexpr unsigned int LoadSettingsTitle = 7203;
constexpr unsigned int SaveSettingsTitle = 7204;

}  // namespace hoa_editor
