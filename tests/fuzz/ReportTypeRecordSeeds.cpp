// Seeds of the report-type record fuzz target: BET and Langmuir options records of every
// version and damaged variants, the summary's record and pass/fail bodies, each behind the byte
// that chooses its kind.
// Seeds of the report-type record fuzz target: BET options records of every version
// and damaged variants, the summary's record and pass/fail bodies, F-plot records of
// every version and damaged ones, each behind the byte that chooses its kind.
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

#include <sstream>

#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "calc/reference/AdsParameters.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/OldHKReportConverter.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/poresize/DFTSubReports.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRState.h"
#include "tests/reports/fits/AlphaSRecordBytes.h"
#include "tests/reports/fits/BETRecordBytes.h"
#include "tests/reports/fits/FreundlichRecordBytes.h"
#include "tests/reports/fits/TemkinRecordBytes.h"
#include "tests/reports/fits/LangmuirRecordBytes.h"
#include "tests/reports/fits/FPlotRecordBytes.h"
#include "tests/reports/micropore/DubininRecordBytes.h"
#include "tests/reports/micropore/IsothermRecordBytes.h"
#include "tests/reports/micropore/SampleReportRecordBytes.h"
#include "tests/reports/micropore/MPRecordBytes.h"

namespace {

// These constants are the first byte of a seed and must match the keys of the fuzz target's first
// table; a changed value would send the seed to another type's reader. The kinds without a
// constant here spell their byte where they are used.
constexpr char kBET = '\0';
constexpr char kTemkin = '\x07';
constexpr char kTPlot = '\x04';
constexpr char kSummary = '\1';
constexpr char kPassFail = '\2';
constexpr char kLangmuir = '\3';
constexpr char kAlphaS = '\5';
constexpr char kFPlot = '\x08';

// A pass/fail body of the stored version: the test on for item 1 with both limits.
std::string PassFailBody(std::uint8_t version)
{
    CSummaryPassFail test;
    test.testOn = 1;
    test.item = CSummaryPassFail::BETSurfaceArea;
    test.lowerOn = 1;
    test.upperOn = 1;
    test.upperMessage = CStr(u"too high");
    std::ostringstream out;
    test.WriteBody(out);
    std::string bytes = out.str();
    // The body is written in the stored form, then its first byte is overwritten, so the version
    // argument changes the number but not the layout.
    bytes[0] = static_cast<char>(version);
    return bytes;
}

std::string SummaryRecord()
{
    CSummaryReportType summary(static_cast<CCoordSubset*>(nullptr), 0);
    summary.passFail[0].testOn = 1;
    summary.passFail[0].item = CSummaryPassFail::BETSurfaceArea;
    std::ostringstream out;
    summary.Write(out);
    return out.str();
}

// A t-plot record with the user curve chosen and two points in it.
std::string TPlotRecord()
{
    CTPlotReportType tplot(nullptr, 0);
    tplot.SetCurveType(CThicknessFunction::UserTable);
    tplot.SetAreaSource(CTPlotReportType::EnteredArea);
    std::ostringstream out;
    tplot.Write(out);
    return out.str();
}

// A BJH or Dollimore-Heal record with every part away from its defaults: the user
// curve chosen with two points, the tabular page on fixed sizes, a graph of its own.
std::string BJHRecord(CBJHBaseReportType&& bjh)
{
    bjh.SetThicknessEquation(CThicknessFunction::UserTable);
    static_cast<UserDefinedEquation*>(bjh.GetEquation(CThicknessFunction::UserTable))->AppendPoint(0.5, 6.0);
    bjh.SetReportSelection(0, 1);
    bjh.SetReportSelection(7, 1);
    bjh.SetTabularIntervals(0);
    bjh.GetFixedPoreTable().SetSize(3);
    bjh.GetColumns().SetColumn(5, 12);
    bjh.GetPlot(1).graphKind = 8;
    bjh.GetPlot(1).overlaySelection = 1;
    std::ostringstream out;
    bjh.Write(out);
    return out.str();
}

// The current body behind an older version byte and the title block records before
// version 8 begin with (two 80-byte texts and 8 bytes): each older reader takes its
// own fields from these bytes, and the versions that carry old graph kinds look for
// them at the end.
// A DFT type's record with a model, a dual sample, one page off and a column past the ten.
std::string DFTRecord(CDFTReportType&& dft)
{
    // Defaults come first because the changes below are made on top of them; called later,
    // SetDefaults could wipe them out.
    dft.SetDefaults();
    dft.GetModelSpec().Set(dft.GetModelCategory(), 0, 1, 77.35, CStr(u"N2"), CStr(u"Kernel"));
    dft.SetDualSampleFile(CStr(u"dual.smp"));
    dft.GetRegularization().SetType(8);
    dft.GetSubReports().GetAt(1)->SetSelected(false);
    // Page 0 need not be a pore result table in each DFT type; when the cast gives null, the
    // columns are left alone.
    if (auto* table = dynamic_cast<CDFTPoreResultTable*>(dft.GetSubReports().GetAt(0)))
        table->GetColumns().SetColumn(5, 12);
    std::ostringstream out;
    dft.Write(out);
    return out.str();
}

// Joins the version byte, 168 zero bytes for the title block (80 + 80 + 8) and the current body
// without its own version byte. With version 4 the result starts with 4 and is 168 bytes longer
// than the current record.
std::string OlderBJHRecord(const std::string& current, std::uint8_t version)
{
    return std::string(1, static_cast<char>(version)) + std::string(168, '\0') + current.substr(1);
}

// The HK record (further kind 1) of every version: the current one, the older ones
// with the title block in front and their own tails, the layout of versions 0 and 1,
// a cut one, a newer one, and the legacy report block for its converter.
void AppendHKSeeds(std::vector<std::pair<std::string, std::string>>& seeds, const std::string& titles)
{
    const std::string head("\x0f\x01", 2);
    std::ostringstream out;
    CHKReportType(nullptr, 0).Write(out);
    const std::string record = out.str();
    // The fields up to the plots, the plots, the range and the smoothing switch.
    const std::string body = record.substr(1, 1145);
    // The slices join without gap or overlap: 1 + 1145 is 1146, where the plots start, 1146 + 106
    // is 1252, where the range starts, and its 19 bytes end before 1271. A change in the stored
    // layout of the HK record shifts these offsets, and with them the seeds built from the slices.
    const std::string plots = record.substr(1146, 106);
    const std::string range = record.substr(1252, 19);
    // The explicit length is needed: without it the string would end at the first zero byte and be
    // empty.
    const std::string words("\0\0\x02\0\x01\0\0\0", 8);
    const std::string smoothing("\x01\0", 2);
    seeds.emplace_back("hk_v6", head + record);
    // Version 6 is the record as written; versions 5 to 2 get the titles in front and differ in
    // the tail: 5 has no words, 4 has words and smoothing, 3 has words but no smoothing, 2 ends
    // after the plots.
    seeds.emplace_back("hk_v5", head + '\x05' + titles + body + plots + range + smoothing);
    seeds.emplace_back("hk_v4", head + '\x04' + titles + body + plots + words + range + smoothing);
    seeds.emplace_back("hk_v3", head + '\x03' + titles + body + plots + words + range);
    seeds.emplace_back("hk_v2", head + '\x02' + titles + body + plots);
    // Versions 0 and 1: three doubles, the flags, a dropped word, the columns, the old
    // adsorptive table and the plots.
    AdsParameters oldAdsorptives;
    oldAdsorptives.SetEntry(CStr(u"Ar"), 2.9, 2.5);
    std::ostringstream adsorptives;
    oldAdsorptives.Write(adsorptives);
    // The titles, 24 zero bytes for the three doubles, then ten bytes for the flags and the
    // dropped word. The columns that follow are bytes 1133 to 1145 of the current record, the last
    // 13 before the plots.
    std::string legacy = titles + std::string(24, '\0') + std::string("\x01\0\x01\0\x01\0\0\0\0\0", 10);
    legacy += record.substr(1133, 13) + adsorptives.str() + plots;
    seeds.emplace_back("hk_v1", head + '\x01' + legacy);
    seeds.emplace_back("hk_v0", head + '\0' + legacy);
    // 700 bytes end inside the fields before the plots, which run to byte 1145.
    seeds.emplace_back("hk_cut", head + record.substr(0, 700));
    // One above the current version, with the body unchanged, so the version number is the only
    // cause for a refusal.
    seeds.emplace_back("hk_v7", head + '\x07' + record.substr(1));
    // Since the HK entry has a converter, this seed serves both ways: the whole block goes to
    // ConvertHKBlock, then the same bytes are read as a record whose version byte is 0.
    std::string block(COldHKReportConverter::kRecordSize, '\0');
    block[43] = 1;
    block[176] = 1;
    block[177] = 1;
    block[178] = 2;
    block[183] = 1;
    seeds.emplace_back("hk_legacy_block", head + block);
}

}  // namespace

