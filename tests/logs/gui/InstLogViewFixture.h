#pragma once
// For the tests of the instrument log view: a unit over a folder of the test's own with a
// log file written record by record, an installed file subsystem (the view keeps its
// settings in the unit's "sst" file through it), frames that host views made through the
// unit's log, and the warnings the view shows, caught from the message log.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "logs/eventlog/CreateInstLog.h"
#include "logs/eventlog/EventLogHooks.h"
#include "logs/eventlog/LogRecords.h"
#include "logs/gui/InstLogView.h"
#include "logs/gui/InstLogViewFactory.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "logs/gui/VXTextEditFieldWndMsg.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/Wnd.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/frames/VXViewFrame.h"

namespace logview_test {

// Keeps the texts the message log shows.
class CCaughtMessages : public CLogUIInterface {
public:
    CCaughtMessages(std::shared_ptr<std::vector<std::string>> shown, CFileSpec logFile)
        : m_shown(std::move(shown)), m_logFile(std::move(logFile))
    {
    }
    CFileSpec GetLogFileSpec() const override { return m_logFile; }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
    CFileSpec m_logFile;
};

inline std::string Utf8(const CStr& text)
{
    return text.ToUtf8();
}

class InstLogViewTest : public ::testing::Test {
protected:
    InstLogViewTest() : m_savedFolder(platform::ProgramFolder()), m_savedLogger(CLogger::Replace())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        CLogger::Get()->AttachUI(std::make_unique<CCaughtMessages>(
            shown, CFileSpec(CStr::FromUtf8((program / "vestra.LOG").string()))));
        shown->clear();
        InstallInstLogViewMaker();
    }
    ~InstLogViewTest() override
    {
        TearDownViews();
        m_log.reset();
        NInstLog::SetLogViewFactoryMaker(nullptr);
        CLogger::Replace(m_savedLogger);
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    // Closes every frame (and its view) made so far.
    void TearDownViews()
    {
        for (CVXViewFrame* frame : m_frames)
            delete frame;
        m_frames.clear();
        m_frameWindows.clear();
    }

    // One record per category, one second apart from kNow, each text "c<category>".
    void WriteCategories(const std::vector<int>& categories)
    {
        std::string bytes;
        std::int64_t t = eventlog_test::kNow;
        for (const int category : categories)
            bytes += NInstLog::LogRecordBytes(category, eventlog_test::StampAt(t++),
                                              CStr::FromUtf8("c" + std::to_string(category)));
        eventlog_test::WriteAll(unitFolder / "SN4850.log", bytes);
    }
    // Deletes the unit's log, as a window's header does when it holds the last reference.
    void DropLog() { m_log.reset(); }
    NInstLog::CInstLogBase& Log()
    {
        if (!m_log)
            m_log = NInstLog::CreateInstLog(unit);
        return *m_log;
    }

    // A view made by the unit's view 0 (categories 0 to 2), in a frame of its own.
    CInstLogView* OpenView() { return Adopt(Log().CreateView(NewFrame(), 0, 0, 900, 560, 0)); }
    // A view of a factory with the given categories shown.
    CInstLogView* OpenView(std::initializer_list<int> categories, bool withNumbers = false)
    {
        CInstLogViewFactory factory(unit);
        for (const int category : categories)
            factory.ShowCategory(category, true);
        factory.SetShowNumbers(withNumbers);
        return Adopt(factory.CreateView(Log(), NewFrame(), 0, 0, 900, 560));
    }

    // Texts of the listed events (the part after the last tab), top first.
    static std::vector<std::string> Texts(const CInstLogView& view)
    {
        std::vector<std::string> texts;
        for (const CStr& line : view.GetLines()) {
            const std::string text = line.ToUtf8();
            texts.push_back(text.substr(text.rfind('\t') + 1));
        }
        return texts;
    }

    static void Click(CVXField* field)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->GetWindow(), nullptr);
        QTest::mouseClick(field->GetWindow(), Qt::LeftButton, {}, QPoint(6, field->GetWindow()->height() / 2));
    }
    static void SetBox(CInstLogView& view, int category, bool checked)
    {
        CVXCheckField* box = view.GetCheckField(category);
        ASSERT_NE(box, nullptr);
        if (box->IsChecked() != checked)
            Click(box);
        ASSERT_EQ(box->IsChecked(), checked);
    }
    // Types the text into an edit field as the user does, replacing what it holds.
    static void Type(CVXField* field, const std::string& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(field->GetWindow());
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }

    TempFolder program;
    CFileSpec settingsFile{CStr::FromUtf8((program / "vestra.INI").string())};
    std::unique_ptr<CFileSubsystem> subsystem;
    TempFolder unitFolder;
    std::shared_ptr<eventlog_test::FakeUnit> unit = std::make_shared<eventlog_test::FakeUnit>(unitFolder.Path());
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();

private:
    CWnd* NewFrame()
    {
        auto* frame = new CVXViewFrame;
        frame->resize(900, 560);
        frame->show();
        m_frames.push_back(frame);
        m_frameWindows.push_back(std::make_unique<CWnd>(frame));
        return m_frameWindows.back().get();
    }
    static CInstLogView* Adopt(CWnd* window)
    {
        return window ? dynamic_cast<CInstLogView*>(window->GetWidget()) : nullptr;
    }

    std::filesystem::path m_savedFolder;
    std::shared_ptr<CLogger> m_savedLogger;
    NInstLog::InstLogPtr m_log;
    std::vector<CVXViewFrame*> m_frames;
    std::vector<std::unique_ptr<CWnd>> m_frameWindows;
};

}  // namespace logview_test
