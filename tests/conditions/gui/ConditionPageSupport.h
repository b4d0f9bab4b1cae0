#pragma once
// What the tests of the condition pages share: a frame to show a page in, the page's
// controls by id, and another holder of the document's code that answers the lock-mask
// request with a mask of its choosing.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "core/files/FileSpec.h"
#include "core/units/BaseUnits.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/views/VXBaseView.h"

namespace condition_pages {

inline CSubsetOptions Flags(std::initializer_list<int> ids)
{
    CSubsetOptions flags;
    for (int id : ids)
        flags.SetFlag(id, true);
    return flags;
}

// Answers the lock-mask request of the document's file with the mask (none while 0).
class CLockingDocument : public CBaseVXI {
public:
    explicit CLockingDocument(Hub* hub, std::uint16_t mask) : CBaseVXI(hub), m_mask(mask) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        if (CodeRequest* ask = CodeRequest::Of(&request, CodeRequest::kAskLockMask); ask && m_mask != 0) {
            ask->SetMask(m_mask);
            return kAgree;
        }
        return kNoOpinion;
    }

private:
    std::uint16_t m_mask;
};

// A shown frame for one page; the test makes the page in it.
class CPageTest : public ::testing::Test {
protected:
    CPageTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
    }
    ~CPageTest() override
    {
        delete frame;
        GetBaseUnits().RestoreDefaults();
    }
    void NewFrame()
    {
        delete frame;
        frame = new CVXViewFrame;
        frame->resize(640, 480);
    }
    // The hub with a document that answers the mask, and the file both hold.
    void LockWith(std::uint16_t mask)
    {
        document = std::make_unique<CLockingDocument>(&hub, mask);
        ASSERT_FALSE(hub.AcquireCode(document.get(), 0, file.GetFullPath(), 1).IsNull());
    }

    static QWidget* Control(const CVXBaseView& page, int id) { return page.GetDlgItem(id); }
    static bool Enabled(const CVXBaseView& page, int id) { return Control(page, id) && Control(page, id)->isEnabled(); }
    static void Click(const CVXBaseView& page, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(page, id));
        ASSERT_NE(button, nullptr) << id;
        // On the mark: a click beside a short text misses it.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    static bool Checked(const CVXBaseView& page, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(page, id));
        return button && button->isChecked();
    }
    static QString Text(const CVXBaseView& page, int id)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(page, id));
        return edit ? edit->text().trimmed() : QString();
    }
    // Types the text into the edit and moves the focus on to the other control.
    static void Enter(const CVXBaseView& page, int id, const QString& text, int otherId)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(page, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Control(page, otherId)->setFocus();
    }

    Hub hub;
    const CFileSpec file{CStr(u"/data/sample.SMP")};
    std::unique_ptr<CLockingDocument> document;
    CVXViewFrame* frame = nullptr;
};

}  // namespace condition_pages
