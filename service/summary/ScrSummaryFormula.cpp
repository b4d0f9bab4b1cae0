/*
 * Evaluates a formula whose names may refer to summary variables. Run parses the text with this
 * object as the context; a name that matches a variable becomes a node, and the node computes its
 * statistic from the run's table only when the expression is evaluated. During evaluation the
 * nodes report used values and errors back to the context, so GetUsedLine and GetErrorText have
 * something to show only after Run. The context refers to the caller's variable list, which must
 * outlive it.
 */
#include "service/summary/ScrSummaryFormula.h"

#include <limits>

#include "calc/numeric/StatAccumulator.h"
#include "core/formula/SymParser.h"
#include "core/text/Format.h"
#include "isotherm/numeric/RunningStats.h"
#include "scripts/editing/ScrFindColumn.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrStatSettings.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "storage/scriptservices/RecordingRegistry.h"

namespace {

// Marks a variable that could not be computed. Compute returns it along with an error entry, and
// Evaluate recognises it by exact comparison, so it must be passed on unchanged.
constexpr double kLowest = std::numeric_limits<double>::lowest();

}  // namespace

CSymExpressionContextScrFormula::CSymExpressionContextScrFormula(std::int32_t instrumentKind,
                                                                 const ScrSummaryVarList& variables,
                                                                 const CRecordingRegistry* directory,
                                                                 CScrCollectedData* data)
    : m_kind(instrumentKind), m_variables(variables), m_directory(directory), m_data(data)
{
}

// Has to agree with GetConstant: variables are looked up first, so a variable named like a
// built-in constant hides it.
bool CSymExpressionContextScrFormula::IsConstant(const std::string& name)
{
    return FindVariable(name) >= 0 || CSymExpressionContext::IsConstant(name);
}

CSymExpression CSymExpressionContextScrFormula::GetConstant(const std::string& name)
{
    const int index = FindVariable(name);
    if (index < 0)
        return CSymExpressionContext::GetConstant(name);
    return CSymExpression(new CSymExpressionImpVar(*this, *m_variables[static_cast<std::size_t>(index)]));
}

int CSymExpressionContextScrFormula::FindVariable(const std::string& name) const
{
    // The first match wins, so of two variables with the same symbol name the later one is never
    // reached.
    for (std::size_t i = 0; i < m_variables.size(); ++i) {
        CStr symbol = m_variables[i]->GetSymbolName();
        if (name == symbol.GetAnsi())
            return static_cast<int>(i);
    }
    return -1;
}

void CSymExpressionContextScrFormula::AddError(std::uint32_t code, const CStr& tableName)
{
    m_errors.emplace(code, tableName);
}

CStr CSymExpressionContextScrFormula::GetErrorText() const
{
    CStr text;
    for (const auto& [code, table] : m_errors) {
        switch (code) {
        case kTableNotFound:
        case kNoData:
            text += MakeFormat(CStr(u"Error: %s : %s\n")) %
                    CStr(code == kTableNotFound ? NScrRptTextIds::kTableNotInScript : NScrRptTextIds::kTableEmpty)
                        .ToWide() %
                    table.ToWide();
            break;
        case kNoLinePoints:
            text += CStr(u"Error: The number of line points is 0.\n");
            break;
        default:
            text += CStr(u"Error: Unsupported statistic.\n");
            break;
        }
    }
    return text;
}

// With label "Flow", precision 2, value 1.5 and units "V" the line is "Flow = 1.50 V". An index
// past the last used variable gives an empty text.
CStr CSymExpressionContextScrFormula::GetUsedLine(std::size_t index) const
{
    if (index >= m_used.size())
        return CStr();
    const SUsed& used = m_used[index];
    return CStr(MakeFormat(CStr(u"%s = %s %s")) % used.variable->GetLabel().ToWide() %
                FormatWithDecimals(used.value, used.variable->precision).ToWide() %
                used.variable->GetUnitsText().ToWide());
}

