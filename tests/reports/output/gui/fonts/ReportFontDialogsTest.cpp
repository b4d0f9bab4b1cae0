/*
 * Works the report font dialog, the default styles dialog and a font record's drawing through real
 * widgets, then checks the record, the style table in force and the style files. Each fixture test
 * starts from the default styles, no font.dta and a logger whose questions are answered from a
 * script, so a test loads its answers before the step that asks and reads the recorded questions
 * afterwards. The font dialog runs modally with a step that works its controls, while the styles
 * dialog is built directly and closed by its own calls. The style table, the curve style and their
 * files outlive a single test, so changes to them have to be put back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/model/items/ReportFontStyleFile.h"
#include "reports/output/gui/fonts/RptDefStyleDialog.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Finds the control through the dialog's template instance and casts it to the wanted class. The
// result is null when the dialog has no instance or the control is of another class, so the class
// named must fit the control behind the id.
template <class Widget>
Widget* Control(QWidget* dialog, int id)
{
    auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
    return instance ? qobject_cast<Widget*>(instance->GetDlgItem(id)) : nullptr;
}

// The assertion returns from this helper alone, which is why it must be void; the caller's steps
// go on even when the button was not found.
void Click(QWidget* dialog, int id)
{
    QPushButton* button = Control<QPushButton>(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Records the questions asked and answers them from a script (Cancel when none is left).
struct SAsked {
    // Texts and styles grow together, one entry for each question, so one index means the same
    // question in both.
    std::vector<std::string> texts;
    std::vector<int> styles;
    // Spent from the front. A test that expects one question loads one answer, and an unexpected
    // second question then gets Cancel.
    std::deque<int> answers;
};

// Stands in for the user. The logger owns this object, but the record of questions is shared with
// the fixture, so a test can read it without reaching into the logger.
class CScriptedAnswers : public CLogUIInterface {
public:
    explicit CScriptedAnswers(std::shared_ptr<SAsked> asked) : m_asked(std::move(asked)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-font-dialogs-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int style) override
    {
        // Recorded before the script is looked at, so a question that finds no answer left is
        // still counted.
        m_asked->texts.push_back(text.ToUtf8());
        m_asked->styles.push_back(style);
        if (m_asked->answers.empty())
            return CLogMessage::Cancel;
        const int answer = m_asked->answers.front();
        m_asked->answers.pop_front();
        return answer;
    }

private:
    std::shared_ptr<SAsked> m_asked;
};

// Swaps in a fresh logger and resets the styles around each test. Construction and destruction do
// the same reset, so neither an earlier run's leftovers nor a failed test's changes reach the next
// one.
struct ReportFontDialogs : ::testing::Test {
    ReportFontDialogs() : savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CScriptedAnswers>(asked));
        GetReportFontStyles() = DefaultReportFontStyles();
        // The file goes before the retry call, so the next use of the styles finds none. Removing
        // a file that is not there is no error.
        std::filesystem::remove(platform::ProgramFolder() / "font.dta");
        RetryFontStylesOnNextUse();
    }
    ~ReportFontDialogs() override
    {
        std::filesystem::remove(platform::ProgramFolder() / "font.dta");
        GetReportFontStyles() = DefaultReportFontStyles();
        RetryFontStylesOnNextUse();
        // Last, so that the scripted logger is still in place while the styles are reset.
        CLogger::Replace(savedLogger);
    }
    // Has its value before the constructor's body runs, which hands it to the scripted answers.
    std::shared_ptr<SAsked> asked = std::make_shared<SAsked>();
    std::shared_ptr<CLogger> savedLogger;
};

TEST_F(ReportFontDialogs, DefaultStyleBoxDisablesTheFontControlsAndTakesTheStyleColour)
{
    // Style 3 gets a red of 10 and the record its own red of 200, so the value at the end tells
    // which of the two the dialog took.
    GetReportFontStyles()[3].red = 10;
    SReportFont record;
    record.useDefaultStyle = 0;
    record.styleIndex = 3;
    record.red = 200;
    record.effects = 0;  // a colour of its own
    const bool confirmed = testgui::RunWhileModal([&] { return EditReportFont(record, nullptr); }, [](QWidget* dialog) {
        QCheckBox* box = Control<QCheckBox>(dialog, CRptFontDialog::kUseDefaultId);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(Control<QComboBox>(dialog, CRptFontDialog::kFaceId)->isEnabled());
        // click() sends the clicked signal as a user's click does; setChecked would send only
        // toggled.
        box->click();
        EXPECT_FALSE(Control<QComboBox>(dialog, CRptFontDialog::kFaceId)->isEnabled());
        EXPECT_FALSE(Control<QCheckBox>(dialog, CRptFontDialog::kUnderlineId)->isEnabled());
        // Button 1 confirms these dialogs and button 2 cancels them.
        Click(dialog, 1);
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(record.useDefaultStyle, 1);
    EXPECT_EQ(record.red, 10);
}

TEST_F(ReportFontDialogs, ChosenFontSetsTheRecord)
{
    SReportFont record;
    record.useDefaultStyle = 0;
    record.effects = kFontAutoColor | kFontItalic;
    const bool confirmed = testgui::RunWhileModal([&] { return EditReportFont(record, nullptr); }, [](QWidget* dialog) {
        EXPECT_EQ(Control<QComboBox>(dialog, CRptFontDialog::kStyleId)->currentText(), QStringLiteral("Italic"));
        Control<QComboBox>(dialog, CRptFontDialog::kStyleId)->setCurrentText(QStringLiteral("Bold"));
        Control<QComboBox>(dialog, CRptFontDialog::kSizeId)->setEditText(QStringLiteral("12"));
        Control<QCheckBox>(dialog, CRptFontDialog::kUnderlineId)->setChecked(true);
        Click(dialog, 1);
    });
    EXPECT_TRUE(confirmed);
    // 12 points at 96 pixels per inch: height -16, size 17 (96 x 17 / 100 = 16.32).
    EXPECT_EQ(record.height, 17);
    // Bold takes the place of italic instead of joining it, underline is added, and the automatic
    // colour stays because no colour was picked.
    EXPECT_EQ(record.effects, kFontAutoColor | kFontBold | kFontUnderline);
    EXPECT_EQ(record.useDefaultStyle, 0);
}

TEST_F(ReportFontDialogs, CancelTakesBackTheDefaultStyleBox)
{
    SReportFont record;
    record.useDefaultStyle = 1;
    const bool confirmed = testgui::RunWhileModal([&] { return EditReportFont(record, nullptr); }, [](QWidget* dialog) {
        // Takes the check off, so a dialog that wrote through to the record at once would leave 0
        // there after Cancel.
        Control<QCheckBox>(dialog, CRptFontDialog::kUseDefaultId)->click();
        Click(dialog, 2);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(record.useDefaultStyle, 1);
}

TEST_F(ReportFontDialogs, StyleDialogListsNineStylesAndCloseRestoresTheFile)
{
    ReportFontStyleTable saved = DefaultReportFontStyles();
    saved[1].height = 20;
    // Saved and loaded again, so that the file and the table in force agree on 20 before the
    // dialog opens.
    ASSERT_TRUE(SaveFontStyles(platform::ProgramFolder() / "font.dta", saved));
    ASSERT_TRUE(LoadFontStyles());

    CRptDefStyleDialog dialog(nullptr);
    QTreeWidget* list = Control<QTreeWidget>(&dialog, CRptDefStyleDialog::kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 9);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Report style"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Text"));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(Control<QComboBox>(&dialog, CRptDefStyleDialog::kFillId)->count(), 7);

    GetReportFontStyles()[1].height = 30;  // an edit not saved
    asked->answers = {CLogMessage::No};
    dialog.CloseDialog();
    EXPECT_EQ(asked->texts.size(), 1u);
    // The dialog ends with 8 here, where the change is dropped, just as it does after Save.
    EXPECT_EQ(dialog.result(), 8);
    // The height went from 20 in the file to 30 by the edit, and No brings back the 20.
    EXPECT_EQ(GetReportFontStyles()[1].height, 20);

    // Without a style file the table goes back to what the dialog found.
    std::filesystem::remove(platform::ProgramFolder() / "font.dta");
    CRptDefStyleDialog again(nullptr);
    GetReportFontStyles()[2].height = 40;
    asked->answers = {CLogMessage::No};
    again.CloseDialog();
    // 13 is the default height: the file loaded above differed from the defaults in style 1 alone,
    // so style 2 still had it when this dialog was built.
    EXPECT_EQ(GetReportFontStyles()[2].height, 13);
}

// Close, Esc and the title bar's close after a change all ask the one question, with Cancel
// as its default: Yes saves as Save does, No puts back what was in force when the dialog
// opened, Cancel returns to the dialog with the change. Without a change nothing is asked.
TEST_F(ReportFontDialogs, ClosingAfterAChangeAsksWhetherToSaveItPutItBackOrStay)
{
    // Compared word for word below, so a change to the dialog's wording has to be made here too.
    const std::string question =
        "Save the changes made to the default report styles? Yes saves them, as Save does; No puts back the styles "
        "in force when this window opened; Cancel returns to the window.";
    enum Way { CloseButton, Escape, TitleBar };
    struct Case {
        Way way;
        int answer;
        bool stays;
        std::int32_t heightAfter;     // style 1's height in force after the answer
        const char* fileLineWidth;    // the curve style file's line width, "" when none was written
    };
    // Each way of closing meets each answer. The height in force stays 30 with Cancel and Yes and
    // returns to 20 with No; the curve style file appears with Yes alone.
    const Case cases[] = {
        {CloseButton, CLogMessage::Cancel, true, 30, ""}, {Escape, CLogMessage::Cancel, true, 30, ""},
        {TitleBar, CLogMessage::Cancel, true, 30, ""},    {CloseButton, CLogMessage::No, false, 20, ""},
        {Escape, CLogMessage::No, false, 20, ""},         {TitleBar, CLogMessage::No, false, 20, ""},
        {CloseButton, CLogMessage::Yes, false, 30, "4"},  {Escape, CLogMessage::Yes, false, 30, "4"},
        {TitleBar, CLogMessage::Yes, false, 30, "4"},
    };
    // Each case builds its whole starting state again, because a Yes leaves height 30 in font.dta
    // and a curve style file behind.
    for (const Case& c : cases) {
        const std::string label = "way " + std::to_string(c.way) + " answer " + std::to_string(c.answer);
        ReportFontStyleTable saved = DefaultReportFontStyles();
        saved[1].height = 20;
        ASSERT_TRUE(SaveFontStyles(platform::ProgramFolder() / "font.dta", saved));
        ASSERT_TRUE(LoadFontStyles());
        // With the old file gone, a file found after the answer can only come from this case's
        // dialog.
        std::filesystem::remove(CurveStyleFilePath());
        GetDefaultCurveStyle() = SDefaultCurveStyle();

        CRptDefStyleDialog dialog(nullptr);
        dialog.show();
        const auto closeBy = [&dialog](Way way) {
            if (way == CloseButton)
                Click(&dialog, CRptDefStyleDialog::kCloseId);
            else if (way == Escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        };
        // Nothing changed: nothing is asked and the dialog closes.
        asked->texts.clear();
        // Cleared with the texts, so that index 0 is this case's question in both lists.
        asked->styles.clear();
        closeBy(c.way);
        EXPECT_TRUE(asked->texts.empty()) << label;
        EXPECT_FALSE(dialog.isVisible()) << label;

        // The first close only hid the dialog, which lives on the stack, so the same one is shown
        // again for the changed case.
        dialog.show();
        GetReportFontStyles()[1].height = 30;  // as the font dialog leaves an edit
        // The height was changed in the table and the line width in its control, so the single
        // question has to cover both kinds of change.
        Control<QLineEdit>(&dialog, CRptDefStyleDialog::kLineWidthId)->setText(QStringLiteral("4"));
        asked->answers = {c.answer};
        closeBy(c.way);
        ASSERT_EQ(asked->texts.size(), 1u) << label;
        EXPECT_EQ(asked->texts[0], question) << label;
        EXPECT_EQ(asked->styles[0], CLogUIInterface::kCancelDefault) << label;
        EXPECT_EQ(dialog.isVisible(), c.stays) << label;
        EXPECT_EQ(GetReportFontStyles()[1].height, c.heightAfter) << label;
        if (c.stays)
            EXPECT_EQ(Control<QLineEdit>(&dialog, CRptDefStyleDialog::kLineWidthId)->text(), QStringLiteral("4"))
                << label;
        // Read into a table of its own, so that checking the file does not disturb the styles in
        // force.
        ReportFontStyleTable read = DefaultReportFontStyles();
        ASSERT_TRUE(LoadFontStyles(platform::ProgramFolder() / "font.dta", read));
        EXPECT_EQ(read[1].height, c.answer == CLogMessage::Yes ? 30 : 20) << label;
        CDefaultCurveStyleStore curve(CurveStyleFilePath());
        // A failed load gives the empty text, which is what the cases without a written file
        // expect.
        EXPECT_EQ(curve.Load() ? std::to_string(curve.Get().lineWidth) : std::string(), c.fileLineWidth) << label;
        // hide() sends no close event, so the Cancel cases, whose change is still pending, end
        // without another question.
        dialog.hide();
    }
    // The fixture resets the font styles but not the curve style, so this test clears it itself.
    std::filesystem::remove(CurveStyleFilePath());
    GetDefaultCurveStyle() = SDefaultCurveStyle();
}

TEST_F(ReportFontDialogs, SaveWritesBothFilesAndCloses)
{
    CRptDefStyleDialog dialog(nullptr);
    Control<QLineEdit>(&dialog, CRptDefStyleDialog::kLineWidthId)->setText(QStringLiteral("4"));
    Control<QComboBox>(&dialog, CRptDefStyleDialog::kFillId)->setCurrentIndex(1);  // forward diagonal: hatch 2
    GetReportFontStyles()[4].height = 18;
    // Called directly with no answer loaded: saving needs no question.
    dialog.Save();
    EXPECT_EQ(dialog.result(), 8);
    ReportFontStyleTable read = DefaultReportFontStyles();
    ASSERT_TRUE(LoadFontStyles(platform::ProgramFolder() / "font.dta", read));
    EXPECT_EQ(read[4].height, 18);
    CDefaultCurveStyleStore curve(CurveStyleFilePath());
    ASSERT_TRUE(curve.Load());
    EXPECT_EQ(curve.Get().lineWidth, 4);
    // The stored pattern is not the list's index: entry 1 is stored as 2.
    EXPECT_EQ(curve.Get().fillPattern, 2);
    std::filesystem::remove(CurveStyleFilePath());
}

TEST_F(ReportFontDialogs, SelectDrawsWithTheRecordAndUnselectRestores)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterY(3780);  // 96 pixels per inch
    QPainter painter(&image);
    // A blue pen differs from both the record's red and the painter's default black, so the last
    // check can tell a real restore from a reset.
    painter.setPen(QColor(0, 0, 255));
    const QFont before = painter.font();
    SReportFont record;
    record.useDefaultStyle = 0;
    // Without the automatic colour flag the record draws in its own colour, here red.
    record.effects = kFontBold;
    record.red = 255;
    record.Select(painter);
    EXPECT_EQ(painter.font().pixelSize(), 12);
    EXPECT_TRUE(painter.font().bold());
    EXPECT_EQ(painter.pen().color(), QColor(255, 0, 0));
    // Has to follow Select on the same painter, since it puts back the font and pen that were in
    // use before it.
    record.Unselect(painter);
    EXPECT_EQ(painter.font(), before);
    EXPECT_EQ(painter.pen().color(), QColor(0, 0, 255));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
