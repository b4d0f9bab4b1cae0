// The analyser's all-readings form: which rows exist for a configuration, where each value
// of the readings record goes, and how the rows follow the user's pressure unit.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>
#include <memory>
#include <vector>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "operation/manual/gui/AllReadingsView48xx.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "ui/fields/edit/VXStaticField.h"

namespace VESTRA_TEST_FILE {

namespace {

using statusviews::Host;
using statusviews::Text;

// Choice numbers within the gas-pressure quantity. The unit-change test shows their effect: a
// reading of 760 appears as 760.00 under the first and as 101.32 under the second, so records
// carry mmHg.
constexpr std::uint16_t kMmHg = 34;
constexpr std::uint16_t kKPa = 32;

// The active choice is shared by the whole process, so a change made in one test would reach the
// next if the fixture did not set it back.
void SetPressureUnit(std::uint16_t choice) {
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), choice);
}

// A readings record with a float at each offset.
std::vector<std::uint8_t> Record(std::initializer_list<std::pair<int, float>> values) {
    // Every offset not listed reads as 0.0. The copy has no bounds check, so an offset must be at
    // most 292 for its four bytes to fit.
    std::vector<std::uint8_t> record(296, 0);
    for (const auto& [offset, value] : values) std::memcpy(record.data() + offset, &value, sizeof value);
    return record;
}

// Builds views without a channel and feeds them records straight through OnReadings. The pressure
// unit and the port-count option are process-wide, so the constructor fixes them and the
// destructor puts them back, which keeps the tests independent of their order.
class AllReadingsViewTest : public ::testing::Test {
protected:
    AllReadingsViewTest() {
        SetPressureUnit(kMmHg);
        SetOption(CInstConfig4810::kPortCountOption);  // the configuration keeps any port count
    }
    ~AllReadingsViewTest() override {
        SetPressureUnit(kMmHg);
        // m_portOption was read before the constructor body set the option, so an option that was
        // already on before the test stays on.
        if (!m_portOption) ClearOption(CInstConfig4810::kPortCountOption);
    }

    // The configuration lives only for this call, while the tests go on using the view. The view
    // therefore has to settle its rows and template during construction.
    std::unique_ptr<CAllReadingsView48xx> Make(int ports, bool has10Torr, bool has1Torr, bool has100mT) {
        CInstConfig4810 config(1);
        config.SetNumPorts(static_cast<std::uint8_t>(ports));
        config.SetHas10Torr(has10Torr);
        config.SetHas1Torr(has1Torr);
        config.SetHas100mT(has100mT);
        return std::make_unique<CAllReadingsView48xx>(host.frame, nullptr, config);
    }
    static std::string ControlText(const CAllReadingsView& view, int id) {
        auto* label = qobject_cast<QLabel*>(view.GetDlgItem(id));
        return label ? label->text().toStdString() : "<none>";
    }
    // A missing control counts as not hidden, so expecting true also proves that the control
    // exists. isHidden looks at the control's own flag and does not depend on the frame being
    // shown.
    static bool Hidden(const CAllReadingsView& view, int id) {
        QWidget* control = view.GetDlgItem(id);
        return control && control->isHidden();
    }

    // Initialised before the constructor body runs, which is what lets it hold the option's
    // earlier value.
    bool m_portOption = IsOptionSet(CInstConfig4810::kPortCountOption);
    Host host;
};

TEST_F(AllReadingsViewTest, TemplateByPortCount) {
    EXPECT_EQ(CAllReadingsView48xx::TemplateFor(6), 30086u);
    EXPECT_EQ(CAllReadingsView48xx::TemplateFor(4), 30087u);
    EXPECT_EQ(CAllReadingsView48xx::TemplateFor(2), 30088u);
    // Three ports have no template of their own and take the two-port one.
    EXPECT_EQ(CAllReadingsView48xx::TemplateFor(3), 30088u);
}

TEST_F(AllReadingsViewTest, TwoPortsGetRowsForPortsZeroAndOne) {
    auto view = Make(2, true, true, false);
    std::vector<int> controls;
    for (const auto& def : view->GetReadingDefs()) controls.push_back(def.valueControl);
    // Five fixed rows come first, then two rows for each port: 15200 + i and 15233 + i. Two ports
    // make 5 + 2 x 2 = 9 rows.
    EXPECT_EQ(controls, (std::vector<int>{15218, 15219, 15220, 15221, 15222, 15200, 15233, 15201, 15234}));
    EXPECT_EQ(view->FindRow(15202), nullptr);
    // Index 6 is the second row of port 1, at 92 + 4 x 0. Index 7 is the first row of port 2,
    // whose first value is at 68 + 4 = 72 and whose second is 72 bytes further on, at 144.
    EXPECT_EQ(view->GetReadingDefs()[6].valueOffset, 92);
    EXPECT_EQ(view->GetReadingDefs()[7].value2Offset, 144);
    // The port labels follow the symbolic pressure units.
    EXPECT_NE(ControlText(*view, 15251).find("Port 1"), std::string::npos);
    EXPECT_NE(ControlText(*view, 15252).find("Port 2"), std::string::npos);
}

