#pragma once
// The samples of runs under way that the unit's file no longer records: their records could
// not be read (the file damaged, kept as it was or made anew at the start), while the
// samples themselves, written with every point of their runs, still say they are in
// progress on the unit's ports. A standard analysis window takes such a run up as it does
// a stored one.

#include <cstdint>
#include <map>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CInstConfigBase;

// One look through the sample folder for every port of the unit, made when a port first
// asks: the standard windows the unit's start makes together share it, so that a lab's
// thousands of samples are read once a start, not once for each port. A later start makes
// its own.
class CUnrecordedRunSamples {
public:
    explicit CUnrecordedRunSamples(const CInstConfigBase& unit);

    // The first sample file of the sample folder (each folder of the samples' library, in
    // the order of names) that is in progress and whose run began on the unit (its serial
    // number and unit number) on the port (from 0); empty when there is none. Files that
    // cannot be read, or that another holder has open (a run some window took up), are
    // passed over without a word.
    CFileSpec ForPort(int port);

private:
    void Look();

    CStr m_serial;
    std::uint16_t m_unitNumber;
    bool m_looked = false;
    // The in-progress samples of the unit's runs by port (from 0), in the order of names.
    std::map<int, std::vector<CFileSpec>> m_byPort;
};
