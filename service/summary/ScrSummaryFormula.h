#pragma once
// The names of a summary's formulas: CSymExpressionContextScrFormula binds each
// variable's symbol name to a node (CSymExpressionImpVar) that works the variable's
// value out of the run's rows, and gathers what went wrong on the way (the first table
// name per error code) and which variables the formula used, with their values.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/formula/SymExpression.h"
#include "core/formula/SymExpressionContext.h"
#include "core/text/Str.h"

class CRecordingRegistry;
class CScrCollectedData;
class CScrRptSummaryVar;

using ScrSummaryVarList = std::vector<std::unique_ptr<CScrRptSummaryVar>>;

class CSymExpressionContextScrFormula : public CSymExpressionContext {
public:
    enum EError : std::uint32_t { kTableNotFound = 0, kNoData = 1, kNoLinePoints = 2, kUnsupportedStat = 3 };

    struct SUsed {
        const CScrRptSummaryVar* variable;
        double value;
    };

    // Without rows every variable is 0 (how the editors learn which variables a formula uses).
    CSymExpressionContextScrFormula(std::int32_t instrumentKind, const ScrSummaryVarList& variables,
                                    const CRecordingRegistry* directory, CScrCollectedData* data);

    // A variable's symbol name, or a name the base knows.
    bool IsConstant(const std::string& name) override;
    CSymExpression GetConstant(const std::string& name) override;

    // The first variable whose symbol name, narrow, equals the name byte for byte; −1.
    int FindVariable(const std::string& name) const;
    // Every error's text, in code order.
    CStr GetErrorText() const;
    // Label " = " value (the variable's decimals) " " units.
    CStr GetUsedLine(std::size_t index) const;
    const std::vector<SUsed>& GetUsed() const { return m_used; }

    // ---- For the variable nodes ---------------------------------------------------------
    void AddError(std::uint32_t code, const CStr& tableName);
    void AddUsed(const CScrRptSummaryVar& variable, double value) { m_used.push_back({&variable, value}); }
    std::int32_t GetInstrumentKind() const { return m_kind; }
    const CRecordingRegistry* GetDirectory() const { return m_directory; }
    CScrCollectedData* GetData() const { return m_data; }

    // Parses the formula and evaluates it at once (the parser must not run inside
    // another parse): parseError and parseText from the parser, evalError from the
    // evaluation (set also after a parse error).
    struct SOutcome {
        bool parsed = false;
        CStr parseText;
        bool evalError = true;
        double value = 0;
    };
    SOutcome Run(const CStr& formula);

private:
    std::int32_t m_kind;
    const ScrSummaryVarList& m_variables;
    const CRecordingRegistry* m_directory;
    CScrCollectedData* m_data;
    std::vector<SUsed> m_used;
    std::map<std::uint32_t, CStr> m_errors;
};

// The node of one variable: its value over the context's rows.
class CSymExpressionImpVar final : public CSymExpressionImp {
public:
    CSymExpressionImpVar(CSymExpressionContextScrFormula& context, const CScrRptSummaryVar& variable)
        : m_context(context), m_variable(variable) {}
    double Evaluate(void* argument, bool& error) const override;

private:
    double Compute() const;

    CSymExpressionContextScrFormula& m_context;
    const CScrRptSummaryVar& m_variable;
};
