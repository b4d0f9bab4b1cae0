#pragma once
// The text definition of the mass-spectrometer gas library ("MS-GAS.DEF"): TAB-separated
// fields, lines of at most 255 characters in the ANSI code page. A gas takes two lines:
// its name and ten mass numbers, then ten intensities. A line whose first field begins
// with "#" is a comment; an empty line ends the definition. Numbers are read in the
// classic notation (decimal point, optional exponent) whatever the user's locale.

#include <filesystem>
#include <iosfwd>

class CMassSpecList;

// How a definition was read.
enum class EMassSpecDefinitionStatus {
    Complete,  // read to its end (or to an empty line)
    Missing,   // the file could not be opened
    Damaged,   // a record could not be read; the gases before it were kept
};

struct SMassSpecDefinitionResult {
    EMassSpecDefinitionStatus status = EMassSpecDefinitionStatus::Complete;
    int badLine = 0;  // 1-based line of the record that could not be read (Damaged)
    int gases = 0;    // gas records taken into the list
};

// Adds every gas of the definition to list (CMassSpecList::InsertOrReplace, so later
// gases come first). A damaged record ends the reading; no part of it is added.
SMassSpecDefinitionResult ReadMassSpecDefinition(std::istream& in, CMassSpecList& list);
SMassSpecDefinitionResult ReadMassSpecDefinitionFile(const std::filesystem::path& path, CMassSpecList& list);
