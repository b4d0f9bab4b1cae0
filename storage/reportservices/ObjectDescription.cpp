/*
 * Finds the describing function of a section by its type and runs it. The lookup takes the exact
 * type: a function registered for a base class does not serve a class derived from it.
 */
#include "storage/reportservices/ObjectDescription.h"

#include <unordered_map>
#include <utility>

#include "storage/sections/CoordSubset.h"

namespace {

std::unordered_map<std::type_index, ObjectDescriber>& Describers()
{
    // A function-local static, so describers can be registered during static initialisation.
    static std::unordered_map<std::type_index, ObjectDescriber> describers;
    return describers;
}

}  // namespace

void RegisterObjectDescriber(std::type_index type, ObjectDescriber describer)
{
    Describers().insert_or_assign(type, std::move(describer));
}

bool HasObjectDescriber(const CCoordSubset& section)
{
    return Describers().count(std::type_index(typeid(section))) != 0;
}

SDescriptionNode DescribeObject(const CCoordSubset& section)
{
    const auto found = Describers().find(std::type_index(typeid(section)));
    // An empty function counts as missing here, though HasObjectDescriber reports its type as
    // registered.
    if (found == Describers().end() || !found->second)
        throw std::bad_function_call();
    return found->second(section);
}
