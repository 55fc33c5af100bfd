// CCulture: one culture of cultures.txt, a bare name in a group: its tag (also a script
// keyword), its localised name and its group. The null culture ("noculture", of the null
// group) is every country's and province's culture until history sets one.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CCultureGroup;

class CCulture
{
public:
    // Registers the tag as a script keyword and looks up its name.
    CCulture(const CString& sTag, CCultureGroup* pGroup);
    virtual ~CCulture();
    CCulture(const CCulture&) = delete;
    CCulture& operator=(const CCulture&) = delete;

    virtual bool IsValid() const;

    CString GetName() const { return _sName; }
    const CString& GetTag() const { return _sTag; }
    CCultureGroup* GetGroup() const { return _pGroup; }
    std::uint32_t GetKeyword() const { return _iKeyword; }

private:
    std::uint32_t _iKeyword;    // the tag as a keyword
    CString _sTag;              // one token of its group's block
    CString _sName;             // localised once, when made
    CCultureGroup* _pGroup;     // not owned
};

// Joins the null group's list when made and leaves it when destroyed.
class CNullCulture : public CCulture
{
public:
    CNullCulture();
    ~CNullCulture() override;
    bool IsValid() const override;
};

// Made on first use and kept to the end of the program.
CCulture* GetNullCulture();
