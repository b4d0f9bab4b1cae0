/*
 * Feeds arbitrary bytes to the stored-record readers of the report types and aborts when a reader
 * or writer breaks its rules. The first byte, and for two slots the second, picks an entry from
 * one of two fixed tables; the entry makes an empty record and knows how to check its defaults.
 * Some entries also pass the same bytes to converters of older blocks before the record is read. A
 * failed read goes to the default check, a successful one through two more write and read rounds.
 * Summary flags shared by the whole program are cleared after reading, so inputs do not affect
 * each other.
 */
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <sstream>

#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/SummaryPassFail.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/OptionsReportType.h"
#include "reports/micropore/SmpLogReportType.h"
#include "reports/micropore/ValidationReportType.h"
#include "reports/micropore/OldHKReportConverter.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/OldMPReportConverter.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/OldDubininReportConverter.h"
#include "reports/micropore/OldIsoReportConverter.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRState.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// How one kind of record goes to and from a stream: the report types through their
// versioned record, a pass/fail test through the body the summary embeds.
struct SRecordKind {
    // Builds a fresh record at each call; an input that reads needs three separate ones, so that
    // nothing left over from an earlier read can hide a field the stored form lost.
    std::function<std::unique_ptr<CDataContainer>()> make;
    // False for the pass/fail test alone, which is read and written through ReadBody and
    // WriteBody.
    bool versioned = true;
    // Called only when the read failed, on the same record the reader has already touched, so it
    // also shows whether a half-read record was put back.
    std::function<void(const CDataContainer&)> checkDefaults;
    // The same bytes as the older blocks the type's converters take, when it has any.
    std::function<void(std::span<const std::uint8_t>)> convert = {};
};

// Picks Read or ReadBody by the entry's flag and reduces their result to success or failure. It
// must choose the same form as Image, or a written record would be read in the other form.
bool ReadRecord(const SRecordKind& kind, CDataContainer& record, std::istream& in)
{
    return (kind.versioned ? record.Read(in) : record.ReadBody(in)) != 0;
}

// Writes the record and insists both that the writer reports success and that GetStoredSize names
// the exact number of bytes produced.
std::string Image(const SRecordKind& kind, const CDataContainer& record)
{
    std::ostringstream out;
    Require((kind.versioned ? record.Write(out) : record.WriteBody(out)) != 0);
    Require(out.str().size() == record.GetStoredSize());
    return out.str();
}

// The doubles are compared without tolerance, here and in the other default checks, so a default
// that is computed instead of set from the same literal can fail by rounding.
void CheckBETDefaults(const CDataContainer& record)
{
    const auto& bet = static_cast<const CBETReportType&>(record);
    Require(bet.GetReportTable().GetCount() == 5);
    Require(bet.GetFitLower() == 0.05 && bet.GetFitUpper() == 0.30);
    Require(bet.GetPageFlag(CBETReportType::Table) == 1);
}

void CheckFreundlichDefaults(const CDataContainer& record)
{
    const auto& freundlich = static_cast<const CFreundlichReportType&>(record);
    Require(freundlich.showResults == 1 && freundlich.showFreundlichPlot == 1 && freundlich.showIsothermPlot == 0);
    Require(freundlich.freundlichPlot.GetMinimum().X() == -5.0 && freundlich.monolayerCapacity.GetValue() == 1.0);
}

void CheckLangmuirDefaults(const CDataContainer& record)
{
    const auto& langmuir = static_cast<const CLangmuirReportType&>(record);
    Require(langmuir.GetReportPressures().GetCount() == 6);
    Require(langmuir.GetFitMinimum() == 0.0 && langmuir.GetFitMaximum() == 760.0);
    Require(langmuir.GetShowResultsPage() == 1 && langmuir.GetShowIsothermPlot() == 0);
}

void CheckAlphaSDefaults(const CDataContainer& record)
{
    const auto& alphaS = static_cast<const CAlphaSReportType&>(record);
    Require(alphaS.GetReferenceTable().GetCount() == 1);
    Require(alphaS.GetFitMinimum().GetValue() == 0.2 && alphaS.GetFitMaximum().GetValue() == 0.4);
    Require(alphaS.GetSurfaceArea().GetValue() == 0.0 && alphaS.GetTableTitle().IsEmpty());
}

void CheckSummaryDefaults(const CDataContainer& record)
{
    const auto& summary = static_cast<const CSummaryReportType&>(record);
    Require(summary.reportFlag == 1 && summary.showBETArea == 1);
    for (const CSummaryPassFail& test : summary.passFail)
        Require(test.testOn == 0 && test.item == 0);
}

