// The header window on the offscreen platform (96 dpi): its parts stacked down the header,
// the text it writes and copies, the header dialog, the page text while printing. Test
// windows stand in for the text and table parts; the logo is a real picture window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <sstream>

#include "core/log/Logger.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/header/RSHeaderDialog.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/image/ReportImageWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "resources/ResourceModule.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/reports/output/gui/image/PictureTestFiles.h"
#include "tests/reports/output/gui/pages/TestItemWin.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// Writes a text part's text, or "[table]" for a table part; it fits itself 24 pixels
// high (SetHeight counts both edges), 25/100 inch at 96 dpi, as a one-line part would.
class CPartWin : public CTestItemWin {
public:
    static constexpr std::int32_t kContentPixels = 25;
    void FitToContents() override { SetHeight(kContentPixels, false); }
    void WriteText(std::wostream& out) override
    {
        if (auto* text = dynamic_cast<CReportTextData*>(GetItem()))
            out << text->GetText();
        else
            out << L"[table]";
    }
};

struct HeaderWindow : ::testing::Test {
    CReportTypeData report{CStr(u"Report")};
    CReportHeaderData* header = nullptr;
    std::unique_ptr<CReportTypeWin> page;

    HeaderWindow()
    {
        ItemViewMakerSeam() = [](std::uint32_t kind) -> CReportDataItemViewBase* {
            switch (kind) {
            case kItemHeader: return new CReportHeaderWin();
            case kItemImage: return new CReportImageWin();
            default: return new CPartWin();
            }
        };
        header = report.AddHeaderItem();
        header->SetName(CStr(u"header"));
    }
    ~HeaderWindow() override
    {
        page.reset();
        ItemViewMakerSeam() = {};
    }
    CReportHeaderWin* Show()
    {
        page = std::make_unique<CReportTypeWin>(CReportTypeWin::kHeaderOnly);
        page->Create(CStr(u"page"), {0, 0, 900, 600}, nullptr);
        page->AttachReport(&report);
        return dynamic_cast<CReportHeaderWin*>(page->GetHeaderView());
    }
    SPixelRect ScreenOf(CReportHeaderWin* win, const CReportDataItemBase* part)
    {
        CReportDataItemViewBase* child = win->FindChild(part);
        return child != nullptr ? child->GetScreenRect() : SPixelRect{-1, -1, -1, -1};
    }
    std::wstring TextOf(CReportHeaderWin* win)
    {
        std::wostringstream out;
        win->WriteText(out);
        return out.str();
    }
};

TEST_F(HeaderWindow, TitleOffLogoOnStacksTheLogoFirst)
{
    header->ShowTitle(false);
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->GetChildren().size(), CReportHeaderData::kSubItemCount);
    // The header is (75, 25, 775, 25); the logo part 200 by 25, each table part 25 high.
    // y starts at 25 + 2: the logo (325, 27, 525, 52), centred on the header; then the
    // tables 6 below the one before, from 77 to 773: 58, 89, 120 (the empty remark is
    // skipped), 151, 182; y ends at 182 + 25 + 6 = 213, the height is 213 - 25 + 2 = 190.
    // At 96 dpi: (325, 27, 525, 52) -> (312, 26, 505, 51); 58 -> 56; 32767 -> 31456.
    EXPECT_EQ(ScreenOf(win, header->GetLogo()), (SPixelRect{312, 26, 505, 51}));
    EXPECT_EQ(ScreenOf(win, header->GetIdentificationTable()).top, 56);
    EXPECT_EQ(ScreenOf(win, header->GetTitleItem()).left, 31456);
    EXPECT_EQ(ScreenOf(win, header->GetRemark()).left, 31456);
    EXPECT_EQ(header->GetRect().bottom, 25 + 190);
    // Placing the parts moves none of them in the report.
    EXPECT_EQ(header->GetLogo()->GetRect(), (SReportRect{325, 25, 525, 50}));
}

TEST_F(HeaderWindow, AnEmptyRemarkIsNeitherShownNorWrittenAndCopyingCopiesTheWrittenText)
{
    header->SetTitle(CStr(u"BET report"));
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(TextOf(win), L"BET report[table][table][table][table][table]");

    header->SetComment(CStr(u"wet sample"));
    ASSERT_FALSE(header->GetRemark()->GetText().IsEmpty());
    win->OnUpdate(kHintAll);
    const std::wstring remark = header->GetRemark()->GetText().ToWide();
    EXPECT_EQ(TextOf(win), L"BET report[table][table][table]" + remark + L"[table][table]");
    EXPECT_LT(ScreenOf(win, header->GetRemark()).left, 1000);

    header->ShowTitle(false);
    win->RunCommand(CReportHeaderWin::kCopyCommand);
    EXPECT_EQ(QApplication::clipboard()->text().toStdWString(), L"[table][table][table]" + remark + L"[table][table]");
}

