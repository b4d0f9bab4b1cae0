#pragma once
// CCalVolume: the volume calibration of an analyser unit. It keeps the unit's instrument
// and calibration; the calibration itself does not run on this program yet, and it has
// no command of its own in the unit's menu.

class CCalData4810;
class CInstrument;

class CCalVolume {
public:
    // Neither is owned; both outlive it (the unit's system deletes it first).
    CCalVolume(CInstrument* instrument, CCalData4810* calibration) : m_instrument(instrument), m_calibration(calibration)
    {
    }

    CInstrument* GetInstrument() const { return m_instrument; }
    CCalData4810* GetCalibration() const { return m_calibration; }

private:
    CInstrument* m_instrument;
    CCalData4810* m_calibration;
};
