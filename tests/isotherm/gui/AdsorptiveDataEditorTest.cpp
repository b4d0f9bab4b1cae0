// The adsorptive form on a real window: the limits it puts on the manifold pressure and the
// vapour temperature, the values a gas property file brings with it, and the constants of
// a gas mixture.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "platform/gui/WindowText.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/AdsorptiveEditorFixture.h"
#include "ui/fields/choice/VXRadioField.h"

namespace adsorptive_editor {
namespace VESTRA_TEST_FILE {

namespace {

namespace F = NAdsorptiveFlags;
using E = CAdsorptiveDataEditor;

// Drives the adsorptive form through its controls and compares the record behind it with what the
// fields show. Each case opens a subset under chosen option flags, sets the record where needed
// and then opens the form, because the form fits its limits, modes and enabled controls to the
// record and options it opens with. Typing commits a value when the focus moves on, and buttons
// are pressed from the keyboard. The later tests feed the form a written property file or two
// library gases and check which constants reach the record.
constexpr int kVaporButton = 143;
constexpr int kStandardButton = 140;

// The highest manifold pressure the form takes follows the creating program's options and
// the dosing mode: 800 in the vapour mode.
TEST_F(AdsorptiveEditorTest, ManifoldPressureLimitFollowsTheOptionsAndTheVaporMode)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        std::initializer_list<std::int32_t> flags;
        double limit;
    };
    // The high-pressure flag decides first: with it the limit is 1050 whether or not
    // kFlagManifoldLimit is set. Without it that flag makes the difference between 925 and 7650.
    for (const SCase& c : {SCase{{F::kFlagHighManifoldPressure}, 1050.0},
                           SCase{{F::kFlagHighManifoldPressure, F::kFlagManifoldLimit}, 1050.0},
                           SCase{{}, 925.0},
                           SCase{{F::kFlagManifoldLimit}, 7650.0}}) {
        Open(c.flags);
        EXPECT_EQ(Number(E::kManifoldPressure)->GetMaximum(), c.limit);
        EXPECT_EQ(Number(E::kManifoldPressure)->GetMinimum(), 0.01);
    }

    OpenSubset({F::kFlagVaporMode});
    // The mode and pressure go into the record before the form opens, so this part tests how the
    // form reads them, not how it reacts to a click.
    Data().dosingMode = eDosingVapor;
    Data().maxManifoldPressure = 700.0;
    OpenForm();
    EXPECT_TRUE(editor->IsVaporMode());
    EXPECT_EQ(Number(E::kManifoldPressure)->GetMaximum(), 800.0);
    Type(E::kManifoldPressure, "850");
    // 850 lies above 800, so the field reports an error and the record keeps its last good value,
    // 700.
    EXPECT_EQ(Data().maxManifoldPressure.GetValue(), 700.0);
    EXPECT_NE(Number(E::kManifoldPressure)->GetErrorCode(), 0);
    Type(E::kManifoldPressure, "780");
    EXPECT_EQ(Data().maxManifoldPressure.GetValue(), 780.0);

