#include "sample/reportopt/GasAdsReportTypes.h"

#include <array>
#include <utility>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned kCannotSetUpReportType = 1560;
constexpr int kReportTypeOpenMode = 3;
constexpr std::size_t kRows = static_cast<std::size_t>(EGasAdsReportType::Count);

// The name of each row's report type, in the catalogue's order.
constexpr std::array<unsigned, kRows> kNameIds{6200, 5488, 5201, 5131, 7211, 7241, 5607, 7286,
                                               7322, 5221, 5223, 7831, 7833, 5791, 7445, 7392,
                                               7393, 5626, 5951, 3043, 6202, 3313, 7991, 6481};

std::array<GasAdsReportTypeFactory, kRows>& Factories()
{
    static std::array<GasAdsReportTypeFactory, kRows> factories;
    return factories;
}

std::size_t Index(EGasAdsReportType row)
{
    return static_cast<std::size_t>(row);
}

bool IsRow(EGasAdsReportType row)
{
    return Index(row) < kRows;
}

}  // namespace

void SetGasAdsReportTypeFactory(EGasAdsReportType row, GasAdsReportTypeFactory factory)
{
    if (IsRow(row))
        Factories()[Index(row)] = std::move(factory);
}

bool HasGasAdsReportTypeFactory(EGasAdsReportType row)
{
    return IsRow(row) && static_cast<bool>(Factories()[Index(row)]);
}

unsigned GasAdsReportTypeNameId(EGasAdsReportType row)
{
    return IsRow(row) ? kNameIds[Index(row)] : 0;
}

bool RegisterGasAdsReportTypes(CFileSubsystem& subsystem, const CFileSpec& reportTypeFile)
{
    auto list = std::make_unique<CReportListBase>();
    CReportListBase* types = list.get();
    // A list registered before keeps its place; the new one then stays unregistered.
    const std::unique_ptr<IReportTypeList> refused = subsystem.RegisterPrototype(kSampleDocumentType, std::move(list));
    const bool registered = refused == nullptr;
    if (registered)
        ClearReportPrototypes(kSampleDocumentType);
    types->SetOwning(true);
    types->Clear();

    Hub* manager = &subsystem.GetFileManager();
    for (std::size_t row = 0; row < kRows; ++row) {
        const GasAdsReportTypeFactory& factory = Factories()[row];
        if (!factory)
            continue;
        std::unique_ptr<CReportTypeBase> type = factory(manager, reportTypeFile, kReportTypeOpenMode);
        if (!type || !type->IsOpen()) {
            CLogMessage().Warning(CStr(LoadFormat(kCannotSetUpReportType) % CStr(kNameIds[row])));
            return false;
        }
        CReportTypeBase* kept = type.get();
        if (!types->Add(type.release())) {
            delete kept;
            CLogMessage().Warning(CStr(LoadFormat(kCannotSetUpReportType) % CStr(kNameIds[row])));
            return false;
        }
        if (registered)
            RegisterReportPrototype(kSampleDocumentType, kept);
    }
    return true;
}
