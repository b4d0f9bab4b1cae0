#pragma once
// NGasAds::CPyScript: the script job of the gas-adsorption user-defined report. When it
// is made (on the user-interface thread) it gathers what the script may read: the kept
// points and properties of every isotherm of the run, the results of the built-in
// reports the script names and the imported pore data; on the interpreter's thread it
// hands them to the script as the entries "Isotherm", "Overlay", "SampleInfo",
// "ReportData" and "Import" of the parameter dict.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRScript.h"

class CPressureRange;
class GAD;
class GADList;
struct SReportResults;

namespace NGasAds {

class CPyScript : public CUDRScript {
public:
    // One isotherm as the script sees it.
    struct SData {
        std::vector<double> relativePressures;
        std::vector<double> absolutePressures;
        std::vector<double> quantities;
        // The leading entries that come from the adsorption branch.
        std::uint32_t adsorptionCount = 0;
        double warmFreeSpace = 0.0;
        double coldFreeSpace = 0.0;
        std::map<std::string, double> numbers;
        std::map<std::string, CStr> texts;
    };
    // Every row of an isotherm's first cycle: adsorption rows, then desorption rows.
    struct SRows {
        std::vector<double> relative;
        std::vector<double> absolute;
        std::vector<double> quantities;
    };
    using ResultsList = std::vector<std::shared_ptr<SReportResults>>;

    CPyScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix, const std::vector<SUDRReportKey>& keys,
              const CPressureRange& range, const GADList& isotherms, std::uint16_t count, const CStr& script);
    // Over data gathered elsewhere.
    CPyScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix, const CStr& script,
              std::vector<std::shared_ptr<SData>> data, std::vector<ResultsList> results, ResultsList imports);
    ~CPyScript() override;

    CStr GetDataType() const override;
    bool FillData(boost::python::dict& parameters) override;

    const std::vector<std::shared_ptr<SData>>& GetData() const { return m_data; }
    const std::vector<ResultsList>& GetResults() const { return m_results; }

    // Keeps the rows not excluded (flags of each branch from its start) whose pressure the
    // range contains, adsorption rows first. A desorption branch whose first row is the
    // adsorption branch's last (the flag counts overlap the rows) counts that row once.
    // An absolute range is compared with the absolute pressures, a relative one with the
    // relative pressures.
    static void SelectPoints(const SRows& rows, const std::vector<std::uint16_t>& adsorptionFlags,
                             const std::vector<std::uint16_t>& desorptionFlags, const CPressureRange& range,
                             SData& data);
    // A report type's export names a distribution's record "incremental distribution":
    // the record keeps the report's key (the script asks orx.report('bjhads', ...)) and
    // that name becomes its series' name.
    static void KeepReportKey(SReportResults& record, const CStr& key);
    // The isotherm's points and properties.
    static SData BuildData(const GAD& isotherm, const CPressureRange& range);

private:
    std::vector<std::shared_ptr<SData>> m_data;
    std::vector<ResultsList> m_results;
    ResultsList m_imports;
};

}  // namespace NGasAds
