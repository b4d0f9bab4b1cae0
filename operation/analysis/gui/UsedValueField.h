#pragma once
// CUsedValueField: a number field of the analysis window that a run may take or not. While
// the run takes what is typed it is an ordinary field of the page's value; greyed, it shows
// what the run uses instead (a value it calculates, or nothing where it uses none), and
// keeps showing that when the page loads its fields again, writing nothing back.

#include <optional>

#include "core/text/Str.h"
#include "ui/fields/edit/VXNumericEditField.h"

class CUsedValueField : public CVXNumericEditField<double> {
public:
    using CVXNumericEditField<double>::CVXNumericEditField;

    // The text shown in place of the page's value (none: the page's value again), loaded at once.
    void ShowInstead(std::optional<CStr> text);
    bool ShowsInstead() const { return m_instead.has_value(); }

    void Load() override;
    // Nothing is written while the field shows what the run uses instead.
    bool Commit() override;

private:
    std::optional<CStr> m_instead;
};
