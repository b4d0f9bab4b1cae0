// The column chooser on its real template (1382), opened as the report editors open it
// (EditColumns through the installed maker): what the lists show, a user's pick written
// at once, OK and Cancel, a template that cannot be made, a change of units, and a stored
// choice that its list does not offer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <sstream>

#include "core/files/FileSpec.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/ControlInfo.h"
#include "reports/framework/gui/InstallColumnChooser.h"
#include "tests/reports/framework/columns/FakeColumnArray.h"
#include "tests/support/Bytes.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Choices 2, 1, 3, 4, 5, 6 after the version byte.
const std::string kStored = Bytes({0x01, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00});

// Keeps the text of each message in a list instead of opening a message box, which would wait for
// a user and stall the test.
class CRecordedMessages : public CLogUIInterface {
public:
    explicit CRecordedMessages(std::vector<std::string>& shown) : m_shown(shown) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-column-chooser-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown.push_back(text.ToUtf8());
        return 0;
    }

private:
    // The list belongs to the fixture. It stays valid because the fixture's destructor swaps the
    // logger back before its members are destroyed.
    std::vector<std::string>& m_shown;
};

// The six lists have the consecutive control ids 2610 to 2615, so column 3 is found as 2613. Null
// when the dialog has no such list.
QComboBox* List(QWidget* dialog, int column)
{
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        if (platform::ControlIdOf(combo) == 2610 + column)
            return combo;
    return nullptr;
}

// Compares the whole text, so a button with a mnemonic mark in its caption would not be found; the
// answer is then null.
QAbstractButton* Button(QWidget* dialog, const char* text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(text))
            return button;
    return nullptr;
}

// The user picks the item below the current one in the column's list.
void PickNext(QWidget* dialog, int column)
{
    QComboBox* combo = List(dialog, column);
    ASSERT_TRUE(combo);
    // A key press takes the path of a user's pick. Calling setCurrentIndex instead would not emit
    // the activated signal that Qt sends for a user's choice.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
}

class ColumnArrayDialogTest : public ::testing::Test {
protected:
    ColumnArrayDialogTest() : m_savedLogger(CLogger::Replace())
    {
        // The recorder goes to the logger that is current after Replace in the initializer list,
        // so the saved logger keeps its own interface.
        CLogger::Get()->AttachUI(std::make_unique<CRecordedMessages>(shown));
        // Read before InstallColumnChooser, or the saved maker would be the one just installed and
        // the destructor would restore nothing.
        m_installed = GetColumnChooserMaker();
        InstallColumnChooser();
        columns.SetDefaults();
        int column = 0;
        for (const int value : {2, 1, 3, 4, 5, 6})
            columns.SetColumn(column++, value);
    }
    ~ColumnArrayDialogTest() override
    {
        SetColumnChooserMaker(m_installed);
        CLogger::Replace(m_savedLogger);
    }

    std::string Stored() const
    {
        std::ostringstream out;
        columns.Write(out);
        return out.str();
    }

    // Calls EditColumns, which blocks while the dialog is open, and runs the steps on that dialog
    // meanwhile. The steps have to close it; the result is what EditColumns answered.
    bool Edit(std::function<void(QWidget*)> steps, unsigned int templateId = 1382)
    {
        return testgui::RunWhileModal(
            [&] { return columns.EditColumns(nullptr, static_cast<std::uint16_t>(templateId), CStr::FromUtf8("HK")); },
            std::move(steps));
    }

    CFakeColumnArray columns;
    std::vector<std::string> shown;

private:
    std::shared_ptr<CLogger> m_savedLogger;
    ColumnChooserMaker m_installed;
};

}  // namespace

TEST_F(ColumnArrayDialogTest, OpeningShowsEachColumnsChoiceAndOkWithoutAChangeKeepsIt)
{
    EXPECT_TRUE(Edit([&](QWidget* dialog) {
        EXPECT_TRUE(dialog->windowTitle().contains("HK")) << dialog->windowTitle().toStdString();
        // The stored sixth choice is 6, but its list has the items 0 to 2, so nothing is selected
        // there.
        const int shownChoices[] = {2, 1, 3, 4, 5, -1};  // the sixth list offers three
        for (int column = 0; column < 6; ++column) {
            SCOPED_TRACE(column);
            QComboBox* combo = List(dialog, column);
            ASSERT_TRUE(combo);
            EXPECT_EQ(combo->count(), column == 5 ? 3 : 7);
            EXPECT_EQ(combo->itemText(0), "Q0 (cm3/g)");
            EXPECT_EQ(combo->currentIndex(), shownChoices[column]);
        }
        EXPECT_EQ(Stored(), kStored) << "filling the lists writes nothing";
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    }));
    // OK must not write the empty selection of the sixth list back: its choice is still 6.
    EXPECT_EQ(Stored(), kStored);
    EXPECT_FALSE(columns.HasSnapshot());
}

