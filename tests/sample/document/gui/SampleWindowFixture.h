#pragma once
// Sample windows over real documents: the editors' makers installed as at start-up, an MDI
// area shown on screen (offscreen), the messages caught, and the windows closed before the
// documents they show are destroyed.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>
#include <vector>

#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "core/log/Logger.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "ui/frames/MdiClient.h"

namespace sample_window_test {

template <class Document>
class TSampleWindowTest : public sample_document_test::SampleDocumentTest {
protected:
    TSampleWindowTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, record));
        // A window offers the section view only for the documents the sample operations know.
        InstallSampleDocumentTest();
        platform::RegisterGridControlClass();
        RegisterAnalysisCondEditors();
        InstallSampleTubeEditorMakers();
        InstallDegasCondEditorMakers();
        InstallGasAdsReportOptEditorMakers();
        InstallGasAdsSampleEditorMakers();
        SetViewFrameMdiArea(&area);
        area.resize(1200, 900);
        testgui::ShowActive(&area);
    }
    ~TSampleWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetViewFrameMdiArea(nullptr);
        documents.clear();
        CLogger::Replace(m_savedLogger);
    }

    QMdiArea area;
    // The documents live until the fixture has closed their windows.
    std::vector<std::unique_ptr<Document>> documents;
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace sample_window_test
