/*
 * Reads pore-size data sets from a text stream into a list and words a report on those that
 * failed. ParsePoreDataText calls ParsePoreDataSet once per set, which finds a header, reads the
 * number pairs, converts units, turns cumulative volumes into increments and appends the set. All
 * steps share the stream's position and flags, so each must leave both usable for the next. The
 * result code decides whether the loop goes on, and a bad table line puts the list back as it was
 * at the start.
 */
#include "reports/output/poredata/PoreDataText.h"

#include <algorithm>
#include <istream>
#include <string>
#include <vector>

#include "calc/poresize/PoreDistribution.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "isotherm/numeric/NumberPairText.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/poredata/ToNumVector.h"

namespace {

// Texts of the import report.
constexpr unsigned int kReportHeading = 3111;
constexpr unsigned int kImportedLine = 3112;
constexpr unsigned int kNotImportedLine = 3113;
constexpr unsigned int kNoHeaderReason = 3114;
constexpr unsigned int kNotMonotonicReason = 3115;
constexpr unsigned int kTruncatedReason = 3116;
constexpr unsigned int kNoIncrementsReason = 3117;
// Serves twice: as a log line of its own when more sets follow a full list, and as the reason
// inside a not-imported line.
constexpr unsigned int kListFullLine = 3118;
constexpr unsigned int kLongLineReason = 3121;
constexpr unsigned int kTooFewReason = 3131;
constexpr unsigned int kListUnchanged = 39745;
constexpr unsigned int kPoreSizeNotAbove0 = 39885;  // %1% the size
constexpr unsigned int kPoreVolumeBelow0 = 39886;   // %1% the volume

// Unit choices the text's units convert from.
constexpr std::uint16_t kAngstromChoice = 1;
constexpr std::uint16_t kNmChoice = 0;
constexpr std::uint16_t kMicronChoice = 18;
constexpr std::uint16_t kRadiusChoice = 30;
constexpr std::uint16_t kDiameterChoice = 31;
constexpr std::uint16_t kCm3PerGramChoice = 66;
constexpr std::uint16_t kMm3PerGramChoice = 67;

constexpr char16_t kAngstromSign = u'\u00C5';

// After TooLong the stream stands in the middle of the line, with the character that did not fit
// already consumed.
enum class ELine { Read, End, TooLong };

// One line up to its line feed (a carriage return stays in it).
ELine ReadTextLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr)
        return ELine::End;
    // Tells a last line without a line feed from the plain end: "ab" at the end of the text is
    // Read, and the next call gives End. An empty line also counts as Read.
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Taking characters straight from the buffer sets no stream flags, so the end is
            // recorded by hand. The next call then stops at the good() test.
            in.setstate(std::ios::eofbit);
            return any ? ELine::Read : ELine::End;
        }
        any = true;
        if (c == '\n')
            return ELine::Read;
        // The line feed is tested first, so a line of exactly kMaxPoreDataLine characters is still
        // accepted.
        if (line.size() >= static_cast<std::size_t>(kMaxPoreDataLine))
            return ELine::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

CStr Widened(const std::string& line)
{
    CStr text;
    text = line.c_str();
    return text;
}

CStr Trimmed(CStr text)
{
    return text.Trim();
}

// "name (size unit, volume unit, type)".
bool MatchFirstForm(const CStr& line, SPoreDataHeader& header)
{
    const int open = line.Find(u'(');
    // A bracket at position 0 leaves no room for a name, so the line is refused.
    if (open < 1)
        return false;
    const int firstComma = line.Find(u',', open + 1);
    if (firstComma < 0)
        return false;
    // Searching from the right lets any further comma fall into the volume unit. In "Set 1 (nm,
    // cm3/g, cumulative)" the commas at 9 and 16 give the units nm and cm3/g, and the type follows
    // the second.
    const int lastComma = line.ReverseFind(u',');
    if (lastComma <= firstComma)
        return false;
    const int close = line.Find(u')', lastComma + 1);
    if (close < 0)
        return false;
    header.name = Trimmed(line.Left(open));
    header.sizeUnit = Trimmed(line.Mid(open + 1, firstComma - open - 1));
    header.volumeUnit = Trimmed(line.Mid(firstComma + 1, lastComma - firstComma - 1));
    header.type = Trimmed(line.Mid(lastComma + 1, close - lastComma - 1));
    // This form has no word for radius or diameter, so its sizes are taken as diameters.
    header.diameters = true;
    return true;
}

