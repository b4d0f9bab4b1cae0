#include "tests/fuzz/ThicknessFuzzTarget.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/xml/XmlElementWriter.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Stored(const Equation& equation)
{
    std::ostringstream out(std::ios::binary);
    Check(equation.Write(out) != 0, "an equation writes");
    return out.str();
}

std::unique_ptr<Equation> Make(int type)
{
    switch (type) {
    case CThicknessFunction::Halsey:
        return std::make_unique<HalseyEquation>();
    case CThicknessFunction::HarkinsJura:
        return std::make_unique<HarkinsEquation>();
    case CThicknessFunction::CarbonBlack:
        return std::make_unique<CCarbonEquation>();
    case CThicknessFunction::BroekhoffDeBoer:
        return std::make_unique<BroekhoffDeBoerEquation>();
    case CThicknessFunction::UserTable:
        return std::make_unique<UserDefinedEquation>();
    default:
        return std::make_unique<KrukJaroniecSayariEquation>();
    }
}

bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

void Exercise(const Equation& equation)
{
    for (double x : {0.0, 1e-12, 0.05, 0.3, 0.9, 1.0, 1.5})
        (void)equation.Evaluate(x);
    (void)equation.IsValid();
    const CStr formula = ThicknessFormulaText(equation);
    Check(formula.Find(u'\0') < 0, "a formula text carries no null character");
    CXmlElementWriter writer;
    pugi::xml_document document;
    equation.WriteXml(writer, document.append_child("options"));
}

void ReadAs(int type, const std::string& bytes)
{
    std::unique_ptr<Equation> read = Make(type);
    std::istringstream in(bytes, std::ios::binary);
    const bool ok = read->Read(in) != 0;
    Check(read->GetType() == type, "the class keeps its type");
    if (!ok && type != CThicknessFunction::UserTable) {
        const std::unique_ptr<Equation> defaults = Make(type);
        Check(SameBits(read->a, defaults->a) && SameBits(read->b, defaults->b) && SameBits(read->c, defaults->c),
              "a refused record has the default parameters");
    }
    const std::string first = Stored(*read);
    Check(first.size() == read->GetStoredSize(), "the stored size is what is written");
    std::unique_ptr<Equation> again = Make(type);
    std::istringstream back(first, std::ios::binary);
    Check(again->Read(back) != 0, "what an equation writes it reads");
    Check(Stored(*again) == first, "written again it gives the same bytes");
    Exercise(*read);
}

}  // namespace

int FuzzEquationRecord(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type)
        ReadAs(type, bytes);
    std::istringstream in(bytes, std::ios::binary);
    CThicknessFunction::EType selected = CThicknessFunction::HarkinsJura;
    ReadThicknessType(in, selected);
    Check(selected >= 0 && selected < CThicknessFunction::TypeCount, "a stored selection is a known type");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeEquationRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    for (int type = 0; type < CThicknessFunction::TypeCount; ++type) {
        std::unique_ptr<Equation> equation = Make(type);
        if (auto* table = dynamic_cast<UserDefinedEquation*>(equation.get())) {
            table->SetName(CStr(u"Silica reference"));
            for (double x : {0.1, 0.2, 0.35, 0.5, 0.8})
                table->AppendPoint(x, 3.0 + 10.0 * x);
        }
        const std::string current = Stored(*equation);
        const std::string name = "seed-type-" + std::to_string(type);
        seeds.emplace_back(name, current);
        for (int version = 1; version < Equation::kVersion; ++version) {
            std::string older = current;
            older[0] = static_cast<char>(version);
            seeds.emplace_back(name + "-version-" + std::to_string(version), older);
        }
    }
    return seeds;
}
