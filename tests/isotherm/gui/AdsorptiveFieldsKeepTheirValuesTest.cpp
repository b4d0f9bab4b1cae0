// The adsorptive form of this program (its own options) over a nitrogen record that is no
// mixture, with argon and helium in the adsorptive library: opening the form changes no
// member of the record, and a user who changes one field (typed and left with Tab, or a
// box or button pressed) changes that member alone, whatever the greyed mixture controls
// show. Argon's conductivity (0.685) once came into a nitrogen record when its
// cross-sectional area was typed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/DataContainer.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/AdsorptiveEditorFixture.h"

namespace adsorptive_editor {
namespace VESTRA_TEST_FILE {

namespace {

using E = CAdsorptiveDataEditor;
using SData = CAdsorptiveDataSubset::SData;

constexpr int kDosingMode1Button = 141;
constexpr int kDosingMode2Button = 142;

std::string Number(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

std::string Numbers(const CNumVector<double>& values)
{
    std::string text;
    for (double value : values)
        text += Number(value) + " ";
    return text;
}

std::string Stored(const CDataContainer& part)
{
    std::ostringstream bytes;
    part.Write(bytes);
    return bytes.str();
}

using Snapshot = std::vector<std::pair<std::string, std::string>>;

// Every member of the record by name, as text that differs whenever the member does.
Snapshot Members(const SData& d)
{
    return {
        {"longName", d.longName.ToUtf8()},
        {"shortName", d.shortName.ToUtf8()},
        {"dosingMode", Number(d.dosingMode)},
        {"maxManifoldPressure", Number(d.maxManifoldPressure.GetValue())},
        {"nonCondensing", Number(d.nonCondensing)},
        {"nonidealityFactor", Number(d.nonidealityFactor)},
        {"densityConversionFactor", Number(d.densityConversionFactor)},
        {"hardSphereDiameter", Number(d.hardSphereDiameter)},
        {"crossSectionalArea", Number(d.crossSectionalArea.GetValue())},
        {"molecularWeight", Number(d.molecularWeight.GetValue())},
        {"mfcGasConstant", Number(d.mfcGasConstant.GetValue())},
        {"psatVsT", Stored(d.psatVsT)},
        {"propertyFileName", d.propertyFileName.ToUtf8()},
        {"compressibilityCorrection", Number(d.compressibilityCorrection)},
        {"vaporPressureRelation", Number(d.vaporPressureRelation)},
        {"vaporParamA", Number(d.vaporParamA.GetValue())},
        {"vaporParamB", Number(d.vaporParamB.GetValue())},
        {"vaporParamC", Number(d.vaporParamC.GetValue())},
        {"vaporMinTemperature", Number(d.vaporMinTemperature.GetValue())},
        {"vaporMaxTemperature", Number(d.vaporMaxTemperature.GetValue())},
        {"massSpecList", Stored(d.massSpecList)},
        {"massSpecValues", Numbers(d.massSpecValues)},
        {"compressibility", Stored(d.compressibility)},
        {"dosingOptionA", Number(d.dosingOptionA)},
        {"dosingOptionB", Number(d.dosingOptionB)},
        {"vaporOption", Number(d.vaporOption)},
        {"vaporTemperature", Number(d.vaporTemperature.GetValue())},
        {"thermalConductivity", Number(d.thermalConductivity.GetValue())},
        {"gasMixture", Number(d.gasMixture)},
        {"activeGasPercent", Number(d.activeGasPercent.GetValue())},
        {"balanceGasFile", d.balanceGasFile.ToUtf8()},
        {"activeGasFile", d.activeGasFile.ToUtf8()},
    };
}

// The members named in changes differ, every other one is as before.
void ExpectOnlyChanged(const Snapshot& before, const Snapshot& after, const std::set<std::string>& changes)
{
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string& member = before[i].first;
        if (changes.count(member))
            EXPECT_NE(after[i].second, before[i].second) << member << " takes the change";
        else
            EXPECT_TRUE(after[i].second == before[i].second) << member << " keeps its value, was \""
                                                             << before[i].second << "\", is \"" << after[i].second
                                                             << "\"";
    }
}

// A user's step on the form: text typed into an edit and left with Tab, or (no text) a
// check box or radio button pressed with Space.
struct SStep {
    int control;
    const char* text = nullptr;
};

struct SCase {
    const char* field;
    std::vector<SStep> steps;
    std::set<std::string> changes;  // the members the steps change; every other keeps its value
};

class AdsorptiveFieldsKeepTheirValuesTest : public AdsorptiveEditorTest {
protected:
    AdsorptiveFieldsKeepTheirValuesTest()
    {
        BuildSubsetOptionTables();
        const auto gas = [](const char* description, const char* name, double conductivity, double diameter,
                            double weight, double area) {
            return [=](SData& d) {
                d.longName = CStr::FromUtf8(description);
                d.shortName = CStr::FromUtf8(name);
                d.thermalConductivity = conductivity;
                d.mfcGasConstant = 1.4;
                d.hardSphereDiameter = diameter;
                d.molecularWeight = weight;
                d.crossSectionalArea = area;
            };
        };
        WriteLibraryFile("Ar.ADP", gas("Argon", "Ar", 0.685, 3.4, 39.948, 0.142));
        WriteLibraryFile("He.ADP", gas("Helium", "He", 5.97, 2.6, 4.0026, 0.1));
    }

