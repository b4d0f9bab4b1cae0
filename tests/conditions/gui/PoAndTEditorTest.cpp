// The Po and temperature editors of the analysis conditions on their real forms: the option
// they open on (and that opening, looking and closing write nothing), the pair a form has
// no button for, the fields each option shows or enables, the restriction to entered
// values, and the measure-each choice that a document does not offer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/Mnemonics.h"
#include "platform/gui/WindowText.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

class PoAndTEditorTest : public CPageTest {
protected:
    ~PoAndTEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }
    CCombinedPoAndTEditor* OpenCombined(std::uint16_t poType, std::uint16_t temperatureType, bool restricted = false,
                                        const CSubsetOptions& flags = CSubsetOptions(),
                                        unsigned int form = po_editor::kCombinedForm)
    {
        block.PoType = poType;
        block.temperatureType = temperatureType;
        NewFrame();
        combined = new CCombinedPoAndTEditor(form, nullptr, block, frame, CFileSpec(), flags, restricted);
        EXPECT_TRUE(testgui::ShowActive(frame));
        page = combined;
        return combined;
    }
    CSeparatePoAndTEditor* OpenSeparate(std::uint16_t poType, bool restricted = false,
                                        const CSubsetOptions& flags = CSubsetOptions(), std::uint16_t temperatureType = 0)
    {
        block.PoType = poType;
        block.temperatureType = temperatureType;
        NewFrame();
        separate = new CSeparatePoAndTEditor(po_editor::kSeparateForm, nullptr, block, frame, CFileSpec(), flags,
                                             restricted);
        EXPECT_TRUE(testgui::ShowActive(frame));
        page = separate;
        return separate;
    }
    bool Visible(int id) const { return Control(*page, id) && Control(*page, id)->isVisible(); }
    // The label's text as it reads, without the marker of its letter.
    QString Caption(int id) const
    {
        auto* label = qobject_cast<QLabel*>(Control(*page, id));
        if (!label || label->textFormat() != Qt::RichText)
            return label ? label->text() : QString();
        QTextDocument shown;
        shown.setHtml(label->text());
        return shown.toPlainText();
    }
    // The combined form this program's analysis conditions open (flag 1024), on the
    // Method Wizard's pair, which no option stands for.
    void OpenTheWizardsPair()
    {
        OpenCombined(5, 1, false, Flags({1024}), 5222);
        ASSERT_EQ(combined->GetOption(), CCombinedPoAndTEditor::kNoButtonOption);
        page->FocusCurrentField();
    }
    // The pair the combined option writes.
    static std::pair<int, int> PairOf(int option)
    {
        const auto pair = po_editor::EPoSelToPoType(option);
        return {pair.poType, pair.temperatureType};
    }
    std::pair<int, int> BlockPair() const { return {block.PoType, block.temperatureType}; }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }

    // The block's stored form, as the conditions write it into the file.
    std::string Bytes() const
    {
        std::ostringstream out;
        block.WriteBody(out);
        return out.str();
    }
    bool NoButtonChecked(int first, int last) const
    {
        for (int id = first; id <= last; ++id)
            if (Checked(*page, id))
                return false;
        return true;
    }

    PoAndTDC block{nullptr, nullptr};
    CCombinedPoAndTEditor* combined = nullptr;
    CSeparatePoAndTEditor* separate = nullptr;
    CVXBaseView* page = nullptr;
};

