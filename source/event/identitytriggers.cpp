/*
 * Answers yes-or-no questions that scripts ask about a country: its tag, culture, religion,
 * advisors, relations, and its place in the empire and the papacy. RegisterIdentityTriggers at the
 * end ties keywords and database names to factories; a trigger made there first reads its value or
 * block, and is later evaluated against a CEventScope. Most tests are small free functions given
 * to a class template as an argument, so that the template does the null checks and the function
 * can take references. The word this stands for the scope's root and is resolved at evaluation,
 * not while reading. Missing countries or entries generally make a test false instead of raising
 * an error.
 */
#include "event/identitytriggers.h"

#include "country/advisor.h"
#include "country/country.h"
#include "country/empire.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culture.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/tradegoodsdatabase.h"
#include "event/eventscope.h"
#include "event/scriptvalues.h"
#include "event/triggervalues.h"
#include "event/triggerworld.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    // The root's country, whatever it is (also the null tag).
    CCountryTag RootCountry(const CEventScope& scope)
    {
        // There is no fallback to the root's province here. CRelationTrigger::Evaluate has one of
        // its own, so this can stand for a country there and for none here with the same root.
        return scope.GetRoot().GetCountry();
    }

    // A test of the scope's country and another country: the named one, or for this the
    // root's country. False for an unknown name and without a country.
    using FWith = bool (*)(const CCountry&, const CCountryTag&);

    // TEST is part of the type, so each test gets a class of its own and CPureTest receives that
    // exact class. The base depends on TEST, which is why its members need this-> in front.
    template <FWith TEST>
    class CWithCountryTrigger : public CPureTest<CWithCountryTrigger<TEST>, CCountryTagTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            if (pCountry == nullptr || this->IsUnknown())
                return false;
            // IsUnknown covers only a name that was read. With this the tag may still be the null
            // one, so a TEST has to cope with a tag that names no country.
            return TEST(*pCountry, this->IsThis() ? RootCountry(scope) : this->GetValue());
        }
    };

    bool IsTag(const CCountry& country, const CCountryTag& tag)
    {
        return country.GetTag().GetIndex() == tag.GetIndex();
    }

    bool AtWarWith(const CCountry& country, const CCountryTag& tag) { return country.IsAtWarWith(tag); }

    bool HasCasusBelli(const CCountry& country, const CCountryTag& tag)
    {
        // The relation is looked up from the scope's country towards the other one. Having no
        // relation at all counts as having no casus belli.
        const CRelation* pRelation = country.GetRelation(tag.GetIndex());
        return pRelation != nullptr && pRelation->HasCasusBelli();
    }

    // Knowing a country means having discovered the province that is its capital; having
    // discovered other provinces of it is not enough. A country that is not found, or whose
    // capital is not a province, is unknown to everybody.
    bool KnowsCountry(const CCountry& country, const CCountryTag& tag)
    {
        const CCountry* pOther = FindScriptCountry(tag);
        const CProvince* pCapital = pOther != nullptr ? CEventScope::FindProvince(pOther->GetCapital()) : nullptr;
        return pCapital != nullptr && pCapital->IsDiscoveredBy(country.GetTag());
    }

    // The other country counts this one among its neighbours.
    bool IsNeighbourOf(const CCountry& country, const CCountryTag& tag)
    {
        // The question goes to the other country's neighbour list, so that country has to be found
        // first. CAnyNeighbourCountryTrigger goes the other way and walks the list of the scope's
        // own country.
        const CCountry* pOther = FindScriptCountry(tag);
        return pOther != nullptr && pOther->IsNeighbour(country.GetTag());
    }

    // The named country owns a province; the scope is not used.
    class CExistsTrigger : public CPureTest<CExistsTrigger, CCountryTagTrigger>
    {
    public:
        bool Evaluate(CEventScope&) const override
        {
            // An unknown name becomes a null country here, so it gives the same answer as a
            // country that does not exist.
            const CCountry* pCountry = IsUnknown() ? nullptr : FindScriptCountry(GetValue());
            return pCountry != nullptr && pCountry->Exists();
        }
    };

    // A test of the scope's country and a database entry; false for an unknown name.
    template <typename TEntry, bool (*TEST)(const CCountry&, const TEntry&)>
    class CCountryEntryTrigger : public CPureTest<CCountryEntryTrigger<TEntry, TEST>, CEntryTrigger<TEntry>>
    {
    public:
        // Both pointers are checked before they are dereferenced for TEST, so the functions given
        // as TEST need no null checks for their arguments.
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            const TEntry* pEntry = this->GetValue();
            return pCountry != nullptr && pEntry != nullptr && TEST(*pCountry, *pEntry);
        }
    };

    // Entries are compared by address, not by name. This holds as long as the country and the
    // trigger both point at the entry in the same database; a copy of an entry would never match.
    bool HasGroup(const CCountry& country, const CTechnologyGroup& group) { return country.GetTechnologyGroup() == &group; }
    bool HasGovernment(const CCountry& country, const CGovernment& government)
    {
        return country.GetGovernment() == &government;
    }
    bool HasIdea(const CCountry& country, const CIdea& idea) { return country.HasIdea(&idea); }
    bool HasModifier(const CCountry& country, const CStaticModifier& modifier)
    {
        return country.HasTimedModifier(&modifier);
    }

    // Any skill will do, and a country without advisors fails, since any_of over an empty list is
    // false. For a minimum skill there is AdvisorAtLeast.
    bool HasAdvisor(const CCountry& country, const CAdvisorType& type)
    {
        const std::vector<CAdvisor*>& apAdvisors = country.GetAdvisors();
        return std::any_of(apAdvisors.begin(), apAdvisors.end(),
                           [&type](const CAdvisor* pAdvisor) { return pAdvisor->GetType() == &type; });
    }

    class CHasCountryFlagTrigger : public CPureTest<CHasCountryFlagTrigger, CFlagTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            return pCountry != nullptr && pCountry->GetFlags().HasSet(GetValue());
        }
    };

    // The culture named, or for this the root's (its province's, else its country's primary).
    const CCulture* CultureOf(const CCultureTrigger& trigger, const CEventScope& scope)
    {
        // The result is null for an unknown name, and also for this when the root has no culture
        // to give. Both callers check for it.
        return trigger.IsThis() ? GetScopeCulture(scope.GetRoot()) : trigger.GetValue();
    }

    class CPrimaryCultureTrigger : public CPureTest<CPrimaryCultureTrigger, CCultureTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            const CCulture* pCulture = CultureOf(*this, scope);
            // The check of pCulture is needed although the pointers are only compared: without it
            // a country with no primary culture would match an unknown culture, null against null.
            return pCountry != nullptr && pCulture != nullptr && pCountry->GetPrimaryCulture() == pCulture;
        }
    };

    class CAcceptedCultureTrigger : public CPureTest<CAcceptedCultureTrigger, CCultureTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            const CCulture* pCulture = CultureOf(*this, scope);
            return pCountry != nullptr && pCulture != nullptr && pCountry->IsAcceptedCulture(pCulture);
        }
    };

    // Compares the group of the country's primary culture with the named group, or with the group
    // of the root's culture. Accepted cultures play no part.
    class CCultureGroupTrigger : public CPureTest<CCultureGroupTrigger, CEntryTrigger<CCultureGroup>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            if (pCountry == nullptr || pCountry->GetPrimaryCulture() == nullptr)
                return false;
            const CCultureGroup* pGroup = GetValue();
            if (IsThis())
            {
                // For this the value read is replaced altogether. A root without a culture leaves
                // the group null, and the last line then answers false.
                const CCulture* pRoot = GetScopeCulture(scope.GetRoot());
                pGroup = pRoot != nullptr ? pRoot->GetGroup() : nullptr;
            }
            return pGroup != nullptr && pCountry->GetPrimaryCulture()->GetGroup() == pGroup;
        }
    };

    // Both sides are asked of a scope through GetScopeReligion, not of a CCountry, so no country
    // is looked up here. A named religion is compared with the scope's, and this compares the
    // scope's with the root's.
    class CReligionTrigger : public CPureTest<CReligionTrigger, CEntryTrigger<CReligion>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CReligion* pReligion = IsThis() ? GetScopeReligion(scope.GetRoot()) : GetValue();
            return pReligion != nullptr && GetScopeReligion(scope) == pReligion;
        }
        // The answer can depend on the province in the scope and not just on its country, and this
        // override declares that.
        bool ReadsProvinceValues() const override { return true; }
    };

    class CReligionGroupTrigger : public CPureTest<CReligionGroupTrigger, CEntryTrigger<CReligionGroup>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CReligion* pReligion = GetScopeReligion(scope);
            const CReligionGroup* pGroup = GetValue();
            if (IsThis())
            {
                const CReligion* pRoot = GetScopeReligion(scope.GetRoot());
                pGroup = pRoot != nullptr ? pRoot->GetGroup() : nullptr;
            }
            // All three checks matter: a null group must not match a religion that has no group,
            // and a scope without a religion must not be dereferenced.
            return pReligion != nullptr && pGroup != nullptr && pReligion->GetGroup() == pGroup;
        }
        bool ReadsProvinceValues() const override { return true; }
    };

    // The scope is not used.
    class CIsReligionEnabledTrigger : public CPureTest<CIsReligionEnabledTrigger, CEntryTrigger<CReligion>>
    {
    public:
        bool Evaluate(CEventScope&) const override { return GetValue() != nullptr && GetValue()->IsEnabled(); }
    };

    // Compares the test's result with the yes or no that was read, so elector = no holds for a
    // country that is not an elector. Without a country neither yes nor no holds, so the two
    // values are not strict opposites.
    template <bool (*TEST)(const CCountry&)>
    class CCountryTruthTrigger : public CPureTest<CCountryTruthTrigger<TEST>, CBoolTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            return pCountry != nullptr && TEST(*pCountry) == this->GetValue();
        }
    };

    bool IsDefender(const CCountry& country) { return country.IsDefenderOfFaith(); }
    bool IsElector(const CCountry& country) { return country.IsElector(); }

    bool IsEmperor(const CCountry& country)
    {
        const CGameState* pState = PeekGameState();
        // NamesCountry is asked first so that an empty throne is not settled by comparing the
        // index of a null tag. With no game state the result is false, which makes a value of no
        // hold for any country in scope.
        return pState != nullptr && pState->GetEmpire().GetEmperor().NamesCountry()
               && pState->GetEmpire().GetEmperor().GetIndex() == country.GetTag().GetIndex();
    }

    // The scope is not used.
    class CNumOfElectorsTrigger : public CPureTest<CNumOfElectorsTrigger, CIntTrigger>
    {
    public:
        bool Evaluate(CEventScope&) const override
        {
            const CGameState* pState = PeekGameState();
            // Without a game state the count is 0, so a value of 0 still holds then. The cast
            // keeps the comparison signed: 0 >= -1 is true, whereas an unsigned comparison would
            // turn -1 into a huge number.
            const int iElectors = pState != nullptr ? static_cast<int>(pState->GetEmpire().GetElectors().size()) : 0;
            return iElectors >= GetValue();
        }
    };

    // The value is not read.
    class CIsPapalControllerTrigger : public CPureTest<CIsPapalControllerTrigger, CTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            CGameState* pState = PeekGameState();
            if (pState == nullptr)
                return false;
            const CCountryTag& controller = pState->GetPapacy().GetController();
            // The NamesCountry check keeps a vacant controller from matching a scope that has no
            // country either.
            return controller.NamesCountry() && controller.GetIndex() == scope.GetCountry().GetIndex();
        }
    };

    // --- database names as keys: the entry found by the key, the value as read ---

    template <typename TEntry, typename TBase, bool (*TEST)(const CCountry&, const TEntry&, const TBase&)>
    class CNamedTrigger : public CPureTest<CNamedTrigger<TEntry, TBase, TEST>, TBase>
    {
    public:
        // The entry comes from the key and is fixed at construction, while the threshold is read
        // later by TBase. Evaluate passes *this as the TBase, and that is how TEST gets at the
        // threshold. The entry is borrowed, so the database must outlive the trigger.
        explicit CNamedTrigger(const TEntry* pEntry) : _pEntry(pEntry) {}
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            return pCountry != nullptr && TEST(*pCountry, *_pEntry, *this);
        }

    private:
        const TEntry* _pEntry;  // the database's; never null
    };

    bool PolicyAtLeast(const CCountry& country, const CPolicy& policy, const CIntTrigger& value)
    {
        // The value is a minimum, not an exact match: with a value of 2, a policy at 2 or 3 passes
        // and one at 1 fails.
        return country.GetPolicy(&policy) >= value.GetValue();
    }

    bool LevelAtLeast(const CCountry& country, const CTechnologyTable& table, const CIntTrigger& value)
    {
        // A country without a technology state fails whatever the value is, even 0.
        return country.GetTechnology() != nullptr && country.GetTechnology()->GetLevel(&table) >= value.GetValue();
    }

    bool BuildingsAtLeast(const CCountry& country, const CBuilding& building, const CIntTrigger& value)
    {
        return country.GetBuildingCount(&building) >= value.GetValue();
    }

    bool GoodsAtLeast(const CCountry& country, const CTradeGoods& goods, const CIntTrigger& value)
    {
        return country.GetTradeGoodProvinceCount(&goods) >= value.GetValue();
    }

    bool ToleranceAtLeast(const CCountry& country, const CReligion& religion, const CFixedTrigger& value)
    {
        // The threshold is a CFixedTrigger here, unlike the integers of the other named tests, so
        // that it has the type that the tolerance is compared in.
        return country.GetTolerance(&religion) >= value.GetValue();
    }

    bool AdvisorAtLeast(const CCountry& country, const CAdvisorType& type, const CIntTrigger& value)
    {
        const std::vector<CAdvisor*>& apAdvisors = country.GetAdvisors();
        // One and the same advisor must have both the type and the skill. Skills are not added up:
        // two advisors of skill 2 do not satisfy a value of 3.
        return std::any_of(apAdvisors.begin(), apAdvisors.end(), [&](const CAdvisor* pAdvisor)
                           { return pAdvisor->GetType() == &type && pAdvisor->GetSkill() >= value.GetValue(); });
    }

    template <typename TEntry, typename TBase, bool (*TEST)(const CCountry&, const TEntry&, const TBase&)>
    CTrigger* MakeNamed(const TEntry* pEntry)
    {
        // Null says that the key is no entry of the database that was asked. This check is also
        // what upholds the promise that _pEntry is never null. The new trigger is handed to the
        // caller as a raw pointer.
        return pEntry != nullptr ? new CNamedTrigger<TEntry, TBase, TEST>(pEntry) : nullptr;
    }

    CTrigger* MakePolicy(const CString& sName)
    {
        return MakeNamed<CPolicy, CIntTrigger, &PolicyAtLeast>(GetPolicyDatabase()->Find(sName));
    }

    CTrigger* MakeTechnology(const CString& sName)
    {
        // The key is the name of a technology table, and the level compared is the country's level
        // in that table.
        return MakeNamed<CTechnologyTable, CIntTrigger, &LevelAtLeast>(GetTechnologyDatabase()->FindTable(sName));
    }

    CTrigger* MakeBuilding(const CString& sName)
    {
        return MakeNamed<CBuilding, CIntTrigger, &BuildingsAtLeast>(GetBuildingDatabase()->Find(sName));
    }

    CTrigger* MakeGoods(const CString& sName)
    {
        return MakeNamed<CTradeGoods, CIntTrigger, &GoodsAtLeast>(GetTradeGoodsDatabase()->Find(sName));
    }

    CTrigger* MakeTolerance(const CString& sName)
    {
        // A religion's name used as a key asks for the country's tolerance of it. Whether the
        // scope has that religion is asked with the religion keyword, through CReligionTrigger.
        return MakeNamed<CReligion, CFixedTrigger, &ToleranceAtLeast>(GetReligionDatabase()->Find(sName));
    }

    CTrigger* MakeAdvisor(const CString& sName)
    {
        // The type's name used as a key asks for a minimum skill, whereas the advisor keyword
        // takes the type as its value and ignores skill.
        return MakeNamed<CAdvisorType, CIntTrigger, &AdvisorAtLeast>(GetAdvisorTypeDatabase()->Find(sName));
    }

    // bBlock is passed as true for the triggers whose value is a block of keys or of further
    // triggers. The others read a single value and leave it at false.
    template <typename TTrigger>
    void Add(CTriggerTable& table, std::uint32_t iKeyword, bool bBlock = false)
    {
        table.Register(iKeyword, &MakeTrigger<TTrigger>, bBlock);
    }
}

