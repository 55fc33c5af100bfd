/*
 * Keeps the named values in a vector searched from the front, so entries stay in the order of
 * their first use.
 */
#include "render/materialparameters.h"

CMaterialParameters::CMaterialParameters() = default;

CMaterialParameters::~CMaterialParameters() = default;

CParameterValue& CMaterialParameters::operator[](const CString& sName)
{
    for (auto& entry : _Entries)
        if (entry.first == sName)
            return entry.second;
    // Growing the vector can move its entries, so references and pointers obtained earlier may no
    // longer be valid.
    _Entries.emplace_back(sName, CParameterValue());
    return _Entries.back().second;
}

const CParameterValue* CMaterialParameters::Find(const CString& sName) const
{
    for (const auto& entry : _Entries)
        if (entry.first == sName)
            return &entry.second;
    return nullptr;
}