// The editor opens on the pair the block holds and writes nothing back. A pair the form
// has no button for (the Method Wizard's p° measured for each point with the temperature
// from p°, Psat with an entered temperature, measured over the source, ...) checks no
// button, and the label says what the block holds.
TEST_F(PoAndTEditorTest, TheCombinedEditorOpensOnTheBlocksPairAndWritesNothing)
{
    const struct {
        unsigned int form;
        std::uint16_t poType, temperatureType, option;
        bool held;
    } cases[] = {
        {po_editor::kFewChoicesForm, 5, 1, 10, true},  // the wizard's methods
        {po_editor::kFewChoicesForm, 5, 0, 8, true},   // 5217 has buttons for options 0 to 5 only
        {po_editor::kFewChoicesForm, 2, 1, 0, false},  // the wizard's krypton method
        {po_editor::kFewChoicesForm, 0, 0, 5, false},
        {po_editor::kCombinedForm, 5, 1, 10, true},
        {po_editor::kCombinedForm, 5, 0, 8, false},
        {po_editor::kCombinedForm, 8, 0, 10, true},
        {po_editor::kCombinedForm, 8, 1, 10, true},
        {po_editor::kCombinedForm, 0, 1, 2, false},
        {po_editor::kCombinedForm, 7, 0, 3, false},
        {po_editor::kCombinedForm, 2, 0, 10, true},
        {po_editor::kCombinedForm, 4, 1, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << ": " << c.poType << "/" << c.temperatureType);
        OpenCombined(c.poType, c.temperatureType, false, CSubsetOptions(), c.form);
        EXPECT_EQ(combined->GetOption(), c.option);
        EXPECT_EQ(block.PoType, c.poType);
        EXPECT_EQ(block.temperatureType, c.temperatureType);
        EXPECT_FALSE(page->IsModified());
        EXPECT_EQ(Visible(po_editor::kHeldPairLabel), c.held);
        if (c.held) {
            EXPECT_TRUE(NoButtonChecked(11710, 11719));
            EXPECT_EQ(Caption(po_editor::kHeldPairLabel),
                      ToQString(po_editor::HeldPairCaption(c.temperatureType, c.poType)));
        } else {
            EXPECT_TRUE(Checked(*page, 11710 + c.option));
        }
    }
}

// The wizard's pair in the captions' words, and what the page shows of it: the p° from
// which the temperature follows, greyed with its reason (the run takes the temperature from
// the p° it measures at each point, never from a typed one), no entered p° and no bath
// temperature.
TEST_F(PoAndTEditorTest, TheWizardsPairReadsAsWhatItIs)
{
    OpenCombined(5, 1, false, CSubsetOptions(), po_editor::kFewChoicesForm);
    const QString caption = Caption(po_editor::kHeldPairLabel);
    EXPECT_TRUE(caption.contains(QStringLiteral("p° measured for each point, temperature from p°"))) << caption.toStdString();
    EXPECT_FALSE(caption.contains(QStringLiteral("Entered"))) << caption.toStdString();
    EXPECT_TRUE(Visible(12618));
    EXPECT_FALSE(Enabled(*page, 12618));
    EXPECT_FALSE(Control(*page, 12617)->isEnabled());
    EXPECT_EQ(Control(*page, 12618)->toolTip(), QStringLiteral("Not used: the run calculates the temperature from "
                                                               "the p° it measures or calculates at each point."));
    EXPECT_TRUE(Visible(11757));
    EXPECT_EQ(Caption(11757), QStringLiteral("The analysis temperature is calculated from p°."));
    EXPECT_FALSE(Visible(11741));
    EXPECT_FALSE(Visible(11745));
}

// The block's stored bytes are those of the Method Wizard's nitrogen methods (Po type 5
// with the temperature from Po). Opening the page on each form the analysis conditions
// use, moving through its fields and closing it leaves every byte as it was; only a choice
// of the user writes its pair.
TEST_F(PoAndTEditorTest, OpeningLookingAndClosingChangeNoByteOfTheBlock)
{
    block.Reset();
    block.PoType = 5;
    block.temperatureType = 1;
    const std::string before = Bytes();
    // Worked out by hand: u16 5, u16 1, then the interval 120.0 and the entered Po 760.0 as
    // little-endian doubles (0x405E000000000000, 0x4087C00000000000); the last double is
    // the Po for the temperature, 760.0.
    const std::string head("\x05\x00\x01\x00" "\x00\x00\x00\x00\x00\x00\x5E\x40"
                           "\x00\x00\x00\x00\x00\xC0\x87\x40", 20);
    ASSERT_EQ(before.substr(0, 20), head);
    ASSERT_EQ(before.substr(before.size() - 8), std::string("\x00\x00\x00\x00\x00\xC0\x87\x40", 8));

    for (unsigned int form : {po_editor::kFewChoicesForm, po_editor::kFewChoicesNoEachForm, po_editor::kCombinedForm}) {
        SCOPED_TRACE(form);
        OpenCombined(5, 1, false, CSubsetOptions(), form);
        for (int id : {12618, 11741, 11745})
            if (QWidget* control = Control(*page, id); control && control->isVisible())
                control->setFocus();
        Control(*page, 11710)->setFocus();
        delete frame;
        frame = nullptr;
        EXPECT_EQ(Bytes(), before);
    }

    OpenCombined(5, 1, false, CSubsetOptions(), po_editor::kFewChoicesForm);
    Click(*page, 11715);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_FALSE(Visible(po_editor::kHeldPairLabel));
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(Checked(*page, 11715));
}