void CheckTemkinDefaults(const CDataContainer& record)
{
    const auto& temkin = static_cast<const CTemkinReportType&>(record);
    Require(temkin.showResults == 1 && temkin.showTemkinPlot == 1 && temkin.showIsothermPlot == 0);
    Require(temkin.GetPressureRange()->GetMax() == 1000.0);
}

void CheckTPlotDefaults(const CDataContainer& record)
{
    const auto& tplot = static_cast<const CTPlotReportType&>(record);
    Require(tplot.GetCurveType() == CThicknessFunction::HarkinsJura);
    Require(tplot.GetThicknessMin() == 3.5 && tplot.GetThicknessMax() == 5.0 && tplot.GetCorrectionFactor() == 1.0);
}

void CheckFPlotDefaults(const CDataContainer& record)
{
    const auto& fplot = static_cast<const CFPlotReportType&>(record);
    Require(fplot.GetReferencePoints().GetCount() == 1);
    Require(fplot.GetReferenceFile().IsEmpty() && fplot.GetShowFPlot() == 1);
}

// Shared by the four BJH and Dollimore-Heal kinds, which is why it looks only at the base class
// and expects the same pore range, 17 to 3000, from all of them.
void CheckBJHDefaults(const CDataContainer& record)
{
    const auto& bjh = static_cast<const CBJHBaseReportType&>(record);
    Require(bjh.GetThicknessEquation() == CThicknessFunction::HarkinsJura && bjh.GetCorrection() == CBJHCalc::Faas);
    Require(bjh.GetPoreDiameterMin().GetValue() == 17.0 && bjh.GetPoreDiameterMax().GetValue() == 3000.0);
    Require(bjh.GetFixedPoreTable().GetCount() == 2 && bjh.GetColumns().GetColumn(0) == BJHDiameterRange);
    // Graph kinds must run on without gaps from BJHCumulativeVolume: graph 0 has that kind, graph
    // 1 the next value.
    for (int graph = 0; graph < kBJHGraphCount; ++graph)
        Require(bjh.GetPlot(graph).graphKind == graph + BJHCumulativeVolume);
}

void CheckIsothermDefaults(const CDataContainer& record)
{
    const auto& isotherm = static_cast<const CIsothermReportType&>(record);
    for (int item = 0; item < IsothermReportCount; ++item)
        Require(isotherm.GetReportItem(static_cast<EIsothermReportEnum>(item)) == 1);
    Require(isotherm.GetTabularOption(ElapsedTime) == 1 && isotherm.GetTabularOption(WeightPercent) == 0);
    Require(isotherm.GetSurfaceArea().GetValue() == 1.0 && isotherm.GetMolWeightOption().GetValue() == 28.01);
}

// Each converter takes any block without reading past it and leaves a record that
// writes its stated size and reads back.
void ConvertIsothermBlocks(std::span<const std::uint8_t> block)
{
    using Convert = void (COldIsoReportConverter::*)(std::span<const std::uint8_t>);
    // All four converters get the same bytes, although a real block belongs to just one of them,
    // so each also meets sizes and layouts it was not written for.
    for (Convert convert : {&COldIsoReportConverter::FromOldSampleRecord, &COldIsoReportConverter::FromOldReportBlock,
                            &COldIsoReportConverter::FromOlderReportBlock,
                            &COldIsoReportConverter::FromQuickReportSettings}) {
        CIsothermReportType isotherm(nullptr, 0);
        COldIsoReportConverter converter(isotherm);
        (converter.*convert)(block);
        std::ostringstream out;
        Require(isotherm.Write(out) != 0 && out.str().size() == isotherm.GetStoredSize());
        CIsothermReportType back(nullptr, 0);
        std::istringstream in(out.str());
        Require(back.Read(in) != 0);
    }
}
void CheckPageFlagDefaults(const CDataContainer& record)
{
    // The cast relies on the table pairing this check only with the options and sample-log types.
    Require(static_cast<const CPageFlagReportType&>(record).GetPageFlag() == 1);
}

void CheckReferenceIsothermDefaults(const CDataContainer& record)
{
    const auto& reference = static_cast<const CManuIsothermReport&>(record);
    Require(reference.GetGraphShown(ManufactIsoGraph3) == 1 && reference.GetGraphShown(ManufactIsoGraph1) == 0);
    Require(reference.GetPlotOverlays() == 1 && reference.GetReferenceQuantity() == 400.0);
}

