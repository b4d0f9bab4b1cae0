/*
 * Builds the all-readings form from the unit's configuration and fills it from the channel's
 * records. The constructor lists one definition per reading, with its controls, record offsets and
 * formatter, then makes the fields and rows from that list. OnReadings walks the same list to copy
 * the floats into the rows and has the base class format them.
 */
#include "operation/manual/gui/AllReadingsView48xx.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/frames/DialogFonts.h"

namespace {

constexpr unsigned kPortLabelFormat = 30085;
constexpr unsigned k100mTorrLabel = 30087;
constexpr int kFirstPortLabel = 15251;
constexpr int k10TorrLabel = 15257;
constexpr int kLowRangeLabel = 15258;
constexpr std::uint16_t kUnitP = 38;
constexpr std::uint16_t kUnitPPo = 39;

float FloatAt(const std::uint8_t* record, std::int32_t offset) {
    // Copied bytewise because the record pointer need not be aligned for a float.
    float value = 0.0f;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

}  // namespace

unsigned CAllReadingsView48xx::TemplateFor(int portCount) {
    if (portCount == 6) return 30086;
    if (portCount == 4) return 30087;
    // Any count other than 6 or 4 gets this template.
    return 30088;
}

int CAllReadingsView48xx::DefaultWidth() { return 68 * GetDialogTextMetrics().averageCharWidth; }

int CAllReadingsView48xx::DefaultHeight() {
    // A negative external leading counts as 0. A height of 13 with a leading of 3 gives 35 * 16 =
    // 560.
    return 35 * (GetDialogTextMetrics().height + std::max(GetDialogTextMetrics().externalLeading, 0));
}

CAllReadingsView48xx::CAllReadingsView48xx(CVXViewFrame* frame, CCommManual* channel, const CInstConfig4810& config)
    : CAllReadingsView(frame, TemplateFor(config.GetNumPorts())), lowRangeIs100mT(config.Has100mT() ? 1 : 0) {
    const bool has10Torr = config.Has10Torr();
    const bool hasLowRange = config.Has1Torr() || config.Has100mT();
    auto* pressure = &DMC1000Torr::StaticFormatter();
    // The second value of each definition lies 72 bytes after the first, here 56 and 128; new
    // definitions have to follow the record's layout.
    readingDefs.push_back({15218, 15228, 15223, 56, 128, pressure, 0});
    if (has10Torr) readingDefs.push_back({15219, 15229, 15224, 60, 132, &DMC10Torr::StaticFormatter(), 0});
    if (hasLowRange) {
        // When both low-range transducers are configured, the 100 mTorr one decides the formatter
        // and the label.
        auto* low = lowRangeIs100mT ? &DMC100mTorr::StaticFormatter() : &DMC1Torr::StaticFormatter();
        readingDefs.push_back({15220, 15230, 15225, 64, 136, low, 0});
    }
    readingDefs.push_back({15221, 15231, 15226, 48, 120, &DMCManTemp::StaticFormatter(), 0});
    readingDefs.push_back({15222, 15232, 15227, 52, 124, &DMCVacLevel::StaticFormatter(), 0});
    for (int i = 0; i < config.GetNumPorts(); ++i) {
        const std::array<CUnitText::SChoiceText, 3> units = {
            {{kUnitP, 1177}, {kUnitPPo, 1181}, {kNoUnitsChoice, kNoUnitsChoice}}};
        AddField(std::make_unique<CUnitText>(kFirstPortLabel + i, GasPressureSym_T::Instance(), units,
                                             CStr(LoadFormat(kPortLabelFormat) % (i + 1)), CStr()));
        const auto port = static_cast<std::uint16_t>(i);
        // Control ids come in blocks of six, one id per port, so a seventh port would run into the
        // next block. The third port has i = 2 and takes controls 15202, 15214 and 15208 with the
        // floats at 76 and 148.
        readingDefs.push_back({static_cast<std::uint16_t>(15200 + port), static_cast<std::uint16_t>(15212 + port),
                               static_cast<std::uint16_t>(15206 + port), 68 + 4 * i, 140 + 4 * i, pressure, 0});
        readingDefs.push_back({static_cast<std::uint16_t>(15233 + port), static_cast<std::uint16_t>(15245 + port),
                               static_cast<std::uint16_t>(15239 + port), 92 + 4 * i, 164 + 4 * i, pressure, 0});
    }
    auto hide = [this](std::initializer_list<int> controls) {
        // An id without a control in the template is skipped.
        for (int id : controls)
            if (QWidget* control = GetDlgItem(id)) control->hide();
    };
    if (!has10Torr) hide({k10TorrLabel, 15219, 15229, 15224});
    if (!hasLowRange) hide({kLowRangeLabel, 15220, 15230, 15225});
    if (config.Has100mT())
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kLowRangeLabel)))
            label->setText(ToQString(CStr(k100mTorrLabel)));
    for (const SReadingDef& def : readingDefs) {
        // Row adds the entry on first use. The row keeps plain pointers to fields handed over to
        // the form.
        SReadingRow& row = Row(def.valueControl);
        row.valueField = AddField(std::make_unique<CVXStaticField>(def.valueControl));
        if (def.value2Control != 0) row.value2Field = AddField(std::make_unique<CVXStaticField>(def.value2Control));
        if (def.unitControl != 0) row.unitField = AddField(std::make_unique<CVXStaticField>(def.unitControl));
        row.formatter = def.formatter;
        row.unitTextId = def.unitTextId;
    }
    InitFields();
    show();
    // Attached last, so that a record finds the definitions, rows and fields complete.
    CManualSnk::Attach(channel);
}

CAllReadingsView48xx::~CAllReadingsView48xx() {
    // Emptied before detaching, so a record that still arrives fills no row.
    readingDefs.clear();
    CManualSnk::Detach();
}

void CAllReadingsView48xx::OnReadings(const std::uint8_t* record) {
    // The length isn't passed, so the caller must supply the full record: with six ports the last
    // float read starts at 184 and ends at 188.
    if (!record) return;
    for (const SReadingDef& def : readingDefs) {
        SReadingRow& row = Row(def.valueControl);
        row.value = FloatAt(record, def.valueOffset);
        if (def.value2Control != 0) row.value2 = FloatAt(record, def.value2Offset);
    }
    CAllReadingsView::Refresh();
}
