#pragma once
// CGasAdsStatusView: the full analysis status of the analyser's ports, one block per port
// (title, phase bar, sample line, header and data rows, message). It keeps one record per
// shown port with the values it was given, so that the texts follow a change of the user's
// units, and paints every port through one memory picture so that frequent updates do not
// flicker. It does not observe the analyser itself: the status views bound to the
// operation channel derive from it. The last-point and live-graph views reuse its records
// and replace the port block.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "core/units/BaseUnitsNotify.h"
#include "ui/frames/VXDrawView.h"

class CGasAdsStatusView : public CVXDrawView, public CBaseUnitsNotify {
public:
    struct SPortData {
        explicit SPortData(std::uint8_t portNumber) : port(portNumber) {}
        CStr sampleText;
        CStr phaseText;
        CStr spareText;
        CStr pointText;
        CStr pressureText;
        CStr relativePressureText;
        CStr quantityText;
        CStr poText;
        CStr timeText;
        CStr message;
        std::uint8_t error = 0;
        // The analyser holds the port's run (its suspended flag): the run is suspended,
        // not in error, although the analyser raises its error flag while it holds a run.
        std::uint8_t suspended = 0;
        // The analyser evacuates the port: no phase of an isotherm, the bar one segment.
        std::uint8_t evacuating = 0;
        // The run is over (phase 4 given): the last segment's phase, read "Finished".
        std::uint8_t finished = 0;
        std::int32_t phase = 0;
        std::uint16_t percentage = 0;
        std::uint8_t pressureValid = 0;
        double pressure = 0.0;
        std::int32_t pressureDecimals = -1;
        std::uint8_t relativePressureValid = 0;
        double relativePressure = 0.0;
        std::int32_t relativePressureDecimals = -1;
        std::uint8_t quantityValid = 0;
        double quantityAdsorbed = 0.0;
        std::uint8_t poValid = 0;
        double po = 0.0;
        std::uint8_t phase3Shown = 0;
        std::uint8_t port;
    };

    // The labels, in the order LoadLabels keeps them.
    enum ELabel : int {
        kSampleLineLabel, kPortHeader, kSampleHeader, kIdleHeader, kPhaseHeader, kPointHeader,
        kPressureHeader, kRelativePressureHeader, kQuantityHeader, kPoHeader, kTimeHeader,
        kMessageLabel, kPhaseLabel1, kPhaseLabel2, kPhaseLabel3, kPhaseLabel4, kLabelCount
    };

    // The phase bar's five column edges in pixels.
    struct SPhaseBar {
        int x[5] = {};
    };

    // Every port 0 .. portCount - 1.
    CGasAdsStatusView(CVXViewFrame* parent, int portCount, COLORREF textColour, COLORREF backgroundColour);
    // Only the listed 0-based ports of portCount.
    CGasAdsStatusView(CVXViewFrame* parent, int portCount, const std::vector<std::uint8_t>& ports,
                      COLORREF textColour, COLORREF backgroundColour);
    ~CGasAdsStatusView() override;

    // Per-port values; a port without a record is ignored. Each invalidates the view.
    virtual void SetSampleText(int port, const CStr& text);
    virtual void SetPhase(int port, int phase, bool error, std::uint16_t percentage);
    virtual void SetSuspended(int port, bool suspended);
    virtual void SetEvacuating(int port, bool evacuating);
    virtual void SetPointCount(int port, bool shown, std::uint16_t n, std::uint16_t m);
    virtual void SetPressure(int port, bool valid, double pressure, int decimals);
    virtual void SetRelativePressure(int port, bool valid, double value, int decimals);
    virtual void SetQuantityAdsorbed(int port, bool valid, double value);
    virtual void SetPo(int port, bool valid, double value);
    virtual void SetTime(int port, bool valid, std::uint16_t seconds);
    virtual void SetSpareText(int port, const CStr& text);
    virtual void SetMessage(int port, const CStr& text);
    // Whether the port's phase bar gives the Po phase a segment of its own (no repaint).
    virtual void SetPhase3Shown(int port, bool on);

    // Drops every record and shows the one port alone.
    void SetSinglePort(int port);
    void SetSpread(bool spread) { m_spread = spread; }
    void LoadLabels();
    void OnUnitsChanged() override;

    virtual int GetPreferredWidth() const;
    virtual int GetPreferredHeight() const;
    // The preferred size: a frame that lays the view out by its size hint (the analysis
    // window's band at its bottom) gives it the room its lines need.
    QSize sizeHint() const override { return {GetPreferredWidth(), GetPreferredHeight()}; }

    // The port's record; null when the port is not shown.
    const SPortData* GetPortData(int port) const;
    const CStr& GetLabel(int label) const { return m_labels[label]; }
    // Ports with a record.
    int CountShownPorts() const;
    // Whether any shown port has started (stored phase at least 1).
    bool AnyPortStarted() const;

    // The layout units: average character width and line height of the dialog font.
    static int CharWidth();
    static int LineHeight();
    // The phase bar's columns for a view of the width, in units of the character width.
    static SPhaseBar PhaseBarColumns(int viewWidth, int charWidth, bool phase3Shown);

    void Draw(QPainter& painter) override;
    // The memory picture covers every pixel: nothing to erase.
    void EraseBackground(QPainter&) override {}

protected:
    using PortList = std::vector<std::shared_ptr<SPortData>>;
    const PortList& Ports() const { return m_ports; }
    COLORREF TextColour() const { return m_textColour; }

    virtual void DrawTitle(QPainter& painter, const QRect& block, const SPortData& data);
    virtual void DrawPhaseBar(QPainter& painter, const QRect& bar, const SPortData& data);
    virtual void DrawSampleLine(QPainter& painter, const QRect& line, const SPortData& data);
    // Draws the message line whose top-left the rectangle gives; answers its bottom.
    virtual int DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data);
    virtual int TopMargin(int lineHeight) const;
    virtual int NeededHeight() const;
    // Draws one port's block at the rectangle's top-left; answers the block's height.
    virtual int DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data);
    virtual void DrawHeaderRow(QPainter& painter, const QRect& row);
    virtual void DrawDataRow(QPainter& painter, const QRect& row, const SPortData& data);

    // The message as the views show it: with the error text while the port has an error.
    CStr MessageText(const SPortData& data) const;
    // Whether the port's run is suspended: the analyser holds a run between its start and
    // its end (an idle or finished port is not suspended, whatever its flag).
    static bool IsHeld(const SPortData& data) {
        return data.suspended != 0 && data.finished == 0 && (data.phase != 0 || data.evacuating != 0);
    }
    // Whether the port shows the analyser's error: its flag, unless the run is suspended.
    static bool ShowsError(const SPortData& data) { return data.error != 0 && !IsHeld(data); }
    // Column k (0-based) of seven across the row.
    static QRect Cell(const QRect& row, int k);
    // Whether data is the first port of the list that has a record.
    bool IsFirstShownPort(const SPortData& data) const;
    // Every text of the view goes through here.
    virtual void DrawText(QPainter& painter, const QRect& cell, const CStr& text, int flags) const;

private:
    SPortData* Find(int port);
    void Changed();
    void RebuildNumbers(SPortData& data);
    static void RebuildPhaseText(SPortData& data);

    PortList m_ports;
    CStr m_labels[kLabelCount];
    COLORREF m_textColour;
    COLORREF m_backgroundColour;
    bool m_spread = false;
};