void CheckValidationDefaults(const CDataContainer& record)
{
    const auto& validation = static_cast<const CValidationReportType&>(record);
    // Walks every selection, expecting 1 for Isotherm and BET and 0 for the others, so a selection
    // added before SelCount is checked as off by default without a change here.
    for (int k = 0; k < CValidationReportType::SelCount; ++k) {
        const auto sel = static_cast<CValidationReportType::ESel>(k);
        Require(validation.GetSelection(sel) ==
                (sel == CValidationReportType::Isotherm || sel == CValidationReportType::BET ? 1 : 0));
    }
}

void CheckUDRDefaults(const CDataContainer& record)
{
    const auto& udr = static_cast<const NGasAds::CUDRType&>(record);
    const SUDRGasAdsState& state = udr.GetGasAdsState();
    // An empty script list gives its next id as 1, and the configurations below start at scriptId
    // 0, which that numbering does not reach.
    Require(state.scripts->GetCount() == 0 && state.scripts->GetNextId() == 1);
    for (const auto& config : state.configs)
        Require(config->enabled == 0 && config->scriptId == 0 && config->HasDefaultTitle());
}

void CheckDFTDefaults(const CDataContainer& record)
{
    const auto& dft = static_cast<const CDFTReportType&>(record);
    // The number of pages depends on the type: 12 for one that reports pore widths, 7 for the
    // other.
    Require(dft.GetSubReports().GetCount() == (dft.IsPoreWidthType() ? 12 : 7));
    for (const CBaseReport* page : dft.GetSubReports())
        Require(page != nullptr && page->IsSelected() && page->GetTypeName() != CStr(u"CBaseReport"));
    Require(dft.GetRegularization().GetType() == 0 && dft.GetDualSampleFile().IsEmpty());
    Require(dft.GetModelSpec().GetCategory() == dft.GetModelCategory());
    Require(dft.GetDualRelativePressure().GetMin() == CDFTReportType::kDualRangeLower);
}

// The DFT slot: the byte after the slot's picks the type (modulo 3: pore size, surface
// energy, dual model), the record follows it.
std::unique_ptr<CDataContainer> MakeDFTType(std::uint8_t selector)
{
    // The modulo makes any byte valid: 4 % 3 is 1, so selector 4 gives the surface-energy type.
    switch (selector % 3) {
    case 0: return std::make_unique<CDFTPoreSizeReportType>(nullptr, 0);
    case 1: return std::make_unique<CDFTSurfaceEnergyReportType>(nullptr, 0);
    default: return std::make_unique<CDFTDualModelReportType>(nullptr, 0);
    }
}
constexpr int kDFTSlot = 14;

// By the value of the first byte (modulo kKindSlots), fixed so that a saved input keeps
// its kind as kinds are added; a free slot ignores the input.
constexpr int kKindSlots = 16;

// Built once on first use and returned by reference; the main function compares that address to
// tell the two tables apart. Keys decide which record a saved input means, so an entry may be
// added at a free key but not renumbered. The order of the lines does not matter to the map.
const std::map<int, SRecordKind>& Kinds()
{
    static const std::map<int, SRecordKind> kinds{
        {0, {[] { return std::make_unique<CBETReportType>(nullptr, 0); }, true, CheckBETDefaults}},
        {1, {[] { return std::make_unique<CSummaryReportType>(static_cast<CCoordSubset*>(nullptr), 0); }, true,
             CheckSummaryDefaults}},
        // A failed body read leaves the test for the summary to reset: nothing to check.
        {2, {[] { return std::make_unique<CSummaryPassFail>(); }, false, [](const CDataContainer&) {}}},
        {6, {[] { return std::make_unique<CFreundlichReportType>(nullptr, 0); }, true, CheckFreundlichDefaults}},
        {7, {[] { return std::make_unique<CTemkinReportType>(nullptr, 0); }, true, CheckTemkinDefaults}},
        {4, {[] { return std::make_unique<CTPlotReportType>(nullptr, 0); }, true, CheckTPlotDefaults}},
        {3, {[] { return std::make_unique<CLangmuirReportType>(nullptr, 0); }, true, CheckLangmuirDefaults}},
        {5, {[] { return std::make_unique<CAlphaSReportType>(nullptr, 0); }, true, CheckAlphaSDefaults}},
        {8, {[] { return std::make_unique<CFPlotReportType>(nullptr, 0); }, true, CheckFPlotDefaults}},
        {9, {[] { return std::make_unique<CBJHAdReportType>(nullptr, 0); }, true, CheckBJHDefaults}},
        {10, {[] { return std::make_unique<CBJHDesReportType>(nullptr, 0); }, true, CheckBJHDefaults}},
        {11, {[] { return std::make_unique<CDHAdReportType>(nullptr, 0); }, true, CheckBJHDefaults}},
        {12, {[] { return std::make_unique<CDHDesReportType>(nullptr, 0); }, true, CheckBJHDefaults}},
        {13, {[] { return std::make_unique<CIsothermReportType>(nullptr, 0); }, true, CheckIsothermDefaults,
              ConvertIsothermBlocks}},
        {kDFTSlot, {[] { return MakeDFTType(0); }, true, CheckDFTDefaults}},
    };
    return kinds;
}