namespace {

// The Dubinin records behind the further slot and its key 0: every version, a newer one,
// a cut one, one with a refused plot record, and a legacy block for the converter.
// The user-defined report: the further slot, key 7.
void AddUDRSeeds(std::vector<std::pair<std::string, std::string>>& seeds)
{
    const std::string udr("\x0F\x07", 2);
    NGasAds::CUDRType type(static_cast<CCoordSubset*>(nullptr), 0);
    std::ostringstream empty;
    type.Write(empty);
    seeds.emplace_back("udr_defaults", udr + empty.str());
    SUDRGasAdsState& state = type.GetGasAdsState();
    state.scripts->AddScript(CStr(u"A"), CStr(u"x=1\r\n"));
    state.scripts->AddScript(CStr(u"Pores"), CStr(u"print(orx.report('bet'))\r\n"));
    state.configs[1]->enabled = 1;
    state.configs[1]->overlays = 1;
    // The list starts at next id 1, so the second script added, Pores, is the one with id 2; a
    // script inserted before it would move the number.
    state.configs[1]->scriptId = 2;
    state.configs[1]->title = CStr(u"Pores");
    state.configs[1]->range.Set(100.0, 500.0, 0);
    std::ostringstream filled;
    type.Write(filled);
    const std::string image = filled.str();
    seeds.emplace_back("udr_v2", udr + image);
    // Two groups of seven bytes and eight zero bytes, 22 in all, go between the version byte and
    // the current body.
    seeds.emplace_back("udr_v1_titles", udr + '\x01' + std::string("\xE0\x01\x00\x00\x00\x00\x00", 7) +
                                            std::string("\xE0\x01\x00\x00\x00\x00\x00", 7) + std::string(8, '\0') +
                                            image.substr(1));
    seeds.emplace_back("udr_v3", udr + '\x03' + image.substr(1));
    seeds.emplace_back("udr_cut", udr + image.substr(0, image.size() - 20));
    // Five default configurations, then a list announcing more scripts than bytes follow.
    const std::string lists = empty.str();
    // The last eight bytes of the empty record are the script list: a count of 0 and a next id of
    // 1. The replacement keeps the id and raises the count to 2147483647, stored with the low byte
    // first.
    seeds.emplace_back("udr_huge_count",
                       udr + lists.substr(0, lists.size() - 8) + std::string("\xFF\xFF\xFF\x7F\x01\x00\x00\x00", 8));
}

void AddDubininSeeds(std::vector<std::pair<std::string, std::string>>& seeds)
{
    // The key of the Dubinin kind is a zero byte, so the literal needs its length; without it the
    // prefix would be 0x0F alone and the version byte would be taken for the key.
    const std::string head("\x0f\x00", 2);
    // Builds the layout of a given version. Version 1 has two doubles where the later ones have a
    // second plot; version 2 follows that plot with one pair of doubles, version 3 with another
    // pair, and versions 4 and 5 with two pairs. From version 3 on a range closes the record.
    const auto body = [](std::uint8_t version) {
        CDubininRecordBytes b = CDubininRecordBytes::Head(version);
        b.Words({1, 1, 0}).Words({1, 1, 1, 1}).F64(2.5).DefaultPlot();
        if (version == 1)
            b.F64(0.0).F64(0.0);
        else
            b.Plot(version == 2 ? 1 : 2, {1, 1, 0, 0, 1}, 1, -2, 20, 3);
        if (version == 2)
            b.F64(0.0002).F64(0.04);
        if (version >= 3)
            b.F64(0.001).F64(0.03);
        if (version >= 4)
            b.F64(0.0005).F64(0.02);
        b.U16(0).Columns({7, 6, 5, 4, 3, 2}).DefaultCoefficients();
        if (version >= 3)
            b.Range(0.0, 0.5);
        return b.Str();
    };
    for (std::uint8_t version = 1; version <= 5; ++version)
        seeds.emplace_back("dubinin_v" + std::to_string(version), head + body(version));
    const std::string v5 = body(5);
    seeds.emplace_back("dubinin_v6", head + '\x06' + v5.substr(1));
    seeds.emplace_back("dubinin_cut", head + v5.substr(0, 200));
    // Byte 23 is the first of the first plot: one version byte, seven 16-bit words and one double
    // make 1 + 14 + 8 = 23. Replacing one byte and resuming at 24 keeps the length the same.
    seeds.emplace_back("dubinin_bad_plot", head + v5.substr(0, 23) + '\x07' + v5.substr(24));
    std::string block(288, '\0');
    block[43] = 1;
    block[232] = '\0';
    // As a little-endian number 2.0 has a single non-zero byte, 0x40 at the top, so byte 235 sets
    // the value and the zero bytes below it complete it.
    block[235] = '\x40';  // 1/beta 2.0
    block[236] = 2;
    block[242] = 1;
    block[243] = 7;
    block[244] = '\xFF';
    block[269] = 1;
    block[287] = 1;
    seeds.emplace_back("dubinin_legacy_block", head + block);
}

}  // namespace

