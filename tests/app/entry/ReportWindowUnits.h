#pragma once
// What the tests of report windows following the units share: the frames' queued work
// settled, the text of a window's page, and Options > Units answered by its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "platform/gui/ControlInfo.h"
#include "reports/output/gui/controls/RptTabCtrl.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/RSysView.h"
#include "tests/support/ModalSteps.h"

namespace report_window_units {

// The units dialog's buttons: mmol/g and cm³/g STP, kPa and mmHg, K and °C, the dialog's OK
// and Cancel.
inline constexpr int kMillimolesPerGram = 600;
inline constexpr int kCubicCentimetresSTP = 601;
inline constexpr int kKilopascals = 630;
inline constexpr int kMillimetresOfMercury = 632;
inline constexpr int kKelvin = 650;
inline constexpr int kCelsius = 651;
inline constexpr int kOK = 1;
inline constexpr int kCancel = 2;

inline void SettleReports()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The text of the page in front: its body as the page window shows it.
inline std::string FrontPageText(CReportFrame& frame)
{
    CRSysSplitterWnd* splitter = frame.GetView()->GetSplitter();
    CReportTypeWin* body = splitter ? splitter->GetBottomPage() : nullptr;
    if (!body)
        return {};
    std::wostringstream text;
    body->WriteText(text);
    return QString::fromStdWString(text.str()).toStdString();
}

// The text of the page on the tab, brought to the front.
inline std::string PageText(CReportFrame& frame, int tab)
{
    frame.GetView()->GetTabControl().setCurrentIndex(tab);
    SettleReports();
    return FrontPageText(frame);
}

// Options > Units through the command: the buttons clicked in turn, then the closing one.
inline void ChooseUnits(const std::function<int(unsigned)>& command, std::vector<int> buttons, int closing)
{
    testgui::RunWhileModal([&] { return command(CBaseUnits::kUnitsMenuCommand); }, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        buttons.push_back(closing);
        for (int id : buttons)
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(button) == id) {
                    button->click();
                    break;
                }
    });
    SettleReports();
}

}  // namespace report_window_units
