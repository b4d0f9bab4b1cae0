#pragma once
// Typed numbers of the sample XML export: an element named by its key holding a
// "type" child (the number's type name) and a "value" child (the number as a default
// narrow stream writes it, whatever the user's locale: 0.1, 1.23457e+06).

#include <string_view>

namespace pugi {
class xml_node;
}  // namespace pugi

// <key><type>float</type><value>number</value></key>. Nothing is written for a null
// number or into an empty parent.
void XmlWriteTypedDouble(pugi::xml_node parent, std::string_view key, const double* value);
// <key><type>int</type><value>number</value></key>, the same way.
void XmlWriteTypedInt(pugi::xml_node parent, std::string_view key, const int* value);
// <key>number</key>
void XmlWriteDouble(pugi::xml_node parent, std::string_view key, double value);
