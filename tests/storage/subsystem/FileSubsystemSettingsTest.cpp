#include <gtest/gtest.h>

#include "storage/subsystem/FileSubsystemServices.h"
#include "storage/subsystem/OutputDestinations.h"
#include "tests/storage/subsystem/FileSubsystemTestSupport.h"

namespace subsystem_test {
namespace VESTRA_TEST_FILE {

namespace {

class FileSubsystemSettingsTest : public FileSubsystemTest {
protected:
    FileSubsystemSettingsTest() { MakeDefaultFolders(); }

    std::unique_ptr<CFileSubsystem> Built()
    {
        auto subsystem = MakeSubsystem();
        subsystem->BuildDirectoryInfoTable();
        return subsystem;
    }
    // The check marks of 1092 to 1095, as "1010".
    std::string UserChecks(FakeMenuHost& menu)
    {
        menu.checks.clear();
        EXPECT_EQ(menu.Update(), 0);
        std::string marks;
        for (unsigned int id = 1092; id <= 1095; ++id)
            marks += menu.checks.at(id) ? '1' : '0';
        return marks;
    }
};

TEST_F(FileSubsystemSettingsTest, DefaultsWithoutSettings)
{
    auto subsystem = Built();
    EXPECT_EQ(subsystem->GetUserType(), 0);
    EXPECT_FALSE(subsystem->IsRestricted());
    EXPECT_TRUE(subsystem->GetShowDegasConditions());
    EXPECT_TRUE(subsystem->GetWarnIfNoShield());
    EXPECT_FALSE(subsystem->GetAlwaysOpenEditView());
    EXPECT_FALSE(subsystem->IsShowSplash());
    const SOutputDestinations& destinations = subsystem->GetOutputDestinations();
    EXPECT_EQ(&destinations, &GetOutputDestinations());
    EXPECT_EQ(destinations.report, 0);
    EXPECT_EQ(destinations.print, 0);
    EXPECT_EQ(destinations.list, 0);
    EXPECT_EQ(destinations.exportDest, 2);
}

TEST_F(FileSubsystemSettingsTest, ValuesAreReadByTheirRules)
{
    struct Case {
        int userType, restrict, degas, shield, editView, report, list, print;
        int expectedUserType, expectedReport, expectedList, expectedPrint;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 7, 1, 2, 1, 0, 1, 2},
        {2, 5, 3, 1, 0, -1, 3, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        WritePrivate(L"UserType", c.userType);
        WritePrivate(L"RestrictUser", c.restrict);
        WritePrivate(L"ShowDegasConditions", c.degas);
        WritePrivate(L"WarnIfNoShield", c.shield);
        WritePrivate(L"AlwaysOpenEditView", c.editView);
        WritePrivate(L"ReportDest", c.report);
        WritePrivate(L"ListDest", c.list);
        WritePrivate(L"PrintDest", c.print);
        WritePrivate(L"ExportDest", 1);
        auto subsystem = Built();
        EXPECT_EQ(subsystem->GetUserType(), c.expectedUserType);
        EXPECT_EQ(subsystem->IsRestricted(), c.restrict != 0);
        EXPECT_EQ(subsystem->GetShowDegasConditions(), c.degas != 0);
        EXPECT_EQ(subsystem->GetWarnIfNoShield(), c.shield != 0);
        EXPECT_EQ(subsystem->GetAlwaysOpenEditView(), c.editView != 0);
        const SOutputDestinations& destinations = subsystem->GetOutputDestinations();
        EXPECT_EQ(destinations.report, c.expectedReport);
        EXPECT_EQ(destinations.list, c.expectedList);
        EXPECT_EQ(destinations.print, c.expectedPrint);
        EXPECT_EQ(destinations.exportDest, 1);
    }
}

TEST_F(FileSubsystemSettingsTest, DestructionWritesTheSettings)
{
    WritePrivate(L"UserType", 7);
    WritePrivate(L"ReportDest", 9);
    {
        auto subsystem = Built();
        subsystem->GetOutputDestinations().print = 1;
        subsystem->OnToggleAlwaysOpenEditView();
    }
    EXPECT_EQ(ReadPrivate(L"UserType"), 0);
    EXPECT_EQ(ReadPrivate(L"RestrictUser"), 0);
    EXPECT_EQ(ReadPrivate(L"ShowDegasConditions"), 1);
    EXPECT_EQ(ReadPrivate(L"WarnIfNoShield"), 1);
    EXPECT_EQ(ReadPrivate(L"AlwaysOpenEditView"), 1);
    EXPECT_EQ(ReadPrivate(L"ReportDest"), 0);
    EXPECT_EQ(ReadPrivate(L"PrintDest"), 1);
    EXPECT_EQ(ReadPrivate(L"ListDest"), 0);
    EXPECT_EQ(ReadPrivate(L"ExportDest"), 2);
    EXPECT_EQ(ReadPrivate(L"ShowSplash"), -99);  // only its command writes it
    EXPECT_TRUE(Built()->GetAlwaysOpenEditView());
}

TEST_F(FileSubsystemSettingsTest, CheckMarksFollowUserTypeAndRestriction)
{
    struct Case {
        int userType, restrict;
        const char* marks;  // 1092 1093 1094 1095
    };
    const Case cases[] = {{1, 0, "1001"}, {0, 0, "0010"}, {0, 1, "0100"}, {1, 1, "1100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        WritePrivate(L"UserType", c.userType);
        WritePrivate(L"RestrictUser", c.restrict);
        WritePrivate(L"ShowDegasConditions", 0);
        FakeMenuHost menu;
        auto subsystem = Built();
        subsystem->RegisterMenuHandlers(menu);
        EXPECT_EQ(UserChecks(menu), c.marks);
        EXPECT_FALSE(menu.checks.at(1096));
        EXPECT_FALSE(menu.checks.at(1183));
        EXPECT_TRUE(menu.checks.at(1184));
        EXPECT_FALSE(menu.checks.at(1102));
        ASSERT_EQ(menu.fileMenuRestricted.size(), 1u);
        EXPECT_EQ(menu.fileMenuRestricted.back(), c.restrict != 0);
    }
}

TEST_F(FileSubsystemSettingsTest, UserTypeCommandsThatNeedThePasswordAreRefused)
{
    // The options password dialog is not part of the program: a command that must set or
    // confirm the password changes nothing.
    {
        FakeMenuHost menu;
        auto subsystem = Built();
        subsystem->RegisterMenuHandlers(menu);
        // Unrestricted: 1092 toggles without a password.
        EXPECT_EQ(menu.Command(1092), 1);
        EXPECT_EQ(subsystem->GetUserType(), 1);
        EXPECT_EQ(ReadPrivate(L"UserType"), 1);
        // Restricting needs a password set.
        EXPECT_EQ(menu.Command(1093), 1);
        EXPECT_FALSE(subsystem->IsRestricted());
        EXPECT_NE(ReadPrivate(L"RestrictUser"), 1);
    }
    WritePrivate(L"UserType", 0);
    WritePrivate(L"RestrictUser", 1);
    FakeMenuHost menu;
    auto subsystem = Built();
    subsystem->RegisterMenuHandlers(menu);
    ASSERT_TRUE(subsystem->IsRestricted());
    // Restricted: leaving or toggling needs the password confirmed; restricting again is no change.
    for (unsigned int command : {1092u, 1094u, 1095u, 1093u}) {
        EXPECT_EQ(menu.Command(command), 1);
        EXPECT_TRUE(subsystem->IsRestricted()) << command;
        EXPECT_EQ(subsystem->GetUserType(), 0) << command;
    }
    EXPECT_EQ(ReadPrivate(L"RestrictUser"), 1);
}

TEST_F(FileSubsystemSettingsTest, ThePasswordPromptGuardsRestrictingAndLeaving)
{
    std::vector<int> modes;
    bool accept = false;
    SetOptionsPasswordPrompt([&](int mode) {
        modes.push_back(mode);
        return accept;
    });
    FakeMenuHost menu;
    auto subsystem = Built();
    subsystem->RegisterMenuHandlers(menu);

    // Turning the restriction on asks for a new password (mode 0); refused, nothing changes.
    menu.Command(1093);
    EXPECT_FALSE(subsystem->IsRestricted());
    accept = true;
    menu.Command(1093);
    EXPECT_TRUE(subsystem->IsRestricted());
    EXPECT_EQ(ReadPrivate(L"RestrictUser"), 1);
    EXPECT_EQ(modes, (std::vector<int>{kSetOptionsPassword, kSetOptionsPassword}));

    // Restricted again: nothing asked.
    modes.clear();
    menu.Command(1093);
    EXPECT_TRUE(modes.empty());

    // Leaving needs the password confirmed (mode 1); until then nothing changes.
    accept = false;
    for (unsigned int command : {1092u, 1094u, 1095u}) {
        menu.Command(command);
        EXPECT_TRUE(subsystem->IsRestricted()) << command;
        EXPECT_EQ(subsystem->GetUserType(), 0) << command;
    }
    EXPECT_EQ(modes, (std::vector<int>(3, kConfirmOptionsPassword)));
    accept = true;
    menu.Command(1095);
    EXPECT_FALSE(subsystem->IsRestricted());
    EXPECT_EQ(subsystem->GetUserType(), 1);
    EXPECT_EQ(ReadPrivate(L"RestrictUser"), 0);
    EXPECT_EQ(ReadPrivate(L"UserType"), 1);
    SetOptionsPasswordPrompt({});
}

TEST_F(FileSubsystemSettingsTest, TogglesWriteAtOnce)
{
    FakeMenuHost menu;
    auto subsystem = Built();
    subsystem->RegisterMenuHandlers(menu);

    EXPECT_EQ(menu.Command(1183), 1);
    EXPECT_FALSE(subsystem->GetShowDegasConditions());
    EXPECT_FALSE(menu.checks.at(1183));
    EXPECT_EQ(ReadPrivate(L"ShowDegasConditions"), 0);

    EXPECT_EQ(menu.Command(1184), 1);
    EXPECT_FALSE(subsystem->GetWarnIfNoShield());
    EXPECT_FALSE(menu.checks.at(1184));
    EXPECT_EQ(ReadPrivate(L"WarnIfNoShield"), 0);

    EXPECT_EQ(menu.Command(1102), 1);
    EXPECT_TRUE(subsystem->GetAlwaysOpenEditView());
    EXPECT_EQ(ReadPrivate(L"AlwaysOpenEditView"), 1);

    EXPECT_EQ(menu.Command(1096), 1);
    EXPECT_TRUE(subsystem->IsShowSplash());
    EXPECT_EQ(ReadPrivate(L"ShowSplash"), 1);
    WritePrivate(L"ShowSplash", 5);  // not 1: the command makes it 1
    EXPECT_FALSE(subsystem->IsShowSplash());
    menu.Command(1096);
    EXPECT_EQ(ReadPrivate(L"ShowSplash"), 1);
    menu.Command(1096);
    EXPECT_EQ(ReadPrivate(L"ShowSplash"), 0);
}

TEST_F(FileSubsystemSettingsTest, HandlersLeaveTheMenuWithTheSubsystem)
{
    FakeMenuHost menu;
    auto subsystem = Built();
    subsystem->RegisterMenuHandlers(menu);
    EXPECT_EQ(menu.updates.size(), 1u);
    EXPECT_EQ(menu.commands.size(), 8u);
    subsystem.reset();
    EXPECT_TRUE(menu.updates.empty());
    EXPECT_TRUE(menu.commands.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace subsystem_test
