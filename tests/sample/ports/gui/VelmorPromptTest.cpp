// The sample-tube seal prompt, driven through its real window: the port list and its
// singular and plural texts, shrinking, the closing confirmation, and Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/gui/QtText.h"
#include "sample/ports/gui/VelmorPrompt.h"

namespace VESTRA_TEST_FILE {

namespace {

// Keeps a copy of the ports for each confirmation, so a test can check both how often the owner
// was told and with which ports.
class CRecordingOwner : public IVelmorPrompt {
public:
    void Confirm(const CPortSet& ports) override { confirmed.push_back(ports); }
    void Cancel() override { ++cancelled; }
    std::vector<CPortSet> confirmed;
    int cancelled = 0;
};

// Ports are written as the user sees them, from 1, and stored from 0: {1, 3} sets places 0 and 2
// of six. Numbers must therefore lie between 1 and 6.
CPortSet Ports(std::initializer_list<int> numbers)
{
    CPortSet set(6);
    for (int number : numbers)
        set.Set(number - 1);
    return set;
}

// The prompt can close itself during a test, so the fixture watches it as an observer and destroys
// it at the end only if that has not happened.
class CVelmorPromptTest : public ::testing::Test, public CVXFormDialog::IObserver {
protected:
    CVelmorPromptTest() : prompt(new CVelmorPrompt(nullptr, &owner, CStr(u"Seals"), Ports({1, 3})))
    {
        prompt->AddObserver(this);
    }
    ~CVelmorPromptTest() override
    {
        if (!destroyed)
            prompt->DestroyWindow();
    }
    void OnDialogDestroyed() override { destroyed = true; }

    std::string Shown() const
    {
        auto* label = qobject_cast<QLabel*>(prompt->GetDlgItem(CVelmorPrompt::kMessageControl));
        return label ? label->text().toStdString() : std::string("<no label>");
    }
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(prompt->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    CRecordingOwner owner;
    // The order of these members matters: window is initialized from prompt and so must follow it.
    // Being a QPointer, it turns null when the widget is deleted.
    CVelmorPrompt* prompt;
    QPointer<QWidget> window{prompt->GetWnd()};
    bool destroyed = false;
};

}  // namespace

TEST_F(CVelmorPromptTest, NamesItsPortsWithThePluralTextAndTheCaption)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(), "Check the sample-tube seal on ports 1, 3, then press OK.");
    EXPECT_EQ(window->windowTitle().toStdString(), "Seals");
}

TEST_F(CVelmorPromptTest, RemovingPortsShrinksTheListAndTheLastOneConfirmsAndCloses)
{
    prompt->RemovePorts(Ports({3}));
    EXPECT_EQ(Shown(), "Check the sample-tube seal on port 1, then press OK.");
    prompt->RemovePorts(Ports({5}));  // not in the prompt's set: only rewritten
    EXPECT_EQ(Shown(), "Check the sample-tube seal on port 1, then press OK.");
    EXPECT_TRUE(owner.confirmed.empty());

    // Taking out the last port counts as a confirmation without any click, and the owner receives
    // the empty set of six.
    prompt->RemovePorts(Ports({1}));
    QApplication::processEvents();
    ASSERT_EQ(owner.confirmed.size(), 1u);
    EXPECT_EQ(owner.confirmed[0], CPortSet(6)) << "confirmed with no port left";
    EXPECT_TRUE(destroyed);
}

TEST_F(CVelmorPromptTest, CancelTellsTheOwnerAndStaysOpen)
{
    // Cancel only informs the owner; the prompt neither confirms nor closes, so closing it is left
    // to the fixture's destructor here.
    Click(CVXFormDialog::IDCANCEL);
    EXPECT_EQ(owner.cancelled, 1);
    EXPECT_TRUE(owner.confirmed.empty());
    EXPECT_FALSE(destroyed);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CVelmorPromptTest, OkConfirmsThePortsAndCloses)
{
    Click(CVXFormDialog::IDOK);
    ASSERT_EQ(owner.confirmed.size(), 1u);
    // The owner gets the full set the prompt was opened with, as no port was removed before OK.
    EXPECT_EQ(owner.confirmed[0], Ports({1, 3}));
    EXPECT_TRUE(destroyed);
}

}  // namespace VESTRA_TEST_FILE