TEST_F(HeaderWindow, TheMenuOffersEditAndCopy)
{
    const res::MenuResource* menu = res::FindMenu(CReportHeaderWin::kMenu);
    ASSERT_NE(menu, nullptr);
    std::vector<unsigned> commands;
    for (const res::MenuItem& item : menu->items)
        if (item.command != 0)
            commands.push_back(item.command);
    EXPECT_EQ(commands, (std::vector<unsigned>{34017, 34018}));
    ASSERT_NE(res::FindDialog(CRSHeaderDialog::kTemplate), nullptr);
}

// Runs func on the header dialog once it is open, then presses its OK button.
void OnDialog(std::function<void(CRSHeaderDialog&)> func)
{
    QTimer::singleShot(0, [func] {
        auto* dialog = dynamic_cast<CRSHeaderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        func(*dialog);
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isDefault()) {
                button->click();
                return;
            }
        dialog->reject();
    });
}

QLineEdit* Edit(CRSHeaderDialog& dialog, int position)
{
    return dialog.findChildren<QLineEdit*>().value(position);
}

TEST_F(HeaderWindow, EditingTheLogoTo3By1InchesGivesLeft275Right575Height100)
{
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);
    bool titleShown = false;
    QString titleText;
    OnDialog([&](CRSHeaderDialog& dialog) {
        titleShown = dialog.findChildren<QCheckBox*>().value(0)->isChecked();
        titleText = Edit(dialog, 0)->text();
        Edit(dialog, 0)->setText("Isotherm");
        Edit(dialog, 2)->setText("1");  // height
        Edit(dialog, 3)->setText("3");  // width
    });
    win->EditHeader();
    EXPECT_TRUE(titleShown);
    EXPECT_EQ(titleText, "Tolvane");
    EXPECT_EQ(header->GetTitleItem()->GetText(), CStr(u"Isotherm"));
    const SReportRect logo = header->GetLogo()->GetRect();
    EXPECT_EQ(logo.left, 275);
    EXPECT_EQ(logo.right, 575);
    EXPECT_EQ(logo.bottom - logo.top, 100);
    // The header (75 to 775) centres it the same way: 275 -> 264 pixels at 96 dpi.
    EXPECT_EQ(ScreenOf(win, header->GetLogo()).left, 264);
}

TEST_F(HeaderWindow, ALogoSizeThatIsNoFiniteNumberKeepsTheSizeItHad)
{
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);
    const SReportRect before = header->GetLogo()->GetRect();
    OnDialog([&](CRSHeaderDialog& dialog) {
        Edit(dialog, 2)->setText("inf");  // height
        Edit(dialog, 3)->setText("nan");  // width
    });
    win->EditHeader();
    // The size stays as it was: same left and right, the height within the one unit the
    // pixel round trip of the window may add.
    const SReportRect after = header->GetLogo()->GetRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_NEAR(after.bottom - after.top, before.bottom - before.top, 1);
}

TEST_F(HeaderWindow, ALogoThatCannotBeOpenedWarnsWithItsPathAndStays)
{
    const fs::path folder = fs::temp_directory_path() / ("vestra-header-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto record = std::make_shared<LogUIRecord>();
    const auto saved = CLogger::Replace();
    CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, record));
    const fs::path svg = folder / "logo.svg";
    WriteBytes(svg, kGreenSvg);
    const CStr logoPath = CStr::FromUtf8(svg.string());
    ASSERT_TRUE(header->SetLogoFile(logoPath));
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);

    const std::string missing = (folder / "gone.svg").string();
    OnDialog([&](CRSHeaderDialog& dialog) { Edit(dialog, 1)->setText(QString::fromStdString(missing)); });
    win->EditHeader();
    EXPECT_EQ(header->GetLogo()->GetPath(), logoPath);
    EXPECT_EQ(header->GetLogo()->GetImageKind(), kImageMetafile);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_NE(record->shown[0].text.find(missing), std::string::npos) << record->shown[0].text;
    CLogger::Replace(saved);
    fs::remove_all(folder);
}

TEST_F(HeaderWindow, ThePageTextIsSetAndRestored)
{
    header->SetPageNumber(3);
    CReportHeaderWin* win = Show();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->HasPageCell());
    const CStr saved = win->GetPageText();
    EXPECT_EQ(saved, CStr(u"Page 3"));
    win->SetPageText(2, 7);
    EXPECT_EQ(win->GetPageText(), CStr(u"Page 2 of 7"));
    win->SetPageText(4, 0);
    EXPECT_EQ(win->GetPageText(), CStr(u"Page 4"));
    win->RestorePageText(saved);
    EXPECT_EQ(header->GetIdentificationTable()->GetColumn(2)->GetCellText(0), CStr(u"Page 3"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