// True as soon as one neighbour satisfies the whole list of inner triggers; the conditions cannot
// be met by different neighbours between them. Without a country or without neighbours it is
// false, even when the list is empty.
bool CAnyNeighbourCountryTrigger::Evaluate(CEventScope& scope) const
{
    const CCountry* pCountry = GetScopeCountry(scope);
    if (pCountry == nullptr)
        return false;
    // The loop changes the country of this copy, so the caller's scope still names its own country
    // afterwards.
    CEventScope neighbour(scope);
    for (const CCountryTag& tag : pCountry->GetNeighbours())
    {
        neighbour.SetCountry(tag);
        // The qualified name runs the inner triggers of the base class. A plain Evaluate call
        // would come back to this function and recurse into the neighbours' neighbours.
        if (CTriggerList::Evaluate(neighbour))
            return true;
    }
    return false;
}

// Called once for each key in the block. The keys may come in any order, and a repeated key
// overwrites the earlier one. The value of a foreign key has to be skipped so that the reader
// stands at the next key.
void CNumOfReligionTrigger::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_RELIGION_)
    {
        _pReligion = GetReligionDatabase()->Find(reader.GetValue().GetText());
        if (_pReligion == nullptr)
            LogUnknown(reader, "religion", reader.GetValue().GetText());
    }
    else if (iKey == _KEYWORD_VALUE_)
        _iValue = ReadScriptInteger(reader.GetValue());
    else
        reader.SkipValue();
}

