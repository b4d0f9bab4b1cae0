// The script edit dialog run modally (offscreen): OK only with a name that is not blank,
// the text in "Courier New", OK writing back and Cancel leaving the caller's copies alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "scripting/gui/UDRScriptEditor.h"

namespace VESTRA_TEST_FILE {

namespace {

// Types through key events, as a user would, so the dialog reacts to each change. The old text is
// deleted separately because typing an empty string sends no key and would leave it in place.
void Retype(QWidget* edit, const QString& text)
{
    auto* line = qobject_cast<QLineEdit*>(edit);
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
}

}  // namespace

TEST(UDRScriptEditorTest, OkNeedsANameAndWritesBack)
{
    struct SCase {
        QString typed;
        bool okEnabled;
    };
    // The last case must be one that enables OK, since the click after the loop has to close the
    // dialog.
    const std::vector<SCase> cases = {{"", false}, {"   ", false}, {" B ", true}};
    CStr name(u"A");
    CStr text(u"x=1\r\n");
    CUDRScriptEditor dialog(nullptr, name, text);
    std::vector<bool> enabled;
    std::string font;
    // Run blocks until the dialog closes, so the steps are queued beforehand and carried out by
    // its event loop. Their results are collected here and compared after Run has returned.
    QTimer::singleShot(200, [&] {
        for (const SCase& c : cases) {
            Retype(dialog.GetDlgItem(CUDRScriptEditor::kNameField), c.typed);
            enabled.push_back(dialog.GetDlgItem(1)->isEnabled());
        }
        font = dialog.GetDlgItem(CUDRScriptEditor::kTextField)->font().family().toStdString();
        QTest::mouseClick(static_cast<QPushButton*>(dialog.GetDlgItem(1)), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.Run(name, text));
    ASSERT_EQ(enabled.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].okEnabled) << i;
    EXPECT_EQ(font, "Courier New");
    // The blanks around the name decide nothing and are written back untrimmed.
    EXPECT_EQ(name.Text(), u" B ");
    EXPECT_EQ(text.Text(), u"x=1\r\n");
}

TEST(UDRScriptEditorTest, CancelLeavesTheCopies)
{
    CStr name(u"A");
    CStr text(u"x=1");
    CUDRScriptEditor dialog(nullptr, name, text);
    QTimer::singleShot(200, [&] {
        Retype(dialog.GetDlgItem(CUDRScriptEditor::kNameField), "Other");
        QTest::mouseClick(static_cast<QPushButton*>(dialog.GetDlgItem(2)), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog.Run(name, text));
    // The field held "Other" when Cancel was clicked, yet the caller's string is unchanged.
    EXPECT_EQ(name.Text(), u"A");
}

}  // namespace VESTRA_TEST_FILE