    // The nitrogen record of this program's files (no mixture, the nonideality factor
    // entered), its gas table giving an MFC constant.
    void PrepareNitrogen()
    {
        OpenSubset({});
        subset->SetOptionsFor(CStr(u"4850"));
        SData& d = Data();
        d.longName = CStr(u"Nitrogen");
        d.shortName = CStr(u"N2");
        d.maxManifoldPressure = 925.0;
        d.nonidealityFactor = 6.2e-05;
        d.densityConversionFactor = 0.0015468;
        d.hardSphereDiameter = 3.86;
        d.crossSectionalArea = 0.162;
        d.molecularWeight = 28.01;
        d.mfcGasConstant = 1.0;
        d.propertyFileName = CStr(u"N2.FPI");
        d.compressibilityCorrection = CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
        d.thermalConductivity = 1.0;
        SGasPropertyData values = subset->GetGasTable().GetData();
        values.mfcFactor = 1.0;
        subset->GetGasTable().SetData(values);
    }
    // The form over it.
    void OpenNitrogen()
    {
        PrepareNitrogen();
        OpenForm();
    }

    void Take(const SStep& step) const
    {
        QWidget* control = Control(step.control);
        ASSERT_NE(control, nullptr) << step.control;
        ASSERT_TRUE(control->isVisible() && control->isEnabled()) << step.control;
        control->setFocus();
        if (!step.text) {
            QTest::keyClick(control, Qt::Key_Space);
            return;
        }
        auto* edit = qobject_cast<QLineEdit*>(control);
        ASSERT_NE(edit, nullptr) << step.control;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(step.text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

TEST_F(AdsorptiveFieldsKeepTheirValuesTest, OpeningTheFormChangesNothingAndTheMixtureControlsAreGrey)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    PrepareNitrogen();
    const auto before = Members(Data());
    OpenForm();
    ExpectOnlyChanged(before, Members(Data()), {});
    for (int id : {E::kActiveGasPercent, E::kBalanceGasCombo, E::kActiveGasCombo}) {
        ASSERT_NE(Control(id), nullptr) << id;
        EXPECT_TRUE(Control(id)->isVisible()) << id;
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    }
}

// A record that names no gas shows none in the greyed gas combos (not argon, the library's
// first file); once "Gas mixture" is ticked the gas picked in each combo is the record's.
TEST_F(AdsorptiveFieldsKeepTheirValuesTest, TheGasCombosShowTheRecordsGasesAndTakeTheOnePicked)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenNitrogen();
    const auto shown = [this](int id) { return qobject_cast<QComboBox*>(Control(id))->currentText().toStdString(); };
    for (int id : {E::kBalanceGasCombo, E::kActiveGasCombo}) {
        ASSERT_NE(qobject_cast<QComboBox*>(Control(id)), nullptr) << id;
        EXPECT_EQ(shown(id), "") << id;
    }
    ASSERT_NO_FATAL_FAILURE(Take({E::kGasMixture}));
    EXPECT_EQ(Data().gasMixture, 1);
    EXPECT_EQ(shown(E::kBalanceGasCombo), "");
    EXPECT_TRUE(Data().balanceGasFile.IsEmpty());
    EXPECT_TRUE(Data().activeGasFile.IsEmpty());

    ASSERT_TRUE(Control(E::kBalanceGasCombo)->isEnabled());
    Choose(E::kBalanceGasCombo, "Helium");
    EXPECT_EQ(shown(E::kBalanceGasCombo), "Helium");
    EXPECT_EQ(Data().balanceGasFile.ToUtf8(), "Helium");
    Choose(E::kActiveGasCombo, "Argon");
    EXPECT_EQ(Data().activeGasFile.ToUtf8(), "Argon");
    EXPECT_EQ(Data().balanceGasFile.ToUtf8(), "Helium");
}

TEST_F(AdsorptiveFieldsKeepTheirValuesTest, AChangedFieldChangesItsMemberAlone)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::vector<SCase> cases = {
        {"short name", {{E::kShortName, "N2b"}}, {"shortName"}},
        {"maximum manifold pressure", {{E::kManifoldPressure, "900"}}, {"maxManifoldPressure"}},
        {"hard-sphere diameter", {{E::kHardSphereDiameter, "0.4000"}}, {"hardSphereDiameter"}},
        {"cross-sectional area", {{E::kCrossSectionalArea, "0.170"}}, {"crossSectionalArea"}},
        {"molecular weight", {{E::kMolecularWeight, "30.00"}}, {"molecularWeight"}},
        {"MFC gas constant", {{E::kMfcGasConstant, "0.900"}}, {"mfcGasConstant"}},
        {"thermal conductivity", {{E::kThermalConductivity, "2.00"}}, {"thermalConductivity"}},
        {"nonideality factor", {{E::kNonidealityFactor, "0.0000700"}}, {"nonidealityFactor"}},
        {"density conversion factor", {{E::kDensityConversionFactor, "0.0016000"}}, {"densityConversionFactor"}},
        {"non-condensing", {{E::kNonCondensing}}, {"nonCondensing"}},
        {"correction from the gas property file", {{E::kCorrectionFirst}}, {"compressibilityCorrection"}},
        {"compressibility table",
         {{E::kCorrectionFirst}, {E::kCompressibilitySwitch}},
         {"compressibilityCorrection", "compressibility"}},
        {"dosing mode 1", {{kDosingMode1Button}}, {"dosingMode"}},
        {"dosing mode 2", {{kDosingMode2Button}}, {"dosingMode"}},
        {"krypton analysis", {{kDosingMode1Button}, {E::kDosingOptionA}}, {"dosingMode", "dosingOptionA"}},
        {"option B", {{kDosingMode1Button}, {E::kDosingOptionB}}, {"dosingMode", "dosingOptionB"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.field);
        OpenNitrogen();
        const auto before = Members(Data());
        for (const SStep& step : c.steps)
            ASSERT_NO_FATAL_FAILURE(Take(step));
        ExpectOnlyChanged(before, Members(Data()), c.changes);
    }
}

// The report's case as numbers: nitrogen's conductivity 1.00 stays after its area is typed,
// on the screen and in the record.
TEST_F(AdsorptiveFieldsKeepTheirValuesTest, TypingTheAreaKeepsNitrogensConductivity)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenNitrogen();
    ASSERT_NO_FATAL_FAILURE(Take({E::kCrossSectionalArea, "0.170"}));
    EXPECT_EQ(Data().crossSectionalArea.GetValue(), 0.170);
    EXPECT_EQ(Data().thermalConductivity.GetValue(), 1.0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(E::kThermalConductivity))->text().trimmed(), "1.00");
    EXPECT_EQ(Data().mfcGasConstant.GetValue(), 1.0);
    EXPECT_TRUE(Data().balanceGasFile.IsEmpty());
    EXPECT_TRUE(Data().activeGasFile.IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_editor
