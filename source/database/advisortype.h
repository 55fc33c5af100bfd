// CAdvisorType: a kind of advisor of advisortypes.txt, a named modifier set that an advisor
// of the type gives its country. Its block holds modifier keys and icon only. The null type
// ("noAdvisorType", id 0) is the type of an advisor that has none yet.
#pragma once

#include "database/modifierholder.h"

#include <cstdint>

class CAdvisorType : public CModifierHolder
{
public:
    // Registers the tag as a script keyword.
    CAdvisorType(const CString& sTag, int iId);
    ~CAdvisorType() override;

    // The localised text of the tag.
    CString GetName() const override;
    // The localised text of tag + "_desc".
    virtual CString GetDesc() const;
    virtual bool IsValid() const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }

private:
    std::uint32_t _iKeyword;    // the tag as a keyword
    CString _sTag;              // the block's key
    int _iId;                   // 0 null, then file order
};

class CNullAdvisorType : public CAdvisorType
{
public:
    CNullAdvisorType();
    ~CNullAdvisorType() override;
    bool IsValid() const override;
};

// Made on first use; the database deletes it with its list.
CAdvisorType* GetNullAdvisorType();
// Deletes the placeholder once no database holds it any more, so that one made later holds
// the modifier kinds of its time (for a world that frees its modifier kinds).
void ReleaseNullAdvisorType();