// A column heading with two parenthesised units.
bool MatchSecondForm(const CStr& line, const CStr& nameCandidate, SPoreDataHeader& header)
{
    const int open = line.Find(u'(');
    if (open < 1)
        return false;
    const int close = line.Find(u')', open + 1);
    if (close < 0)
        return false;
    const int lastOpen = line.ReverseFind(u'(');
    // The last bracket must open after the first pair closes, which refuses a line with one pair
    // only. "Diameter (nm) Volume (cm3/g)" passes and gives nm and cm3/g.
    if (lastOpen <= close)
        return false;
    const int lastClose = line.ReverseFind(u')');
    if (lastClose <= lastOpen)
        return false;
    CStr lower = line;
    lower.MakeLower();
    // The name comes from an earlier line, since this one holds only column titles. It is empty
    // when no such line came before.
    header.name = nameCandidate;
    header.sizeUnit = Trimmed(line.Mid(open + 1, close - open - 1));
    header.volumeUnit = Trimmed(line.Mid(lastOpen + 1, lastClose - lastOpen - 1));
    header.diameters = lower.Find(L"radius", 1) < 1;
    // A heading that does not say "incremental" is read as cumulative, so this form has no unknown
    // type.
    header.type = CStr(lower.Find(L"incremental") >= 0 ? u"Incremental" : u"Cumulative");
    return true;
}

// A pore's size is above 0 and a volume never below it.
STablePairRange PoreDataPointRange(double size, double volume)
{
    // The negated comparison refuses NaN too, as NaN compares false with everything. The leading 0
    // or 1 in the result tells size from volume.
    if (!(size > 0.0))
        return {0, kPoreSizeNotAbove0};
    if (!(volume >= 0.0))
        return {1, kPoreVolumeBelow0};
    return {};
}

// Just after the next "(" from here on; -1 when none. The stream is put back.
long long FindNextDataSet(std::istream& in)
{
    const std::istream::pos_type here = in.tellg();
    long long position = here;
    long long found = -1;
    char c = 0;
    while (in.get(c)) {
        // Counted along with each character read: from 10, the text "12(" gives 13, the position
        // after the bracket.
        ++position;
        if (c == '(') {
            found = position;
            break;
        }
    }
    // A search that runs to the end sets the fail flag, and seekg does nothing on a failed stream,
    // so the flags go first.
    in.clear();
    in.seekg(here);
    return found;
}

bool IsType(const CStr& type, const wchar_t* name)
{
    return type.CompareNoCase(name) == 0;
}

// The sizes run strictly up, or never up (equal neighbours only in a run down).
bool IsMonotonic(const std::vector<double>& sizes, bool& increasing)
{
    // Sizes 1, 2, 3 pass as increasing and 3, 2, 2 as a run down, while 1, 2, 2 fails both tests.
    // A single size counts as increasing.
    increasing = true;
    for (std::size_t i = 1; i < sizes.size(); ++i)
        increasing = increasing && sizes[i] > sizes[i - 1];
    if (increasing)
        return true;
    for (std::size_t i = 1; i < sizes.size(); ++i)
        if (!(sizes[i] <= sizes[i - 1]))
            return false;
    return true;
}

// Header, unit and type failures share one reason. A code without a reason gives 0, which
// NotImportedLine turns into an empty text.
unsigned int ReasonOf(int code)
{
    switch (code) {
    case kPoreDataTruncated: return kTruncatedReason;
    case kPoreDataTooFewPoints: return kTooFewReason;
    case kPoreDataNoIncrements: return kNoIncrementsReason;
    case kPoreDataNoHeader:
    case kPoreDataSizeUnit:
    case kPoreDataVolumeUnit:
    case kPoreDataType: return kNoHeaderReason;
    case kPoreDataNotMonotonic: return kNotMonotonicReason;
    case kPoreDataListFull: return kListFullLine;
    case kPoreDataLongLine: return kLongLineReason;
    default: return 0;
    }
}