void CNumOfReligionTrigger::SetWordingArguments(CText& text) const
{
    // An unknown religion is worded as an empty name; it was already logged while reading.
    text.SetArgument("RELIGION", _pReligion != nullptr ? _pReligion->GetName() : CString());
    text.SetArgument("VALUE", CString(_iValue));
}

bool CNumOfReligionTrigger::Evaluate(CEventScope&) const
{
    // The count is the religion's own and is not limited to a country. An unknown religion is
    // false for any value, even 0.
    return _pReligion != nullptr && _pReligion->GetProvinceCount() >= _iValue;
}

void CRelationTrigger::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_WHO_)
    {
        // The word this is sorted out before any country is read, because it leaves _who as the
        // null tag. Without the test of _bWhoIsThis below, that null tag would be logged as an
        // unknown country. All three members are set anew each time, so the last who in a block
        // decides.
        _bWhoIsThis = reader.GetValue().Is(_KEYWORD_THIS_);
        _who = _bWhoIsThis ? CCountryTag() : ReadScriptCountry(reader.GetValue());
        _bUnknown = !_bWhoIsThis && !_who.NamesCountry();
        if (_bUnknown)
            LogUnknown(reader, "country", reader.GetValue().GetText());
    }
    else if (iKey == _KEYWORD_VALUE_)
        _iValue = ReadScriptInteger(reader.GetValue());
    else
        reader.SkipValue();
}

