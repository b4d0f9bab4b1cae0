#pragma once
// Reading pore-size distributions of other instruments from text (a file or the
// clipboard) into the imported data sets of a sample's report options.
//
// A text holds data sets, each a header line and data lines. The header line reads
// "name (size unit, volume unit, type)", or else is a column heading with two
// parenthesised units ("Pore Radius (µm)  Incremental Intrusion (mL/g)") whose name is
// the last line without "(" before it. A data line is a size and a volume, each token
// wholly a number (words after them are remarks), the size above 0 and the volume not
// below 0; a line that holds a number and is not such a pair refuses the whole text (see
// NumberTableLines.h). The text is 8-bit (Windows-1252; a file is read as a table file,
// its byte-order mark read as one); numbers use the point whatever the user's locale.

#include <iosfwd>

#include "core/text/Str.h"
#include "isotherm/numeric/NumberTableLines.h"

class CImportedPoreDataSetList;

// Outcome of parsing one data set.
enum EPoreDataResult : int {
    kPoreDataLast = 0,           // accepted, no further data set follows
    kPoreDataMore = 1,           // accepted, a further data set follows
    kPoreDataTruncated = 2,      // accepted with its first 10,000 points
    kPoreDataTooFewPoints = 3,   // fewer than 2 points
    kPoreDataNoIncrements = 4,   // cumulative volumes could not become increments
    kPoreDataInvalid = 5,        // the distribution is not valid
    kPoreDataNoHeader = 6,       // no header line found
    kPoreDataUnreadable = 7,     // the points could not be read
    kPoreDataNotMonotonic = 8,   // sizes run neither up nor down
    kPoreDataSizeUnit = 9,       // size unit unknown
    kPoreDataVolumeUnit = 10,    // volume unit unknown
    kPoreDataType = 11,          // neither cumulative nor incremental
    kPoreDataListFull = 12,      // read, but the list already holds 25 sets
    kPoreDataLongLine = 13,      // a line of 1,000 characters or more stopped the reading
    kPoreDataBadLine = 14,       // a line holds a number but is no pair: the text is refused
};

// Size units as ParsePoreSizeUnit answers them.
enum EPoreSizeUnit : int { kPoreSizeAngstrom = 0, kPoreSizeNm = 1, kPoreSizeMicron = 2, kPoreSizeUnknown = 3 };
// Volume units as ParsePoreVolumeUnit answers them.
enum EPoreVolumeUnit : int { kPoreVolumeCm3 = 0, kPoreVolumeMm3 = 2, kPoreVolumeUnknown = 3 };

// Most points of one data set; a line this long or longer stops the reading.
inline constexpr int kMaxPoreDataPoints = 10'000;
inline constexpr int kMaxPoreDataLine = 999;

struct SPoreDataHeader {
    CStr name;
    CStr sizeUnit;
    CStr volumeUnit;
    CStr type;
    bool diameters = true;
    // Just after the next "(" of the text (where the next data set begins); -1 when none.
    long long nextDataSet = -1;
    // The reading stopped at a line too long to be text of this kind.
    bool longLine = false;
};

// Finds the next header line; the stream then stands just after it. False when the
// text ends (or a too long line comes) first.
bool ParsePoreDataHeader(std::istream& in, SPoreDataHeader& header);
EPoreSizeUnit ParsePoreSizeUnit(const CStr& text);
EPoreVolumeUnit ParsePoreVolumeUnit(const CStr& text);
// The size in the base units of the pore dimension (diameter in Å).
double ConvertPoreSize(double value, EPoreSizeUnit unit, bool diameter);

// Parses the next data set and appends it when it is valid and the list holds fewer
// than 25. When more is given it tells whether another data set follows; when fault is
// given it receives the line of a kPoreDataBadLine.
EPoreDataResult ParsePoreDataSet(std::istream& in, CImportedPoreDataSetList& list, bool* more = nullptr,
                                 STableLineFault* fault = nullptr);

// Parses data set after data set into the list; the number accepted. message is the
// report of the problems that stopped the import (empty when none), naming source. A
// text with a line that holds a number but is no pair, or a pair out of range, imports
// nothing: the list stays as it was and the message names the line and the fault.
int ParsePoreDataText(std::istream& in, CImportedPoreDataSetList& list, CStr& message, const CStr& source);

// The clipboard's prefix step: whether the first data set imported from firstNew on
// asks for a prefix (its name holds "trusion for Cycle"); false when there is none.
bool AsksForPrefix(const CImportedPoreDataSetList& list, int firstNew);
// Every data set from firstNew on is named prefix, " : " and its old name.
void ApplyPrefix(CImportedPoreDataSetList& list, int firstNew, const CStr& prefix);
