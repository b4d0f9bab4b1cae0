#pragma once
// CScrSummarySubRpt: report item kind 5, living only inside a summary report. It
// evaluates a formula over the summary's variables, shows the result with its units and
// decimals and judges it against two limit sets (set 1 first), each with an optional
// lower and upper bound. Bound k = 2 x bound + set (bound 0 lower, 1 upper).
//
// Record version 2: title, result name, formula, units (CStr stored forms), i16
// precision, 4 x i16 bound enables, 4 x f64 bounds, 4 messages (CStr), u32 copy count,
// show-if record. Version 1 stores a u32 condition number in place of the show-if
// record: 0 always shown, n the item's condition n − 1 must be met.

#include <array>
#include <cstdint>
#include <utility>

#include "scripts/editing/ScrRptItem.h"
#include "service/summary/ScrSummaryFormula.h"

class CRecordingRegistry;
class CReportParamTable;
class CScrCollectedData;
class CScrRptSummary;

class CScrSummarySubRpt : public CScrRptItem, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 5;
    // The value that stands for "no value".
    static constexpr double kNoValue = 2.2250738585072014e-308;

    // TestLimits' and FormatResult's codes.
    enum ECode : int { kNotJudged = 0, kWithin = 1, kOutside1 = 2, kOutside2 = 3, kNoResult = 4 };

    explicit CScrSummarySubRpt(std::int32_t instrumentKind);
    ~CScrSummarySubRpt() override;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint16_t GetKind() const override { return kKind; }
    CStr GetTitle() const override { return title; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }

    // The result table over the summary's variables and the run's rows.
    CReportDataItemBase* GenerateResult(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous,
                                        const ScrSummaryVarList& variables, const CRecordingRegistry* directory,
                                        CScrCollectedData* data) const;
    // Fills the table with the result rows (the table's rows are cleared first).
    void FillTable(CReportParamTable& table, const ScrSummaryVarList& variables, const CRecordingRegistry* directory,
                   CScrCollectedData* data) const;
    SScrRptStatus CollectResult(const ScrSummaryVarList& variables, const CRecordingRegistry* directory,
                                CScrCollectedData* data) const;
    // The settings and the variables the formula uses.
    CReportDataItemBase* DescribeWith(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous,
                                      const ScrSummaryVarList& variables) const;

    // The verdict text and code of a value.
    int TestLimits(double x, CStr& text) const;
    // The result row (label, text) of a value; the code.
    int FormatResult(double x, const CStr& label, std::pair<CStr, CStr>& row) const;
    // Parses and evaluates without rows; appends what is wrong.
    void CheckFormula(CSymExpressionContextScrFormula& context, CStr& errors) const;
    // A copy named after this sub-report; counts the copy here.
    std::unique_ptr<CScrSummarySubRpt> MakeCopy();

    std::int32_t GetInstrumentKind() const { return m_kind; }

    const CRecordingRegistry* directory = nullptr;
    std::uint32_t copyCount = 0;
    CStr title;
    CStr resultName;
    CStr units;
    std::int16_t precision = 9;
    CStr formula;
    std::array<std::int16_t, 4> boundOn{};
    std::array<CStr, 4> messages;
    std::array<double, 4> bounds{};
    CScrRptSummary* summary = nullptr;

private:
    // The result name ending in ":".
    CStr RowLabel() const;

    std::int32_t m_kind;
};
