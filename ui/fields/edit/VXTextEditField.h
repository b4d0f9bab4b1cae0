#pragma once
// CVXTextEditField: an edit field bound to a text member, with a length limit.
// Without an explicit filter it takes printable characters and may be empty.

#include <cstdint>

#include "ui/fields/edit/VXEditField.h"

class CVXTextEditField : public CVXEditField {
public:
    CVXTextEditField(int controlId, CStr* boundText, int maxLength, int promptLabelId = 0, int unitsLabelId = 0);
    CVXTextEditField(int controlId, CStr* boundText, int maxLength, std::uint32_t filter, int promptLabelId,
                     int unitsLabelId);
    // Makes the edit at once in the view's window (pixels).
    CVXTextEditField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId, CStr* boundText,
                     int maxLength, int promptLabelId = 0, int unitsLabelId = 0);

    // Limits the control's text; a bound text with refused characters shows error 4.
    bool Attach(IFieldOwner* owner) override;
    void Load() override;
    // 0, or 4 for a refused character, or 1 for an empty text the filter does
    // not allow. The text is trimmed first.
    int Validate() override;
    // Writes the control's text to the member when the base commit allows it
    // and the text is valid.
    bool Commit() override;
    // Commit on change: writes at once and raises the commit event.
    void Store() override;

    int GetMaxLength() const { return m_maxLength; }

private:
    CStr* m_boundText;
    int m_maxLength;
};