void CRelationTrigger::SetWordingArguments(CText& text) const
{
    // No scope is passed in here, so this is worded as the word itself; which country it means is
    // settled in Evaluate.
    text.SetArgument("WHO", _bWhoIsThis ? ValueWords(CString("this")) : ValueWords(_who.GetText()));
    text.SetArgument("VALUE", CString(_iValue));
}

bool CRelationTrigger::Evaluate(CEventScope& scope) const
{
    const CCountry* pCountry = GetScopeCountry(scope);
    if (pCountry == nullptr || _bUnknown)
        return false;
    // A local copy, since the country behind this depends on the scope of each call and the
    // trigger itself stays unchanged.
    CCountryTag who = _who;
    if (_bWhoIsThis)
    {
        // A root without a country speaks of its province's controller.
        const CEventScope& root = scope.GetRoot();
        // Example: a root that holds a province but no country takes the tag of whoever controls
        // that province, who need not be its owner. With neither, who stays the null tag.
        who = root.GetCountry();
        if (!who.NamesCountry())
        {
            const CProvince* pProvince = CEventScope::FindProvince(root.GetProvince());
            who = pProvince != nullptr ? pProvince->GetControllerTag() : CCountryTag();
        }
    }
    const CRelation* pRelation = pCountry->GetRelation(who.GetIndex());
    // The value is a minimum and is compared as a fixed-point number, so 49.5 does not reach 50. A
    // missing relation is not treated as 0: it fails even for a value of -200.
    return pRelation != nullptr && pRelation->GetValue() >= CFixedPoint(_iValue);
}