// Each row's label names what the row shows: a port's first row, its pressure (offset 68 +
// 4i), "Port N pressure"; its second, its p° tube (92 + 4i), "Port N " and the units' symbol
// of p°; in every template.
TEST_F(AllReadingsViewTest, EachPortRowIsLabelledWithWhatItShows) {
    for (const int ports : {6, 4, 2}) {
        auto view = Make(ports, true, true, false);
        // The label at the left of a value control, on its row.
        const auto labelOf = [&view](int control) -> std::string {
            // The geometries are compared as they stand, which works only while labels and values
            // share one parent. A label matches when its top equals the value's and it ends left
            // of it, so a row moved by one pixel in a template gives "<no label>".
            const QWidget* value = view->GetDlgItem(control);
            if (value == nullptr) return "<no control>";
            for (const QLabel* label : view->findChildren<QLabel*>())
                if (label->geometry().right() < value->geometry().left() && label->geometry().top() == value->geometry().top())
                    return label->text().toStdString();
            return "<no label>";
        };
        for (int i = 0; i < ports; ++i) {
            const std::string port = "Port " + std::to_string(i + 1) + " ";
            EXPECT_EQ(labelOf(15200 + i), port + "pressure") << ports << " ports, port " << i + 1;
            EXPECT_EQ(labelOf(15233 + i), port + "p°") << ports << " ports, port " << i + 1;
            // The five fixed rows shift the index. Port 6 (i = 5) has rows 15 and 16 with offsets
            // 88 and 112, so the first block of six floats ends just where the second begins, at
            // 92.
            EXPECT_EQ(view->GetReadingDefs()[5 + 2 * i].valueOffset, 68 + 4 * i);
            EXPECT_EQ(view->GetReadingDefs()[6 + 2 * i].valueOffset, 92 + 4 * i);
        }
    }
}

TEST_F(AllReadingsViewTest, ValuesGoToTheirRows) {
    auto view = Make(6, true, true, false);
    view->OnReadings(Record({{56, 50.0f}, {128, 49.5f}, {48, 25.25f}, {68 + 4 * 5, 12.0f}, {164 + 4 * 5, 13.0f},
                             {60, 1.5f}, {64, 0.125f}})
                         .data());
    EXPECT_EQ(ControlText(*view, 15218), "50.00");
    EXPECT_EQ(ControlText(*view, 15228), "49.50");
    EXPECT_EQ(ControlText(*view, 15223), Text(view->FindRow(15218)->formatter->GetUnitsText()));
    EXPECT_EQ(ControlText(*view, 15205), "12.00");
    EXPECT_EQ(ControlText(*view, 15250), "13.00");
    EXPECT_EQ(ControlText(*view, 15219), "1.5000");
    EXPECT_EQ(ControlText(*view, 15220), "0.12500");
}

TEST_F(AllReadingsViewTest, AbsentTransducersHaveNoRowsAndHiddenControls) {
    auto view = Make(6, false, false, false);
    EXPECT_EQ(view->FindRow(15219), nullptr);
    EXPECT_EQ(view->FindRow(15220), nullptr);
    // Four controls belong to each of the two transducers, and they must go together so that no
    // label or unit is left without its value.
    for (int id : {15257, 15219, 15229, 15224, 15258, 15220, 15230, 15225}) EXPECT_TRUE(Hidden(*view, id)) << id;
    view->OnReadings(Record({{60, 7.0f}, {132, 8.0f}}).data());
    EXPECT_EQ(ControlText(*view, 15219), "");
    EXPECT_FALSE(Hidden(*view, 15218));
}

TEST_F(AllReadingsViewTest, TheTenthTorrTransducerFormatsTheLowRangeRow) {
    auto view = Make(6, true, false, true);
    ASSERT_NE(view->FindRow(15220), nullptr);
    // The low-range row 15220 serves either the 0.1-torr or the 1-torr transducer; only the
    // formatter and the label differ. The addresses are compared, as each quantity type has one
    // static formatter.
    EXPECT_EQ(view->FindRow(15220)->formatter, &DMC100mTorr::StaticFormatter());
    EXPECT_EQ(ControlText(*view, 15258), Text(30087));
    EXPECT_FALSE(Hidden(*view, 15258));
    auto oneTorr = Make(6, true, true, false);
    EXPECT_EQ(oneTorr->FindRow(15220)->formatter, &DMC1Torr::StaticFormatter());
}

TEST_F(AllReadingsViewTest, APressureUnitChangeReformatsEveryRowAtOnce) {
    auto view = Make(6, true, true, false);
    view->OnReadings(Record({{56, 760.0f}, {68, 760.0f}}).data());
    EXPECT_EQ(ControlText(*view, 15218), "760.00");
    // No second record follows, and the first was a temporary destroyed at the end of its
    // statement. The new text must come from what the view took in during OnReadings.
    SetPressureUnit(kKPa);
    EXPECT_EQ(ControlText(*view, 15218).substr(0, 6), "101.32");
    EXPECT_EQ(ControlText(*view, 15200).substr(0, 6), "101.32");
    EXPECT_EQ(ControlText(*view, 15223), Text(view->FindRow(15218)->formatter->GetUnitsText()));
}

TEST_F(AllReadingsViewTest, DefaultSizeInDialogFontUnits) {
    // The default sizes are worked out from the dialog font, so the fonts have to be in place
    // first. The pixel counts vary with the font, and only the factors 68 and 35 are fixed.
    testgui::EnsureDialogFonts();
    EXPECT_GT(CAllReadingsView48xx::DefaultWidth(), 0);
    EXPECT_EQ(CAllReadingsView48xx::DefaultWidth() % 68, 0);
    EXPECT_EQ(CAllReadingsView48xx::DefaultHeight() % 35, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