CStr NotImportedLine(int k, int code)
{
    const unsigned int reason = ReasonOf(code);
    CStr reasonText;
    // This text has a place for the list's limit, so it is formatted, while the other reasons are
    // loaded as they stand.
    if (code == kPoreDataListFull)
        reasonText = LoadFormat(kListFullLine) % CImportedPoreDataSetList::kMaxDataSets;
    else if (reason != 0)
        reasonText = CStr(reason);
    CStr line = LoadFormat(kNotImportedLine) % k % std::wstring(reasonText.ToWide());
    line += u'\n';
    return line;
}

// The order of the calls is the reading order, not that of the ids: 3127 to 3129 come before 3122
// to 3126. The second argument is the spacing after each text.
void AppendHelp(CStr& message)
{
    const auto add = [&message](unsigned int id, const char16_t* after) {
        message += CStr(id);
        message += CStr(after);
    };
    message += CStr(u"\n");
    add(3119, u"\n\n");
    add(3120, u"\n\n");
    add(3127, u"\n\n");
    add(3128, u"\n");
    add(3129, u"\n\n");
    add(3122, u"\n");
    add(3123, u"\n");
    add(3124, u"\n\n");
    add(3125, u"");
    add(3126, u"");
}

}  // namespace

bool ParsePoreDataHeader(std::istream& in, SPoreDataHeader& header)
{
    header = SPoreDataHeader();
    CStr nameCandidate;
    std::string bytes;
    for (;;) {
        const ELine read = ReadTextLine(in, bytes);
        // The flag lets ParsePoreDataSet report a long line rather than a missing header, as both
        // return false here.
        if (read == ELine::TooLong)
            header.longLine = true;
        if (read != ELine::Read)
            return false;
        const CStr line = Widened(bytes);
        // The first form is tried first, and the second only when it fails. Both fill the header
        // only after their last check, so a failed try leaves nothing behind in it.
        if (MatchFirstForm(line, header) || MatchSecondForm(line, nameCandidate, header))
            break;
        // Only a line without a bracket can become the name, and the latest one wins. Blank lines
        // between the name and the column heading do not erase it.
        if (line.Find(u'(') < 0 && !Trimmed(line).IsEmpty())
            nameCandidate = Trimmed(line);
    }
    // A header on the last line without a line feed leaves the end flag set, which would make the
    // position calls in FindNextDataSet fail. Other error flags are kept.
    in.clear(in.rdstate() & ~std::ios::eofbit);
    header.nextDataSet = FindNextDataSet(in);
    return true;
}

EPoreSizeUnit ParsePoreSizeUnit(const CStr& text)
{
    const CStr unit = Trimmed(text);
    if (unit.CompareNoCase(L"nm") == 0)
        return kPoreSizeNm;
    if (unit == CStr(u"A") || unit == CStr(std::u16string(1, kAngstromSign).c_str()))
        return kPoreSizeAngstrom;
    if (unit.CompareNoCase(L"um") == 0 || unit.CompareNoCase(L"\u00B5m") == 0)
        return kPoreSizeMicron;
    return kPoreSizeUnknown;
}

EPoreVolumeUnit ParsePoreVolumeUnit(const CStr& text)
{
    const CStr unit = Trimmed(text);
    if (unit.IsEmpty() || unit.GetLength() > 7)
        return kPoreVolumeUnknown;
    for (const wchar_t* cm3 : {L"cm\u00B3/g", L"cm3/g", L"ml/g"})
        if (unit.CompareNoCase(cm3) == 0)
            return kPoreVolumeCm3;
    for (const wchar_t* mm3 : {L"mm3/g", L"mm\u00B3/g"})
        if (unit.CompareNoCase(mm3) == 0)
            return kPoreVolumeMm3;
    return kPoreVolumeUnknown;
}

double ConvertPoreSize(double value, EPoreSizeUnit unit, bool diameter)
{
    // Any unit other than nm and micron, the unknown one included, falls to ångström, so the unit
    // must be checked before the call, as ParsePoreDataSet does.
    const std::uint16_t choice = unit == kPoreSizeNm       ? kNmChoice
                                 : unit == kPoreSizeMicron ? kMicronChoice
                                                           : kAngstromChoice;
    const double angstrom = SmallLength_T::Instance().ConvertFromDisplay(value, choice);
    // The second step settles whether the length was measured as a diameter or as a radius.
    return BJHPoreDim_T::Instance().ConvertFromDisplay(angstrom, diameter ? kDiameterChoice : kRadiusChoice);
}

