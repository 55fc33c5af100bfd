/*
 * Turns the value token of a script line into the typed value its test works with. Reading starts
 * by recording whether the token is the keyword this; the name lookups then stop, since there is
 * no name to find. Otherwise the name is looked up once, and a miss is marked through SetUnknown.
 * The SScriptEntry specialisations supply CEntryTrigger with its lookup and the word for a miss.
 */
#include "event/triggervalues.h"

#include "database/countrydatabase.h"
#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/culturegroup.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "event/scriptvalues.h"
#include "foundation/keywords.h"
#include "province/province.h"

void CIntTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    // With this the number keeps its initial 0, so ask IsThis before relying on GetValue.
    if (!IsThis())
        _iValue = ReadScriptInteger(value);
}

void CBoolTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    // Any word but yes gives false, this included, so false alone does not tell a written no from
    // this.
    _bValue = value.Is(_KEYWORD_YES_);
}

void CFixedTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _fValue = ReadScriptFixed(value);
}

void CCountryTagTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    if (IsThis())
        return;
    _tag = ReadScriptCountry(value);
    if (!_tag.NamesCountry())
        SetUnknown("country");
}

void CCultureTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    if (IsThis())
        return;
    _pCulture = GetCultureDatabase()->Find(value.GetText());
    if (_pCulture == nullptr)
        SetUnknown("culture");
}

void CFlagTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _sFlag = value.GetText();
}

void CProvinceNumberTrigger::ReadValue(CToken value)
{
    // The base must run first: IsThis and GetValue below give its results.
    CIntTrigger::ReadValue(value);
    const std::size_t iCount = GetProvinceList().size();
    // Number 0 is refused and so is the list's size: with 5 entries, 1 to 4 pass. While the list
    // is empty the check is skipped and the number stays unmarked.
    if (!IsThis() && iCount != 0 && (GetValue() <= 0 || static_cast<std::size_t>(GetValue()) >= iCount))
        SetUnknown("province");
}

const CAdvisorType* SScriptEntry<CAdvisorType>::Find(const CString& sName)
{
    return GetAdvisorTypeDatabase()->Find(sName);
}
// SetUnknown keeps the pointer and copies nothing, so a kind must be text that outlives the
// triggers, as a literal does.
const char* const SScriptEntry<CAdvisorType>::_pKind = "advisor type";

const CBuilding* SScriptEntry<CBuilding>::Find(const CString& sName)
{
    return GetBuildingDatabase()->Find(sName);
}
const char* const SScriptEntry<CBuilding>::_pKind = "building";

const CCultureGroup* SScriptEntry<CCultureGroup>::Find(const CString& sName)
{
    // The database answers its null group for an unknown name.
    const CCultureGroup* pGroup = GetCultureDatabase()->FindGroup(sName);
    // CEntryTrigger takes only nullptr for a miss; passed on as it is, the null group would count
    // as a known culture group.
    return pGroup != GetNullCultureGroup() ? pGroup : nullptr;
}
const char* const SScriptEntry<CCultureGroup>::_pKind = "culture group";

const CGovernment* SScriptEntry<CGovernment>::Find(const CString& sName)
{
    return GetGovernmentDatabase()->Find(sName);
}
const char* const SScriptEntry<CGovernment>::_pKind = "government";

const CIdea* SScriptEntry<CIdea>::Find(const CString& sName)
{
    return GetIdeaDatabase()->Find(sName);
}
const char* const SScriptEntry<CIdea>::_pKind = "idea";

const CReligion* SScriptEntry<CReligion>::Find(const CString& sName)
{
    return GetReligionDatabase()->Find(sName);
}
const char* const SScriptEntry<CReligion>::_pKind = "religion";

const CReligionGroup* SScriptEntry<CReligionGroup>::Find(const CString& sName)
{
    return GetReligionDatabase()->FindGroup(sName);
}
const char* const SScriptEntry<CReligionGroup>::_pKind = "religion group";

const CStaticModifier* SScriptEntry<CStaticModifier>::Find(const CString& sName)
{
    return GetStaticModifierDatabase()->Find(sName);
}
const char* const SScriptEntry<CStaticModifier>::_pKind = "modifier";

const CTechnologyGroup* SScriptEntry<CTechnologyGroup>::Find(const CString& sName)
{
    return GetTechnologyDatabase()->FindGroup(sName);
}
const char* const SScriptEntry<CTechnologyGroup>::_pKind = "technology group";

const CTradeGoods* SScriptEntry<CTradeGoods>::Find(const CString& sName)
{
    return GetTradeGoodsDatabase()->Find(sName);
}
const char* const SScriptEntry<CTradeGoods>::_pKind = "trade goods";