    Click(kStandardButton);
    EXPECT_EQ(Data().dosingMode, eDosingMode0);
    EXPECT_FALSE(editor->IsVaporMode());
    // Leaving the vapour mode brings back the limit of a form without the pressure flags.
    EXPECT_EQ(Number(E::kManifoldPressure)->GetMaximum(), 925.0);
    // Above 800 the vapour mode cannot be chosen.
    Type(E::kManifoldPressure, "900");
    // 900 is valid here, being under 925, but it would break the vapour mode's limit, so the
    // button is greyed instead of the pressure being cut down.
    EXPECT_FALSE(Control(kVaporButton)->isEnabled());
    // The boundary itself is allowed: exactly 800 enables the button again.
    Type(E::kManifoldPressure, "800");
    EXPECT_TRUE(Control(kVaporButton)->isEnabled());
    Click(kVaporButton);
    EXPECT_EQ(Data().dosingMode, eDosingVapor);
    EXPECT_EQ(Number(E::kManifoldPressure)->GetMaximum(), 800.0);
}

// The form offers the vapour mode (3) only under its option and never the fifth mode (4);
// a record holding a mode the form does not offer opens in mode 0.
TEST_F(AdsorptiveEditorTest, DosingModesTheFormDoesNotOfferBecomeMode0)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        std::initializer_list<std::int32_t> flags;
        EDosingMode stored;
        EDosingMode shown;
    };
    // Mode 4 falls back to 0 even when the vapour option is set, while the stored vapour mode
    // survives under that option.
    for (const SCase& c : {SCase{{}, eDosingVapor, eDosingMode0}, SCase{{}, eDosingMode4, eDosingMode0},
                           SCase{{F::kFlagVaporMode}, eDosingVapor, eDosingVapor},
                           SCase{{F::kFlagVaporMode}, eDosingMode4, eDosingMode0}}) {
        OpenSubset(c.flags);
        Data().dosingMode = c.stored;
        // 700 is below the limits of both modes, so the pressure cannot influence which mode is
        // shown.
        Data().maxManifoldPressure = 700.0;
        OpenForm();
        // The fallback is written into the record itself on opening, not merely shown on the
        // buttons.
        EXPECT_EQ(Data().dosingMode, c.shown) << c.stored;
        EXPECT_EQ(editor->IsVaporMode(), c.shown == eDosingVapor);
    }
}

TEST_F(AdsorptiveEditorTest, VaporTemperatureGoesDownTo20OnlyWithTheVaporOption)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenSubset({F::kFlagVaporMode, F::kFlagKeepVaporOption});
    Data().dosingMode = eDosingVapor;
    Data().maxManifoldPressure = 700.0;
    OpenForm();
    // With the option off the range is -200 to 43. Ticking it raises the minimum to 20 and leaves
    // the maximum alone.
    EXPECT_EQ(Number(E::kVaporTemperature)->GetMinimum(), -200.0);
    EXPECT_EQ(Number(E::kVaporTemperature)->GetMaximum(), 43.0);
    Click(E::kVaporOption);
    EXPECT_EQ(Data().vaporOption, 1);
    EXPECT_EQ(Number(E::kVaporTemperature)->GetMinimum(), 20.0);
    EXPECT_EQ(Number(E::kVaporTemperature)->GetMaximum(), 43.0);
    // Leaving the vapour mode clears the option.
    Click(kStandardButton);
    EXPECT_EQ(Data().vaporOption, 0);
    EXPECT_EQ(Number(E::kVaporTemperature)->GetMinimum(), -200.0);
}

TEST_F(AdsorptiveEditorTest, MfcConstantIsEditableOnlyWhenTheGasTableGivesOne)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // A factor of 0 in the gas table means it gives no constant: the field stays visible but
    // greyed. A positive factor enables it.
    for (double mfc : {0.0, 1.0}) {
        OpenSubset({F::kFlagMfcGasConstant});
        // The values are a copy, so the changed factor reaches the table through SetData, and this
        // must happen before the form opens.
        SGasPropertyData values = subset->GetGasTable().GetData();
        values.mfcFactor = mfc;
        subset->GetGasTable().SetData(values);
        OpenForm();
        EXPECT_TRUE(Control(E::kMfcGasConstant)->isVisible());
        EXPECT_EQ(Control(E::kMfcGasConstant)->isEnabled(), mfc > 0) << mfc;
    }
    // Without the option the field is not shown at all.
    Open({});
    EXPECT_FALSE(Control(E::kMfcGasConstant)->isVisible());
}

// ---- Gas property files ------------------------------------------------------------------------

// A version-7 property file with the constants given, two temperatures and the pressures.
std::string PropertyFile(const std::string& header, const std::string& mfc, const std::string& pressures)
{
    std::string text = header + "\n";
    if (header == "FPIv7")
        text += "number_of_atoms 2\n";
    text += "MW 28.0134\nMFC " + mfc + "\nKalrez 0\nHSD 0.386\nTC 1.4\n";
    if (header == "FPIv7")
        text += "specific_heat_capacity 1.04\n";
    // Two temperatures are given, so each row after them holds two values.
    text += "Tcrit 126.19\nPcrit 25450\nTtrip 63.15\nPtrip 94\n"
            "temperature 77.35 300\npsat 760 0\npsub 0 0\ngamma 1.4 1.4\nvliquid 34.7 0\n" +
            pressures;
    return text;
}

