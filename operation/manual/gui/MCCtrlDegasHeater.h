#pragma once
// CMCCtrlDegasHeater: the heater of one of the analyser's twelve degas ports (its index,
// 1 to 12, is the port number). It shows the current temperature, and while on its target
// and ramp rate, in three boxes under its picture; heater 1 also draws the rows'
// captions. Switching it on (through its settings dialog) or off sends one manual
// command; what it shows follows the readings.

#include <cstdint>

#include "core/text/Str.h"

#include "operation/manual/gui/MCCtrlBitmap.h"

class CCommManual;

class CMCCtrlDegasHeater : public CMCCtrlBitmap {
public:
    static constexpr int kSettingsCommand = 3570;
    static constexpr int kOffCommand = 3571;
    static constexpr unsigned kSettingsTemplate = 5072;
    static constexpr int kTargetField = 152;
    static constexpr int kRateField = 149;
    static constexpr int kRateUnits = 151;
    static constexpr int kFirstHeater = 1;
    static constexpr int kLastHeater = 12;
    // A current temperature from this on is shown as dashes.
    static constexpr std::uint16_t kNoTemperature = 900;

    CMCCtrlDegasHeater(CCommManual* channel, char character);

    // Switches the heater on with the rate and target.
    void SetHeater(double rate, std::uint16_t target);
    void SwitchOff();

    COLORREF GetColour() const override;
    void Activate(CManualControlViewBase* view) override;
    void OnMenuCommand(int commandId, CManualControlViewBase* view) override;
    void PrepareMenu(QMenu& menu) override;
    void Draw(QPainter& painter) override;
    CMCControl* Clone(QPoint position, char parameter) override;

    // What the readings report.
    void ShowState(bool on, std::uint16_t target, std::uint16_t current, double rate);
    std::uint16_t GetTargetTemperature() const { return targetTemperature; }
    std::uint16_t GetCurrentTemperature() const { return currentTemperature; }
    double GetRampRate() const { return rampRate; }

    // The texts of the three boxes under the picture: the current temperature ("---" from
    // 900 on), and while on the target and the ramp rate; empty otherwise.
    CStr GetRowText(int row) const;
    // Heater 1's captions of the rows, with the temperature unit.
    static CStr GetRowCaption(int row);

    // The dialog's starting values: the target within 20 to 450; the rate within 0.1 to 10,
    // 10 when it would start below 0.15.
    static double StartTarget(double target);
    static double StartRate(double rate);

private:
    void RunSettingsDialog(CManualControlViewBase* view);

    std::uint16_t targetTemperature = 10;
    std::uint16_t currentTemperature = 0;
    double rampRate = 10.0;
    CCommManual* channel;
};
