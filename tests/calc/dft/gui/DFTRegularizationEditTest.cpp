// The smoothing choice of a DFT report in a real form: the 15 values as the list shows
// them, the user's own value enabled only while chosen and relabelled as it is typed, the
// report graph's pick, and the weighting box.
#include "calc/dft/gui/DFTRegularizationEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "calc/dft/DFTRegularization.h"
#include "core/gui/QtText.h"
#include "tests/calc/dft/gui/DFTEditorForm.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace dfttest;

// The values at width 8 with 5 decimals; the user value (0.2 by default) labelled.
QStringList DefaultItems(const QString& user = QStringLiteral(" 0.20000"))
{
    // Each text is eight characters wide: "10.00000" fills it, the smaller values get one leading
    // space. Five decimals round what is shown and not what is stored, so entry 4, 0.000316, reads
    // " 0.00032". A caller that passes its own user text must include the leading space.
    return {" 0.00000", " 0.00001", " 0.00003", " 0.00010", " 0.00032", " 0.00100", " 0.00316", " 0.01000",
            " 0.03160", " 0.10000", " 0.31600", " 1.00000", " 3.16000", "10.00000", user + ToQString(CStr(32600u))};
}

class DFTRegularizationEditTest : public ::testing::Test {
protected:
    // Without an observer the editor takes a typed value at another moment, when the field is
    // left, so withObserver chooses between two behaviours and not just whether notices are
    // counted.
    CDFTRegularizationEdit* Make(bool withObserver = true, bool showWeighting = true)
    {
        return new CDFTRegularizationEdit(setting, &view, withObserver ? &observer : nullptr, showWeighting);
    }
    QLineEdit* UserEdit() const { return qobject_cast<QLineEdit*>(view.GetDlgItem(kUserValue)); }
    QCheckBox* WeightingBox() const { return qobject_cast<QCheckBox*>(view.GetDlgItem(kWeighting)); }
    // Sends real key events, so the editor sees each text on the way to the last one. Selecting
    // everything first makes the first key replace the old value instead of adding to it.
    void Type(const QString& text) const
    {
        QLineEdit* edit = UserEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    CDFTRegularization setting;
    FormView view;
    CountingObserver observer;
};

TEST_F(DFTRegularizationEditTest, TheListShowsTheFifteenValuesTheLastAsTheUsers)
{
    // The locale fixes both the decimal point of the list texts and the language of the " (user)"
    // suffix, so the comparisons do not depend on the machine's settings.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    EXPECT_EQ(ToQString(CStr(32600u)), QStringLiteral(" (user)"));
    setting.SetType(7);
    Make();
    ASSERT_TRUE(view.Open());
    EXPECT_EQ(view.Items(kValueList), DefaultItems());
    EXPECT_EQ(view.Combo(kValueList)->currentIndex(), 7);
    EXPECT_FALSE(UserEdit()->isEnabled());
    EXPECT_EQ(observer.Total(), 0);
    EXPECT_EQ(view.modifiedCalls, 0);
}

TEST_F(DFTRegularizationEditTest, PickingTheUserEntryEnablesItsFieldAndAPresetDisablesIt)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Make();
    ASSERT_TRUE(view.Open());
    ASSERT_FALSE(UserEdit()->isEnabled());

    // Entry 14 is the last of the fifteen and the one with a value of its own, so its field opens
    // for input. Each pick gives one candidate notice and no other kind, here and for the preset
    // below.
    view.Pick(kValueList, 14);
    EXPECT_EQ(setting.GetType(), 14);
    EXPECT_TRUE(UserEdit()->isEnabled());
    EXPECT_TRUE(view.IsModified());
    EXPECT_EQ(observer.candidateChosen, 1);

    view.Pick(kValueList, 3);
    EXPECT_EQ(setting.GetType(), 3);
    EXPECT_DOUBLE_EQ(setting.GetValue(), 0.0001);
    EXPECT_FALSE(UserEdit()->isEnabled());
    EXPECT_EQ(observer.candidateChosen, 2);
    EXPECT_EQ(observer.Total(), 2);
}

TEST_F(DFTRegularizationEditTest, TypingAUserValueRelabelsTheLastItemAsItIsTyped)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    setting.SetType(14);
    Make();
    ASSERT_TRUE(view.Open());
    ASSERT_TRUE(UserEdit()->isEnabled());
    Type(QStringLiteral("0.5"));
    // Still typing: the value is taken and shown without leaving the field.
    EXPECT_TRUE(UserEdit()->hasFocus());
    EXPECT_DOUBLE_EQ(setting.GetValueAt(14), 0.5);
    EXPECT_EQ(view.Items(kValueList), DefaultItems(QStringLiteral(" 0.50000")));
    EXPECT_EQ(view.Combo(kValueList)->currentIndex(), 14);
    // How many notices three keystrokes give is left open, but each must be a value notice.
    // Relabelling item 14 replaces its text under the selection, and that must not come out as a
    // new pick.
    EXPECT_GE(observer.valueChanged, 1);
    EXPECT_EQ(observer.valueChanged, observer.Total());
    EXPECT_EQ(setting.GetType(), 14);
}