// Each line holds a pressure followed by one value for each of the two temperatures; the pressures
// must rise from line to line.
const char kRisingPressures[] = "100 0.99 0.9999\n200 0.98 0.9998\n";

TEST_F(AdsorptiveEditorTest, PropertyFileBringsItsMolecularValues)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const std::string file = (program / "N2.FPI").string();
    const std::string changed = CStr(3241u).ToUtf8();
    const std::string older = file + " was written by an older version; its constants were taken as they are.";
    struct SCase {
        std::string header;
        std::vector<std::string> warnings;
    };
    // The older header adds its own warning ahead of the one that both versions give, and the
    // constants are taken all the same.
    for (const SCase& c : {SCase{"FPIv7", {changed}}, SCase{"FPIv6", {older, changed}}}) {
        OpenSubset({F::kFlagCompressibilityChoices, F::kFlagMfcGasConstant});
        // Starts away from the file's value so that the load is visible.
        Data().hardSphereDiameter = 3.5;
        OpenForm();
        // Drops whatever was reported while the form opened, leaving the messages of the load
        // alone to be compared.
        log->shown.clear();
        // The test editor hands out this path where the form would otherwise ask the user for a
        // file.
        editor->propertyFile = WriteFile("N2.FPI", PropertyFile(c.header, "0.98", kRisingPressures));
        Click(E::kLoadPropertyFile);

        EXPECT_EQ(Shown(), c.warnings) << c.header;
        // The file's 0.386 is stored as ten times that, 3.86; the other constants keep their
        // numbers.
        EXPECT_DOUBLE_EQ(Data().hardSphereDiameter, 3.86);
        EXPECT_DOUBLE_EQ(Data().molecularWeight.GetValue(), 28.0134);
        EXPECT_DOUBLE_EQ(Data().mfcGasConstant.GetValue(), 0.98);
        EXPECT_DOUBLE_EQ(Data().thermalConductivity.GetValue(), 1.4);
        EXPECT_EQ(Data().propertyFileName.ToUtf8(), file);
        EXPECT_DOUBLE_EQ(Number(E::kHardSphereDiameter)->GetValue(), 3.86);
        EXPECT_EQ(qobject_cast<QLineEdit*>(Control(E::kMfcGasConstant))->text().trimmed(), "0.980");
        EXPECT_TRUE(editor->IsModified());
    }
}

// The file's constants are valid and stand before the falling pressures, so this also shows that
// nothing is taken over until the whole file has been accepted.
TEST_F(AdsorptiveEditorTest, RefusedPropertyFileChangesNothing)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenSubset({F::kFlagCompressibilityChoices, F::kFlagMfcGasConstant});
    Data().hardSphereDiameter = 3.5;
    OpenForm();
    // A full copy, taken before the load, to compare the record with afterwards.
    const CAdsorptiveDataSubset::SData before = Data();
    log->shown.clear();
    // The second pressure, 100, is lower than the first, 200, which is what gets the file refused.
    editor->propertyFile = WriteFile("Falling.FPI", PropertyFile("FPIv7", "0.98", "200 0.99 0.9999\n100 0.98 0.9998\n"));
    Click(E::kLoadPropertyFile);
    const std::string refused =
        "The pressures in " + (program / "Falling.FPI").string() + " do not rise from line to line.";
    EXPECT_EQ(Shown(), std::vector<std::string>{refused});
    EXPECT_EQ(Data().hardSphereDiameter, 3.5);
    EXPECT_EQ(Data().mfcGasConstant.GetValue(), before.mfcGasConstant.GetValue());
    EXPECT_EQ(Data().thermalConductivity.GetValue(), before.thermalConductivity.GetValue());
    EXPECT_EQ(Data().propertyFileName, before.propertyFileName);
    EXPECT_TRUE(subset->GetGasTable().IsEmpty());
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(AdsorptiveEditorTest, PropertyFileWithoutMfcConstantTurnsTheFieldOff)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open({F::kFlagCompressibilityChoices, F::kFlagMfcGasConstant});
    // The field is enabled at first, so the greying below comes from the loaded file.
    EXPECT_TRUE(Control(E::kMfcGasConstant)->isEnabled());
    editor->propertyFile = WriteFile("NoMfc.FPI", PropertyFile("FPIv7", "0", kRisingPressures));
    Click(E::kLoadPropertyFile);
    EXPECT_FALSE(Control(E::kMfcGasConstant)->isEnabled());
    // The file's 0 marks a missing constant and is not stored; the record holds 1.0.
    EXPECT_EQ(Data().mfcGasConstant.GetValue(), 1.0);
}

