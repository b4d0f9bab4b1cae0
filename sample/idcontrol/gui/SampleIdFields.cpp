/*
 * Edits the next identifier and the file-name template of a NewSampleIDControl. The identifier
 * field works on the preview m_nextId, which is refilled from NextId before it is shown and split
 * back into template and number on commit. Both Validate methods run the base check first and then
 * add their own rule, whose error code SetErrorText turns into a message.
 */
#include "sample/idcontrol/gui/SampleIdFields.h"

#include "sample/idcontrol/NewSampleIDControl.h"

CSampleSeqEditField::CSampleSeqEditField(int controlId, NewSampleIDControl& control)
    : CVXTextEditField(controlId, &control.m_nextId, kMaxLength, kFilter, 0, 0), m_control(control)
{
    m_control.m_nextId = m_control.NextId();
    SetTextQuietly(m_control.m_nextId);
}

void CSampleSeqEditField::Load()
{
    m_control.m_nextId = m_control.NextId();
    CVXTextEditField::Load();
}

int CSampleSeqEditField::Validate()
{
    if (const int code = CVXTextEditField::Validate(); code != kNoError)
        return code;
    CStr idTemplate;
    std::uint32_t number = 0;
    CStr text = GetText();
    // The split is only a trial here: its results are dropped and the control stays unchanged.
    return NewSampleIDControl::SplitNextIdentifier(text.Trim(), idTemplate, number) ? kNoError : kErrorRange;
}

bool CSampleSeqEditField::Commit()
{
    // The base commit has to come first, because the next step takes the identifier from m_nextId.
    if (!CVXTextEditField::Commit())
        return false;
    return m_control.TakeNextIdentifier(m_control.m_nextId);
}

void CSampleSeqEditField::SetErrorText(int code)
{
    if (code == kErrorRange)
        m_message = CStr(NewSampleIDControl::kTooFewDigitsMessage);
    else
        CVXTextEditField::SetErrorText(code);
}

CFileNameTemplateEditField::CFileNameTemplateEditField(int controlId, NewSampleIDControl& control)
    : CVXTextEditField(controlId, &control.m_fileNameTemplate, kMaxLength, kFilter, 0, 0)
{
}

int CFileNameTemplateEditField::Validate()
{
    if (const int code = CVXTextEditField::Validate(); code != kNoError)
        return code;
    return NewSampleIDControl::IsFileNameTemplate(GetText()) ? kNoError : kErrorNoPlaceholder;
}

void CFileNameTemplateEditField::SetErrorText(int code)
{
    if (code == kErrorNoPlaceholder)
        m_message = CStr(NewSampleIDControl::kNoPlaceholderMessage);
    else
        CVXTextEditField::SetErrorText(code);
}
