#pragma once
// The catalogue of the gas-adsorption report types: one row per report type in the
// order of generation and of the options listing. Each report type's own library fills
// its row with a factory when it registers; RegisterGasAdsReportTypes then makes every
// report type whose row has a factory, in the catalogue's order, and keeps them as the
// prototypes of the sample documents (document type 300) for the program's life.

#include <functional>
#include <memory>

class CFileSpec;
class CFileSubsystem;
class CReportTypeBase;
class Hub;

enum class EGasAdsReportType {
    Summary,
    Isotherm,
    BET,
    Langmuir,
    Freundlich,
    Temkin,
    TPlot,
    AlphaS,
    FPlot,
    BJHAdsorption,
    BJHDesorption,
    DHAdsorption,
    DHDesorption,
    HK,
    DFTDualModel,
    DFTPoreSize,
    DFTSurfaceEnergy,
    Dubinin,
    MPMethod,
    UserDefined,
    Options,
    SampleLog,
    Validation,
    ReferenceIsotherm,
    Count
};

// Makes a report type over the file manager for the file and open mode; the type is
// usable when it comes back open (CCoordSubset::IsOpen).
using GasAdsReportTypeFactory =
    std::function<std::unique_ptr<CReportTypeBase>(Hub* fileManager, const CFileSpec& file, int openMode)>;

// Fills the row (an empty factory empties it).
void SetGasAdsReportTypeFactory(EGasAdsReportType row, GasAdsReportTypeFactory factory);
bool HasGasAdsReportTypeFactory(EGasAdsReportType row);
// The string id of the row's report name, as the failure message names the type.
unsigned GasAdsReportTypeNameId(EGasAdsReportType row);

// Makes the report types of the filled rows in order with the file and open mode 3,
// registers them as the prototype list of document type 300 in the file subsystem (unless
// a list is registered there already) and as the report prototypes from which sample
// sections build their lists. A type that comes back closed is destroyed, warning 1560
// names it and the result is false (the types made before stay registered); else true.
// The program hands its executable's specification with the extension "*.SMP".
bool RegisterGasAdsReportTypes(CFileSubsystem& subsystem, const CFileSpec& reportTypeFile);