// Options with a temperature from Po show the Po for the temperature, with its label and
// unit, only with a Po measured during the run, and greyed there; an entered Po is itself
// the one the temperature follows from (no label without its field). The note says which of
// p° and the temperature follows from the other.
TEST_F(PoAndTEditorTest, EachCombinedOptionShowsItsOwnFields)
{
    const QString temperatureFromPo = QStringLiteral("The analysis temperature is calculated from p°.");
    OpenCombined(0, 0);
    EXPECT_TRUE(Visible(11741));
    EXPECT_TRUE(Visible(11745));
    Click(*page, 11712);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_EQ(block.temperatureType, 1);
    EXPECT_TRUE(Visible(11741));
    EXPECT_FALSE(Visible(11745));
    for (int id : {12617, 12618, 12619})
        EXPECT_FALSE(Visible(id)) << id;
    EXPECT_TRUE(Visible(11757));
    EXPECT_EQ(Caption(11757), temperatureFromPo);
    Click(*page, 11713);
    EXPECT_EQ(block.PoType, 7);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_TRUE(Visible(11745));
    EXPECT_EQ(Caption(11757), QStringLiteral("p° is calculated from the analysis temperature."));
    Click(*page, 11711);
    EXPECT_EQ(block.PoType, 1);
    for (int id : {12617, 12618, 12619})
        EXPECT_TRUE(Visible(id)) << id;
    EXPECT_FALSE(Enabled(*page, 12618));
    EXPECT_TRUE(Visible(11748));
    EXPECT_FALSE(Visible(11741));
    EXPECT_TRUE(page->IsModified());
}

// Opened restricted, the editors show the pair the block holds with only the entered options
// open; the restriction that comes while they are open turns the block to entered values.
TEST_F(PoAndTEditorTest, RestrictedEditorsOfferOnlyEnteredValues)
{
    OpenCombined(1, 1, true);
    EXPECT_EQ(combined->GetOption(), 1);
    EXPECT_EQ(block.PoType, 1);
    EXPECT_EQ(block.temperatureType, 1);
    EXPECT_FALSE(Enabled(*page, 11710));
    EXPECT_EQ(Caption(11725), ToQString(CStr(6270u)));
    combined->SetRestricted(false);
    EXPECT_TRUE(Enabled(*page, 11710));
    EXPECT_NE(Caption(11725), ToQString(CStr(6270u)));
    combined->SetRestricted(true);
    EXPECT_EQ(combined->GetOption(), 5);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_TRUE(Checked(*page, 11715));
    // The entered p° stays in sight and takes an entry: the run's relative pressures are
    // reduced with it.
    EXPECT_TRUE(Visible(11741));
    EXPECT_TRUE(Enabled(*page, 11741));

    OpenSeparate(4, true);
    EXPECT_EQ(block.PoType, 4);
    for (int id = 12600; id <= 12606; ++id)
        EXPECT_EQ(Enabled(*page, id), id == 12605 || id == 12606) << id;
    separate->SetRestricted(true);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_TRUE(Checked(*page, 12606));
}

