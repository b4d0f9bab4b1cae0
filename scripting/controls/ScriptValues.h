#pragma once
// Reading the values a script left in its dictionaries. A missing key or a value of
// another type raises the interpreter's error (thrown as boost::python::error_already_set).
// Only for the scripting library's own sources: it names the interpreter's types.

#include "core/text/Str.h"

#include <boost/python.hpp>

#include <vector>

CStr GetDictText(const boost::python::dict& dict, const char* key);
std::vector<double> ListAsDoubles(const boost::python::object& list);
bool IsNumber(const boost::python::object& value);