// Ties each keyword to the class that reads and evaluates it. One template can serve several
// keywords, and the function given as its argument then makes the difference; a function with the
// wrong signature does not compile.
void RegisterIdentityTriggers(CTriggerTable& table)
{
    // Identity and standing.
    Add<CWithCountryTrigger<&IsTag>>(table, _KEYWORD_TAG_);
    Add<CExistsTrigger>(table, _KEYWORD_EXISTS_);
    Add<CCountryEntryTrigger<CTechnologyGroup, &HasGroup>>(table, _KEYWORD_TECHNOLOGY_GROUP_);
    Add<CCountryEntryTrigger<CGovernment, &HasGovernment>>(table, _KEYWORD_GOVERNMENT_);
    Add<CCountryEntryTrigger<CIdea, &HasIdea>>(table, _KEYWORD_IDEA_);
    Add<CCountryEntryTrigger<CAdvisorType, &HasAdvisor>>(table, _KEYWORD_ADVISOR_);
    Add<CCountryEntryTrigger<CStaticModifier, &HasModifier>>(table, _KEYWORD_HAS_COUNTRY_MODIFIER_);
    Add<CHasCountryFlagTrigger>(table, _KEYWORD_HAS_COUNTRY_FLAG_);

    // Culture and religion.
    Add<CPrimaryCultureTrigger>(table, _KEYWORD_PRIMARY_CULTURE_);
    Add<CAcceptedCultureTrigger>(table, _KEYWORD_ACCEPTED_CULTURE_);
    Add<CCultureGroupTrigger>(table, _KEYWORD_CULTURE_GROUP_);
    Add<CReligionTrigger>(table, _KEYWORD_RELIGION_);
    Add<CReligionGroupTrigger>(table, _KEYWORD_RELIGION_GROUP_);
    Add<CIsReligionEnabledTrigger>(table, _KEYWORD_IS_RELIGION_ENABLED_);
    // Passes true because religion and value come in a block, which HandleToken reads key by key.
    Add<CNumOfReligionTrigger>(table, _KEYWORD_NUM_OF_RELIGION_, true);
    Add<CCountryTruthTrigger<&IsDefender>>(table, _KEYWORD_DEFENDER_OF_FAITH_);

    // Relations.
    Add<CWithCountryTrigger<&AtWarWith>>(table, _KEYWORD_WAR_WITH_);
    Add<CWithCountryTrigger<&HasCasusBelli>>(table, _KEYWORD_CASUS_BELLI_);
    Add<CWithCountryTrigger<&KnowsCountry>>(table, _KEYWORD_KNOWS_COUNTRY_);
    Add<CWithCountryTrigger<&IsNeighbourOf>>(table, _KEYWORD_NEIGHBOUR_);
    Add<CRelationTrigger>(table, _KEYWORD_RELATION_, true);
    Add<CAnyNeighbourCountryTrigger>(table, _KEYWORD_ANY_NEIGHBOR_COUNTRY_, true);

    // The empire and the papacy.
    Add<CCountryTruthTrigger<&IsEmperor>>(table, _KEYWORD_IS_EMPEROR_);
    Add<CCountryTruthTrigger<&IsElector>>(table, _KEYWORD_ELECTOR_);
    Add<CNumOfElectorsTrigger>(table, _KEYWORD_NUM_OF_ELECTORS_);
    Add<CIsPapalControllerTrigger>(table, _KEYWORD_IS_PAPAL_CONTROLLER_);

    // Database names as keys, in the order they are tried.
    table.RegisterNamed(_NAMED_TRIGGER_POLICY_, &MakePolicy);
    table.RegisterNamed(_NAMED_TRIGGER_TECHNOLOGY_TABLE_, &MakeTechnology);
    table.RegisterNamed(_NAMED_TRIGGER_BUILDING_, &MakeBuilding);
    table.RegisterNamed(_NAMED_TRIGGER_TRADE_GOODS_, &MakeGoods);
    table.RegisterNamed(_NAMED_TRIGGER_RELIGION_, &MakeTolerance);
    table.RegisterNamed(_NAMED_TRIGGER_ADVISOR_TYPE_, &MakeAdvisor);
}
