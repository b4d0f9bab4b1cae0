/*
 * Declares five equations that share the parameters held by their base and differ in type, name,
 * formula text and parameter table. The table and the type are virtual and can be reached through
 * the base, whereas WriteFormula is static and takes the concrete class, so a caller must know
 * which equation it holds.
 */
#pragma once
// The five thickness equations with a closed form. Each starts with its type's
// default parameters and its own name.

#include <iosfwd>

#include "calc/thickness/Equation.h"

class HalseyEquation : public Equation {
public:
    HalseyEquation();
    void WriteParameterTable(CReportParamTable& table) const override;
    // The qualified call is needed: this override hides the base's SetType that takes a type, and
    // an unqualified call would not find it.
    void SetType() override { CThicknessFunction::SetType(Halsey); }
    static std::wostream& WriteFormula(std::wostream& out, const HalseyEquation& equation);
};

class HarkinsEquation : public Equation {
public:
    HarkinsEquation();
    void WriteParameterTable(CReportParamTable& table) const override;
    void SetType() override { CThicknessFunction::SetType(HarkinsJura); }
    static std::wostream& WriteFormula(std::wostream& out, const HarkinsEquation& equation);
};

class CCarbonEquation : public Equation {
public:
    CCarbonEquation();
    void WriteParameterTable(CReportParamTable& table) const override;
    void SetType() override { CThicknessFunction::SetType(CarbonBlack); }
    static std::wostream& WriteFormula(std::wostream& out, const CCarbonEquation& equation);
};

// Its formula gives the logarithm of the pressure from t, while the other four give t from the
// pressure.
class BroekhoffDeBoerEquation : public Equation {
public:
    BroekhoffDeBoerEquation();
    void WriteParameterTable(CReportParamTable& table) const override;
    void SetType() override { CThicknessFunction::SetType(BroekhoffDeBoer); }
    static std::wostream& WriteFormula(std::wostream& out, const BroekhoffDeBoerEquation& equation);
};

class KrukJaroniecSayariEquation : public Equation {
public:
    KrukJaroniecSayariEquation();
    void WriteParameterTable(CReportParamTable& table) const override;
    void SetType() override { CThicknessFunction::SetType(KrukJaroniecSayari); }
    static std::wostream& WriteFormula(std::wostream& out, const KrukJaroniecSayariEquation& equation);
};
