#include "scripting/controls/ScriptValues.h"

#include <string>

namespace bp = boost::python;

CStr GetDictText(const bp::dict& dict, const char* key) {
    return CStr(bp::extract<std::wstring>(dict[key])().c_str());
}

std::vector<double> ListAsDoubles(const bp::object& list) {
    std::vector<double> values;
    const bp::ssize_t count = bp::len(list);
    values.reserve(static_cast<size_t>(count));
    for (bp::ssize_t i = 0; i < count; ++i)
        values.push_back(bp::extract<double>(list[i]));
    return values;
}

bool IsNumber(const bp::object& value) {
    return PyNumber_Check(value.ptr()) && !PyBool_Check(value.ptr());
}
