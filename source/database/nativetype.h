// CNativeType: one kind of natives of natives.txt: the graphical culture their units are
// drawn with, the unit type their armies are raised from, and the provinces where they live.
//
// Promises: the graphical culture and the unit type are never null: a name that resolves to
// nothing is logged and the field keeps the null object.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CGraphicalCultureType;
class CUnitType;

class CNativeType : public CPersistent
{
public:
    // Registers the tag as a script keyword; looks the name up once.
    CNativeType(const CString& sTag, int iId);
    ~CNativeType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    CString GetName() const { return _sName; }
    const CGraphicalCultureType* GetGraphicalCulture() const { return _pGraphicalCulture; }
    const CUnitType* GetUnitType() const { return _pUnitType; }
    // The province ids as read (the database rejects those outside the map).
    const CList<int>& GetProvinces() const { return _provinces; }

private:
    std::uint32_t _iKeyword;                        // the tag as a keyword
    CString _sTag;
    CString _sName;                                 // localised at construction
    int _iId;                                       // list position
    const CGraphicalCultureType* _pGraphicalCulture; // not owned; graphics
    const CUnitType* _pUnitType;                    // not owned; unit
    CList<int> _provinces;                          // provinces
};

// The null native type "noNativeType", id 0: every province's type until one is assigned.
class CNullNativeType : public CNativeType
{
public:
    CNullNativeType();
    bool IsValid() const override;
};

CNativeType* GetNullNativeType();
