/*
 * Builds an XML tree with pugixml from a small set of element shapes. NewDocument starts the tree
 * and makes its root the current node; the Add methods append under the parent they are given, not
 * under the current node. Those that return the new element let the caller nest further content in
 * it. Numbers in ranges go through FormatXmlNumber, so their text does not depend on the locale.
 */
#include "core/xml/XmlElementWriter.h"

#include <locale>
#include <pugixml.hpp>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/text/Str.h"

// A pugi::xml_node is only a handle into the document, so current is valid just as long as the
// tree it was taken from.
struct CXmlElementWriter::Impl {
    pugi::xml_document document;
    pugi::xml_node current;
};

namespace {

// pugixml takes names as zero-terminated texts.
pugi::xml_node AppendChildElement(pugi::xml_node parent, std::string_view name) {
    return parent.append_child(std::string(name).c_str());
}

void SetText(pugi::xml_node element, std::string_view text) {
    // Passing the size means the view needs no terminating zero.
    element.text().set(text.data(), text.size());
}

void SetAttribute(pugi::xml_node element, const char* name, std::string_view value) {
    element.append_attribute(name).set_value(value.data(), value.size());
}

}  // namespace

// Six significant digits are kept: 0.5 gives "0.5" and 1234567 gives "1.23457e+06", so larger or
// finer values lose precision.
std::string FormatXmlNumber(double value) {
    // What a default narrow stream writes (%g, six digits), without a stream per number:
    // the large exports write tens of thousands of them.
    if (!std::isfinite(value)) {
        std::ostringstream out;
        // Keeps a global locale from altering the text; std::to_chars below ignores locales
        // anyway.
        out.imbue(std::locale::classic());
        out << value;
        return out.str();
    }
    // The longest result, such as "-1.23457e-308", takes 13 characters, so the conversion cannot
    // run out of room. No NUL is written, hence the end pointer below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

CXmlElementWriter::CXmlElementWriter() : m_impl(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is a complete type, as destroying the unique_ptr requires.
CXmlElementWriter::~CXmlElementWriter() = default;

CXmlElementWriter& CXmlElementWriter::NewDocument(std::string_view type, std::string_view version) {
    // Destroys the previous tree, so node handles obtained from it must not be used afterwards.
    m_impl->document.reset();
    pugi::xml_node root = m_impl->document.append_child("root");
    pugi::xml_node typeElement = root.append_child("type");
    SetAttribute(typeElement, "version", version);
    SetText(typeElement, type);
    m_impl->current = root;
    return *this;
}

pugi::xml_document& CXmlElementWriter::GetDocument() { return m_impl->document; }

// An empty node until NewDocument has run; pugixml appends nothing to an empty node.
pugi::xml_node CXmlElementWriter::GetCurrent() const { return m_impl->current; }

pugi::xml_node CXmlElementWriter::AddData(pugi::xml_node parent, std::string_view id) {
    pugi::xml_node element = parent.append_child("data");
    SetAttribute(element, "id", id);
    return element;
}

pugi::xml_node CXmlElementWriter::AddParamBool(pugi::xml_node parent, std::string_view id, bool value) {
    pugi::xml_node element = parent.append_child("paramBool");
    SetAttribute(element, "id", id);
    element.append_attribute("value").set_value(value);
    return element;
}

// The bounds become child elements, not attributes, and are written as given, without comparing
// low and high.
pugi::xml_node CXmlElementWriter::AddRange(pugi::xml_node parent, std::string_view id, double low, double high) {
    pugi::xml_node element = parent.append_child("range");
    SetAttribute(element, "id", id);
    SetText(element.append_child("min"), FormatXmlNumber(low));
    SetText(element.append_child("max"), FormatXmlNumber(high));
    return element;
}

void CXmlElementWriter::AddStringValue(pugi::xml_node parent, std::string_view name, std::string_view text) {
    pugi::xml_node element = AppendChildElement(parent, name);
    SetText(element.append_child("type"), "string");
    SetText(element.append_child("value"), text);
}

void CXmlElementWriter::AddStringValue(pugi::xml_node parent, std::string_view name, const CStr& text) {
    // The explicit string_view selects the other overload, and the converted text lives until that
    // call returns.
    AddStringValue(parent, name, std::string_view(text.ToUtf8()));
}

pugi::xml_node CXmlElementWriter::AddSelectList(pugi::xml_node parent, std::string_view id) {
    pugi::xml_node element = parent.append_child("selectList");
    SetAttribute(element, "id", id);
    return element;
}

pugi::xml_node CXmlElementWriter::AddSelectItem(pugi::xml_node parent, std::string_view id, std::string_view text,
                                                bool selected) {
    pugi::xml_node element = parent.append_child("item");
    SetAttribute(element, "id", id);
    // Written as "true" or "false" on each item; how many items of a list are selected is up to
    // the caller.
    element.append_attribute("selected").set_value(selected);
    SetText(element, text);
    return element;
}

pugi::xml_node CXmlElementWriter::AddSelectItem(pugi::xml_node parent, std::string_view id, const CStr& text,
                                                bool selected) {
    return AddSelectItem(parent, id, std::string_view(text.ToUtf8()), selected);
}

// Writes only the type and returns the element, so the caller adds the content, whereas
// AddStringValue completes its element itself.
pugi::xml_node CXmlElementWriter::AddTypedElement(pugi::xml_node parent, std::string_view name,
                                                  std::string_view type) {
    pugi::xml_node element = AppendChildElement(parent, name);
    SetText(element.append_child("type"), type);
    return element;
}
