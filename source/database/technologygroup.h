// CTechnologyGroup: a group of countries that research at one speed. Its modifier divides
// every research cost of a member, so the loader refuses a modifier of 0 or below.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/string.h"

#include <cstdint>

class CTechnologyGroup
{
public:
    CTechnologyGroup(const CString& sTag, int iId, CFixedPoint fModifier);
    virtual ~CTechnologyGroup();

    // The localised text of the tag.
    virtual CString GetName() const;
    virtual bool IsValid() const;

    const CString& GetTag() const { return _sTag; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    int GetId() const { return _iId; }
    CFixedPoint GetModifier() const { return _fModifier; }

private:
    CString _sTag;              // key in the groups block
    std::uint32_t _iKeyword;    // the tag as a keyword
    int _iId;                   // 0 for the null group, then file order
    CFixedPoint _fModifier;     // research speed; above 0
};

// The null group "notechgroup", id 0, modifier 0.01: made on first use, kept to the end.
class CNullTechnologyGroup : public CTechnologyGroup
{
public:
    CNullTechnologyGroup();
    bool IsValid() const override;
};

CTechnologyGroup* GetNullTechnologyGroup();
