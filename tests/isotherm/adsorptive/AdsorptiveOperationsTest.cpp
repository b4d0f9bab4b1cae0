// What the adsorptive record computes and exports: the manifold-pressure limit, the
// density conversion factor and condensation from a fluid model, copying gas
// properties and the sample XML.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/xml/XmlElementWriter.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "tests/isotherm/adsorptive/AdsorptiveBytes.h"

namespace adsorptive_bytes {
namespace VESTRA_TEST_FILE {

namespace {

using SData = CAdsorptiveDataSubset::SData;

// A gas table whose saturation pressure is psat at 77 K (and 1.8 x psat at 90 K).
CGasCompressibilityTable TableWithPsat(double psat)
{
    SGasPropertyData data;
    data.criticalTemperature = 126.2;
    data.pressures.SetSize(2);
    data.pressures[0] = 0;
    data.pressures[1] = 1000;
    data.temperatures.SetSize(2);
    // The cases at 77 K fall on a grid point, so the table gives psat itself and the limit can be
    // compared to within 1e-9.
    data.temperatures[0] = 77;
    data.temperatures[1] = 90;
    data.psat.SetSize(2);
    data.psat[0] = psat;
    data.psat[1] = 1.8 * psat;
    data.psub.SetSize(2);
    data.psub[0] = 0;
    data.psub[1] = 0;
    CGasCompressibilityTable table;
    table.SetData(data);
    return table;
}

// The limit is the smaller of the stored 925 and 0.975 times the saturation pressure. The table
// counts only with a temperature given, correction 0 and a Psat at that temperature; otherwise the
// stored value stands.
TEST(AdsorptiveOperations, ManifoldPressureStaysBelowTheSaturationPressure)
{
    struct SCase {
        double temperature;
        double psat;  // 0: no gas table
        std::uint16_t correction;
        double expected;
    };
    const std::vector<SCase> cases{
        {0, 500, 0, 925},       // no temperature: the stored value
        {77, 500, 0, 487.5},    // 0.975 x 500
        {77, 1000, 0, 925},     // 975 is above the stored value
        {77, 0, 0, 925},        // empty gas table
        {77, 500, 1, 925},      // corrected by the nonideality factor: no table asked
        {130, 500, 0, 925},     // above the critical temperature the table has no Psat
    };
    for (const SCase& c : cases) {
        auto subset = SubsetWithFlags({7181});
        SData& d = subset->GetData();
        // Set outright even for 0, because a reset with flag 7181 can choose correction 1.
        d.compressibilityCorrection = static_cast<CAdsorptiveDataSubset::ECompressibilityCorrection>(c.correction);
        if (c.psat > 0)
            d.compressibility.table = TableWithPsat(c.psat);
        const DManifoldPress limit = subset->GetMaxManifoldPressure(c.temperature);
        EXPECT_NEAR(limit.GetValue(), c.expected, 1e-9) << c.temperature << " " << c.psat;
        // Compares addresses: the result must carry the shared formatter of its type, not a copy.
        EXPECT_EQ(&limit.GetFormatter(), &DManifoldPress::StaticFormatter());
    }
}

// A fluid with fixed answers that ignore temperature and pressure. The two public members let a
// test change the liquid volume or withdraw the saturation pressure between calls on the same
// object.
class CFluidModel : public CGasCompressibilityBase {
public:
    double Compressibility(double, double) const override { return 1; }
    bool SaturationPressure(double& pressure, double, bool) const override
    {
        // The pressure is filled in even when the call reports failure, so code that ignored the
        // return value would go on with 760 and the condensation cases would show it.
        pressure = 760;
        return psatAvailable;
    }
    bool SaturationTemperature(double&, double, bool) const override { return false; }
    double LiquidMolarVolume(double) const override { return liquidVolume; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25000; }
    double GetTriplePointTemperature() const override { return 63; }

