#pragma once
// CAllReadingsView48xx: the analyser's all-readings form. Which rows exist follows the
// unit's configuration (ports, the 10-torr and low-range transducers); the values come
// from every readings record of the manual channel.

#include <cstdint>
#include <vector>

#include "instrument/channels/ManualSnk.h"
#include "operation/manual/gui/AllReadingsView.h"

class CCommManual;
class CInstConfig4810;

class CAllReadingsView48xx : public CAllReadingsView, public CManualSnk {
public:
    struct SReadingDef {
        std::uint16_t valueControl;
        std::uint16_t value2Control;  // 0: none
        std::uint16_t unitControl;    // 0: none
        std::int32_t valueOffset;
        std::int32_t value2Offset;
        TFormatter<double>* formatter;
        std::uint16_t unitTextId;
    };

    CAllReadingsView48xx(CVXViewFrame* frame, CCommManual* channel, const CInstConfig4810& config);
    ~CAllReadingsView48xx() override;

    // The form's template for the analyser's port count.
    static unsigned TemplateFor(int portCount);
    static int DefaultWidth();
    static int DefaultHeight();

    const std::vector<SReadingDef>& GetReadingDefs() const { return readingDefs; }

    void OnReadings(const std::uint8_t* record) override;

private:
    std::uint8_t lowRangeIs100mT;
    std::vector<SReadingDef> readingDefs;
};