// ---- Gas mixture -------------------------------------------------------------------------------

// The mixture's MFC constant and conductivity from an active gas (1.0, 1.0) and a balance gas
// (1.4, 1.4) of equal diameters and weights, so that the conductivity is the mole-fraction
// mean 1/(1 + r) kA + 1/(1 + 1/r) kB, r = (1 - f) / f.
TEST_F(AdsorptiveEditorTest, MixtureTakesItsConstantsFromItsTwoGases)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Returns a function that fills in a record. It captures by value because it is used after
    // this call's arguments have gone. One number serves as both the MFC constant and the
    // conductivity.
    const auto gas = [](const char* description, const char* name, double constant) {
        return [=](CAdsorptiveDataSubset::SData& d) {
            d.longName = CStr::FromUtf8(description);
            d.shortName = CStr::FromUtf8(name);
            d.mfcGasConstant = constant;
            d.thermalConductivity = constant;
            d.hardSphereDiameter = 3.0;
            d.molecularWeight = 28.0;
        };
    };
    // The library files are written before the form opens, and their descriptions are the texts
    // picked in the gas combos below.
    WriteLibraryFile("Active.ADP", gas("Active gas", "AG", 1.0));
    WriteLibraryFile("Balance.ADP", gas("Balance gas", "BG", 1.4));
    Open({F::kFlagGasMixture, F::kFlagMfcGasConstant});

    // The gas combos are greyed until the mixture box is ticked, so this comes before the choices.
    Click(E::kGasMixture);
    ASSERT_EQ(Data().gasMixture, 1);
    Choose(E::kActiveGasCombo, "Active gas");
    ASSERT_NE(editor->GetActiveGas(), nullptr);
    // The combo is searched by description, while the label shows the short name of the gas it
    // found.
    EXPECT_EQ(platform::GetWindowText(Control(10013)).toStdString(), "Active gas: AG");
    Choose(E::kBalanceGasCombo, "Balance gas");

    struct SCase {
        const char* percent;
        double mfc;
        double conductivity;
    };
    // At 25 percent r is 3, so the conductivity is 0.25 * 1.0 + 0.75 * 1.4 = 1.3. The MFC constant
    // is a reciprocal mean: 1 / (0.25 / 1.0 + 0.75 / 1.4) = 1.4 / 1.1. The ends 0 and 100 matter
    // because r or 1/r would divide by zero there; they have to give the values of the pure gas.
    for (const SCase& c : {SCase{"100", 1.0, 1.0}, SCase{"0", 1.4, 1.4}, SCase{"50", 1.4 / 1.2, 1.2},
                           SCase{"25", 1.4 / 1.1, 1.3}}) {
        Type(E::kActiveGasPercent, c.percent);
        EXPECT_NEAR(Data().mfcGasConstant.GetValue(), c.mfc, 1e-12) << c.percent;
        EXPECT_NEAR(Data().thermalConductivity.GetValue(), c.conductivity, 1e-12) << c.percent;
    }
    // The last case typed was 25 percent, and 1.4 / 1.1 = 1.2727 is shown with three decimals.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(E::kMfcGasConstant))->text().trimmed(), "1.273");
    // The names stay the mixture's own.
    EXPECT_NE(Data().shortName.ToUtf8(), "AG");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_editor
