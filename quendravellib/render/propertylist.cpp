/*
 * Stores named strings in a plain vector searched from the front, which keeps their order.
 */
#include "render/propertylist.h"

const CString* CPropertyList::Find(const CString& sName) const
{
    // The result points into the vector, so a later Add may leave it dangling; copy the value to
    // keep it.
    for (const auto& entry : _aEntries)
        if (entry.first == sName)
            return &entry.second;
    return nullptr;
}

CString CPropertyList::GetValue(const CString& sName) const
{
    const CString* pValue = Find(sName);
    // A missing name and an empty value look alike here; Find tells them apart.
    return pValue != nullptr ? *pValue : CString();
}

void CPropertyList::Add(const CString& sName, const CString& sValue)
{
    for (auto& entry : _aEntries)
        if (entry.first == sName)
        {
            entry.second = sValue;
            return;
        }
    _aEntries.emplace_back(sName, sValue);
}
