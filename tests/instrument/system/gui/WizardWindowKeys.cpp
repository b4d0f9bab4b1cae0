/*
 * Presses keys in a live wizard window and checks where the keyboard focus lands. The round check
 * walks Tab and then Shift+Tab from the focused control, compares the two walks, and then looks in
 * the forward one for the controls it gathers from the widget tree. Both checks read the
 * application-wide focus widget, so the window needs the focus before they are called. View 0 is
 * taken as the header and view 1 as the page.
 */
#include "tests/instrument/system/gui/WizardWindowKeys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "ui/fields/VXField.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/views/VXBaseView.h"
#include "ui/wizard/WizzardButtonView.h"

namespace wizardkeys_test {

namespace {

// The invisible stops before a view's first and after its last control, which pass the
// keyboard on to the neighbouring view.
bool IsViewTabStop(QWidget* w)
{
    const int id = platform::ControlIdOf(w);
    return id == 2140 || id == 2141;
}

std::string Describe(const QWidget* w)
{
    if (w == nullptr) return "(none)";
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return std::string(w->metaObject()->className()) + ' ' +
           std::to_string(platform::ControlIdOf(const_cast<QWidget*>(w))) +
           (button != nullptr ? ' ' + button->text().toStdString() : std::string());
}

// The widget that has the keyboard after the key.
QWidget* Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, key, modifiers);
    // Runs the pending events first, so that a focus change they cause is seen in the widget
    // returned.
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// The controls Tab (Shift+Tab) goes through from the focused one until it is back there.
std::vector<QWidget*> TabRound(bool back)
{
    QWidget* start = QApplication::focusWidget();
    std::vector<QWidget*> round{start};
    // The limit ends a walk caught in a loop that does not contain the start, which would
    // otherwise never stop. Losing the focus ends the walk too.
    for (int i = 0; i < 100; ++i) {
        QWidget* next = Press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        if (next == start || next == nullptr) break;
        round.push_back(next);
    }
    return round;
}

std::string Listed(const std::vector<QWidget*>& widgets)
{
    std::string text;
    for (QWidget* w : widgets) text += Describe(w) + "; ";
    return text;
}

}  // namespace

void ExpectOnThePagesFirstControl(CInstrumentSystemFrame& window)
{
    auto* page = dynamic_cast<CVXBaseView*>(window.GetViews().at(1));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetFirstField(), nullptr);
    EXPECT_TRUE(page->GetFirstField()->HasFocus()) << Describe(QApplication::focusWidget());
}

void ExpectTabGoesRoundEveryControl(CInstrumentSystemFrame& window)
{
    CVXFrameInterface* page = window.GetViews().at(1);
    ASSERT_NE(page, nullptr);
    auto* form = platform::DialogTemplateInstance::FromHost(page->GetViewWindow());
    ASSERT_NE(form, nullptr);

    const std::vector<QWidget*> forward = TabRound(false);
    std::vector<QWidget*> backward = TabRound(true);
    ASSERT_FALSE(backward.empty());
    const std::string walked = Listed(forward);
    // Listed before the reversal, so a failure message shows the order in which Shift+Tab really
    // went.
    const std::string walkedBack = Listed(backward);
    // Both walks begin with the same control, so only the rest is turned round: forward A B C
    // gives backward A C B, which becomes A B C.
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward) << walked << "\n" << walkedBack;

    std::vector<QWidget*> expected;
    for (QWidget* w : form->TemplateTabStops()) {
        const auto* radio = qobject_cast<QRadioButton*>(w);
        // Tab enters a radio group at its checked button and the arrow keys reach the others, so
        // unchecked ones are not expected.
        if (w->isVisibleTo(page->GetViewWindow()) && w->isEnabled() && !IsViewTabStop(w) &&
            (radio == nullptr || radio->isChecked()))
            expected.push_back(w);
    }
    for (QAbstractButton* button : window.GetButtonView()->GetViewWindow()->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && button->isEnabled()) expected.push_back(button);
    if (CVXFrameInterface* header = window.GetViews().at(0))
        for (QWidget* w : header->GetViewWindow()->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled() && !IsViewTabStop(w))
                expected.push_back(w);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GE(expected.size(), 3u);
    for (QWidget* w : expected)
        EXPECT_NE(std::find(forward.begin(), forward.end(), w), forward.end()) << Describe(w) << " in " << walked;
}

}  // namespace wizardkeys_test