EPoreDataResult ParsePoreDataSet(std::istream& in, CImportedPoreDataSetList& list, bool* more, STableLineFault* fault)
{
    if (more != nullptr)
        *more = false;
    SPoreDataHeader header;
    if (!ParsePoreDataHeader(in, header))
        return header.longLine ? kPoreDataLongLine : kPoreDataNoHeader;
    // Set before the units and points are checked, so the caller knows whether another set follows
    // even when this one is refused.
    if (more != nullptr)
        *more = header.nextDataSet != -1;
    const EPoreSizeUnit sizeUnit = ParsePoreSizeUnit(header.sizeUnit);
    if (sizeUnit == kPoreSizeUnknown)
        return kPoreDataSizeUnit;
    const EPoreVolumeUnit volumeUnit = ParsePoreVolumeUnit(header.volumeUnit);
    if (volumeUnit == kPoreVolumeUnknown)
        return kPoreDataVolumeUnit;
    const bool incremental = IsType(header.type, L"incremental");
    if (!incremental && !IsType(header.type, L"cumulative"))
        return kPoreDataType;

    // The points end just before the line that holds the next "(".
    SNumberTable table = ReadNumberTable(in, header.nextDataSet, kMaxPoreDataPoints, PoreDataPointRange);
    if (table.fault.kind == ETableLineFault::LineTooLong)
        return kPoreDataLongLine;
    if (table.fault.kind != ETableLineFault::None) {
        if (fault != nullptr)
            *fault = table.fault;
        return kPoreDataBadLine;
    }
    // Reading the last table can leave the end flag set, and the caller still peeks at this stream
    // or reads the next header from it.
    in.clear();
    std::vector<double>& sizes = table.first;
    std::vector<double>& volumes = table.second;
    // Noted now but returned only after the append: a truncated set is converted and stored like a
    // whole one, and only the code differs.
    const bool truncated = sizes.size() >= static_cast<std::size_t>(kMaxPoreDataPoints);
    if (sizes.size() < 2)
        return kPoreDataTooFewPoints;
    bool increasing = false;
    if (!IsMonotonic(sizes, increasing))
        return kPoreDataNotMonotonic;
    // Stored sets run from the largest size down. Both lists are turned together to keep the
    // pairs: sizes 2, 5, 10 with volumes 0.3, 0.2, 0.1 become 10, 5, 2 with 0.1, 0.2, 0.3.
    if (increasing) {
        std::reverse(sizes.begin(), sizes.end());
        std::reverse(volumes.begin(), volumes.end());
    }
    const std::uint16_t volumeChoice = volumeUnit == kPoreVolumeMm3 ? kMm3PerGramChoice : kCm3PerGramChoice;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        sizes[i] = ConvertPoreSize(sizes[i], sizeUnit, header.diameters);
        volumes[i] = IntrusionSpecific_T::Instance().ConvertFromDisplay(volumes[i], volumeChoice);
    }

    CImportedPoreDataSet set;
    set.name = header.name;
    set.sizes = sizes;
    // The first volume is the start, and each later one belongs to the step between two sizes.
    // Volumes 0.1, 0.2, 0.3 give start 0.1 and increments 0.2, 0.3.
    if (incremental) {
        set.startVolume = volumes.front();
        set.increments.assign(volumes.begin() + 1, volumes.end());
    } else {
        CNumVector<double> x = ToNumVector(sizes);
        CNumVector<double> y = ToNumVector(volumes);
        double start = 0.0;
        double end = 0.0;
        // Works in place: y goes in with the cumulative volumes and is read below as the
        // increments.
        if (!CumulativeToIncrements(x, y, start, end))
            return kPoreDataNoIncrements;
        for (unsigned i = 0; i < y.GetCount(); ++i)
            set.increments.push_back(y[i]);
        set.startVolume = start;
        set.endVolume = end;
    }
    // An increment lies between two neighbouring sizes, so n sizes need n - 1 increments. A set
    // that breaks this does not reach the list.
    if (set.sizes.empty() || set.increments.size() + 1 != set.sizes.size())
        return kPoreDataInvalid;
    // A set read into a full list is not imported, and is not said to be.
    if (!list.Append(set))
        return kPoreDataListFull;
    if (truncated)
        return kPoreDataTruncated;
    return header.nextDataSet == -1 ? kPoreDataLast : kPoreDataMore;
}

