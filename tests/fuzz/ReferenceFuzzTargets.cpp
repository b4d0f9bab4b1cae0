/*
 * Checks four readers of reference data: two binary tables, for adsorptive parameters and fixed
 * pore sizes, and two text formats, for thickness curves and alpha-s references. Whatever a reader
 * keeps from the input must survive being written and read again, to the same bytes for the tables
 * and to the same bits for the numbers in the texts. The table targets go on to use the table, by
 * setting an entry or adding report rows. The seed makers supply well-formed, old, cut and
 * oversized inputs for each reader.
 */
#include "tests/fuzz/ReferenceFuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "calc/reference/AdsParameters.h"
#include "calc/reference/AlphaSReferenceFile.h"
#include "calc/reference/FixedPoreTable.h"
#include "calc/thickness/ThicknessCurveFile.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportParamTable.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

template <class Record>
std::string Stored(const Record& record)
{
    std::ostringstream out(std::ios::binary);
    Check(record.Write(out) != 0, "a table writes");
    return out.str();
}

// What a table holds after any read writes, has the size it says and reads back whole.
template <class Record>
void RoundTrip(const Record& read)
{
    // The second record is default-constructed and shares nothing with the first but the bytes, so
    // a field that Write drops or Read misplaces changes the second writing or its size.
    const std::string first = Stored(read);
    Check(first.size() == read.GetStoredSize(), "the stored size is what is written");
    Record again;
    std::istringstream back(first, std::ios::binary);
    Check(again.Read(back) != 0, "what a table writes it reads");
    Check(Stored(again) == first, "written again it gives the same bytes");
}

// Compares the representation instead of the value: 0.0 and -0.0 count as different, and a NaN
// equals itself when its bits match.
bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

int FuzzAdsParameters(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    AdsParameters table;
    std::istringstream in(bytes, std::ios::binary);
    // The result is ignored on purpose: a refused read also has to leave a table that can be
    // written and read back.
    table.Read(in);
    RoundTrip(table);
    for (int i = 0; i < AdsParameters::kEntryCount; ++i) {
        const AdsData& entry = table.GetEntry(i);
        // Two entries may carry the same name, and a search then stops at the first. If entries 2
        // and 5 match, looking up the name of entry 5 gives 2.
        Check(table.IndexOf(entry.GetName()) <= i, "an entry's name is found at or before it");
    }
    // The input may have filled any of the entries by now. Setting one more must not write into
    // the null entry, and the changed table has to pass the round trip again.
    table.SetEntry(CStr(u"N2"), 9.53, 0);
    Check(AdsData::Null().IsFree(), "the null entry stays free");
    RoundTrip(table);
    return 0;
}

int FuzzFixedPores(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CFixedPoreTable table;
    std::istringstream in(bytes, std::ios::binary);
    // As with the parameters, the result is not needed, because the table is checked in whatever
    // state the read left it.
    table.Read(in);
    RoundTrip(table);
    // The options rows grow with the table, one formatted row per size: they are checked
    // for the tables a user can make (the grid keeps at most 1000 sizes), which keeps every
    // input fast; the reading above takes any count.
    if (table.GetCount() > 1000)
        return 0;
    CReportModel model;
    // The row builder is given the address of this pointer, so it is declared first and outlives
    // the builder.
    CReportDataItemBase* last = nullptr;
    CReportParamTable rows(model.AddReportType(u"Page"), &last, u"", 75, 775, model);
    table.AddOptionsRows(rows);
    return 0;
}

int FuzzThkFile(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CNumVector<double> p;
    CNumVector<double> t;
    std::istringstream in(text, std::ios::binary);
    // The fault of this first read is not examined. What matters is that the two vectors stay
    // equal in length and hold accepted points only.
    thickness_file::ReadCurve(in, p, t);
    Check(p.GetCount() == t.GetCount(), "one thickness per pressure");
    for (unsigned i = 0; i < p.GetCount(); ++i)
        Check(thickness_file::IsAcceptedPoint(p[i], t[i]), "every point taken is in range");
    // The written text reads back to exactly the same points.
    const std::string written = thickness_file::FormatCurve(p, t);
    // Fresh vectors, so points left from the first read cannot hide a loss.
    CNumVector<double> p2;
    CNumVector<double> t2;
    std::istringstream back(written, std::ios::binary);
    // A text without a point (or one refused, which leaves the vectors empty) is no curve:
    // written, it is refused again, and so the editor never loads an empty table.
    const ETableLineFault again = thickness_file::ReadCurve(back, p2, t2).kind;
    Check(again == (p.GetCount() == 0 ? ETableLineFault::NoPoints : ETableLineFault::None),
          "a written curve is taken, an empty one refused");
    // The counts are compared before the loop, which indexes both curves with the same i.
    Check(p2.GetCount() == p.GetCount(), "a written curve keeps every point");
    for (unsigned i = 0; i < p.GetCount(); ++i)
        Check(SameBits(p2[i], p[i]) && SameBits(t2[i], t[i]), "a written point reads back exactly");
    return 0;
}

