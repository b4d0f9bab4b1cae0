/*
 * Checks how CBaseUnits stores its active choices in the private section of an INI file and reads
 * them back. The fixture gives each test a file in a temporary folder: WritePrivate fills it,
 * Settings opens it and Stored reads one raw value. Choices are stored as first-form labels, so
 * loading matches text against the labels of a type. Leaders pass their choice on to followers,
 * and a follower with a key of its own then takes its own value, so the order in which types are
 * handled affects the result.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "tests/core/units/CountingUnitsObserver.h"
#include "core/units/UnitTypes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

using CountingObserver = CountingUnitsObserver;

class BaseUnitsSettingsTest : public ::testing::Test {
protected:
    // Built from the current m_path on each call, so a later call can read what an earlier object
    // wrote to disk.
    CIniFile Settings() const { return CIniFile(CFileSpec(CStr::FromUtf8(m_path.string()))); }

    void WritePrivate(const std::string& lines) const
    {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is on file before anything reads it, and the LogSize line gives a save something
        // outside its section to preserve.
        std::ofstream(m_path, std::ios::binary) << "[public]\nLogSize=400\n[private]\n" << lines;
    }

    std::string Stored(const wchar_t* key) const
    {
        CStr value;
        // The default text makes an absent key visible in a failed comparison.
        Settings().GetString(CIniFile::Private, CStr(key), value, 160, CStr(L"<missing>"));
        return value.ToUtf8();
    }

    TempFolder m_folder;
    // Declared after m_folder because members are initialised in declaration order and the path is
    // built from the folder.
    fs::path m_path = m_folder / "vestra.INI";
};

TEST_F(BaseUnitsSettingsTest, MissingFileKeepsTheDefaults)
{
    CBaseUnits units;
    CountingObserver observer;
    units.LoadSettings(Settings());
    const CBaseUnits defaults;
    for (std::uint16_t i = 0; i < defaults.GetActiveUnits().GetCount(); ++i)
        EXPECT_EQ(units.GetActiveUnits()[i].choice, defaults.GetActiveUnits()[i].choice) << i;
    EXPECT_EQ(observer.wholeChanges, 0);
    EXPECT_FALSE(fs::exists(m_path));  // loading writes nothing
}

TEST_F(BaseUnitsSettingsTest, SavesFirstFormLabelsUnderTheKeysOfThePrivateSection)
{
    // The old value is there to be overwritten: the save must turn mmHg into kPa under the same
    // key.
    WritePrivate("GasPressure=mmHg\n");
    CBaseUnits units;
    units.SetActiveChoice(GasPressure_T::Instance(), 32);
    units.SetActiveChoice(AbsAnlTemp_T::Instance(), 56);
    CIniFile settings = Settings();
    ASSERT_TRUE(units.SaveSettings(settings));

    EXPECT_EQ(Stored(L"GasPressure"), "kPa");
    EXPECT_EQ(Stored(L"AbsAnlTemp"), "°C");
    EXPECT_EQ(Stored(L"GasAdsorbed"), "cm³/g STP");
    EXPECT_EQ(Stored(L"Length"), "nm");
    EXPECT_EQ(Stored(L"GasOutgasRate"), "Pa/min");  // a follower with a key of its own
    // Types without a key are not stored.
    CStr publicValue;
    settings.GetString(CIniFile::Public, CStr(L"GasPressure"), publicValue, 160, CStr(L"<missing>"));
    EXPECT_EQ(publicValue.ToUtf8(), "<missing>");
    // The rest of the file stays.
    int logSize = 0;
    settings.GetInt(CIniFile::Public, CStr(L"LogSize"), logSize, 0);
    EXPECT_EQ(logSize, 400);
}

TEST_F(BaseUnitsSettingsTest, EveryChoiceOfEveryKeyedTypeComesBack)
{
    WritePrivate("PCIP=10.0.0.5\n");
    // Both types write the same key, so a choice set on this one alone would be replaced in the
    // file by the label of the other and could not come back.
    const CUnitsType& sharingKey = GasPressureRate_T::Instance();  // GasPressureRateMin_T writes it last
    for (const CUnitsType* type : GetAllUnitTypes()) {
        if (type->GetKey().IsEmpty() || *type == sharingKey)
            continue;
        for (const SUnitsChoice& choice : type->GetChoices()) {
            SCOPED_TRACE(testing::Message() << "type " << type->GetTypeId() << " choice " << choice.id);
            CBaseUnits saved;
            saved.SetActiveChoice(*type, choice.id);
            CIniFile settings = Settings();
            // The same file is used for each pass, so a save must also replace the labels left by
            // the previous choice.
            ASSERT_TRUE(saved.SaveSettings(settings));

            CBaseUnits loaded;
            loaded.LoadSettings(Settings());
            EXPECT_EQ(loaded.GetActiveChoice(*type), choice.id);
            // Comparing the whole table, not just the type under test, catches a leader that
            // overwrites a follower's choice on loading.
            for (std::uint16_t i = 0; i < saved.GetActiveUnits().GetCount(); ++i)
                ASSERT_EQ(loaded.GetActiveUnits()[i].choice, saved.GetActiveUnits()[i].choice) << "entry " << i;
        }
    }
    EXPECT_EQ(Stored(L"PCIP"), "10.0.0.5");  // other settings are kept
}

TEST_F(BaseUnitsSettingsTest, ValuesThatNameNoChoiceKeepTheDefaultAndFollowersStillFollow)
{
    const std::string longValue(400, 'x');
    // Each bad line fails in its own way: an unknown name, a number where a label is expected, an
    // empty value and an overlong text. GasPressure and Poresize are the valid lines, so their
    // followers must still move along, GasVacLevel_T to 32 and CircleArea_Inv_T to 3.
    WritePrivate("GasPressure=kPa\n"
                 "GasAdsorbed=furlongs\n"
                 "Length=3\n"
                 "AbsTemp=\n"
                 "AbsAnlTemp=" + longValue + "\n"
                 "BJHPoreDim=KPA\n"        // a label differing in case is another label
                 "Poresize= Radius \n");   // values are trimmed
    CBaseUnits units;
    units.LoadSettings(Settings());
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 32);
    EXPECT_EQ(units.GetActiveChoice(GasVacLevel_T::Instance()), 32);
    EXPECT_EQ(units.GetActiveChoice(GasAmountAdsorbed_T::Instance()), 27);
    EXPECT_EQ(units.GetActiveChoice(GasAmountAdsorbedInv_T::Instance()), 27);
    EXPECT_EQ(units.GetActiveChoice(SmallLength_T::Instance()), 0);
    EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), 54);
    EXPECT_EQ(units.GetActiveChoice(AbsAnlTemp_T::Instance()), 57);
    EXPECT_EQ(units.GetActiveChoice(BJHPoreDim_T::Instance()), 29);
    EXPECT_EQ(units.GetActiveChoice(CircleArea_T::Instance()), 3);
    EXPECT_EQ(units.GetActiveChoice(CircleArea_Inv_T::Instance()), 3);
}

TEST_F(BaseUnitsSettingsTest, FollowerWithItsOwnKeyEndsWithItsOwnChoice)
{
    // AbsTemp first takes 53 and hands it to its followers; AbsTempRate then reads its own K/min
    // and ends at 54. Handled the other way round, the leader would overwrite the follower and
    // leave 53.
    WritePrivate("AbsTemp=°C\n"
                 "AbsTempRate=K/min\n");
    CBaseUnits units;
    units.LoadSettings(Settings());
    EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), 53);
    EXPECT_EQ(units.GetActiveChoice(AbsTempRate_T::Instance()), 54);
    EXPECT_EQ(units.GetActiveChoice(AbsTempInternalC_T::Instance()), 53);  // its key is missing
    EXPECT_EQ(units.GetActiveChoice(RelTemp_T::Instance()), 53);
}

TEST_F(BaseUnitsSettingsTest, TypesSharingAKeyWriteInTableOrder)
{
    CBaseUnits units;
    units.SetActiveChoice(GasPressureRate_T::Instance(), 33);  // GasPressureRateMin_T stays at 34
    CIniFile settings = Settings();
    ASSERT_TRUE(units.SaveSettings(settings));
    EXPECT_EQ(Stored(L"GasPressureRate"), "mmHg/min");  // the later type's label

    // Setting the leader brings both sharing types to 32, so after loading they agree again.
    units.SetActiveChoice(GasPressure_T::Instance(), 32);
    ASSERT_TRUE(units.SaveSettings(settings));
    CBaseUnits loaded;
    loaded.LoadSettings(Settings());
    EXPECT_EQ(loaded.GetActiveChoice(GasPressureRate_T::Instance()), 32);
    EXPECT_EQ(loaded.GetActiveChoice(GasPressureRateMin_T::Instance()), 32);
}

TEST_F(BaseUnitsSettingsTest, LoadingTellsObserversOnceWhenChoicesChanged)
{
    WritePrivate("GasPressure=mbar\nAbsTemp=°C\nLength=Å\n");
    CBaseUnits units;
    CountingObserver observer;
    // Three leaders and their followers change here, yet observers get a single whole change and
    // no call per unit.
    units.LoadSettings(Settings());
    EXPECT_EQ(observer.wholeChanges, 1);
    EXPECT_EQ(observer.unitChanges, 0);
    units.LoadSettings(Settings());  // the same again: nothing changes
    EXPECT_EQ(observer.wholeChanges, 1);
}

TEST_F(BaseUnitsSettingsTest, LabelsMatchUnderAnotherUserLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The labels hold non-ASCII letters, and one holds a comma and a space, so the value has to be
    // read whole and matched without help from the locale.
    WritePrivate("GasAdsorbed=µmol/g\nLength=Å\nAbsAnlTemp=°C\nGasPressureSym=P, Po\n");
    CBaseUnits units;
    units.LoadSettings(Settings());
    // The locale belongs to the whole process, so it is changed back to a UTF-8 one before the
    // checks.
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(units.GetActiveChoice(GasAmountAdsorbed_T::Instance()), 28);
    EXPECT_EQ(units.GetActiveChoice(SmallLength_T::Instance()), 1);
    EXPECT_EQ(units.GetActiveChoice(AbsAnlTemp_T::Instance()), 56);
    EXPECT_EQ(units.GetActiveChoice(GasPressureSym_T::Instance()), 38);
}

TEST_F(BaseUnitsSettingsTest, UnwritableFileIsReported)
{
    // The parent folder does not exist: saving must return false and must not create it.
    m_path = m_folder / "no such folder" / "vestra.INI";
    CBaseUnits units;
    CIniFile settings = Settings();
    EXPECT_FALSE(units.SaveSettings(settings));
    EXPECT_FALSE(fs::exists(m_path.parent_path()));
    units.LoadSettings(settings);  // reads as empty: defaults
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 34);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