// Returns the number of sets taken in. The message stays empty when there is nothing to report,
// which includes a stream that is unusable from the start.
int ParsePoreDataText(std::istream& in, CImportedPoreDataSetList& list, CStr& message, const CStr& source)
{
    message = CStr();
    if (!in.good())
        return 0;
    CStr log;
    int accepted = 0;
    // A problem is a set skipped or cut while reading goes on. It becomes a report once the last
    // set is read, whereas report itself is set where the loop ends.
    bool problem = false;
    bool report = false;
    // A refused text leaves the list as it was, with the sets read before the fault.
    const CImportedPoreDataSetList before = list;
    for (int k = 1;; ++k) {
        bool more = false;
        STableLineFault fault;
        const EPoreDataResult code = ParsePoreDataSet(in, list, &more, &fault);
        if (code == kPoreDataBadLine) {
            list = before;
            message = LoadFormat(kReportHeading) % std::wstring(source.ToWide());
            message += CStr(u"\n\n") + TableLineFaultText(fault) + CStr(u"\n\n") + CStr(kListUnchanged);
            // Returns 0 even when earlier sets were accepted, because the restored list no longer
            // holds them.
            return 0;
        }
        if (code == kPoreDataLast || code == kPoreDataMore) {
            ++accepted;
            log += CStr(LoadFormat(kImportedLine) % k);
            log += u'\n';
            if (code == kPoreDataLast) {
                report = problem;
                break;
            }
            // Reached only when another set follows, so a list filled exactly by the last set
            // gives no report.
            if (list.GetCount() >= static_cast<int>(CImportedPoreDataSetList::kMaxDataSets)) {
                log += CStr(LoadFormat(kListFullLine) % CImportedPoreDataSetList::kMaxDataSets);
                log += u'\n';
                report = true;
                break;
            }
            continue;
        }
        log += NotImportedLine(k, code);
        // Too few points spoils only this set: reading goes on with the next one if the header
        // search saw another bracket.
        if (code == kPoreDataTooFewPoints) {
            problem = true;
            if (!more) {
                report = true;
                break;
            }
            continue;
        }
        if (code == kPoreDataTruncated) {
            // The cut set is already in the list, so it counts as accepted although its log line
            // says otherwise.
            ++accepted;
            problem = true;
            // With no text left another pass would log a missing header for a set that does not
            // exist, so the loop ends here.
            if (in.peek() == std::char_traits<char>::eof()) {
                in.clear();
                report = true;
                break;
            }
            continue;
        }
        // Every other code ends the reading, but the sets appended before it stay in the list and
        // in the count.
        report = true;
        break;
    }
    if (report) {
        message = LoadFormat(kReportHeading) % std::wstring(source.ToWide());
        message += CStr(u"\n\n");
        message += log;
        AppendHelp(message);
    }
    return accepted;
}

bool AsksForPrefix(const CImportedPoreDataSetList& list, int firstNew)
{
    if (firstNew < 0 || firstNew >= list.GetCount())
        return false;
    // The shortened word matches both "Intrusion for Cycle" and "Extrusion for Cycle". Only the
    // first new set is looked at.
    return list.GetAt(firstNew).name.Find(L"trusion for Cycle") >= 0;
}

void ApplyPrefix(CImportedPoreDataSetList& list, int firstNew, const CStr& prefix)
{
    // A negative index starts at 0, and one past the end changes nothing. Prefix "Run" turns "A"
    // into "Run : A", and a second call would add it again.
    for (int i = std::max(firstNew, 0); i < list.GetCount(); ++i) {
        CImportedPoreDataSet& set = list.GetAt(i);
        set.name = prefix + L" : " + set.name;
    }
}
