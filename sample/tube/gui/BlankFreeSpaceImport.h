#pragma once
// Taking a tube's blank free spaces from a blank analysis: the user chooses a sample file,
// whose collected data give the warm and cold free space (with the correction term) and the
// nonideality. Reading a sample document ranks above the tube, so the sample documents'
// window side installs the reader at start-up; without it nothing is imported.

#include <functional>

class CFileSpec;

struct SBlankFreeSpace {
    double ambient = 0.0;
    double analysis = 0.0;
    double nonIdeality = 0.0;
};

// Opens the sample file read-only; false (values untouched) when it does not open.
using BlankFreeSpaceReader = std::function<bool(const CFileSpec& sampleFile, SBlankFreeSpace& values)>;
struct SBlankFreeSpaceReaderTag;
void SetBlankFreeSpaceReader(BlankFreeSpaceReader reader);
const BlankFreeSpaceReader& GetBlankFreeSpaceReader();

// Asks the user for one existing sample file; false when cancelled. The program's file
// selector unless replaced (tests replace it).
using BlankSampleChooser = std::function<bool(CFileSpec& chosen)>;
struct SBlankSampleChooserSeam;
void SetBlankSampleChooser(BlankSampleChooser chooser);
bool ChooseBlankSampleFile(CFileSpec& chosen);