void CheckMPDefaults(const CDataContainer& record)
{
    const auto& mp = static_cast<const CMPMethodReportType&>(record);
    Require(mp.GetThicknessType() == CThicknessFunction::HarkinsJura && mp.GetReportItem(MPTable) == 1);
    Require(mp.GetColumns().GetSelection()[0] == MPBoundariesColumn && mp.GetColumns().GetSelection()[5] == 4);
    for (int graph = 0; graph < MPPlotCount; ++graph)
        Require(mp.GetPlot(graph).graphKind == graph + MPCumulativeVolume);
}

// The MP converter takes any block without reading past it and leaves a record that
// writes its stated size and reads back.
void ConvertMPBlock(std::span<const std::uint8_t> block)
{
    CMPMethodReportType mp(nullptr, 0);
    mp.SetDefaults();
    COldMPReportConverter(mp).Convert(block);
    std::ostringstream out;
    Require(mp.Write(out) != 0 && out.str().size() == mp.GetStoredSize());
    CMPMethodReportType back(nullptr, 0);
    std::istringstream in(out.str());
    Require(back.Read(in) != 0);
}

void CheckDubininDefaults(const CDataContainer& record)
{
    const auto& dubinin = static_cast<const CDubininReportType&>(record);
    Require(dubinin.methodSelection[DUBAstakhov] == 1 && dubinin.methodSelection[DUBRadushkevich] == 0);
    Require(dubinin.radushkevichRange[0] == CDubininReportType::kDefaultLower && dubinin.astakhovExponent[0] == 2.0);
    // The size is part of the defaults: after a refused record the Dubinin type must again need
    // 396 bytes.
    Require(dubinin.affinityCoefficients.IndexOf(CStr(u"CO2")) == 2 && dubinin.GetStoredSize() == 396);
}

// The legacy block converts without reading past it and leaves a record that writes its
// stated size and reads back.
void ConvertDubininBlock(std::span<const std::uint8_t> block)
{
    CDubininReportType dubinin(nullptr, 0);
    COldDubininReportConverter(dubinin, CStr(u"N2")).ConvertFormat2(block);
    std::ostringstream out;
    Require(dubinin.Write(out) != 0 && out.str().size() == dubinin.GetStoredSize());
    CDubininReportType back(nullptr, 0);
    std::istringstream in(out.str());
    Require(back.Read(in) != 0);
}

// The last slot holds the kinds past the sixteenth: the byte after it picks one (modulo
// kKindSlots, fixed like the first), the record follows it.
constexpr int kFurtherSlot = 15;

void CheckHKDefaults(const CDataContainer& record)
{
    const auto& hk = static_cast<const CHKReportType&>(record);
    Require(hk.GetEnteredIPValue() == 3.49e-43 && hk.GetPoreGeometry() == 0 && hk.GetIPSelection() == 0);
    Require(hk.GetPlot(0).graphKind == 2 && hk.GetPlot(1).graphKind == 3 && hk.GetColumns().GetColumn(0) == 2);
    Require(hk.GetPressureRange()->GetMax() == 0.18 && hk.GetPhysicalParameters().GetCurrent() == 2);
}

// The legacy block for an adsorptive the table lacks and for one it holds.
void ConvertHKBlock(std::span<const std::uint8_t> block)
{
    for (const char16_t* adsorptive : {u"Kr", u"N2"}) {
        CHKReportType hk(nullptr, 0);
        COldHKReportConverter(hk).Convert(block, CStr(adsorptive));
        std::ostringstream out;
        Require(hk.Write(out) != 0 && out.str().size() == hk.GetStoredSize());
        CHKReportType back(nullptr, 0);
        std::istringstream in(out.str());
        Require(back.Read(in) != 0);
    }
}

