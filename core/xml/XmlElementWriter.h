#pragma once
// CXmlElementWriter: builds the program's XML exports with pugixml, one fixed element
// shape per operation, so that every exporter writes the same names and attributes.
// Narrow texts are written as they are; CStr texts are written as UTF-8. Writing into
// an empty (null) parent element does nothing and gives an empty element back, so an
// exporter may write into an element that another part did not create.
//
// Callers that build on the elements include <pugixml.hpp> themselves; this header only
// names its types.

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class CStr;

class CXmlElementWriter {
public:
    CXmlElementWriter();
    ~CXmlElementWriter();
    CXmlElementWriter(const CXmlElementWriter&) = delete;
    CXmlElementWriter& operator=(const CXmlElementWriter&) = delete;

    // Empties the document and starts it anew:
    //   <root><type version="version">type</type></root>
    // "root" becomes the current element.
    CXmlElementWriter& NewDocument(std::string_view type, std::string_view version);

    pugi::xml_document& GetDocument();
    pugi::xml_node GetCurrent() const;  // "root" of the current document, else empty

    // <data id="id"/>
    pugi::xml_node AddData(pugi::xml_node parent, std::string_view id);
    // <paramBool id="id" value="true|false"/>
    pugi::xml_node AddParamBool(pugi::xml_node parent, std::string_view id, bool value);
    // <range id="id"><min>low</min><max>high</max></range>, numbers as FormatXmlNumber
    pugi::xml_node AddRange(pugi::xml_node parent, std::string_view id, double low, double high);
    // <name><type>string</type><value>text</value></name>
    void AddStringValue(pugi::xml_node parent, std::string_view name, std::string_view text);
    void AddStringValue(pugi::xml_node parent, std::string_view name, const CStr& text);
    // <selectList id="id"/>
    pugi::xml_node AddSelectList(pugi::xml_node parent, std::string_view id);
    // <item id="id" selected="true|false">text</item>
    pugi::xml_node AddSelectItem(pugi::xml_node parent, std::string_view id, std::string_view text, bool selected);
    pugi::xml_node AddSelectItem(pugi::xml_node parent, std::string_view id, const CStr& text, bool selected);
    // <name><type>type</type></name>; returns the element "name"
    pugi::xml_node AddTypedElement(pugi::xml_node parent, std::string_view name, std::string_view type);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The text of a number in an XML export, as a default narrow stream writes it whatever
// the user's locale: general notation, 6 significant digits, decimal point '.'
// (0.05, 0.3, 1.23457e+06).
std::string FormatXmlNumber(double value);
