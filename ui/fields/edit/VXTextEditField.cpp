/*
 * Moves text between a string member and an edit control, checking it against a character filter
 * on the way. Load copies the member to the control; Commit validates, asks the base and then
 * writes the member; Store is a Commit followed by the event. A null member is allowed: nothing is
 * then loaded or written.
 */
#include "ui/fields/edit/VXTextEditField.h"

#include <QWidget>

#include "platform/gui/EditAdapter.h"

CVXTextEditField::CVXTextEditField(int controlId, CStr* boundText, int maxLength, int promptLabelId,
                                   int unitsLabelId)
    : CVXTextEditField(controlId, boundText, maxLength, char_filter::DefaultText, promptLabelId, unitsLabelId) {}

CVXTextEditField::CVXTextEditField(int controlId, CStr* boundText, int maxLength, std::uint32_t filter,
                                   int promptLabelId, int unitsLabelId)
    : CVXEditField(controlId, promptLabelId, unitsLabelId), m_boundText(boundText), m_maxLength(maxLength) {
    m_filter = filter;
    if (m_boundText) SetTextQuietly(*m_boundText);
}

CVXTextEditField::CVXTextEditField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId,
                                   CStr* boundText, int maxLength, int promptLabelId, int unitsLabelId)
    : CVXEditField(owner, rect, style, controlId, promptLabelId, unitsLabelId),
      m_boundText(boundText),
      m_maxLength(maxLength) {
    m_filter = char_filter::DefaultText;
    if (m_boundText) SetTextQuietly(*m_boundText);
    // The control is made by the base constructor, so the limit can be set here without waiting
    // for Attach.
    if (platform::EditAdapter* edit = GetEdit()) edit->LimitText(m_maxLength);
}

bool CVXTextEditField::Attach(IFieldOwner* owner) {
    if (!CVXEditField::Attach(owner)) return false;
    if (platform::EditAdapter* edit = GetEdit()) edit->LimitText(m_maxLength);
    if (HasInvalidChar(m_text)) ApplyErrorCode(kErrorRefusedChar);
    return true;
}

void CVXTextEditField::Load() {
    if (m_boundText) SetTextQuietly(*m_boundText);
}

int CVXTextEditField::Validate() {
    // A filter of 0 turns off both checks, so even an empty text passes.
    if (m_filter == 0) return kNoError;
    CStr text = GetText();
    // Only the local copy is trimmed; a text of blanks alone counts as empty.
    text.Trim();
    if (HasInvalidChar(text)) return kErrorRefusedChar;
    // An empty text where one is required is refused whether or not the field
    // shows an error already: it must never be written.
    if (text.IsEmpty() && !(m_filter & char_filter::EmptyAllowed)) return kErrorEmpty;
    return kNoError;
}

bool CVXTextEditField::Commit() {
    if (Validate() != kNoError) return false;
    // The base is asked after validation and before the write, so a refusal by either leaves the
    // member unchanged.
    if (!CVXField::Commit()) return false;
    if (m_boundText) {
        *m_boundText = GetText();
        NoteWritten();
    }
    return true;
}

void CVXTextEditField::Store() {
    // A refused text raises no event, so listeners hear only of successful commits.
    if (Commit()) Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
}
