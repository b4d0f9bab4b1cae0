/*
 * Writes numbers as child elements of a pugixml node, either bare or as a type and value pair. The
 * typed calls take a pointer so that null leaves the element out, and both end in one helper that
 * adds type before value.
 */
#include "core/xml/XmlTypedNumber.h"

#include <pugixml.hpp>
#include <string>

#include "core/xml/XmlElementWriter.h"

namespace {

// The type names of typed values.
constexpr const char* kFloatType = "float";
constexpr const char* kIntType = "int";

void WriteTyped(pugi::xml_node parent, std::string_view key, const char* type, const std::string& number)
{
    if (!parent)
        return;
    // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
    pugi::xml_node element = parent.append_child(std::string(key).c_str());
    element.append_child("type").text().set(type);
    element.append_child("value").text().set(number.c_str());
}

}  // namespace

void XmlWriteTypedDouble(pugi::xml_node parent, std::string_view key, const double* value)
{
    if (value != nullptr)
        WriteTyped(parent, key, kFloatType, FormatXmlNumber(*value));
}

void XmlWriteTypedInt(pugi::xml_node parent, std::string_view key, const int* value)
{
    if (value != nullptr)
        WriteTyped(parent, key, kIntType, std::to_string(*value));
}

void XmlWriteDouble(pugi::xml_node parent, std::string_view key, double value)
{
    if (parent)
        parent.append_child(std::string(key).c_str()).text().set(FormatXmlNumber(value).c_str());
}
