#pragma once
// CHOAVolumeRangeEditor: the range of evenly spaced volumes the volume editor adds: the
// minimum and maximum volume (the minimum may not lie above the maximum: the field just
// edited is marked and OK refused) and the number of points, 2 to 1000. It edits the values
// it is given; the caller keeps them only when the dialog ends with OK.

#include "core/quantities/QuantityTypes.h"
#include "ui/dialogs/MessageFormDlg.h"

template <class T>
class CVXNumericEditField;

class CHOAVolumeRangeEditor : public CMessageFormDlg {
public:
    CHOAVolumeRangeEditor(QWidget* parent, DVolumeAds& minimum, DVolumeAds& maximum, UINVolumePoints& points);
    ~CHOAVolumeRangeEditor() override;

    CVXNumericEditField<double>* GetMinimumField() const { return m_minimumField; }
    CVXNumericEditField<double>* GetMaximumField() const { return m_maximumField; }

private:
    CVXNumericEditField<double>* m_minimumField = nullptr;  // the view owns it
    CVXNumericEditField<double>* m_maximumField = nullptr;  // the view owns it
};
