// Every dialog template built as the windows build it, at its own size, offscreen: no
// shown control reaches outside the dialog, no two shown controls lie over each other
// (a group box or frame holds the controls inside it, so it is left out), and no button's,
// check box's or text's words are cut. Controls the template keeps hidden are shown one at a
// time by their window and are left out too.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/ControlFactory.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/Mnemonics.h"
#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"
#include "tests/platform/gui/LayoutChecks.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using layout_check::IsBackdrop;
using layout_check::LieOverEachOther;
using layout_check::LiesOutside;
using layout_check::Rect;
using layout_check::TextOverflow;

// Controls a window shows one set at a time: the p° and temperature forms hold the
// combined editor's buttons (11710-11770) and the separate editor's (12600-12616) at the
// same places, and each editor hides the other's.
bool AreAlternates(unsigned dialog, int a, int b)
{
    if (dialog != 5030 && dialog != 5217 && dialog != 5219 && dialog != 5222)
        return false;
    const auto combined = [](int id) { return id >= 11710 && id <= 11770; };
    const auto separate = [](int id) { return id >= 12600 && id <= 12616; };
    return (combined(a) && separate(b)) || (separate(a) && combined(b));
}

// A report script's options dialog: which of its controls show (and where their texts
// end) is the script's choice.
constexpr unsigned kScriptOptionsDialog = 1354;

struct SFault {
    unsigned dialog = 0;
    std::string text;
};

std::string Name(const res::DialogControl& control)
{
    std::ostringstream out;
    out << "control " << control.id << " \""
        << platform::WithoutMnemonics(QString::fromUtf16(control.text.data(), static_cast<qsizetype>(control.text.size())))
               .toStdString()
        << '"';
    return out.str();
}

// The faults of one template built into a host of its own size.
std::vector<SFault> LayoutFaults(const res::DialogTemplate& dialog)
{
    std::vector<SFault> faults;
    QWidget host;
    QString error;
    const std::unique_ptr<platform::DialogTemplateInstance> instance =
        platform::BuildDialogTemplate(dialog, &host, &error);
    if (!instance)
        return {{dialog.id, "not built: " + error.toStdString()}};
    const QRect client(QPoint(0, 0), host.size());
    struct SShown {
        const res::DialogControl* control;
        QWidget* widget;
    };
    std::vector<SShown> shown;
    std::size_t index = 0;
    const std::vector<QWidget*> widgets = instance->Controls();
    for (const res::DialogControl& control : dialog.controls) {
        if (index >= widgets.size())
            break;
        QWidget* widget = widgets[index++];
        // A control of no size holds a place the window fills itself.
        if ((control.style.value & WS_VISIBLE) == 0 || widget == nullptr || widget->isHidden() ||
            widget->geometry().isEmpty())
            continue;
        shown.push_back({&control, widget});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect a = shown[i].widget->geometry();
        if (LiesOutside(a, client))
            faults.push_back({dialog.id, Name(*shown[i].control) + " " + Rect(a) + " outside the dialog " + Rect(client)});
        if (qobject_cast<QAbstractButton*>(shown[i].widget) || qobject_cast<QLabel*>(shown[i].widget))
            if (const int overflow = TextOverflow(*shown[i].widget); overflow > 0)
                faults.push_back({dialog.id, Name(*shown[i].control) + " needs " + std::to_string(a.width() + overflow) +
                                                 " px in " + std::to_string(a.width())});
        if (IsBackdrop(*shown[i].widget))
            continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (IsBackdrop(*shown[j].widget) || AreAlternates(dialog.id, shown[i].control->id, shown[j].control->id) ||
                dialog.id == kScriptOptionsDialog)
                continue;
            if (LieOverEachOther(a, shown[j].widget->geometry()))
                faults.push_back({dialog.id, Name(*shown[i].control) + " " + Rect(a) + " over " +
                                                 Name(*shown[j].control) + " " + Rect(shown[j].widget->geometry())});
        }
    }
    return faults;
}

class TemplateLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(platform::InstallDialogFonts()) << "the Tahoma-compatible face";
        // The grid kit registers its class above this library: a plain widget holds its place.
        platform::RegisterControlClass("MFCGridCtrl", [](const res::DialogControl&, QWidget* parent) {
            return new QWidget(parent);
        });
    }
};

TEST_F(TemplateLayout, NoShownControlLeavesItsDialogOrLiesOverAnother)
{
    std::vector<SFault> faults;
    int built = 0;
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        ++built;
        for (SFault& fault : LayoutFaults(dialog))
            faults.push_back(std::move(fault));
    }
    EXPECT_GT(built, 100);
    std::ostringstream report;
    for (const SFault& fault : faults)
        report << "template " << fault.dialog << ": " << fault.text << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report.str();
}

TEST_F(TemplateLayout, TheCheckSeesOverlapsAndControlsOutside)
{
    const res::DialogFont font{u"MS Shell Dlg 2", 8, 400, false, 1};
    res::DialogControl first;
    first.kind = res::ControlKind::LText;
    first.className = "Static";
    first.style.value = WS_VISIBLE | WS_CHILD;
    first.id = 1;
    first.text = u"First";
    first.rect = {7, 7, 60, 8};
    res::DialogControl second = first;
    second.id = 2;
    second.text = u"Second";
    second.rect = {40, 9, 60, 8};  // over the first
    res::DialogControl third = first;
    third.id = 3;
    third.text = u"Third";
    third.rect = {7, 30, 200, 8};  // beyond the right edge
    res::DialogControl group = first;
    group.className = "Button";
    group.kind = res::ControlKind::GroupBox;
    group.style.value = WS_VISIBLE | WS_CHILD | BS_GROUPBOX;
    group.id = 4;
    group.rect = {2, 2, 150, 20};  // round the first two: no fault of its own
    const res::DialogControl controls[] = {first, second, third, group};
    res::DialogTemplate dialog;
    dialog.id = 7;
    dialog.font = font;
    dialog.rect = {0, 0, 160, 50};
    dialog.style.value = DS_SETFONT | WS_POPUP | WS_CAPTION;
    dialog.controls = controls;
    const std::vector<SFault> faults = LayoutFaults(dialog);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].text.find("\"First\""), std::string::npos);
    EXPECT_NE(faults[0].text.find("over control 2"), std::string::npos);
    EXPECT_NE(faults[1].text.find("outside the dialog"), std::string::npos);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
