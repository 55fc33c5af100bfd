// CReligion: a religion of religion.txt, a modifier set for every country whose state
// religion it is, with its map colour, the religions a country of it may convert to, an
// optional date from which it exists, the papacy and annexation flags, and the per-game
// state (the defender of the faith, the number of provinces of this religion).
//
// The defender is kept as its tag letters and country index (the null tag "---", index 0,
// until set): a tag names a country only when its index is not 0 and it is not "XXX".
#pragma once

#include "database/datacolor.h"
#include "database/modifierholder.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CReligionGroup;
class CValuationCountry;

class CReligion : public CModifierHolder
{
public:
    // Registers the tag as a script keyword; the religion starts enabled.
    CReligion(CReligionGroup* pGroup, int iId, const CString& sTag);
    ~CReligion() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The stored localised name.
    CString GetName() const override;
    virtual bool IsValid() const;
    // The computer players' worth of this religion for a country: the modifiers' worth,
    // weighted by the share of its provinces of this religion, the papacy's cardinals, and
    // doubled when its capital holds this religion.
    CFixedPoint GetAiValue(const CValuationCountry& country) const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    CReligionGroup* GetGroup() const { return _pGroup; }
    CDataColor GetColor() const { return _color; }
    bool HasPapacy() const { return _bPapacy; }
    bool MayAnnex() const { return _bAnnex; }
    const CList<CReligion*>& GetAllowedConversions() const { return _allowedConversions; }
    // Looks the names read up; the religion itself and names of no religion are dropped.
    void ResolveConversions();

    void SetDefender(const CString& sTag, int iCountryIndex);
    const CString& GetDefender() const { return _sDefenderTag; }
    int GetDefenderIndex() const { return _iDefenderIndex; }
    bool HasDefender() const;
    void SetProvinceCount(int iCount) { _iProvinceCount = iCount; }
    int GetProvinceCount() const { return _iProvinceCount; }
    bool IsEnabled() const { return _bEnabled; }
    void Enable() { _bEnabled = true; }
    void Disable() { _bEnabled = false; }
    // The year of the enable date is above 0 (also for the default date, year 1).
    bool HasEnableDate() const { return _enableDate.GetYear() > 0; }
    CDate GetEnableDate() const { return _enableDate; }
    // The game reset: no defender, no provinces, disabled when it has an enable date.
    void ResetForGame();

private:
    CList<CReligion*> _allowedConversions;      // resolved; not owned
    std::vector<CString> _asConversionNames;    // as read, until resolved
    int _iId;                                   // index in the religion list
    int _iProvinceCount;                        // in the running game
    CString _sTag;
    CString _sName;                             // looked up at construction
    std::uint32_t _iKeyword;                    // the tag as a keyword
    CReligionGroup* _pGroup;                    // not owned
    CString _sDefenderTag;                      // "---" until set
    int _iDefenderIndex;                        // country index of the defender tag
    CDataColor _color;
    CDate _enableDate;                          // year 1 when the file gives none
    bool _bEnabled;
    bool _bPapacy;
    bool _bAnnex;
};

// The null religion "noreligion", id 0, in the null group.
class CNullReligion : public CReligion
{
public:
    CNullReligion();
    ~CNullReligion() override;
    bool IsValid() const override;
};

CReligion* GetNullReligion();