    // Divided by 22414 this gives about 0.0015481, close to the stored default 0.0015468 but
    // distinct from it, so the tests can tell which one was used.
    double liquidVolume = 34.7;
    bool psatAvailable = true;
};

TEST(AdsorptiveOperations, DensityFactorComesFromTheModelWithFlag7179OrOnceAttached)
{
    CFluidModel model;
    auto plain = SubsetWithFlags({});
    // Without the flag the model passed in is ignored and the stored factor is returned.
    EXPECT_DOUBLE_EQ(plain->GetDensityConversionFactor(77, model), 0.0015468);
    auto flagged = SubsetWithFlags({7179});
    EXPECT_DOUBLE_EQ(flagged->GetDensityConversionFactor(77, model), 34.7 / 22414.0);
    model.liquidVolume = -1;
    // A negative liquid volume must give 0 and not a negative factor.
    EXPECT_EQ(flagged->GetDensityConversionFactor(77, model), 0.0);

    // Restored first, since the same model object is now used to update the plain record.
    model.liquidVolume = 34.7;
    plain->UpdateFromProperties(model, 77);
    EXPECT_TRUE(plain->ArePropertiesFromModel());
    // The same record returned its stored factor above. After the update it asks the model,
    // although flag 7179 is still clear.
    EXPECT_DOUBLE_EQ(plain->GetDensityConversionFactor(77, model), 34.7 / 22414.0);
    // A reset also drops the tie to the model, not just the field values.
    plain->SetDefaults();
    EXPECT_FALSE(plain->ArePropertiesFromModel());
}

// The flag becomes 1 when the temperature is above the model's critical one (130 against 126.2) or
// when the model has no saturation pressure. It is never taken back: in the last case the gas
// could condense at 77 K, yet a 1 set before stays.
TEST(AdsorptiveOperations, ModelDecidesWhetherTheAdsorptiveCondenses)
{
    struct SCase {
        double temperature;
        bool psatAvailable;
        std::uint16_t before;
        std::uint16_t after;
    };
    const std::vector<SCase> cases{
        {77, true, 0, 0}, {130, true, 0, 1}, {77, false, 0, 1}, {77, true, 1, 1},
    };
    for (const SCase& c : cases) {
        CFluidModel model;
        model.psatAvailable = c.psatAvailable;
        auto subset = SubsetWithFlags({});
        subset->GetData().nonCondensing = c.before;
        subset->UpdateFromProperties(model, c.temperature);
        EXPECT_EQ(subset->GetData().nonCondensing, c.after) << c.temperature << c.psatAvailable << c.before;
    }
}

// Source and target differ in each field that must be kept, so a field copied by mistake would
// show. The dosing mode counts among the copied properties.
TEST(AdsorptiveOperations, CopyGasPropertiesKeepsNamesMfcConstantConductivityAndMixture)
{
    SData source;
    source.longName = CStr(u"Argon");
    source.shortName = CStr(u"Ar");
    source.dosingMode = eDosingVapor;
    source.molecularWeight = 39.948;
    source.mfcGasConstant = 1.39;
    source.vaporTemperature = 30;
    source.thermalConductivity = 0.7;
    source.gasMixture = 1;
    source.activeGasPercent = 10;
    source.balanceGasFile = CStr(u"He.ADP");
    SData target;
    target.longName = CStr(u"Mine");
    target.shortName = CStr(u"M");
    target.mfcGasConstant = 0.5;
    target.thermalConductivity = 2;
    CAdsorptiveDataSubset::CopyGasProperties(target, source);
    EXPECT_EQ(target.dosingMode, eDosingVapor);
    EXPECT_DOUBLE_EQ(target.molecularWeight, 39.948);
    EXPECT_DOUBLE_EQ(target.vaporTemperature, 30);
    EXPECT_EQ(target.longName, CStr(u"Mine"));
    EXPECT_EQ(target.shortName, CStr(u"M"));
    EXPECT_DOUBLE_EQ(target.mfcGasConstant, 0.5);
    EXPECT_DOUBLE_EQ(target.thermalConductivity, 2);
    // The target never set its mixture fields, so 0, 0 and an empty name are its own values; the
    // source's 1, 10 and He.ADP must not arrive.
    EXPECT_EQ(target.gasMixture, 0);
    EXPECT_DOUBLE_EQ(target.activeGasPercent, 0);
    EXPECT_TRUE(target.balanceGasFile.IsEmpty());
}

TEST(AdsorptiveOperations, DosingModeCaptionFollowsFlag7176)
{
    EXPECT_EQ(SubsetWithFlags({})->GetDosingModeCaption(), CStr(3216u));
    // The second argument of SubsetWithFlags is the number that appears in the caption.
    EXPECT_EQ(SubsetWithFlags({7176}, 12)->GetDosingModeCaption(), CStr(LoadFormat(3215) % 12));
}

// The XML export's elements below "sampleInformation", by name.
std::vector<std::string> ExportedNames(const CAdsorptiveDataSubset& subset, pugi::xml_node* information = nullptr)
{
    // Static because the returned node points into the writer's document and must outlive this
    // call. The next call starts a new document, so a node from an earlier one must be read before
    // that.
    static CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    // Made before the export, whose elements are then looked for among its children.
    pugi::xml_node node = writer.GetCurrent().append_child("sampleInformation");
    subset.WriteXml(writer);
    if (information)
        *information = node;
    // Collected in document order, so comparing the list checks the sequence as well as the names.
    std::vector<std::string> names;
    for (pugi::xml_node child : node.children())
        names.push_back(child.name());
    return names;
}

TEST(AdsorptiveOperations, XmlExportEndsWithThePsatTableUnlessTheModelGivesIt)
{
    auto subset = SubsetWithFlags({});
    subset->GetData().shortName = CStr(u"N2");
    subset->GetData().propertyFileName = CStr(u"/gas/files/N2.FPI");
    pugi::xml_node information;
    const std::vector<std::string> names = ExportedNames(*subset, &information);
    EXPECT_EQ(names, (std::vector<std::string>{"adsorptive", "molecularWeight", "molecularCrossSectionalArea",
                                               "hardSphereDiameter", "fpiFileName", "data", "liquidMolarVolume"}));
    EXPECT_STREQ(information.child("adsorptive").child_value("value"), "N2");
    // The folder and the extension are dropped: /gas/files/N2.FPI is exported as N2.
    EXPECT_STREQ(information.child("fpiFileName").child_value("value"), "N2");
    EXPECT_STREQ(information.child("data").attribute("id").value(), "adsorptivePsatVsT");
    EXPECT_STREQ(information.child("liquidMolarVolume").child_value("value"), "34.67");  // 0.0015468 x 22414 = 34.66998
    EXPECT_STREQ(information.child("liquidMolarVolume").child_value("type"), "float");

    // With the model supplying these values the list stops at the property file name, so neither
    // the Psat data nor the liquid molar volume comes after it.
    auto modelled = SubsetWithFlags({7179});
    EXPECT_EQ(ExportedNames(*modelled).back(), "fpiFileName");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_bytes