TEST_F(DFTRegularizationEditTest, WithoutObserverTheUserValueIsTakenWhenTheFieldIsLeft)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    setting.SetType(14);
    Make(false);
    ASSERT_TRUE(view.Open());
    Type(QStringLiteral("0.05"));
    // The field still has the focus, so the default 0.2 stands; moving to another control is what
    // stores 0.05 and relabels the item.
    EXPECT_DOUBLE_EQ(setting.GetValueAt(14), 0.2);
    view.GetDlgItem(kSpareEdit)->setFocus();
    EXPECT_DOUBLE_EQ(setting.GetValueAt(14), 0.05);
    EXPECT_EQ(view.Items(kValueList).last(), QStringLiteral(" 0.05000") + ToQString(CStr(32600u)));
    EXPECT_EQ(view.Combo(kValueList)->currentIndex(), 14);
    EXPECT_TRUE(view.IsModified());
}

TEST_F(DFTRegularizationEditTest, AUserValueAboveTenIsRefused)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    setting.SetType(14);
    Make();
    ASSERT_TRUE(view.Open());
    Type(QStringLiteral("12"));
    // Leaving the field gives the editor a second chance to take the text, and 12 must be refused
    // then as well.
    view.GetDlgItem(kSpareEdit)->setFocus();
    EXPECT_DOUBLE_EQ(setting.GetValueAt(14), 1.0);  // "1" was a valid value on the way
    EXPECT_EQ(view.Items(kValueList).last(), QStringLiteral(" 1.00000") + ToQString(CStr(32600u)));
}

// Select as the smoothing graph's pick: each entry as the user's choice.
TEST_F(DFTRegularizationEditTest, SelectOfEachEntryBehavesAsTheUsersPick)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CDFTRegularizationEdit* editor = Make();
    ASSERT_TRUE(view.Open());
    int expectedNotices = 0;
    for (int index : {0, 5, 14, 14, 13, 0, 9}) {
        SCOPED_TRACE(index);
        // Has to be worked out before Select, which changes the type it is compared with. The
        // second 14 in a row is the case in point: nothing changes, so no further notice is
        // expected.
        const bool changes = index != setting.GetType();
        editor->Select(index);
        if (changes)
            ++expectedNotices;
        EXPECT_EQ(setting.GetType(), index);
        EXPECT_EQ(view.Combo(kValueList)->currentIndex(), index);
        EXPECT_EQ(UserEdit()->isEnabled(), index == 14);
        EXPECT_EQ(observer.candidateChosen, expectedNotices);
    }
    EXPECT_EQ(observer.Total(), expectedNotices);
    EXPECT_TRUE(view.IsModified());
}

// The valid entries run from 0 to 14. For an index outside them the record keeps entry 4 and its
// 0.000316, though the list ends with nothing selected, so here the list and the record differ
// without a notice or a modified mark.
TEST_F(DFTRegularizationEditTest, SelectPastTheListSelectsNothingAndChangesNothing)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    setting.SetType(4);
    CDFTRegularizationEdit* editor = Make();
    ASSERT_TRUE(view.Open());
    for (int index : {15, 16, -1}) {
        SCOPED_TRACE(index);
        editor->Select(index);
        EXPECT_EQ(setting.GetType(), 4);
        EXPECT_DOUBLE_EQ(setting.GetValue(), 0.000316);
    }
    EXPECT_EQ(view.Combo(kValueList)->currentIndex(), -1) << "15 selects nothing";
    EXPECT_EQ(observer.Total(), 0);
    EXPECT_EQ(view.modifiedCalls, 0);
}

TEST_F(DFTRegularizationEditTest, TheWeightingBoxShowsOnlyWhenAskedAndItsClickIsAModelChange)
{
    Make(true, true);
    ASSERT_TRUE(view.Open());
    ASSERT_FALSE(WeightingBox()->isHidden());
    EXPECT_TRUE(WeightingBox()->isChecked());
    // On the box itself: the control is wider than its text.
    QTest::mouseClick(WeightingBox(), Qt::LeftButton, {}, QPoint(6, WeightingBox()->height() / 2));
    // The box starts checked, so one click turns weighting off. This counts as a model change,
    // unlike a pick in the value list, which counts as a candidate.
    EXPECT_FALSE(setting.IsWeighted());
    EXPECT_EQ(observer.modelChanged, 1);
    EXPECT_EQ(observer.Total(), 1);
    EXPECT_TRUE(view.IsModified());

    CDFTRegularization hidden;
    FormView other;
    new CDFTRegularizationEdit(hidden, &other, &observer, false);
    ASSERT_TRUE(other.Open());
    // The control is still on the form when weighting is not asked for; the editor hides it.
    EXPECT_TRUE(other.GetDlgItem(kWeighting)->isHidden());
}

TEST_F(DFTRegularizationEditTest, CreateEditorNeedsAnOwnerView)
{
    EXPECT_EQ(setting.CreateEditor(nullptr, &observer, true), nullptr);
    CDFTRegularizationEdit* editor = setting.CreateEditor(&view, &observer, false);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(view.Open());
    EXPECT_EQ(view.Items(kValueList).size(), 15);
    EXPECT_TRUE(WeightingBox()->isHidden());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
