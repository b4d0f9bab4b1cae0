// The export options dialog: which boxes the kinds of files enable, and what the dialog
// routine stores.
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/output/gui/export/ExportOptionsEditor.h"
#include "reports/output/gui/export/ExportRun.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kBoxes[] = {120, 121, 122, 123, 124, 125};

QAbstractButton* Button(QWidget* dialog, int id)
{
    const platform::DialogTemplateInstance* instance = platform::DialogTemplateInstance::FromHost(dialog);
    return instance != nullptr ? qobject_cast<QAbstractButton*>(instance->GetDlgItem(id)) : nullptr;
}

// The boxes enabled while the dialog shows (then cancelled).
std::string EnabledBoxes(bool sample, bool known, bool uncheckSections = false)
{
    CReportDest record(2, CFileSpec(), 1, 1, 1, 1);
    CExportOptions options = CExportOptions::CommandDefaults();
    CExportOptionsEditor editor(record, options, sample, known, 5570);
    std::string enabled;
    testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget* modal) {
        if (uncheckSections)
            Button(modal, 120)->click();
        for (int id : kBoxes) {
            QAbstractButton* box = Button(modal, id);
            ASSERT_NE(box, nullptr) << id;
            if (box->isEnabled())
                enabled += std::to_string(id) + " ";
        }
        Button(modal, 2)->click();
    });
    return enabled;
}

std::string Stored(const char16_t* key)
{
    CStr value;
    GetProgramSettings().GetString(CIniFile::Private, CStr(key), value, 600, CStr(u"(none)"));
    return value.ToUtf8();
}

}  // namespace

TEST(ExportOptionsEditor, TheBoxesFollowTheKindsOfFiles)
{
    // Only ancillary or method files: the sample boxes are off, and detail with the settings box.
    EXPECT_EQ(EnabledBoxes(false, true), "125 ");
    // Nothing known: detail stays off.
    EXPECT_EQ(EnabledBoxes(false, false), "125 ");
    // Samples: all, detail while the settings box is checked.
    EXPECT_EQ(EnabledBoxes(true, true), "120 121 122 123 124 125 ");
    EXPECT_EQ(EnabledBoxes(true, true, true), "120 122 123 124 125 ");
    EXPECT_EQ(EnabledBoxes(true, false), "120 122 123 124 125 ");
}

TEST(ExportOptionsEditor, WithoutSamplesOrMethodsTheSwitchesAreFixedAndNothingIsStored)
{
    TempFolder folder;
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ExportDirectory"), CStr::FromUtf8(folder.Path().string() + "/"));
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ExportFlags"), CStr(u"26"));  // log, data 1 and 2
    CReportDest record(2, CFileSpec(), 1, 1, 1, 1);
    CExportOptions options;
    bool confirmed = false;
    testgui::RunWhileModal([&] { return confirmed = RunExportDialog(record, options, false, false, true, 5570, CStr(u"Own title")); },
                           [&](QWidget* modal) {
                               EXPECT_EQ(modal->windowTitle().toStdString(), "Own title");
                               Button(modal, 2124)->click();
                           });
    EXPECT_TRUE(confirmed);
    // Headings and settings on, data off, detail as the known kind; the log as read.
    EXPECT_EQ(options.flags, (std::array<std::uint8_t, 6>{1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(Stored(u"ExportFlags"), "26");

    // With samples the dialog's switches are stored; Cancel stores nothing.
    testgui::RunWhileModal([&] { return confirmed = RunExportDialog(record, options, true, true, true, 1128, CStr()); },
                           [&](QWidget* modal) { Button(modal, 2)->click(); });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(Stored(u"ExportFlags"), "26");
    testgui::RunWhileModal([&] { return confirmed = RunExportDialog(record, options, true, true, true, 1128, CStr()); },
                           [&](QWidget* modal) { Button(modal, 2124)->click(); });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Stored(u"ExportFlags"), "26");  // as loaded: bits 1, 3 and 4
    for (const char16_t* key : {u"ExportFlags", u"ExportDirectory", u"ExportDest", u"ExportType", u"ExportCopies"})
        GetProgramSettings().WriteString(CIniFile::Private, CStr(key), CStr());
}

}  // namespace VESTRA_TEST_FILE
