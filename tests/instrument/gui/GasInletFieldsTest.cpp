// The six gas-inlet fields of the analyser's configuration dialog with real widgets: the
// list, a choice accepted (saved, pushed to the configuration) or cancelled (restored,
// nothing written), and the fields disabled while the unit is busy.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/gas/InstGasConfig.h"
#include "instrument/gui/GasInletFields.h"
#include "instrument/gui/InstConfigDialog.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/ControlInfo.h"
#include "storage/manager/FileManager.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Six names, "He" on inlet 3: the version byte, then the six stored texts.
std::string WithHeOn3()
{
    std::string bytes("\x01", 1);
    for (int i = 0; i < 6; ++i)
        bytes += i == 3 ? std::string("\xE0\x01\x00\x06\x00\x00\x00\x48\x00\x65\x00\x00\x00", 13)
                        : std::string("\xE0\x01\x00\x00\x00\x00\x00", 7);
    return bytes;
}

QComboBox* Inlet(QWidget* dialog, int inlet)
{
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        if (platform::ControlIdOf(combo) == CInstGasConfig::kFirstInletControl + inlet)
            return combo;
    return nullptr;
}

void Click(QWidget* dialog, int id)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (platform::ControlIdOf(button) == id)
            button->click();
}

class GasInletFieldsTest : public ::testing::Test {
protected:
    GasInletFieldsTest()
    {
        testgui::EnsureDialogFonts();
        // The settings store stays on the folder it was first used in: the test program's,
        // not this test's. The unit's inlet file is named after its serial number.
        GetProgramSettings().ClearSection(u"Unit 1");
        GetProgramSettings().WriteString(CStr(u"Unit 1"), CStr(u"Serial"), CStr(u"4850-3"));
        m_savedFolder = platform::ProgramFolder();
        platform::SetProgramFolder(folder.Path());
        std::filesystem::create_directories(folder / "Hardware");
        InstallGasInletFields();
        config = std::make_shared<CInstConfig4810>(1);
        gas = std::make_unique<CInstGasConfig>(&manager, config);
    }
    ~GasInletFieldsTest() override
    {
        gas.reset();
        CInstGasConfig::SetConfigDialogFields(nullptr);
        GetProgramSettings().ClearSection(u"Unit 1");
        platform::SetProgramFolder(m_savedFolder);
    }

    std::string FileBytes() const
    {
        std::ifstream in(config->GetConfigFile().GetFullPath().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Opens the configuration dialog and runs the steps in it.
    void Configure(const std::function<void(QWidget*)>& steps)
    {
        testgui::ModalSteps inDialog(steps);
        EditAnalyserConfiguration(*config);
    }

    std::filesystem::path m_savedFolder;
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::shared_ptr<CInstConfig4810> config;
    std::unique_ptr<CInstGasConfig> gas;
};

TEST_F(GasInletFieldsTest, ChoosingHeliumAndAcceptingSavesAndPushesTheName)
{
    // A new unit's file, made at once with six empty names.
    ASSERT_EQ(FileBytes().find(WithHeOn3()), std::string::npos);
    Configure([](QWidget* dialog) {
        for (int inlet = 0; inlet < 6; ++inlet) {
            QComboBox* combo = Inlet(dialog, inlet);
            ASSERT_NE(combo, nullptr) << inlet;
            EXPECT_TRUE(combo->isEnabled());
            ASSERT_GE(combo->count(), 2);
            EXPECT_EQ(combo->itemText(0), QString()) << inlet;
            EXPECT_EQ(combo->itemText(1), QString("He")) << inlet;
            EXPECT_EQ(combo->currentIndex(), 0) << inlet;
        }
        QComboBox* third = Inlet(dialog, 3);
        third->setFocus();
        QTest::keyClick(third, Qt::Key_Down);
        EXPECT_EQ(third->currentText(), QString("He"));
        Click(dialog, 1);
    });
    EXPECT_NE(FileBytes().find(WithHeOn3()), std::string::npos);
    EXPECT_EQ(gas->GetInletName(3), CStr(u"He"));
    gas.reset();
    gas = std::make_unique<CInstGasConfig>(&manager, config);
    EXPECT_EQ(gas->GetInletName(3), CStr(u"He"));
    EXPECT_EQ(config->FindInletName(CStr(u"he")), 3);

    // The next dialog shows the stored name.
    Configure([](QWidget* dialog) {
        EXPECT_EQ(Inlet(dialog, 3)->currentText(), QString("He"));
        EXPECT_EQ(Inlet(dialog, 2)->currentText(), QString());
        Click(dialog, 2);
    });
}

TEST_F(GasInletFieldsTest, CancellingRestoresTheNamesAndWritesNothing)
{
    const std::string before = FileBytes();
    const auto written = std::filesystem::last_write_time(config->GetConfigFile().GetFullPath().ToUtf8());
    Configure([](QWidget* dialog) {
        QComboBox* second = Inlet(dialog, 2);
        ASSERT_NE(second, nullptr);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Down);
        EXPECT_EQ(second->currentText(), QString("He"));
        Click(dialog, 2);
    });
    EXPECT_EQ(gas->GetInletName(2), CStr());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time(config->GetConfigFile().GetFullPath().ToUtf8()), written);
    EXPECT_EQ(config->FindInletName(CStr(u"He")), 0);
}

TEST_F(GasInletFieldsTest, TheFieldsAreDisabledWhileTheUnitIsBusy)
{
    config->SetAnalysisPortInUse(0);
    ASSERT_TRUE(config->IsBusy());
    Configure([](QWidget* dialog) {
        for (int inlet = 0; inlet < 6; ++inlet) {
            QComboBox* combo = Inlet(dialog, inlet);
            ASSERT_NE(combo, nullptr);
            EXPECT_FALSE(combo->isEnabled()) << inlet;
        }
        Click(dialog, 2);
    });
    config->ClearAnalysisPortInUse(0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
