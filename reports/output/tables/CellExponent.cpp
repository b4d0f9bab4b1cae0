/*
 * Cuts a number's text by position alone; neither part is checked to be a number.
 */
#include "reports/output/tables/CellExponent.h"

SCellExponent SplitCellExponent(const CStr& text)
{
    SCellExponent out;
    int at = text.Find(u'e');
    const int upper = text.Find(u'E');
    if (at < 0 || (upper >= 0 && upper < at))
        at = upper;
    if (at < 0) {
        out.mantissa = text;
        return out;
    }
    out.found = true;
    out.mantissa = text.Left(at);
    int i = at + 1;
    const int n = text.GetLength();
    if (i < n && text.GetAt(i) == u'-') {
        out.exponent += u'-';
        ++i;
    } else if (i < n && text.GetAt(i) == u'+') {
        ++i;
    }
    while (i < n && text.GetAt(i) == u'0')
        ++i;
    const CStr digits = text.Mid(i, n - i);
    // "2e+05" gives "5" and "2e+00" gives "0"; "2e-00" gives "-0", the sign being there already.
    out.exponent += digits.IsEmpty() ? CStr(u"0") : digits;
    return out;
}
