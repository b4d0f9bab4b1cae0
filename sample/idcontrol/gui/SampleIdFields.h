#pragma once
// The two special fields of the sample-identifier control's editor:
//   CSampleSeqEditField: the next identifier (25 characters). It shows the control's
//     next identifier; a text with at least three digits whose number fits the running
//     number is taken as the identifier template (digits become "~") and the number;
//     anything else keeps the field in error 2 with message 1811.
//   CFileNameTemplateEditField: the file-name template (51 characters); a text without
//     "$" keeps the field in error 7 with message 1813.

#include <cstdint>

#include "ui/fields/edit/VXTextEditField.h"

class NewSampleIDControl;

class CSampleSeqEditField : public CVXTextEditField {
public:
    static constexpr int kMaxLength = 25;
    static constexpr std::uint32_t kFilter = 66560;

    CSampleSeqEditField(int controlId, NewSampleIDControl& control);

    void Load() override;
    int Validate() override;
    bool Commit() override;
    // Error 2 reads message 1811.
    void SetErrorText(int code) override;

private:
    NewSampleIDControl& m_control;
};

class CFileNameTemplateEditField : public CVXTextEditField {
public:
    static constexpr int kMaxLength = 51;
    static constexpr std::uint32_t kFilter = 66560;
    static constexpr int kErrorNoPlaceholder = 7;

    CFileNameTemplateEditField(int controlId, NewSampleIDControl& control);

    int Validate() override;
    // Error 7 reads message 1813.
    void SetErrorText(int code) override;
};