CSymExpressionContextScrFormula::SOutcome CSymExpressionContextScrFormula::Run(const CStr& formula)
{
    SOutcome outcome;
    CStr narrow = formula;
    bool parseError = false;
    const CSymExpression expression = ParseSymExpression(narrow.GetAnsi(), *this, parseError, outcome.parseText);
    outcome.parsed = !parseError;
    // The flag starts from the parse result. A variable that fails does not set it but adds to the
    // context's error list, so that list has to be consulted as well.
    bool error = parseError;
    outcome.value = expression.Evaluate(nullptr, error);
    outcome.evalError = error;
    return outcome;
}

double CSymExpressionImpVar::Evaluate(void*, bool&) const
{
    // Without a run each variable counts as 0 and no error is added, so A/B is evaluated as 0/0.
    // This test also lets Compute use the data without a null check.
    if (!m_context.GetData()) {
        m_context.AddUsed(m_variable, 0);
        return 0;
    }
    const double value = Compute();
    if (value != kLowest)
        m_context.AddUsed(m_variable, value);
    return value;
}

double CSymExpressionImpVar::Compute() const
{
    const CRecordingRegistry* directory = m_context.GetDirectory();
    const SRecordingSet* set = directory ? directory->Find(m_variable.tableName) : nullptr;
    if (!set) {
        m_context.AddError(CSymExpressionContextScrFormula::kTableNotFound, m_variable.tableName);
        return kLowest;
    }
    // The table's position in the directory is also its position in the run's data. The bound is
    // tested before the narrowing cast, which would turn 65536 into table 0.
    const std::size_t index = directory->IndexOf(m_variable.tableName);
    CScrCollTableData* table = index < CScrCollectedData::kTableCount
                                   ? &m_context.GetData()->GetTable(static_cast<std::uint16_t>(index))
                                   : nullptr;
    if (!table || table->GetTotalRows() == 0) {
        m_context.AddError(CSymExpressionContextScrFormula::kNoData, m_variable.tableName);
        return kLowest;
    }
    const std::int32_t kind = m_context.GetInstrumentKind();
    if (m_variable.family == CScrRptSummaryVar::kOneDimensional) {
        const std::size_t p = ScrFindColumn(set->channels, m_variable.choice1D.column);
        // An index at or past the channel count means the chosen column is not in this table,
        // which is reported in the same way as a table without rows.
        if (p >= set->channels.size()) {
            m_context.AddError(CSymExpressionContextScrFormula::kNoData, m_variable.tableName);
            return kLowest;
        }
        CRunningStats stats;
        double largestChange = 0;
        Scr1DStatAccumulate(stats, static_cast<std::uint32_t>(p), *table, largestChange,
                            m_variable.choice1D.window);
        bool ok = false;
        const double value = Scr1DStatValue(m_variable.stat1D, stats, *table, largestChange, ok);
        return Scr1DConvertUnits(kind, value, m_variable.choice1D);
    }
    if (m_variable.family == CScrRptSummaryVar::kTwoDimensional) {
        CStatAccumulator fit;
        CStatAccumulator band;
        CRunningStats xStats;
        CRunningStats yStats;
        // The first pass over the rows builds the fit and the x and y statistics. The band pass
        // below takes the finished fit as input, so the two cannot be merged or swapped, and an
        // empty fit has to leave before it.
        Scr2DStatAccumulate(set->channels, *table, fit, xStats, yStats, m_variable);
        if (fit.GetCount() == 0) {
            m_context.AddError(CSymExpressionContextScrFormula::kNoLinePoints, m_variable.tableName);
            return kLowest;
        }
        SScr2DBand values;
        Scr2DStartBand(yStats, band, values);
        Scr2DStatAccumulateBand(set->channels, *table, fit, band, values, m_variable);
        bool ok = false;
        bool needsFit = false;
        const double value = Scr2DStatValue(m_variable.stat2D, fit, band, xStats, yStats, values, ok, needsFit);
        return Scr2DConvertUnits(kind, m_variable.stat2D, value, m_variable.choice2D);
    }
    // Reached when the stored family is neither of the two known values, for example 2.
    m_context.AddError(CSymExpressionContextScrFormula::kUnsupportedStat, m_variable.tableName);
    return kLowest;
}
