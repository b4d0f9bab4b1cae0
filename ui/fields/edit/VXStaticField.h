#pragma once
// CVXStaticField: a label of a form (also the prompt and units labels of edit
// fields). It never takes the focus and has no data of its own.

#include <cstdint>

#include "ui/fields/VXField.h"

class QRect;

class CVXStaticField : public CVXField {
public:
    explicit CVXStaticField(int controlId);
    // Records the view; the label is taken from its dialog at attach.
    CVXStaticField(IFieldOwner* owner, int controlId);
    // Makes the label at once in the view's window (pixels); style 0 gives a
    // visible, bordered child with a tab stop.
    CVXStaticField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId);

    bool Attach(IFieldOwner* owner) override;
    // A label never takes the focus.
    bool IsActive() const override { return false; }
    void Load() override {}

    static constexpr std::uint32_t kDefaultStyle = 0x50810000;
};
