// CMaterialParameters: the named parameters a renderable is given (for example "tex0", the
// texture to draw with, and "transparent"), in the order they were first named. Looking a
// name up adds it with an empty value when it is not there, so that an object that asks for
// a parameter leaves the name in the list for whoever fills it in later.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/string.h"
#include "render/parametervalue.h"

class CMaterialParameters
{
public:
    CMaterialParameters();
    ~CMaterialParameters();

    // The value of the name, added empty (tag none) when missing.
    CParameterValue& operator[](const CString& sName);
    // The value of the name, or null; adds nothing.
    const CParameterValue* Find(const CString& sName) const;
    std::size_t GetCount() const;
    const std::vector<std::pair<CString, CParameterValue>>& GetEntries() const;

private:
    std::vector<std::pair<CString, CParameterValue>> _Entries;
};

inline std::size_t CMaterialParameters::GetCount() const { return _Entries.size(); }
inline const std::vector<std::pair<CString, CParameterValue>>& CMaterialParameters::GetEntries() const
{
    return _Entries;
}
