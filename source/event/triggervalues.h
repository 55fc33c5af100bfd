// The value bases of the condition language: a test keyword derives from the base of the
// value its line takes, which reads that value once when the line is read. Every base marks
// a value written as the keyword this (the test then speaks of the root scope).
//
// - CIntTrigger: a whole number, the text's leading digits (0 when none);
// - CBoolTrigger: true only for the keyword yes;
// - CFixedTrigger: the text as a double, narrowed to single precision, then rounded to the
//   nearest thousandth (so 10.0005 reads as 10.000);
// - CCountryTagTrigger: a country tag in any letter case, the null tag when unknown;
// - CCultureTrigger: a culture by name, null when unknown;
// - CFlagTrigger: a flag name as written;
// - CEntryTrigger<T>: an entry of a type database by name (a government, a religion, a trade
//   good, a static modifier, ...), null when unknown;
// - CProvinceNumberTrigger: a province by number.
// A tag, culture, entry or province that names nothing known is marked so (the reader logs
// it) and the test holding it answers false.
#pragma once

#include "database/countrytag.h"
#include "event/trigger.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "foundation/string.h"

#include <cstdint>

class CAdvisorType;
class CBuilding;
class CCulture;
class CCultureGroup;
class CGovernment;
class CIdea;
class CReligion;
class CReligionGroup;
class CStaticModifier;
class CTechnologyGroup;
class CTradeGoods;

class CIntTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    std::int32_t GetValue() const { return _iValue; }

private:
    std::int32_t _iValue = 0;
};

class CBoolTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    bool GetValue() const { return _bValue; }
    bool IsTruthTest() const override { return true; }

private:
    bool _bValue = false;
};

class CFixedTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    CFixedPoint GetValue() const { return _fValue; }

private:
    CFixedPoint _fValue;
};

class CCountryTagTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CCountryTag& GetValue() const { return _tag; }

private:
    CCountryTag _tag;
};

class CCultureTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CCulture* GetValue() const { return _pCulture; }

private:
    const CCulture* _pCulture = nullptr;    // the culture database's; null when unknown
};

class CFlagTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CString& GetValue() const { return _sFlag; }

private:
    CString _sFlag;
};

// How an entry type is found by name, and what an unknown name is called in the log.
template <typename TEntry>
struct SScriptEntry;

#define QEV_SCRIPT_ENTRY(TYPE)                          \
    template <>                                         \
    struct SScriptEntry<TYPE>                           \
    {                                                   \
        static const TYPE* Find(const CString& sName);  \
        static const char* const _pKind;                \
    }

QEV_SCRIPT_ENTRY(CAdvisorType);
QEV_SCRIPT_ENTRY(CBuilding);
QEV_SCRIPT_ENTRY(CCultureGroup);
QEV_SCRIPT_ENTRY(CGovernment);
QEV_SCRIPT_ENTRY(CIdea);
QEV_SCRIPT_ENTRY(CReligion);
QEV_SCRIPT_ENTRY(CReligionGroup);
QEV_SCRIPT_ENTRY(CStaticModifier);
QEV_SCRIPT_ENTRY(CTechnologyGroup);
QEV_SCRIPT_ENTRY(CTradeGoods);
#undef QEV_SCRIPT_ENTRY

template <typename TEntry>
class CEntryTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override
    {
        SetThis(value.Is(_KEYWORD_THIS_));
        if (IsThis())
            return;
        _pEntry = SScriptEntry<TEntry>::Find(value.GetText());
        if (_pEntry == nullptr)
            SetUnknown(SScriptEntry<TEntry>::_pKind);
    }
    const TEntry* GetValue() const { return _pEntry; }

private:
    const TEntry* _pEntry = nullptr;    // the database's; null when unknown
};

class CProvinceNumberTrigger : public CIntTrigger
{
public:
    // A number outside the province list is unknown (when there is a list to ask).
    void ReadValue(CToken value) override;
};