// This program's form (5222) with absolute pressures ticked: every option but the entered one
// is greyed with its caption, and both say why; the entered one and its p° take entries, and
// the p° says what it is for. Lifting the restriction opens every option again, without a
// reason, and gives the block back the pair it had.
TEST_F(PoAndTEditorTest, RestrictedOptionsAreGreyedWithTheReasonAndThePoStaysInSight)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    OpenCombined(5, 0, false, Flags({1024}), 5222);
    combined->SetRestricted(true);
    ASSERT_EQ(block.PoType, 0);
    ASSERT_EQ(block.temperatureType, 0);
    const QString why = ToQString(CStr(po_editor_gui::kCombinedOnlyEnteredText));
    ASSERT_FALSE(why.isEmpty());
    for (int option = 0; option < 10; ++option) {
        const bool entered = option == CCombinedPoAndTEditor::kEnteredOption;
        for (int id : {11710 + option, 11720 + option}) {
            EXPECT_EQ(Enabled(*page, id), entered) << id;
            EXPECT_EQ(Control(*page, id)->toolTip(), entered ? QString() : why) << id;
        }
    }
    EXPECT_TRUE(Checked(*page, 11715));
    EXPECT_TRUE(Visible(11741));
    EXPECT_TRUE(Enabled(*page, 11741));
    EXPECT_EQ(Text(*page, 11741), "760.000");
    EXPECT_EQ(Control(*page, 11741)->toolTip(), ToQString(CStr(po_editor_gui::kEnteredPoOfAbsoluteRunText)));
    // What is typed there is the block's p°.
    Enter(*page, 11741, "745", 11745);
    EXPECT_DOUBLE_EQ(block.GetPo().GetValue(), 745.0);

    combined->SetRestricted(false);
    EXPECT_EQ(block.PoType, 5);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_TRUE(Checked(*page, 11718));  // measured for each point, as before
    for (int id = 11710; id <= 11729; ++id) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
        EXPECT_TRUE(Control(*page, id)->toolTip().isEmpty()) << id;
    }
    EXPECT_TRUE(Control(*page, 11741)->toolTip().isEmpty());
    EXPECT_DOUBLE_EQ(block.enteredPo.GetValue(), 745.0);

    // The separate editor greys the measured and Psat options with its reason.
    OpenSeparate(4, false);
    separate->SetRestricted(true);
    EXPECT_EQ(block.PoType, 0);
    const QString separateWhy = ToQString(CStr(po_editor_gui::kSeparateOnlyEnteredText));
    for (int id = 12600; id <= 12606; ++id) {
        const bool open = id == 12605 || id == 12606;
        EXPECT_EQ(Enabled(*page, id), open) << id;
        EXPECT_EQ(Control(*page, id)->toolTip(), open ? QString() : separateWhy) << id;
    }
    separate->SetRestricted(false);
    EXPECT_EQ(block.PoType, 4);
    EXPECT_TRUE(Checked(*page, 12601));
    EXPECT_TRUE(Control(*page, 12601)->toolTip().isEmpty());
}

TEST_F(PoAndTEditorTest, TheSeparateEditorEnablesTheFieldsOfItsOptions)
{
    OpenSeparate(0);
    EXPECT_TRUE(Checked(*page, 12606));
    EXPECT_TRUE(Enabled(*page, 11741));
    EXPECT_FALSE(Enabled(*page, 12613));
    Click(*page, 12601);
    EXPECT_EQ(block.PoType, 4);
    EXPECT_TRUE(Enabled(*page, 12613));
    EXPECT_FALSE(Enabled(*page, 11741));
    // Po from the temperature: the temperature is entered, and cannot be calculated.
    Click(*page, 12611);
    EXPECT_EQ(block.temperatureType, 1);
    Click(*page, 12605);
    EXPECT_EQ(block.PoType, 7);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_FALSE(Enabled(*page, 12611));
    EXPECT_TRUE(Enabled(*page, 11745));

    // Without flag 1049 there is no interval button: Po type 1 checks none and stays; so
    // does port 3, which has no button on any form (not Enter's).
    for (std::uint16_t poType : {1, 3}) {
        OpenSeparate(poType, false, CSubsetOptions(), 1);
        for (int id = 12600; id <= 12606; ++id)
            EXPECT_FALSE(Checked(*page, id)) << poType << ": " << id;
        EXPECT_EQ(block.PoType, poType);
        EXPECT_EQ(block.temperatureType, 1);
        EXPECT_FALSE(page->IsModified());
    }
}

