#pragma once
// Values that were single floats on their way (analyser readings, older records) carry
// the float's binary tail once widened: 12.6f is 12.600000381469727 as a double, and a
// report prints "27.799999" where the operator typed 27.8. Printing and exporting go
// through WithoutFloatTail, which gives back the number the float stood for.

// A finite double that holds a single float exactly becomes the double nearest the
// float's shortest decimal text (12.600000381469727 gives 12.6); any other value, and
// any float that is exact in decimal as well (0.5, 760), comes back unchanged.
double WithoutFloatTail(double value);
