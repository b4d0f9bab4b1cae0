// Every radio choice of every dialog template, shown in a form dialog with a radio field over
// it as the pages and dialogs build them: each shown button of the choice is chosen by a click
// on it, by Space on it and by its letter, and it alone stays checked. A choice is an automatic
// radio button with a group start and the automatic radio buttons after it without one, over
// consecutive control ids.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "platform/gui/Mnemonics.h"
#include "platform/gui/grid/GridControlClass.h"
#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"
#include "tests/support/DialogTemplateControls.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/choice/VXRadioField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;

struct SChoice {
    int firstId = 0;
    int lastId = 0;
    int value = 0;
};

// The template's choices whose buttons have consecutive ids, in the template's order.
std::vector<SChoice> ChoicesOf(const res::DialogTemplate& dialog)
{
    std::vector<std::vector<int>> groups;
    bool inChoice = false;
    for (const res::DialogControl& control : dialog.controls) {
        if (!test_support::IsAutoRadioButton(control))
            continue;
        if ((control.style.value & WS_GROUP) || !inChoice)
            groups.emplace_back();
        groups.back().push_back(control.id);
        inChoice = true;
    }
    std::vector<SChoice> choices;
    for (const std::vector<int>& ids : groups) {
        bool consecutive = ids.size() > 1;
        for (std::size_t i = 1; i < ids.size(); ++i)
            consecutive = consecutive && ids[i] == ids[i - 1] + 1;
        if (consecutive)
            choices.push_back({ids.front(), ids.back(), 0});
    }
    return choices;
}

class CChoicesDialog : public CMessageFormDlg {
public:
    CChoicesDialog(const res::DialogTemplate& dialog, std::vector<SChoice>& choices)
        : CMessageFormDlg(nullptr, dialog, false, CStr(u"Choices"))
    {
        for (SChoice& choice : choices)
            AddField(std::make_unique<CVXRadioField>(choice.firstId, choice.lastId, &choice.value));
    }
};

enum class EWay { Click, Space, Letter };

const char* NameOf(EWay way)
{
    return way == EWay::Click ? "a click" : way == EWay::Space ? "Space" : "its letter";
}

// Chooses the button one way; false when the button has no letter to choose it by.
bool Choose(QAbstractButton* button, EWay way)
{
    switch (way) {
    case EWay::Click:
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
        return true;
    case EWay::Space:
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        return true;
    case EWay::Letter: {
        const QChar letter = platform::MnemonicOf(button->text());
        if (letter.isNull() || !letter.isLetterOrNumber())
            return false;
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : button->window();
        QTest::keyClick(focus, letter.toLower().toLatin1(), Qt::AltModifier);
        return true;
    }
    }
    return false;
}

}  // namespace

TEST(TemplateRadioChoices, EveryShownButtonOfEveryChoiceIsChosenByAClickSpaceAndItsLetter)
{
    platform::RegisterGridControlClass();
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        std::vector<SChoice> choices = ChoicesOf(dialog);
        if (choices.empty())
            continue;
        SCOPED_TRACE("template " + std::to_string(dialog.id));
        auto* form = new CChoicesDialog(dialog, choices);
        ASSERT_TRUE(form->CreateModeless(nullptr));
        QWidget* window = form->GetWnd();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (SChoice& choice : choices) {
            const int count = choice.lastId - choice.firstId + 1;
            for (const EWay way : {EWay::Click, EWay::Space, EWay::Letter}) {
                // Every other button, then the first again: each step is a new choice.
                for (int step = 1; step <= count; ++step) {
                    const int index = step % count;
                    auto* button = qobject_cast<QAbstractButton*>(form->GetDlgItem(choice.firstId + index));
                    ASSERT_NE(button, nullptr) << choice.firstId + index;
                    if (!button->isVisible() || !button->isEnabled() || !Choose(button, way))
                        continue;
                    SCOPED_TRACE("button " + std::to_string(choice.firstId + index) + " by " + NameOf(way));
                    EXPECT_EQ(choice.value, index);
                    for (int other = 0; other < count; ++other) {
                        auto* shown = qobject_cast<QAbstractButton*>(form->GetDlgItem(choice.firstId + other));
                        EXPECT_EQ(shown->isChecked(), other == index) << choice.firstId + other;
                    }
                }
            }
        }
        form->DestroyWindow();
    }
}

}  // namespace VESTRA_TEST_FILE
