#pragma once
// The data prompts of a running script: the instrument asks the operator for one number.
// CScrWaitPromptData is their base: OK sends the number (script message 5, a 4-byte
// float) of the data prompt the controller holds at that moment, Cancel sends message 9.
// When the instrument has withdrawn the prompt meanwhile, OK sends nothing.
//
// CScrWaitPromptDataDefault is the prompt of a step that offers none of its own: one
// number field whose width, decimals and captions come from the instrument kind's value
// table (the value id is the entry's index). A value id outside the table is not looked
// up: the captions stay empty and the field takes width 10 with 3 decimals.

#include <cstdint>

#include "core/text/Str.h"
#include "ui/dialogs/MessageFormDlg.h"

class CScrAnlMonCtrl;

class CScrWaitPromptData : public CMessageFormDlg {
public:
    static constexpr std::uint8_t kValueMessage = 5;

    CScrWaitPromptData(CScrAnlMonCtrl* controller, QWidget* parent, unsigned templateId);

    // The number to send.
    virtual double GetValue() const = 0;
    CScrAnlMonCtrl* GetController() const { return m_controller; }

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CScrAnlMonCtrl* m_controller;
};

// How the default prompt shows a value.
struct SScrPromptValueDesc {
    static constexpr std::uint16_t kUnknownWidth = 10;
    static constexpr std::uint16_t kUnknownDecimals = 3;

    std::uint16_t captionId = 0;
    std::uint16_t textId = 0;
    std::uint16_t width = kUnknownWidth;
    std::uint16_t decimals = kUnknownDecimals;

    // The entry of the kind's value table at the value id; the unknown value's
    // description outside the table.
    static SScrPromptValueDesc Find(int instrumentKind, std::uint16_t valueId);
    // The largest value the field takes: (width - decimals) nines, a point and decimals
    // nines; width nines without decimals.
    double GetLargest() const;
};

class CScrWaitPromptDataDefault : public CScrWaitPromptData {
public:
    static constexpr unsigned kTemplateId = 1133;
    static constexpr int kTextControl = 2017;
    static constexpr int kValueControl = 2018;
    static constexpr int kCaptionControl = 2019;
    static constexpr int kBesideControl = 2123;

    CScrWaitPromptDataDefault(CScrAnlMonCtrl* controller, QWidget* parent, int instrumentKind, std::uint16_t valueId,
                              const CStr& caption, const CStr& promptText);

    double GetValue() const override { return m_value; }
    const SScrPromptValueDesc& GetDesc() const { return m_desc; }

protected:
    bool OnInitDialog() override;

private:
    double m_value = 0.0;
    SScrPromptValueDesc m_desc;
    CStr m_promptText;
};
