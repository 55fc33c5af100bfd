// The value bases of the action language: an effect keyword derives from the base of the
// value its line takes, which reads that value once when the line is read. Every base marks a
// value written as the keyword this; the effects that act on it say so.
//
// - CFixedEffect: the text as a double, narrowed to single precision, rounded to the nearest
//   thousandth (this reads as 0);
// - CIntEffect: a signed whole number from the text's start, kept as a fixed-point value;
// - CBoolEffect: true only for the keyword yes;
// - CCultureEffect: a culture by name, null when unknown;
// - CFlagEffect: a flag name as written;
// - CCountryTargetEffect: a country tag in any letter case (the null tag when unknown, which
//   is logged), this, or the keyword emperor.
//
// The three standard tooltip lines set the arguments DIRECTION ("GAIN" or "LOSE", looked up)
// and WHERE (the scope's province name, looked up) of the effect's localisation key, and
// VALUE where there is one.
#pragma once

#include "database/countrytag.h"
#include "event/effectlist.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "foundation/text.h"

#include <cstdint>

class CCulture;

class CFixedEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override;
    CFixedPoint GetValue() const { return _fValue; }
    // VALUE: the whole part's absolute value with two decimals (25.7 and -25.7 give 25.00).
    CString FormatFixedChangeText(const CString& sKey, CEventScope& scope) const;

private:
    CFixedPoint _fValue;
};

class CIntEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override;
    CFixedPoint GetValue() const { return _fValue; }
    // VALUE: the number with its sign, as a plain decimal (2, -1).
    CString FormatIntChangeText(const CString& sKey, CEventScope& scope) const;

private:
    CFixedPoint _fValue;    // a whole number
};

class CBoolEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override;
    bool GetValue() const { return _bValue; }
    // DIRECTION "GAIN" for yes.
    CString FormatSwitchText(const CString& sKey, CEventScope& scope) const;

private:
    bool _bValue = false;
};

class CCultureEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override;
    CCulture* GetValue() const { return _pCulture; }

private:
    CCulture* _pCulture = nullptr;    // the culture database's; null when unknown (logged)
};

// An entry of a database by name, through a lookup of the form
//   struct SLookup { using TEntry = ...; static TEntry* Find(const CString&); static const char* Kind(); };
// Kind names the entry in the load-time report of an unknown name; null: not reported.
template <typename TLookup>
class CDatabaseEffect : public CEffectList
{
public:
    using TEntry = typename TLookup::TEntry;

    void ReadValue(CToken value) override
    {
        SetThis(value.Is(_KEYWORD_THIS_));
        _pEntry = TLookup::Find(value.GetText());
        if (_pEntry == nullptr && TLookup::Kind() != nullptr)
            ReportUnknown(TLookup::Kind(), value.GetText());
    }
    TEntry* GetValue() const { return _pEntry; }

private:
    TEntry* _pEntry = nullptr;
};

class CFlagEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override;
    const CString& GetValue() const { return _sFlag; }

private:
    CString _sFlag;
};

class CCountryTargetEffect : public CEffectList
{
public:
    // Without bTakesEmperor the keyword emperor is read as a tag like any other text.
    explicit CCountryTargetEffect(bool bTakesEmperor = true) : _bTakesEmperor(bTakesEmperor) {}

    // A tag the country database does not know is logged and reads as the null tag.
    void ReadValue(CToken value) override;
    const CCountryTag& GetValue() const { return _tag; }
    bool IsEmperor() const { return _bEmperor; }
    // The country the line names in the scope: for this the country the root scope stands
    // for (CEventScope::GetCountryTag), for emperor the emperor (the null tag without one),
    // else the tag.
    CCountryTag GetTarget(const CEventScope& scope) const;

private:
    CCountryTag _tag;
    bool _bTakesEmperor;
    bool _bEmperor = false;
};

// The other country of a line that takes a tag or this, never emperor (war, change_controller).
class CTagTargetEffect : public CCountryTargetEffect
{
public:
    CTagTargetEffect() : CCountryTargetEffect(false) {}
};

// --- the text of the tooltips ---
// The localised text of a key (its own text when the text database has none).
CText LookUpEffectText(const CString& sKey);
// The text in the player's language.
CString EffectString(const CText& text);
// The name of province iProvince, also of province 0; empty for an id outside the list.
CString GetProvinceNameOf(std::int32_t iProvince);
// "GAIN" (bGain) or "LOSE", looked up.
CText LookUpDirection(bool bGain);
// The standard line of a share: VALUE looked up under |whole part of value x 100| with that
// many decimals (0.05 gives 5.00 with two), DIRECTION and WHERE.
CString FormatHundredthsChangeText(const CString& sKey, CFixedPoint fValue, int iDecimals, const CEventScope& scope);
