// The report selection of older sample formats. Each format names the bytes of the
// block its importer hands over that select a report; the report types convert their
// own old settings from the same block.
#include <bit>
#include <cstring>

#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

// Report numbers.
constexpr std::int32_t kSummary = 100;
constexpr std::int32_t kIsotherm = 102;
constexpr std::int32_t kBET = 103;
constexpr std::int32_t kLangmuir = 104;
constexpr std::int32_t kTPlot = 105;
constexpr std::int32_t kBJHAdsorption = 106;
constexpr std::int32_t kBJHDesorption = 107;
constexpr std::int32_t kHorvathKawazoe = 108;
constexpr std::int32_t kDubinin = 109;
constexpr std::int32_t kMP = 110;

// The smallest block each format's bytes fit in.
constexpr std::size_t kFormat1Size = 8373;
constexpr std::size_t kFormat2Size = 91;
constexpr std::size_t kFormat3Size = 72;
constexpr std::size_t kFormat4Size = 473;

// Format 2's tube diameter: a 32-bit float at byte 26.
constexpr std::size_t kFormat2DiameterAt = 26;

}  // namespace

void CGasAdsReportOpt::TakeOldTexts(std::span<const std::uint8_t> reportBlock, const CStr& headerTitle)
{
    std::size_t length = 0;
    while (length < reportBlock.size() && reportBlock[length] != 0)
        ++length;
    CStr description;
    description.Assign(reinterpret_cast<const char*>(reportBlock.data()), static_cast<int>(length));
    SetHeaderText(description);
    SetTitleText(headerTitle);
}

void CGasAdsReportOpt::ConvertOldSettings(const CStr& adsorptive,
                                          const std::function<void(COldReportConverter&)>& convert)
{
    const CReportListBase& types = GetReportList();
    for (int index = 0; index < types.GetCount(); ++index)
        if (const std::unique_ptr<COldReportConverter> converter = types.GetAt(index)->CreateOldConverter()) {
            converter->SetAdsorptive(adsorptive);
            convert(*converter);
        }
}

bool CGasAdsReportOpt::SelectFromOldFormat1(std::span<const std::uint8_t> b)
{
    if (b.size() < kFormat1Size)
        return false;
    ClearSelection();
    AddSelectedReport(kIsotherm);
    if (b[8296] != 0)
        AddSelectedReport(kBET);
    if (b[8297] != 0)
        AddSelectedReport(kLangmuir);
    if (b[8299] != 0)
        AddSelectedReport(kTPlot);
    if (b[8349] != 0 && (b[8372] & 1) != 0)
        AddSelectedReport(kBJHAdsorption);
    if (b[8349] != 0 && (b[8372] & 2) != 0)
        AddSelectedReport(kBJHDesorption);
    AddSelectedReport(kSummary);
    ConvertOldSettings(CStr(), [b](COldReportConverter& converter) { converter.ConvertFormat1(b); });
    return true;
}

bool CGasAdsReportOpt::SelectFromOldFormat2(std::span<const std::uint8_t> b, const CStr& headerTitle,
                                            const CStr& adsorptive)
{
    if (b.size() < kFormat2Size)
        return false;
    ClearSelection();
    TakeOldTexts(b, headerTitle);
    SetUseThermTransCorrection(b[25] != 0 ? 1 : 0);
    std::uint32_t bits = 0;
    std::memcpy(&bits, b.data() + kFormat2DiameterAt, sizeof bits);  // stored little-endian
    SetInsideDiameterOfTube(static_cast<double>(std::bit_cast<float>(bits)));
    if (b[36] != 0 || b[37] != 0)
        AddSelectedReport(kIsotherm);
    if (b[38] != 0) {
        if (b[66] != 0 || b[68] != 0)
            AddSelectedReport(kBET);
        if (b[88] != 0 || b[90] != 0)
            AddSelectedReport(kLangmuir);
    }
    if (b[39] != 0)
        AddSelectedReport(kTPlot);
    if (b[40] != 0)
        AddSelectedReport(kHorvathKawazoe);
    if (b[41] != 0)
        AddSelectedReport(kDubinin);
    if (b[42] != 0)
        AddSelectedReport(kMP);
    if (b[43] != 0)
        AddSelectedReport(kSummary);
    ConvertOldSettings(adsorptive, [b](COldReportConverter& converter) { converter.ConvertFormat2(b); });
    return true;
}

bool CGasAdsReportOpt::SelectFromOldFormat3(std::span<const std::uint8_t> b, const CStr& headerTitle,
                                            CStr& messages, const CStr& adsorptive)
{
    if (b.size() < kFormat3Size)
        return false;
    ClearSelection();
    TakeOldTexts(b, headerTitle);
    SetUseThermTransCorrection(0);
    if (b[25] != 0 || b[26] != 0)
        AddSelectedReport(kIsotherm);
    if (b[27] != 0) {
        if (b[52] != 0 || b[53] != 0)
            AddSelectedReport(kBET);
        if (b[70] != 0 || b[71] != 0)
            AddSelectedReport(kLangmuir);
    }
    if (b[28] != 0)
        AddSelectedReport(kTPlot);
    if (b[29] != 0)
        AddSelectedReport(kBJHAdsorption);
    if (b[30] != 0)
        AddSelectedReport(kBJHDesorption);
    if (b[33] != 0)
        AddSelectedReport(kSummary);
    ConvertOldSettings(adsorptive,
                       [b, &messages](COldReportConverter& converter) { converter.ConvertFormat3(b, messages); });
    return true;
}

bool CGasAdsReportOpt::SelectFromOldFormat4(std::span<const std::uint8_t> b, const SForeignImportRecord& imported)
{
    if (b.size() < kFormat4Size)
        return false;
    ClearSelection();
    AddSelectedReport(kIsotherm);
    if (b[472] != 0)
        AddSelectedReport(kBET);
    AddSelectedReport(kLangmuir);
    if (CReportTypeBase* langmuir = GetReportList().GetById(kLangmuir))
        langmuir->SetRangesFromImport(imported);
    // The isotherm report takes its pages from the file's quick-report record.
    SForeignImportRecord withSettings = imported;
    withSettings.settings = b;
    if (CReportTypeBase* isotherm = GetReportList().GetById(kIsotherm))
        isotherm->SetRangesFromImport(withSettings);
    return true;
}
