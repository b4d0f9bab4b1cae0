// A new sample that nobody has changed closes without asking to be saved; once a value of
// it was changed, closing asks. On a real sample window, in its basic and its section view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <string>

#include "core/log/LogMessage.h"
#include "sample/document/GasAdsSample.h"
#include "storage/gui/container/Container.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Opens a freshly made sample in a real window, closes it and counts the questions shown on the
// way. The fixture helper puts the document into the shared list and hands the window a plain
// pointer to it, so the document has to outlive the window. Closing presets the answer No and then
// pumps events until the window is deleted, which the tests see as a QPointer gone null.
class CNewSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;
};

class UntouchedSampleCloseTest : public sample_window_test::TSampleWindowTest<CNewSample> {
protected:
    QPointer<CContainer> OpenNewSample(const std::string& name)
    {
        documents.push_back(std::make_unique<CNewSample>(Manager(), Spec(name), 4));
        documents.back()->PostOpen(false);
        auto* window = new CContainer(documents.back().get(), false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        QApplication::processEvents();
        return window;
    }
    // Closes the window as its frame's close box does; answers No to a question.
    void Close(CContainer* window)
    {
        record->answer = CLogMessage::No;
        window->GetSubWindow()->close();
        // processEvents alone does not deliver deferred deletes here, so they are sent explicitly.
        // Repeating the round lets a deletion that posts further events finish too.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    int Questions() const
    {
        int count = 0;
        // Only kinds from 4 upwards count as questions; a message of kind 0 to 3 may appear
        // without failing a test.
        for (const ShownMessage& message : record->shown)
            count += message.kind >= 4 ? 1 : 0;
        return count;
    }
};

TEST_F(UntouchedSampleCloseTest, ANewSampleClosesWithoutAQuestionInEitherView)
{
    for (const int view : {0, 1}) {
        const std::string name = "new" + std::to_string(view) + ".SMP";
        QPointer<CContainer> window = OpenNewSample(name);
        ASSERT_TRUE(window);
        window->SetView(view);
        // The window does report itself modified, so the silent close below cannot come from a
        // cleared modified flag.
        EXPECT_TRUE(window->IsModified()) << "a new sample has something to save";
        Close(window);
        EXPECT_FALSE(window) << "view " << view;
        EXPECT_EQ(Questions(), 0) << "view " << view;
        EXPECT_FALSE(std::filesystem::exists(program / name));
    }
}

TEST_F(UntouchedSampleCloseTest, ANewSampleChangedByTheUserAsksFirst)
{
    QPointer<CContainer> window = OpenNewSample("new.SMP");
    ASSERT_TRUE(window);
    auto edits = window->findChildren<QLineEdit*>();
    QLineEdit* edit = nullptr;
    for (QLineEdit* candidate : edits) {
        // Keys sent to a hidden, disabled or read-only edit would change nothing, and the close
        // would then rightly stay silent.
        if (candidate->isVisible() && candidate->isEnabled() && !candidate->isReadOnly()) {
            edit = candidate;
            break;
        }
    }
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "1");
    // Tab leaves the edit, so the typed digit can reach the document before the window closes.
    QTest::keyClick(edit, Qt::Key_Tab);
    Close(window);
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(window);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