TEST_F(ColumnArrayDialogTest, APickIsWrittenAtOnceAndOkKeepsIt)
{
    EXPECT_TRUE(Edit([&](QWidget* dialog) {
        // Column 0 goes from choice 2 to 3 and column 3 from 4 to 5. Both are read while the
        // dialog is still open, so the write does not wait for OK.
        PickNext(dialog, 0);
        EXPECT_EQ(columns.GetColumn(0), 3);
        PickNext(dialog, 3);
        EXPECT_EQ(columns.GetColumn(3), 5);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    }));
    EXPECT_EQ(Stored(), Bytes({0x01, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x05, 0x00, 0x05, 0x00, 0x06, 0x00}));
    EXPECT_FALSE(columns.HasSnapshot());
}

TEST_F(ColumnArrayDialogTest, CancelAfterChangesInSeveralListsLeavesTheThirteenBytes)
{
    EXPECT_FALSE(Edit([&](QWidget* dialog) {
        PickNext(dialog, 0);
        PickNext(dialog, 2);
        // The stored 6 becomes 0 here. Cancel has to bring back the 6, although the list has no
        // such item to select, so the restore must come from the snapshot and not from the lists.
        PickNext(dialog, 5);  // from no selection to the first item
        EXPECT_NE(Stored(), kStored);
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(Stored(), kStored);
    EXPECT_FALSE(columns.HasSnapshot()) << "no snapshot is left for a later undo to read";
}

TEST_F(ColumnArrayDialogTest, ATemplateThatCannotBeMadeShows1771AndAnswersTrue)
{
    // A window that does come up fails the test and is closed at once, as its modal loop would
    // otherwise keep EditColumns from returning.
    testgui::ModalSteps none([](QWidget* modal) { FAIL() << "a window came up"; modal->close(); },
                             testgui::ModalSteps::IfNoneCame::Pass);
    // Drops anything recorded so far, so that the count below covers this call alone.
    shown.clear();
    EXPECT_TRUE(columns.EditColumns(nullptr, 59999, CStr()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "The form 59999 could not be built.");  // message 1771
    EXPECT_EQ(Stored(), kStored);
    EXPECT_FALSE(columns.HasSnapshot());
}

TEST_F(ColumnArrayDialogTest, AUnitsChangeRefillsEveryListKeepingEachChoice)
{
    // The first pass announces a change of all units, the second a change of one unit type. The
    // lists have to refill on either notice.
    for (const bool oneType : {false, true}) {
        SCOPED_TRACE(oneType);
        // The first pass leaves mL/g behind; without this reset the second could not tell a refill
        // from lists that were filled with the new label at opening.
        columns.unit = "cm3/g";
        EXPECT_TRUE(Edit([&](QWidget* dialog) {
            PickNext(dialog, 1);  // choice 2
            // This changes just the names the array will give. The open lists keep their old texts
            // until the notification below makes them ask again.
            columns.unit = "mL/g";
            if (oneType)
                CBaseUnitsNotify::NotifyUnitChanged(GasPressure_T::Instance(), 32);
            else
                CBaseUnitsNotify::NotifyUnitsChanged();
            // Column 1 shows the pick made before the change, 2 in place of 1, so the refill takes
            // the current choices and not those at opening. The sixth list again selects nothing.
            const int shownChoices[] = {2, 2, 3, 4, 5, -1};
            for (int column = 0; column < 6; ++column) {
                SCOPED_TRACE(column);
                QComboBox* combo = List(dialog, column);
                EXPECT_EQ(combo->itemText(0), "Q0 (mL/g)");
                EXPECT_EQ(combo->count(), column == 5 ? 3 : 7);
                EXPECT_EQ(combo->currentIndex(), shownChoices[column]);
            }
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        }));
        EXPECT_EQ(columns.GetColumn(1), 2);
        EXPECT_EQ(columns.GetColumn(5), 6) << "the refill keeps a choice beyond its list";
        // Back to choice 1, so that the pick of the next pass again moves this column from 1 to 2.
        columns.SetColumn(1, 1);
    }
}

}  // namespace VESTRA_TEST_FILE