TEST_F(PoAndTEditorTest, WithoutMeasureEachTheSeparateEditorMeasuresAtIntervals)
{
    OpenSeparate(5, false, Flags({1054}));
    EXPECT_EQ(block.PoType, 1);
    EXPECT_TRUE(page->IsModified());
    EXPECT_FALSE(Control(*page, 12600)->isVisible());

    OpenSeparate(5);
    EXPECT_EQ(block.PoType, 5);
    EXPECT_FALSE(page->IsModified());
}

// An owner that refuses the page its block: the window stays empty (no fields, no visible
// control) and the block keeps its types, also when the host restricts the page.
class CRefusingDocument : public CBaseVXI {
public:
    explicit CRefusingDocument(Hub* hub) : CBaseVXI(hub) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kRefuse; }
};

TEST_F(PoAndTEditorTest, AHubRefusalLeavesTheCombinedEditorEmpty)
{
    CRefusingDocument owner(&hub);
    ASSERT_FALSE(hub.AcquireCode(&owner, 0, file.GetFullPath(), 1).IsNull());
    block.PoType = 8;
    block.temperatureType = 1;
    NewFrame();
    combined = new CCombinedPoAndTEditor(po_editor::kCombinedForm, &hub, block, frame, file, CSubsetOptions(), false);
    page = combined;
    ASSERT_TRUE(testgui::ShowActive(frame));
    EXPECT_TRUE(combined->IsRefused());
    EXPECT_EQ(combined->GetOptionGroup(), nullptr);
    for (int id : {11710, 11715, 11741, 11745, 11751}) {
        EXPECT_EQ(combined->FindField(id), nullptr) << id;
        EXPECT_FALSE(Visible(id)) << id;
    }
    combined->SetRestricted(true);
    EXPECT_EQ(block.PoType, 8);
    EXPECT_EQ(block.temperatureType, 1);
    delete frame;
    frame = nullptr;
}

// The gas of Po from Psat comes from the library combo here: there is no local adsorptive
// for the edit button to open, so the button is not offered.
TEST_F(PoAndTEditorTest, TheSeparateEditorWithTheLibraryComboOffersNoLocalGasButton)
{
    OpenSeparate(2);
    ASSERT_TRUE(Visible(CPoAndTEditor::kAdsorptiveCombo));
    EXPECT_FALSE(Visible(CSeparatePoAndTEditor::kEditLocalGasButton));
}

}  // namespace

