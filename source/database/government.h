// CGovernment: a form of government of governments.txt, a modifier set that applies to
// every country that has it, with an administrative efficiency, at most one limit on one
// policy slider, the governments a country may change to (with a value each), three flags
// and localised ruler titles.
//
// Allowed conversions are read as tags and resolved by the database after the whole file
// (GetConversionValue answers 0 before that). The null government ("nogovernment", id 0)
// stands at index 0 of the database and in its map.
#pragma once

#include "database/modifierholder.h"
#include "database/staticmodifier.h"

#include <cstdint>
#include <utility>
#include <vector>

class CPolicy;

class CGovernment : public CModifierHolder
{
public:
    // Registers the tag as a script keyword; the limit starts at the null policy.
    CGovernment(const CString& sTag, int iId);
    ~CGovernment() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The localised text of the tag.
    CString GetName() const override;
    // "ADM_EFF_EFFECT", " : ", the whole part of the efficiency, a line feed, then the
    // modifier lines.
    CString GetEffectText() const override;
    // The localised text of tag + "_desc".
    virtual CString GetDesc() const;
    // The localised text of tag + "_ruler", or tag + "_ruler_female".
    virtual CString GetRulerTitle(bool bFemale) const;
    virtual bool IsValid() const;

    // The value stored for the other government's id; 0 when none.
    CFixedPoint GetConversionValue(const CGovernment* pOther) const;
    bool IsConversionAllowed(const CGovernment* pOther) const;
    // Number of governments of the database a country may change to.
    int GetLegalConversionCount() const;
    // Turns the tags read into one value per government of the database (logs unknown ones).
    void ResolveConversions();

    CPolicy* GetLimitPolicy() const;
    bool IsMaximumLimit() const { return _bMaximumLimit; }
    int GetLimitValue() const { return _iLimitValue; }
    // Slider steps by which a position lies beyond the limit; 0 without a valid limit.
    int GetPolicyExcess(int iPosition) const;
    // "policy_restricted" with global_revolt_risk at the excess of the country's position on
    // the limited slider (the caller reads the position from the country's setting).
    CStaticModifier GetPolicyRestriction(int iPosition) const;

    CFixedPoint GetAdmEfficiency() const { return _fAdmEfficiency; }
    bool IsReligious() const { return _bReligious; }
    bool HasRepublicanName() const { return _bRepublicanName; }
    bool AllowsRoyalMarriage() const { return _bRoyalMarriage; }
    const std::vector<std::pair<CString, CFixedPoint>>& GetConversionsAsRead() const { return _aConversionsRead; }

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }

private:
    void ReadLimit(CPersistentReader& reader, bool bMaximum);
    void ReadConversions(CPersistentReader& reader);

    CFixedPoint _fAdmEfficiency;                                    // adm_efficiency
    CPolicy* _pLimitPolicy;  // not owned; null for none, so a released null policy is never kept
    bool _bMaximumLimit;                                            // maximum_policy rather than minimum
    int _iLimitValue;                                               // the limit's position
    std::vector<std::pair<CString, CFixedPoint>> _aConversionsRead; // allowed_conversion, file order
    std::vector<CFixedPoint> _aConversionValues;                    // by government id
    std::uint32_t _iKeyword;                                        // the tag as a keyword
    CString _sTag;                                                  // the block's key
    int _iId;                                                       // 0 null, then file order
    bool _bRepublicanName;                                          // republican_name
    bool _bRoyalMarriage;                                           // royal_marriage
    bool _bReligious;                                               // religion
};

class CNullGovernment : public CGovernment
{
public:
    CNullGovernment();
    ~CNullGovernment() override;
    bool IsValid() const override;
};

// Made on first use; the database deletes it with its list.
CGovernment* GetNullGovernment();