// The second table, keyed by the byte after slot 15 and again modulo 16. A key not listed here, 8
// to 15, ends the run without reading a record.
const std::map<int, SRecordKind>& FurtherKinds()
{
    static const std::map<int, SRecordKind> kinds{
        {3, {[] { return std::make_unique<COptionsReportType>(nullptr, 0); }, true, CheckPageFlagDefaults}},
        {4, {[] { return std::make_unique<CSmpLogReportType>(nullptr, 0); }, true, CheckPageFlagDefaults}},
        {5, {[] { return std::make_unique<CManuIsothermReport>(nullptr, 0); }, true, CheckReferenceIsothermDefaults}},
        {6, {[] { return std::make_unique<CValidationReportType>(nullptr, 0); }, true, CheckValidationDefaults}},
        {7, {[] { return std::make_unique<NGasAds::CUDRType>(static_cast<CCoordSubset*>(nullptr), 0); }, true,
             CheckUDRDefaults}},
        {1, {[] { return std::make_unique<CHKReportType>(nullptr, 0); }, true, CheckHKDefaults, ConvertHKBlock}},
        {2, {[] { return std::make_unique<CMPMethodReportType>(nullptr, 0); }, true, CheckMPDefaults, ConvertMPBlock}},
        {0, {[] { return std::make_unique<CDubininReportType>(nullptr, 0); }, true, CheckDubininDefaults,
             ConvertDubininBlock}},
    };
    return kinds;
}

// Sets the flags of eight summary types back to 0. The flags outlive the record that set them, so
// without this the outcome of one input could depend on the inputs before it.
void ForgetSummaryFlags()
{
    // The program-wide flags a read sets are not this input's business afterwards.
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::TPlot, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::BJHAdsorption, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::BJHDesorption, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::HK, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::MP, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin1, 0);
    SetLastReadSummaryFlag(ELegacySummaryType::Dubinin2, 0);
}

}  // namespace

// Works in steps: choose the entry, run its converter, read one record, then either check defaults
// or write and read again twice. For example, the bytes 0x0F 0x01 followed by a record reach the
// HK entry with skip 2, while 0x10 followed by a record reaches the BET entry, since 16 % 16 is 0.
int FuzzReportTypeRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t skip = 1;
    const std::map<int, SRecordKind>* kinds = &Kinds();
    if (data[0] % kKindSlots == kFurtherSlot) {
        // Slot 15 needs the second byte for its key, so an input of one byte ends here before that
        // byte is touched.
        if (size < 2)
            return 0;
        kinds = &FurtherKinds();
        skip = 2;
    }
    // The key is the last of the skipped bytes: byte 0 for the first table, byte 1 for the second.
    const auto found = kinds->find(data[skip - 1] % kKindSlots);
    if (found == kinds->end())
        return 0;
    // A copy, because the tables are const and the DFT branch below replaces make for this input
    // alone.
    SRecordKind kind = found->second;
    // An empty function means the kind has no converter. The span starts after the selecting bytes
    // and may be empty, so converters must cope with zero length.
    if (kind.convert)
        kind.convert(std::span<const std::uint8_t>(data + skip, size - skip));
    // The DFT slot spends a second byte on the type. The table's own make for this slot builds the
    // pore-size type only and is not used once a selector is known.
    if (kinds == &Kinds() && data[0] % kKindSlots == kDFTSlot) {
        if (size < 2)
            return 0;
        // Captured by value below, since every later make call has to build the same type as the
        // first: selector 5 gives the dual model all three times.
        const std::uint8_t selector = data[1];
        kind.make = [selector] { return MakeDFTType(selector); };
        skip = 2;
    }
    std::unique_ptr<CDataContainer> record = kind.make();
    // The string takes its length from size, so zero bytes inside the record do not end it.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + skip), size - skip));
    const bool read = ReadRecord(kind, *record, in);
    // Runs before the failure branch, so the flags are cleared on that path too.
    ForgetSummaryFlags();
    if (!read) {
        kind.checkDefaults(*record);
        return 0;
    }
    // A record that reads writes a record that reads. Its image is stable from the second
    // writing on: the first may still settle values the stored form cannot tell apart
    // (a pressure table derives a zero from others and may give it the other sign).
    const std::string image = Image(kind, *record);
    std::unique_ptr<CDataContainer> again = kind.make();
    std::istringstream back(image);
    Require(ReadRecord(kind, *again, back));
    const std::string settled = Image(kind, *again);
    Require(settled.size() == image.size());
    std::unique_ptr<CDataContainer> third = kind.make();
    std::istringstream settledBack(settled);
    Require(ReadRecord(kind, *third, settledBack));
    // From here the image must be a fixed point: reading the settled bytes and writing them gives
    // the same bytes.
    Require(Image(kind, *third) == settled);
    // The two later reads may have set the flags again.
    ForgetSummaryFlags();
    return 0;
}
