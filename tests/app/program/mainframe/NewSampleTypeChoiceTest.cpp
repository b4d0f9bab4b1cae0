// The program-family choice for a new document: one button per candidate group, the
// others hidden and the dialog shrunk to fit; a click picks its group and ends with OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest/QTest>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/program/mainframe/DocumentTypeQueries.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "app/program/mainframe/NewSampleTypeChoice.h"
#include "resources/ResourceModule.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "ui/events/Event.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// What the dialog looked like while it was open; a button no longer counts as visible once its
// window has closed. The vectors are indexed by button id minus 100 and Run appends to them, so
// each run needs a fresh object.
struct SSeen {
    std::vector<bool> visible;  // buttons 100 to 103
    std::vector<QString> texts;
    int height = 0;
    QString title;
};

class NewSampleTypeChoiceTest : public ::testing::Test, public FrameSurroundings {
protected:
    // Runs the dialog; the answer sees it shown and must end it.
    bool Run(CNewSampleTypeChoice& dialog, SSeen& seen, const std::function<void(CNewSampleTypeChoice&)>& answer)
    {
        return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
            seen.height = window->height();
            seen.title = window->windowTitle();
            for (int id = 100; id <= 103; ++id) {
                // A missing button is recorded as hidden with an empty text, so the positions
                // still match the ids.
                auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
                seen.visible.push_back(button && button->isVisible());
                seen.texts.push_back(button ? button->text() : QString());
            }
            answer(dialog);
        });
    }

    // The client height of the template as it stands.
    int TemplateHeight()
    {
        // The plain form dialog uses the same template without the choice's own resizing, which
        // gives the height to compare with.
        CVXFormDialog plain(nullptr, CNewSampleTypeChoice::kTemplateId);
        int height = 0;
        testgui::RunWhileModal([&] { return plain.RunModal(); }, [&](QWidget* window) {
            height = window->height();
            // Ends the modal loop; without it RunModal would not return.
            plain.OnCancel();
        });
        return height;
    }

    // Sends a real mouse click, so the button must exist and be shown.
    static void Click(CNewSampleTypeChoice& dialog, int id)
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(id)), Qt::LeftButton);
    }
};

// Drops the '&' that marks a shortcut letter; the tests strip it from the button texts too, so the
// comparison ignores it.
QString Text(unsigned id)
{
    return QString::fromStdU16String(std::u16string(res::LoadString(id))).remove(u'&');
}

TEST_F(NewSampleTypeChoiceTest, TwoCandidatesShowTwoButtonsAndShrinkByTwoSlots)
{
    const int full = TemplateHeight();
    const std::vector<std::uint16_t> candidates{300, 501};
    CNewSampleTypeChoice dialog(false, &candidates);
    SSeen seen;
    // Button 101 is the second one, so it stands for the second candidate, 501.
    EXPECT_TRUE(Run(dialog, seen, [](CNewSampleTypeChoice& shown) { Click(shown, 101); }));
    EXPECT_EQ(dialog.GetChosenGroup(), 501);
    EXPECT_EQ(seen.visible, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(seen.texts[0].remove(u'&'), Text(3104));
    EXPECT_EQ(seen.texts[1].remove(u'&'), Text(3105));
    // The template is 4 pixels plus four equal slots. With a height of 204, a slot is 200 / 4 =
    // 50, and two buttons leave 4 + 2 * 50 = 104.
    const int slot = (full - 4) / 4;
    EXPECT_EQ(seen.height, 4 + 2 * slot);
    EXPECT_NE(seen.title, Text(CNewSampleTypeChoice::kFileTitle));
}

TEST_F(NewSampleTypeChoiceTest, FourCandidatesKeepTheSizeAndTitleSaysFile)
{
    const int full = TemplateHeight();
    const std::vector<std::uint16_t> candidates{300, 501, 625, 901};
    CNewSampleTypeChoice dialog(true, &candidates);
    SSeen seen;
    EXPECT_TRUE(Run(dialog, seen, [](CNewSampleTypeChoice& shown) { Click(shown, 100); }));
    EXPECT_EQ(dialog.GetChosenGroup(), 300);
    EXPECT_EQ(seen.visible, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(seen.texts[3].remove(u'&'), Text(3107));
    // Four candidates fill every slot, so nothing is taken off the template's height.
    EXPECT_EQ(seen.height, full);
    EXPECT_EQ(seen.title, Text(CNewSampleTypeChoice::kFileTitle));
}

TEST_F(NewSampleTypeChoiceTest, ClickOutsideTheCandidatesEndsWithOkAndPicksNothing)
{
    const std::vector<std::uint16_t> candidates{300, 501};
    CNewSampleTypeChoice dialog(false, &candidates);
    SSeen seen;
    EXPECT_TRUE(Run(dialog, seen, [](CNewSampleTypeChoice& shown) {
        // With two candidates button 103 is hidden and cannot be clicked, so the handler is called
        // directly with its id. The dialog still ends with OK, so a caller must check the group
        // for 0 and not rely on the result alone.
        zEvent event;
        event.id = 103;
        shown.OnChoice(&event);
    }));
    EXPECT_EQ(dialog.GetChosenGroup(), 0);
}

TEST_F(NewSampleTypeChoiceTest, GroupsOutsideTheTableGetNoPictureNorCaption)
{
    EXPECT_EQ(CNewSampleTypeChoice::GetGroupButton(625).pictureId, 210u);
    EXPECT_EQ(CNewSampleTypeChoice::GetGroupButton(901).captionId, 3107u);
    // Group 338 is not in the table, and both ids come back as 0 instead of the lookup failing.
    EXPECT_EQ(CNewSampleTypeChoice::GetGroupButton(338).pictureId, 0u);
    EXPECT_EQ(CNewSampleTypeChoice::GetGroupButton(338).captionId, 0u);
}

TEST_F(NewSampleTypeChoiceTest, FileOfNoGroupShowsNoButtonAndGivesNothing)
{
    auto frame = std::make_unique<CProgramMainFrame>();
    // The types cover "*.SMP" and "*.XYZ", so "A.TXT" matches neither and no group becomes a
    // candidate.
    frame->RegisterDocType(300, 300, CStr(u"*.SMP"), true);
    frame->RegisterDocType(501, 501, CStr(u"*.XYZ"), true);
    std::vector<bool> visible;
    // Starts as true so that the false checked below must have been written by the call.
    bool chosen = true;
    const auto choose = [&] { return ChooseDocumentType(*frame, CFileSpec(CStr(u"A.TXT")), false, chosen); };
    EXPECT_EQ(testgui::RunWhileModal(choose,
                                     [&](QWidget* window) {
                                         for (QPushButton* button : window->findChildren<QPushButton*>())
                                             visible.push_back(button->isVisible());
                                         // The dialog is made inside ChooseDocumentType, so the
                                         // test reaches it only as a window and rejects it there.
                                         qobject_cast<QDialog*>(window)->reject();
                                     }),
              0);
    EXPECT_FALSE(chosen);
    // The length matters as well: all four buttons exist, and each is hidden.
    EXPECT_EQ(visible, (std::vector<bool>(4, false)));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