// The Method Wizard's pair has no option of its own: the first option takes the focus (Tab
// reaches it and every other control the page shows), and each option is chosen by keys as a
// click chooses it: by its letter (one of its own, no other control's), by Space on it and by
// the arrow keys, which move through the options from a checked one and from none.
TEST_F(PoAndTEditorTest, EveryOptionIsChosenByKeysAsByAClick)
{
    const std::u16string letters = CStr(39991u).Text();
    ASSERT_EQ(letters.size(), 10u);

    OpenTheWizardsPair();
    EXPECT_EQ(QApplication::focusWidget(), Control(*page, 11710)) << "the first option, none being checked";
    // The focus shows on it: it looks unlike the next option, unchecked as well.
    EXPECT_NE(Control(*page, 11710)->grab().toImage(), Control(*page, 11711)->grab().toImage());
    // Tab reaches every control the page shows and takes, each group at its tab stop.
    std::set<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        reached.insert(QApplication::focusWidget());
        Key(Qt::Key_Tab);
    }
    for (QWidget* control : page->GetWnd()->findChildren<QWidget*>()) {
        const int id = platform::ControlIdOf(control);
        if (id <= 0 || id == CVXBaseView::kFirstTabStopId || id == CVXBaseView::kLastTabStopId)
            continue;
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            EXPECT_TRUE(reached.count(control)) << id;
    }
    // Every stop shows where it is; the view's own tab stops hand the focus on to the frame's
    // next view, which this frame has none of.
    for (QWidget* focused : reached) {
        const int id = platform::ControlIdOf(focused);
        if (id != CVXBaseView::kFirstTabStopId && id != CVXBaseView::kLastTabStopId)
            EXPECT_TRUE(focused && focused->isVisible() && focused->width() > 0) << id;
    }
    EXPECT_FALSE(page->IsModified()) << "moving through the page chooses nothing";

    // Space on the focused first option chooses it.
    OpenTheWizardsPair();
    Key(Qt::Key_Space);
    EXPECT_TRUE(Checked(*page, 11710));
    EXPECT_EQ(BlockPair(), PairOf(0));
    EXPECT_TRUE(page->IsModified());

    // Down from none checked chooses the second; Up from the first wraps to the last.
    OpenTheWizardsPair();
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Control(*page, 11711));
    EXPECT_TRUE(Checked(*page, 11711));
    EXPECT_EQ(BlockPair(), PairOf(1));
    Key(Qt::Key_Down);
    EXPECT_EQ(BlockPair(), PairOf(2));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_TRUE(Checked(*page, 11719));
    EXPECT_EQ(BlockPair(), PairOf(9));

    // Each option's letter, from the held pair; the page's controls share no letter.
    for (int option = 0; option < 10; ++option) {
        SCOPED_TRACE(option);
        OpenTheWizardsPair();
        const QChar letter(letters[static_cast<std::size_t>(option)]);
        EXPECT_TRUE(platform::HasMnemonic(platform::GetWindowText(Control(*page, 11720 + option)), letter));
        Key(letter.isDigit() ? Qt::Key_0 + letter.digitValue() : Qt::Key_A + (letter.toUpper().unicode() - u'A'),
            Qt::AltModifier);
        EXPECT_EQ(combined->GetOption(), option);
        EXPECT_TRUE(Checked(*page, 11710 + option));
        EXPECT_EQ(BlockPair(), PairOf(option));
        EXPECT_EQ(QApplication::focusWidget(), Control(*page, 11710 + option));
        std::map<QChar, int> shown;
        for (QWidget* control : page->GetWnd()->findChildren<QWidget*>())
            if (control->isVisible() && control->isEnabled())
                if (const QChar mnemonic = platform::MnemonicOf(platform::GetWindowText(control)); !mnemonic.isNull())
                    if (const auto [at, fresh] = shown.emplace(mnemonic.toUpper(), platform::ControlIdOf(control)); !fresh)
                        ADD_FAILURE() << "letter " << QString(mnemonic).toStdString() << " on " << at->second << " and "
                                      << platform::ControlIdOf(control);
    }
}

// The letters mark the caption's word they begin, else their first place in it, and the
// captions read as before.
TEST_F(PoAndTEditorTest, TheOptionsLettersMarkTheirWords)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        int option;
        const char16_t* caption;
    } cases[] = {
        {0, u"p° calculated from Psat &gas, temperature from p°"},
        {3, u"p° calc&ulated from temperature"},
        {4, u"p° measured at inter&vals"},
        {5, u"E&ntered p° and temperature"},
        {7, u"p° measured in p° tube (port &3)"},
        {8, u"p° measured for &each point"},
        {9, u"p° measured and ad&justed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(po_editor::SelectionCaptionWithLetter(c.option, false, false), CStr(c.caption)) << c.option;
        EXPECT_EQ(platform::WithoutMnemonics(ToQString(po_editor::SelectionCaptionWithLetter(c.option, false, false))),
                  ToQString(po_editor::SelectionCaption(c.option, false, false)));
    }
    EXPECT_EQ(po_editor::SelectionCaptionWithLetter(5, false, true), CStr(u"E&ntered values only"));
}

}  // namespace VESTRA_TEST_FILE
