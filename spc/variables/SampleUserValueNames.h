#pragma once
// The names of the three user value rows of the sample information of the application's
// default sample document (the file subsystem's registered default document). Empty
// without a default sample or for a row other than 1 to 3.

#include "core/text/Str.h"

class CUserParameter;

CStr GetSampleUserValueName(int row);
// The row itself (name, value, switched-off flag); none where the name is empty above.
const CUserParameter* GetSampleUserValueRow(int row);
