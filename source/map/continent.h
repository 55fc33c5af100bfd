// CContinent: one continent of the continent file, named by the key of its block, with the
// province ids its block lists (bare integers, file order). The map logic assigns each
// province to the first continent that lists it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/persistent.h"
#include "foundation/string.h"

class CContinent : public CPersistent
{
public:
    // Looks the localised name up once.
    explicit CContinent(const CString& sTag);
    ~CContinent() override;

    // The block's integers up to its closing brace.
    void Read(CPersistentReader& reader) override;

    virtual const CString& GetName() const;
    virtual const CString& GetTag() const;
    const std::vector<std::int32_t>& GetProvinces() const;

private:
    std::vector<std::int32_t> _aProvinces;  // ids as listed, unchecked
    CString _sTag;                          // the block's key
    CString _sName;                         // the localised tag
};

inline const CString& CContinent::GetName() const { return _sName; }
inline const CString& CContinent::GetTag() const { return _sTag; }
inline const std::vector<std::int32_t>& CContinent::GetProvinces() const { return _aProvinces; }
