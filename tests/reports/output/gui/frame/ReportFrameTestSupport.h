#pragma once
// What the report window tests share: an MDI area the frames open in, a display side of the
// message log that records what the user is shown, a temporary folder for written files and
// report models of named reports.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/view/RSysView.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace report_frame_test {

inline std::shared_ptr<CReportModel> ModelOf(std::initializer_list<const char16_t*> names)
{
    auto model = std::make_shared<CReportModel>();
    for (const char16_t* name : names)
        model->AddReportType(CStr(name));
    return model;
}

inline std::vector<std::string> TabTexts(CRSysView& view)
{
    std::vector<std::string> texts;
    for (int i = 0; i < view.GetTabControl().count(); ++i)
        texts.push_back(view.GetTabControl().tabText(i).toStdString());
    return texts;
}

// The report the view's current tab carries; null for none or the empty tab.
inline CReportTypeData* CurrentReport(CRSysView& view)
{
    return reinterpret_cast<CReportTypeData*>(view.GetTabControl().CurrentData());
}

class ReportWindowTest : public ::testing::Test {
protected:
    ReportWindowTest()
    {
        area.resize(900, 700);
        SetViewFrameMdiArea(&area);
        area.show();
        saved = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, shown));
    }
    ~ReportWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(saved);
    }

    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // A frame of the model made for the destination; null when it could not be made.
    CReportFrame* Frame(std::shared_ptr<CReportModel> model, std::uint16_t destination = CReportFrame::kToScreen)
    {
        auto* frame = new CReportFrame;
        if (!frame->Create(nullptr, std::move(model), destination))
            return nullptr;
        frame->GetSubWindow()->show();
        return frame;
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : shown->shown)
            texts.push_back(message.text);
        return texts;
    }

    TempFolder folder;
    QMdiArea area;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> saved;
};

}  // namespace report_frame_test
