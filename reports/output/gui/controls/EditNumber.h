#pragma once
// The number a dialog's edit box holds, for the report dialogs that take sizes and
// bounds. Infinity and NaN parse as numbers but are never a size or a bound.

#include <QLineEdit>
#include <cmath>

// True, with the number in value, when the edit holds a finite number; otherwise value
// is left as it was.
inline bool ReadFiniteNumber(const QLineEdit* edit, double& value)
{
    bool ok = false;
    const double read = edit != nullptr ? edit->text().trimmed().toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}
