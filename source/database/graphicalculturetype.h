// CGraphicalCultureType: one family of unit and city graphics of graphicalculturetype.txt,
// a bare tag (also a script keyword) with its list position as id. Every country and every
// native type has one; the null type "noCultureType" (id 0) is a native type's default.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CGraphicalCultureType : public CPersistent
{
public:
    // Registers the tag as a script keyword.
    CGraphicalCultureType(const CString& sTag, int iId);
    ~CGraphicalCultureType() override;

    // The localised text of the tag.
    virtual CString GetName() const;
    virtual bool IsValid() const;

    std::uint32_t GetKeyword() const { return _iKeyword; }
    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }

private:
    std::uint32_t _iKeyword;    // the tag as a keyword
    CString _sTag;              // one word of the file
    int _iId;                   // 0 null, then file order
};

class CNullGraphicalCultureType : public CGraphicalCultureType
{
public:
    CNullGraphicalCultureType();
    ~CNullGraphicalCultureType() override;
    bool IsValid() const override;
};

// Made on first use; the database deletes it with its list.
CGraphicalCultureType* GetNullGraphicalCultureType();