// Collects the seeds kind by kind, in a recurring pattern: the current version, older ones, a
// version number one too high, and a cut copy. A seed is the selecting byte or bytes followed by
// the record, so string concatenation is enough to build it. Records that read exercise the write
// and read rounds; refused ones exercise the check of the defaults.
std::vector<std::pair<std::string, std::string>> MakeReportTypeRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    const std::string v7 = CBETRecordBytes::Head(7).Range(0.05, 0.3).F64(0.05).F64(0.3).U16(0).Str();
    seeds.emplace_back("bet_v7", kBET + v7);
    seeds.emplace_back("bet_v6", kBET + CBETRecordBytes::Head(6).Range(0.02, 0.4).F64(0.1).F64(0.2).U16(1).Str());
    // Version 5 has a second range where versions 6 and 7 have two plain doubles.
    seeds.emplace_back("bet_v5", kBET + CBETRecordBytes::Head(5).Range(0.02, 0.4).Range(0.07, 0.25).U16(1).Str());
    seeds.emplace_back("bet_v4", kBET + CBETRecordBytes::Head(4).Str());
    seeds.emplace_back("bet_v3", kBET + CBETRecordBytes::Head(3).Str());
    seeds.emplace_back("bet_v1", kBET + CBETRecordBytes::Head(1).Str());
    // Dropping the record's own version byte before the new one is put in front leaves the length
    // and the other fields unchanged.
    seeds.emplace_back("bet_v8", kBET + std::string(1, '\x08') + v7.substr(1));
    seeds.emplace_back("bet_cut", kBET + v7.substr(0, v7.size() / 2));
    const std::string summary = SummaryRecord();
    seeds.emplace_back("summary_v10", kSummary + summary);
    seeds.emplace_back("summary_cut", kSummary + summary.substr(0, summary.size() - 40));
    seeds.emplace_back("summary_v9", kSummary + std::string(1, '\x09') + summary.substr(1));
    seeds.emplace_back("passfail_v2", kPassFail + PassFailBody(2));
    // The oldest body kept two 80-byte texts in place of the stream form.
    seeds.emplace_back("passfail_v1", kPassFail + std::string(1, '\x01') + std::string(40, '\0') +
                                          std::string(80, 'a') + std::string(80, '\0'));
    constexpr char kFreundlich = '\x06';
    freundlich_bytes::SFields f;
    f.useCapacity = 1;
    f.capacity = 2.0;
    f.isothermPage = 1;
    f.isothermPlot.overlays = 1;
    seeds.emplace_back("freundlich_v4", kFreundlich + freundlich_bytes::Record(4, 3, f));
    seeds.emplace_back("freundlich_v3_layout2", kFreundlich + freundlich_bytes::Record(3, 2, f));
    seeds.emplace_back("freundlich_v2_layout1", kFreundlich + freundlich_bytes::Record(2, 1, f));
    // Set after the three seeds above, so that they do not carry it: freundlich_implausible
    // differs from freundlich_v4 in this limit alone.
    f.freundlichPlot.minX = -6.0;
    seeds.emplace_back("freundlich_implausible", kFreundlich + freundlich_bytes::Record(4, 3, f));
    const std::string v4 = freundlich_bytes::Record(4, 3);
    seeds.emplace_back("freundlich_cut", kFreundlich + v4.substr(0, v4.size() / 2));
    // 0x28 is 40. The version byte and the 16-bit switch fill bytes 0 to 2, so byte 3 is the low
    // byte of the item, and the body otherwise stays that of passfail_v2.
    seeds.emplace_back("passfail_item40", kPassFail + PassFailBody(2).replace(3, 1, 1, '\x28'));
    const std::string temkin = CTemkinRecordBytes::Head(3, 3)
                                   .Plot(0, 1, -2, 5, 6, 900)
                                   .U16(1)
                                   .DefaultPlot()
                                   .U16(0)
                                   .U16(1)
                                   .U16(1)
                                   .Range(5, 600)
                                   .Str();
    seeds.emplace_back("temkin_v3", kTemkin + temkin);
    // Compared with version 3, version 2 lacks the three words between the second plot and the
    // range, and version 1 has a single plot followed by two doubles in place of the range.
    seeds.emplace_back("temkin_v2_level2", kTemkin + CTemkinRecordBytes::Head(2, 2)
                                                         .DefaultPlot()
                                                         .U16(1)
                                                         .DefaultPlot()
                                                         .Range(0, 1000)
                                                         .Str());
    seeds.emplace_back("temkin_v1_level1",
                       kTemkin + CTemkinRecordBytes::Head(1, 1).DefaultPlot().F64(1).F64(500).Str());
    seeds.emplace_back("temkin_cut", kTemkin + temkin.substr(0, 90));
    const std::string tplot = TPlotRecord();
    seeds.emplace_back("tplot_v5", kTPlot + tplot);
    seeds.emplace_back("tplot_v6", kTPlot + std::string(1, '\x06') + tplot.substr(1));
    seeds.emplace_back("tplot_cut", kTPlot + tplot.substr(0, tplot.size() / 2));
    const std::string langmuir = CLangmuirRecordBytes::Head(7).Range(0, 760).F64(0).F64(760).U16(0).Str();
    seeds.emplace_back("langmuir_v7", kLangmuir + langmuir);
    seeds.emplace_back("langmuir_v6",
                       kLangmuir + CLangmuirRecordBytes::Head(6).Range(5, 600).F64(50).F64(400).U16(1).Str());
    seeds.emplace_back("langmuir_v5",
                       kLangmuir + CLangmuirRecordBytes::Head(5).Range(5, 600).Range(20, 300).U16(1).Str());
    seeds.emplace_back("langmuir_v3", kLangmuir + CLangmuirRecordBytes::Head(3).Str());
    seeds.emplace_back("langmuir_v1", kLangmuir + CLangmuirRecordBytes::Head(1).Str());
    seeds.emplace_back("langmuir_v8", kLangmuir + std::string(1, '\x08') + langmuir.substr(1));
    seeds.emplace_back("langmuir_cut", kLangmuir + langmuir.substr(0, langmuir.size() / 2));
    // Three reference points at rising pressures; the middle one has the value 1.0 at 0.4, since
    // alpha-s is by definition 1 at relative pressure 0.4.
    const std::vector<std::pair<double, double>> reference{{0.05, 0.5}, {0.4, 1.0}, {0.8, 1.6}};
    const std::string alphaS = CAlphaSRecordBytes::Record(5, reference, 0.6, 1.3, 200).Str();
    seeds.emplace_back("alphas_v5", kAlphaS + alphaS);
    seeds.emplace_back("alphas_v4", kAlphaS + CAlphaSRecordBytes::Record(4, {{1e-9, 1e-4}}, 0, 1000, 10).Str());
    seeds.emplace_back("alphas_v3", kAlphaS + CAlphaSRecordBytes::Record(3, {{1e-9, 1e-4}}, 0, 1000, 10).Str());
    seeds.emplace_back("alphas_v2", kAlphaS + CAlphaSRecordBytes::Record(2, reference, 0.2, 0.4, 50).Str());
    seeds.emplace_back("alphas_v1", kAlphaS + CAlphaSRecordBytes::Record(1, {}, 0, 1000).Str());
    seeds.emplace_back("alphas_cut", kAlphaS + alphaS.substr(0, alphaS.size() / 2));
    for (std::uint8_t version = 1; version <= 4; ++version)
        seeds.emplace_back("fplot_v" + std::to_string(version), kFPlot + CFPlotRecordBytes::Record(version).Str());
    const std::string fplot = CFPlotRecordBytes::Record(4).Str();
    seeds.emplace_back("fplot_cut", kFPlot + fplot.substr(0, fplot.size() - 30));
    // Bytes 1 and 2 hold the count; 0x60 0xEA is 60000 with the low byte first, far more points
    // than the record has. Resuming at byte 3 leaves the rest in place.
    seeds.emplace_back("fplot_count_beyond", kFPlot + fplot.substr(0, 1) + "\x60\xEA" + fplot.substr(3));
    struct SBJHKind {
        const char* name;
        char slot;
        std::string record;
    };
    // BJHRecord runs once per type, so each kind carries a record written by its own class; the
    // slots 0x09 to 0x0C are keys 9 to 12 of the first table.
    const SBJHKind bjhKinds[] = {
        {"bjhads", '\x09', BJHRecord(CBJHAdReportType(nullptr, 0))},
        {"bjhdes", '\x0A', BJHRecord(CBJHDesReportType(nullptr, 0))},
        {"dhads", '\x0B', BJHRecord(CDHAdReportType(nullptr, 0))},
        {"dhdes", '\x0C', BJHRecord(CDHDesReportType(nullptr, 0))},
    };
    for (const SBJHKind& kind : bjhKinds) {
        const std::string name(kind.name);
        seeds.emplace_back(name + "_v8", kind.slot + kind.record);
        // The version goes into both the seed's name and the first byte of the record. All five
        // lie below 8, so they need the title block that OlderBJHRecord puts in.
        for (std::uint8_t version : {1, 2, 4, 6, 7})
            seeds.emplace_back(name + "_v" + std::to_string(version), kind.slot + OlderBJHRecord(kind.record, version));
        seeds.emplace_back(name + "_v9", kind.slot + std::string(1, '\x09') + kind.record.substr(1));
        seeds.emplace_back(name + "_cut", kind.slot + kind.record.substr(0, kind.record.size() / 2));
    }
    const char isotherm = '\x0D';
    const auto isothermHead = [](std::uint8_t version) { return CIsothermRecordBytes::Head(version); };
    // Versions 4, 5 and 7 share this full body; 5 and 7 add one word at the end, and version 4
    // ends without it.
    const auto isothermV4 = [](std::uint8_t version) {
        return CIsothermRecordBytes::FullBody(version, 250, {1, 1, 0, 1, 0, 1}, 39.948);
    };
    const std::string isothermV7 = isothermV4(7).U16(2).Str();
    seeds.emplace_back("isotherm_v7", isotherm + isothermV7);
    seeds.emplace_back("isotherm_v5", isotherm + isothermV4(5).U16(1).Str());
    seeds.emplace_back("isotherm_v4", isotherm + isothermV4(4).Str());
    seeds.emplace_back("isotherm_v3", isotherm + isothermHead(3).MarkedPlot().MarkedPlot().DefaultPlot().MarkedPlot()
                                                     .Words({0, 1}).U16(1).F64(2).Words({0, 1}).Words({1, 1, 1, 0, 1})
                                                     .Str());
    seeds.emplace_back("isotherm_v2",
                       isotherm + isothermHead(2).MarkedPlot().DefaultPlot().Words({1, 1}).Words({1, 0, 1}).Str());
    seeds.emplace_back("isotherm_v1",
                       isotherm + isothermHead(1).U16(0).MarkedPlot().Words({1, 0}).Words({1, 1}).Str());
    seeds.emplace_back("isotherm_v8", isotherm + std::string(1, '\x08') + isothermV7.substr(1));
    seeds.emplace_back("isotherm_cut", isotherm + isothermV7.substr(0, 250));
    seeds.emplace_back("isotherm_bad_plot", isotherm + isothermV7.substr(0, 48) + "\x09" + isothermV7.substr(49));
    // The converters' blocks: the oldest sample record, the two report blocks, the
    // quick-report record.
    std::string sampleRecord(19604, '\0');
    sampleRecord[8464] = 1;
    seeds.emplace_back("isotherm_sample_record", isotherm + sampleRecord);
    std::string reportBlock(68, '\0');
    reportBlock[36] = 1;
    reportBlock[37] = '\xFF';
    reportBlock[64] = 2;
    seeds.emplace_back("isotherm_report_block", isotherm + reportBlock);
    std::string olderBlock(52, '\0');
    olderBlock[25] = 1;
    olderBlock[50] = 2;
    olderBlock[51] = 1;
    seeds.emplace_back("isotherm_older_block", isotherm + olderBlock);
    std::string quick(473, '\0');
    quick[472] = 1;
    seeds.emplace_back("isotherm_quick_report", isotherm + quick);
    struct SDFTKind {
        const char* name;
        char selector;
        std::string record;
    };
    const SDFTKind dftKinds[] = {
        {"dftpore", '\x00', DFTRecord(CDFTPoreSizeReportType(nullptr, 0))},
        {"dftenergy", '\x01', DFTRecord(CDFTSurfaceEnergyReportType(nullptr, 0))},
        {"dftdual", '\x02', DFTRecord(CDFTDualModelReportType(nullptr, 0))},
    };
    // The old title block: two 80-byte texts and 8 bytes.
    const std::string titles(168, '\0');
    for (const SDFTKind& kind : dftKinds) {
        const std::string name(kind.name);
        const std::string head = std::string(1, '\x0E') + kind.selector;
        seeds.emplace_back(name + "_v3", head + kind.record);
        seeds.emplace_back(name + "_v2", head + '\x02' + titles + kind.record.substr(1));
        seeds.emplace_back(name + "_v4", head + '\x04' + kind.record.substr(1));
        seeds.emplace_back(name + "_cut", head + kind.record.substr(0, kind.record.size() / 2));
        // The page list's count (after the version, the smoothing, the model with its two
        // texts, the range and the list's version) made 11.
        std::string eleven = kind.record;
        // 1 + 125 + 63 + 19 + 1 is 209, the offset of the count's low byte. The types hold 12 or 7
        // pages, so 11 matches neither. The 63 includes the texts N2 and Kernel set in DFTRecord,
        // so check the sum when they change.
        eleven[1 + 125 + 63 + 19 + 1] = 11;
        seeds.emplace_back(name + "_count11", head + eleven);
        seeds.emplace_back(name + "_v1", head + '\x01' + titles + kind.record.substr(1));
    }
    // The further kinds: slot 15, then the key of the kind.
    using SampleBytes = CSampleReportRecordBytes;
    const std::string options = "\x0f\x03";
    seeds.emplace_back("options_v3", options + SampleBytes::Head(3, false).I16(0).Str());
    seeds.emplace_back("options_v2", options + SampleBytes::Head(2, true).I16(0).Str());
    seeds.emplace_back("options_v1", options + SampleBytes::Head(1, true).ListBlock(2).I16(0).Str());
    seeds.emplace_back("options_v1_cut", options + SampleBytes::Head(1, true).ListBlock(2).Str().substr(0, 40));
    seeds.emplace_back("options_v4", options + SampleBytes::Head(4, false).I16(0).Str());
    const std::string sampleLog = "\x0f\x04";
    seeds.emplace_back("smplog_v2", sampleLog + SampleBytes::Head(2, false).I16(0).Str());
    seeds.emplace_back("smplog_v1", sampleLog + SampleBytes::Head(1, true).I16(0).Str());
    seeds.emplace_back("smplog_v0", sampleLog + SampleBytes::Head(0, true).I16(1).Str());
    seeds.emplace_back("smplog_cut", sampleLog + SampleBytes::Head(1, true).Str().substr(0, 12));
    const std::string referenceIsotherm = "\x0f\x05";
    const std::string referenceV2 = SampleBytes::Head(2, false).Flags({1, 1, 0, 1}).I16(0).F64(250).Str();
    seeds.emplace_back("manuiso_v2", referenceIsotherm + referenceV2);
    seeds.emplace_back("manuiso_v1", referenceIsotherm + SampleBytes::Head(1, true).Flags({0, 0, 1, 1}).I16(1).F64(50).Str());
    seeds.emplace_back("manuiso_v3", referenceIsotherm + "\x03" + referenceV2.substr(1));
    seeds.emplace_back("manuiso_cut", referenceIsotherm + referenceV2.substr(0, 12));
    const std::string validation = "\x0f\x06";
    SampleBytes flags22;
    SampleBytes flags20;
    // Despite its name, flags22 ends up with only the last two flags: k from 0 to 19 goes to
    // flags20, and 20 and 21 go to flags22. A flag is 1 when k is a multiple of 3, so flags22
    // holds 0 and 1. Versions 2, 3 and 4 join both parts to 22 flags, while version 1 takes the
    // first 20.
    for (int k = 0; k < 22; ++k)
        (k < 20 ? flags20 : flags22).I16(static_cast<std::int16_t>(k % 3 == 0));
    const std::string validationV3 = SampleBytes::Head(3, false).Raw(flags20.Str()).Raw(flags22.Str()).Str();
    seeds.emplace_back("validation_v3", validation + validationV3);
    seeds.emplace_back("validation_v2", validation + SampleBytes::Head(2, true).Raw(flags20.Str()).Raw(flags22.Str()).Str());
    seeds.emplace_back("validation_v1", validation + SampleBytes::Head(1, true).Raw(flags20.Str()).Str());
    seeds.emplace_back("validation_v4", validation + "\x04" + validationV3.substr(1));
    seeds.emplace_back("validation_cut", validation + validationV3.substr(0, 30));
    AppendHKSeeds(seeds, titles);
    // MP: the further slot, key 2.
    const std::string mp("\x0F\x02", 2);
    const std::string mpRecord = CMPRecordBytes::Defaults().Str();
    const auto mpBody = [](std::uint8_t version) {
        CMPRecordBytes bytes = CMPRecordBytes::Head(version);
        bytes.U16(0).DefaultEquations().Words({1, 1, 0, 1, 0, 1}).Columns({8, 9, 6, 5, 0, 7});
        const std::uint8_t graphVersion = version == 1 ? 1 : 2;
        // Four graphs with kinds 6, 7, 1 and 3, which do not follow on from each other as the
        // default kinds do, so they cannot be mistaken for the defaults.
        for (std::uint32_t kind : {6u, 7u, 1u, 3u})
            bytes.Graph({0, 1, 0, 1, 0}, 20, 0, 5, 0.5, 1, kind, graphVersion);
        return bytes;
    };
    seeds.emplace_back("mp_v4", mp + mpRecord);
    seeds.emplace_back("mp_v4_kinds", mp + mpBody(4).Range(0.05, 0.3, 1).Str());
    seeds.emplace_back("mp_v3", mp + mpBody(3).Range(0.05, 0.3, 1).Str());
    // Version 2 alone puts six words between the graphs and the range; version 1 has neither the
    // words nor the range.
    seeds.emplace_back("mp_v2", mp + mpBody(2).Words({1, 2, 3, 4, 0, 0}).Range(0.05, 0.3, 1).Str());
    seeds.emplace_back("mp_v1", mp + mpBody(1).Str());
    seeds.emplace_back("mp_v5", mp + '\x05' + mpRecord.substr(1));
    seeds.emplace_back("mp_cut", mp + mpRecord.substr(0, 200));
    // Byte 3 follows the version byte and one 16-bit word, so it is the first byte of the
    // equations; only that byte is replaced and the length stays the same.
    seeds.emplace_back("mp_bad_equation", mp + mpRecord.substr(0, 3) + '\x09' + mpRecord.substr(4));
    COldMPBlock block;
    // A legacy block filled by offset, with the bytes not named here left as COldMPBlock sets
    // them. ConvertMPBlock takes it first, then the same bytes are tried as a record.
    block.Byte(43, 1).Byte(298, 1).Real(299, 12.5f).Byte(311, 1).Byte(314, 5).Byte(318, 1).Byte(378, -1);
    seeds.emplace_back("mp_method_block", mp + block.bytes);
    AddDubininSeeds(seeds);
    AddUDRSeeds(seeds);
    return seeds;
}