int FuzzAlsFile(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text, std::ios::binary);
    const alphas_file::SReference read = alphas_file::ReadReference(in);
    // The limit applies to the points kept, so a text with more lines than that is still valid
    // input.
    Check(read.points.size() <= alphas_file::kMaxPoints, "at most 10,000 points");
    for (const alphas_file::SPoint& point : read.points)
        Check(alphas_file::IsAcceptedPoint(point.x, point.y), "every point taken is in range");
    // The written text reads back to exactly the same area and points.
    std::istringstream back(alphas_file::FormatReference(read.area, read.points), std::ios::binary);
    const alphas_file::SReference again = alphas_file::ReadReference(back);
    // A table without a point is no reference: written, it is refused again (area 0).
    Check(again.fault.kind == (read.points.empty() ? ETableLineFault::NoPoints : ETableLineFault::None),
          "a written table is taken, an empty one refused");
    // The area is compared by bits, except that two zeros of different sign are accepted: a
    // refused reference reads back as 0.0 whichever zero was written.
    Check(SameBits(again.area, read.area) || (again.area == 0.0 && read.area == 0.0), "the area reads back");
    Check(again.points.size() == read.points.size(), "a written table keeps every point");
    for (std::size_t i = 0; i < read.points.size(); ++i)
        Check(SameBits(again.points[i].x, read.points[i].x) && SameBits(again.points[i].y, read.points[i].y),
              "a written point reads back exactly");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAdsParametersSeeds()
{
    AdsParameters empty;
    AdsParameters bjh;
    bjh.SetEntry(CStr(u"N2"), 9.53, 0);
    bjh.SetEntry(CStr(u"Ar"), 10.44, 0);
    AdsParameters full;
    // The names run upward from "Gas A", so no two entries match, and both numbers vary with i,
    // which makes swapped entries visible in the stored bytes.
    for (int i = 0; i < AdsParameters::kEntryCount; ++i)
        full.SetEntry(CStr(std::u16string(u"Gas ") + char16_t(u'A' + i)), i * 1.5, -i);
    // The old layout here is one byte, eight characters of name without a terminator and sixteen
    // zero bytes, 25 in all.
    std::string old(1, '\x01');
    old.append("Nitrogen", 8);
    old.append(16, '\0');
    return {{"seed-empty", Stored(empty)},
            {"seed-bjh", Stored(bjh)},
            {"seed-full", Stored(full)},
            {"seed-old-names", old},
            {"seed-cut", Stored(bjh).substr(0, 40)}};
}

std::vector<std::pair<std::string, std::string>> MakeFixedPoresSeeds()
{
    CFixedPoreTable defaults;
    defaults.Reset();
    CFixedPoreTable longer;
    // Six sizes in falling order, given to a table that has not been Reset, so the seed holds
    // these rows alone.
    for (double v : {500.0, 300.0, 100.0, 50.0, 20.0, 17.0})
        longer.Append(CFixedPoreData(v));
    // Overwriting bytes 1 and 2 makes the stored count huge while the data behind it stays that of
    // the default table, so the reader runs out of input.
    std::string huge = Stored(defaults);
    huge[1] = '\xFF';
    huge[2] = '\xFF';
    return {{"seed-defaults", Stored(defaults)},
            {"seed-six", Stored(longer)},
            {"seed-huge-count", huge},
            {"seed-empty", Stored(CFixedPoreTable())}};
}

std::vector<std::pair<std::string, std::string>> MakeThkFileSeeds()
{
    std::string longLine = "0.3 4.5";
    // Makes a line of 1507 characters, 7 of data and 1500 spaces. It stands between two short
    // lines, so the reader has to get past it and go on with the next point.
    longLine.append(1500, ' ');
    // The separators seed mixes tab, comma and space, adds trailing text and ends with values that
    // try the range check. The exponents seed has no newline after its last point.
    return {{"seed-crlf", "0.1\t4\r\n0.5\t8\r\n0.9\t20\r\n"},
            {"seed-separators", "Reference curve\n0.1,4.0\n0.5 8.0\n0.2\t5.0 extra\n1.0 5.0\n0.5 -1\n0.5 150\n"},
            {"seed-long-line", "0.1 4\n" + longLine + "\n0.4 6\n"},
            {"seed-exponents", "1e-09\t0.001\n5E-1\t1.2e1"}};
}

std::vector<std::pair<std::string, std::string>> MakeAlsFileSeeds()
{
    // The same padding as in the thickness seeds, here behind an area line that carries a unit
    // after its number.
    std::string longLine = "0.3 1.0";
    longLine.append(1500, ' ');
    // The area line appears with a plain number, with a unit, with an exponent, without a value
    // and not at all, so the different ways of finding or missing the area are covered.
    return {{"seed-area-crlf", "Area=12.5\r\n0.1\t0.5\r\n0.2\t0.8\r\n0.3\t1\r\n"},
            {"seed-separators", "0.1 0.5\n0.2,0.8\n0.3\t1.0 extra\n1.0 5.0\n0.5 1000\n0.5 -1\n"},
            {"seed-heading", "Area=\nP/Po alpha-s\n0.1 0.5\n"},
            {"seed-long-line", "Area=3 m2/g\n0.1 0.5\n" + longLine + "\n0.4 1.2\n"},
            {"seed-exponents", "Area=1e3\n1e-09\t0.0001\n5E-1\t1.2e1"}};
}
