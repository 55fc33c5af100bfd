/*
 * Answers yes/no questions about a province for event scripts, one class or template instance per
 * kind of test. In most of them Evaluate finds the scope's province, answers false when there is
 * none, and compares one property with the value read from the script; the owns, controls and
 * has_discovered tests look the province up by number instead. Small free functions passed as
 * template arguments supply the property, so tests that differ only in it share one class.
 * RegisterProvinceTriggers ties each keyword to its class, and a keyword without a row there has
 * no test from here. Only the province flag test keeps answers between calls, for sifting whole
 * lists of subjects.
 */
#include "event/provincetriggers.h"

#include "country/flagset.h"
#include "database/building.h"
#include "database/countrytag.h"
#include "database/staticmodifier.h"
#include "database/tradegoods.h"
#include "database/unittype.h"
#include "event/eventscope.h"
#include "event/triggervalues.h"
#include "event/triggerworld.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/continent.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <cstdint>
#include <vector>

namespace
{
    using FTruth = bool (*)(const CProvince&);
    using FValue = CFixedPoint (*)(const CProvince&);
    using FUnits = bool (*)(const CUnit&);

    // These getters are free functions with one shared signature, so that their addresses can
    // serve as template arguments and be compared in ReadsProvinceValues below.
    bool HasPort(const CProvince& province) { return province.HasPort(); }
    bool InEmpire(const CProvince& province) { return province.IsInEmpire(); }
    bool IsColony(const CProvince& province) { return province.IsColony(); }
    bool IsSeat(const CProvince& province) { return province.IsCenterOfTradeSeat(); }
    CFixedPoint CitySize(const CProvince& province) { return province.GetCitySize(); }
    CFixedPoint NativeSize(const CProvince& province) { return province.GetNativeSize(); }
    // Ferocity and hostileness are converted here because FValue getters return CFixedPoint, which
    // lets one template compare all four values.
    CFixedPoint Ferocity(const CProvince& province) { return CFixedPoint(province.GetNativeFerocity()); }
    CFixedPoint Hostileness(const CProvince& province) { return CFixedPoint(province.GetNativeHostileness()); }

    // A yes/no test of the scope's province; false without one, whatever the value.
    template <FTruth GET>
    class CProvinceTruthTrigger : public CPureTest<CProvinceTruthTrigger<GET>, CBoolTrigger>
    {
    public:
        // A missing province fails both ways: with a port, `port = yes` holds and `port = no`
        // fails, without a port the reverse, and with no province in the scope neither holds.
        bool Evaluate(CEventScope& scope) const override
        {
            // The province number is tested first, so a scope without a province gets a quiet
            // false and GetScopeProvince is not called.
            const CProvince* pProvince = scope.GetProvince() != 0 ? GetScopeProvince(scope) : nullptr;
            return pProvince != nullptr && GET(*pProvince) == this->GetValue();
        }
        // GET is fixed for each instance, so this is a constant per keyword: true for port, hre
        // and is_colony, false for cot. A getter added above answers false until it is listed
        // here.
        bool ReadsProvinceValues() const override { return GET == &HasPort || GET == &IsColony || GET == &InEmpire; }
    };

    // The province's value > the value (strictly); false without a province.
    template <FValue GET>
    class CProvinceAboveTrigger : public CPureTest<CProvinceAboveTrigger<GET>, CIntTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = scope.GetProvince() != 0 ? GetScopeProvince(scope) : nullptr;
            // The whole number from the script is widened to fixed point, so the province's value
            // is not rounded before the comparison. With a value of 1000, a city of exactly 1000
            // fails and one of 1001 holds.
            return pProvince != nullptr && GET(*pProvince) > CFixedPoint(this->GetValue());
        }
        bool ReadsProvinceValues() const override
        {
            // The getters are listed by name, so a new one used with this template answers false
            // here until it is added.
            return GET == &CitySize || GET == &NativeSize || GET == &Ferocity || GET == &Hostileness;
        }
    };

    // The province's owner is the named country, or for this the country this stands for.
    class COwnedByTrigger : public CPureTest<COwnedByTrigger, CCountryTagTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = scope.GetProvince() != 0 ? GetScopeProvince(scope) : nullptr;
            // A country name that could not be recognised makes the test fail instead of being
            // compared as a tag.
            if (pProvince == nullptr || IsUnknown())
                return false;
            // `this` takes GetCountryTag, the country `this` stands for, which may differ from
            // GetCountry, the scope's current country that the tests by province number use.
            const CCountryTag tag = IsThis() ? scope.GetCountryTag() : GetValue();
            return pProvince->GetOwnerTag().GetIndex() == tag.GetIndex();
        }
        bool ReadsProvinceValues() const override { return !IsThis(); }
    };

    // The entry is resolved through CEntryTrigger, so Evaluate compares pointers to database
    // entries and not names.
    class CTradeGoodsTrigger : public CPureTest<CTradeGoodsTrigger, CEntryTrigger<CTradeGoods>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            // The null test on the value matters: without it a province whose goods are null would
            // equal an unresolved entry and the test would hold.
            return pProvince != nullptr && GetValue() != nullptr && pProvince->GetTradeGoods() == GetValue();
        }
        bool ReadsProvinceValues() const override { return true; }
    };

    // Continents live in the map; the name is compared with the province's continent's tag.
    class CContinentTrigger : public CPureTest<CContinentTrigger, CTrigger>
    {
    public:
        // Only the text is stored, with no lookup and no report while reading, so a misspelt
        // continent shows up merely as a test that does not hold.
        void ReadValue(CToken value) override { _sName = value.GetText(); }
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            // A province that belongs to no continent fails for every name, and the null test must
            // come before GetTag is called.
            return pProvince != nullptr && pProvince->GetContinent() != nullptr
                   && pProvince->GetContinent()->GetTag() == _sName;
        }
        bool ReadsProvinceValues() const override { return true; }

    private:
        CString _sName;
    };

    // Holds when the scope's province has the named building; an entry that was not resolved fails
    // before HasBuilding could be given a null.
    class CHasBuildingTrigger : public CPureTest<CHasBuildingTrigger, CEntryTrigger<CBuilding>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            return pProvince != nullptr && GetValue() != nullptr && pProvince->HasBuilding(GetValue());
        }
        bool ReadsProvinceValues() const override { return true; }
    };

    // Asks for timed modifiers only, as HasTimedModifier is the sole source consulted, and fails
    // for an unresolved entry.
    class CHasProvinceModifierTrigger : public CPureTest<CHasProvinceModifierTrigger, CEntryTrigger<CStaticModifier>>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            return pProvince != nullptr && GetValue() != nullptr && pProvince->HasTimedModifier(GetValue());
        }
    };

    // Two paths give the same answer: Evaluate asks the scope's province directly, while
    // KeepHolding and KeepFailing filter a whole list through a table of answers by province id. A
    // change to what counts as holding must be made in both Evaluate and GetHolders.
    class CHasProvinceFlagTrigger : public CPureTest<CHasProvinceFlagTrigger, CFlagTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            return pProvince != nullptr && pProvince->GetFlags().HasSet(GetValue());
        }
        bool ReadsProvinceValues() const override { return true; }
        // A walk asks every owned province, most of them cold in the cache: the answers of all
        // provinces are kept until some flag set changes.
        void KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override
        {
            // True keeps the subjects whose flag is set; KeepFailing passes false and keeps the
            // others, so the two split a list without overlap.
            Sift(scope, aSubjects, true);
        }
        void KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override
        {
            Sift(scope, aSubjects, false);
        }

    private:
        // Removes from the list the subjects whose answer differs from bKeepHolding and leaves the
        // rest in their order. Each subject is entered into the caller's scope, and nothing here
        // restores the scope afterwards.
        void Sift(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, bool bKeepHolding) const
        {
            const CGameState* pState = PeekGameState();
            // Without a game state there is no province list to build the table from, so each
            // subject is entered and evaluated singly.
            if (pState == nullptr)
            {
                // The predicate names what goes, not what stays, hence the inequality.
                std::erase_if(aSubjects, [&](const STriggerSubject& subject) {
                    subject.Enter(scope);
                    return Evaluate(scope) != bKeepHolding;
                });
                return;
            }
            // The table is fetched once for the whole sift. The reference stays good meanwhile,
            // because the fallback Evaluate does not touch _abHolders.
            const std::vector<char>& abSet = GetHolders(*pState);
            const std::int32_t iCount = static_cast<std::int32_t>(abSet.size());
            std::erase_if(aSubjects, [&](const STriggerSubject& subject) {
                // The scope must be set before the lookup, since the fallback Evaluate reads its
                // province from there.
                subject.Enter(scope);
                // A subject's province is the state's province of its id; 0 and ids outside
                // the list are Evaluate's to answer (and log).
                const std::int32_t iProvince = subject._iProvince;
                // With a table of size 3, ids 1 and 2 are read from it, while 0, 3 and -1 go to
                // Evaluate. The sign is tested before the cast, as a negative id would become a
                // huge index.
                const bool bSet = iProvince > 0 && iProvince < iCount ? abSet[static_cast<std::size_t>(iProvince)] != 0
                                                                     : Evaluate(scope);
                // For example, with bKeepHolding false a set flag gives true here and the subject
                // is erased, while an unset one stays.
                return bSet != bKeepHolding;
            });
        }
        // By province id, whether the province's flag is set: asked again of every province
        // when a flag set changed (a new province's set moves the stamp too) or the state or
        // the number of provinces is another.
        const std::vector<char>& GetHolders(const CGameState& state) const
        {
            // The stamp is static, one for all flag sets, so a change to any set, not just a
            // province's, causes a rebuild at the next call.
            const std::uint64_t iStamp = CFlagSet::GetChangeStamp();
            const int iCount = state.GetProvinceCount();
            // All three keys must match for the table to be reused. The size of _abHolders doubles
            // as the remembered province count, which is why no separate field holds it.
            if (iStamp != _iHoldersStamp || &state != _pHoldersState
                || static_cast<std::size_t>(iCount) != _abHolders.size())
            {
                // The assign clears old answers and sets the new size in one step. Slot 0 keeps
                // its 0 because the loop starts at 1, and ids with no province object get 0 too.
                _abHolders.assign(static_cast<std::size_t>(iCount), 0);
                for (int iProvince = 1; iProvince < iCount; ++iProvince)
                {
                    const CProvince* pProvince = state.GetProvince(iProvince);
                    _abHolders[static_cast<std::size_t>(iProvince)] =
                        pProvince != nullptr && pProvince->GetFlags().HasSet(GetValue()) ? 1 : 0;
                }
                // The stamp read before the loop is stored together with the state, so later calls
                // compare against the moment the table was built from.
                _iHoldersStamp = iStamp;
                _pHoldersState = &state;
            }
            return _abHolders;
        }

        // Mutable, because the table is filled on demand from const methods. It belongs to this
        // trigger object, as its answers are for this trigger's own flag only.
        mutable std::vector<char> _abHolders;           // by province id; 0 for id 0
        mutable std::uint64_t _iHoldersStamp = 0;       // 0: never asked
        mutable const CGameState* _pHoldersState = nullptr;
    };

    // The number of units in the province >= the value.
    class CUnitsInProvinceTrigger : public CPureTest<CUnitsInProvinceTrigger, CIntTrigger>
    {
    public:
        // Armies and fleets count alike, whoever owns them, and it is units that are counted, not
        // their regiments or ships. A value of 0 holds in any province, even an empty one.
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            return pProvince != nullptr && pProvince->GetUnits().GetCount() >= GetValue();
        }
    };

    // The regiments (bArmies) or ships of the category in the province's armies (fleets),
    // whoever owns them, >= the value.
    template <bool ARMIES, int CATEGORY>
    class CSubUnitsInProvinceTrigger : public CPureTest<CSubUnitsInProvinceTrigger<ARMIES, CATEGORY>, CIntTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            if (pProvince == nullptr)
                return false;
            // The total runs across all matching units: two armies with 3 and 2 regiments of the
            // category give 5, so a value of 5 holds and 6 fails.
            int iCount = 0;
            for (const CUnit* pUnit : pProvince->GetUnits())
            {
                // The kind is decided once per unit, so a unit of the wrong kind is skipped
                // without looking at its subunits.
                if (pUnit->IsArmy() != ARMIES)
                    continue;
                for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
                {
                    // A subunit without a unit type is left out of the count, and the null test
                    // must come before the category is read.
                    if (pSubUnit->GetUnitType() != nullptr && pSubUnit->GetUnitType()->GetCategory() == CATEGORY)
                        ++iCount;
                }
            }
            return iCount >= this->GetValue();
        }
    };

    // Some unit in the province passes the test; the value is not read.
    template <FUnits TEST>
    class CSomeUnitTrigger : public CPureTest<CSomeUnitTrigger<TEST>, CTrigger>
    {
    public:
        // Stops at the first unit that passes. As the value is ignored, writing `no` does not
        // reverse the test; an empty province fails.
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = GetScopeProvince(scope);
            if (pProvince == nullptr)
                return false;
            for (const CUnit* pUnit : pProvince->GetUnits())
            {
                if (TEST(*pUnit))
                    return true;
            }
            return false;
        }
    };

    // These are the tests handed to CSomeUnitTrigger; each must have the FUnits signature to be
    // usable as its template argument.
    bool InBattle(const CUnit& unit) { return unit.IsInBattle(); }
    bool InSiege(const CUnit& unit) { return unit.IsInSiege(); }
    bool Led(const CUnit& unit) { return unit.HasLeader(); }

    using FOfCountry = bool (*)(const CProvince&, const CCountryTag&);

    // Province N (by number) and the scope's country.
    template <FOfCountry TEST>
    class CProvinceOfCountryTrigger : public CPureTest<CProvinceOfCountryTrigger<TEST>, CProvinceNumberTrigger>
    {
    public:
        // The province comes from the script's number, so the scope needs no province of its own.
        // An unknown number or one that finds no province gives false.
        bool Evaluate(CEventScope& scope) const override
        {
            const CProvince* pProvince = this->IsUnknown() ? nullptr : CEventScope::FindProvince(this->GetValue());
            // The scope's current country is passed, not the one `this` stands for.
            return pProvince != nullptr && TEST(*pProvince, scope.GetCountry());
        }
    };

    // Owner and controller are separate tags on a province, so Owns and Controls can give
    // different answers for the same country. Both compare tag indexes.
    bool Owns(const CProvince& province, const CCountryTag& tag)
    {
        return province.GetOwnerTag().GetIndex() == tag.GetIndex();
    }

    bool Controls(const CProvince& province, const CCountryTag& tag)
    {
        return province.GetControllerTag().GetIndex() == tag.GetIndex();
    }

    bool Discovered(const CProvince& province, const CCountryTag& tag) { return province.IsDiscoveredBy(tag); }

    // Province N, or the scope's province for 0 and for this; the tag is the scope's country,
    // or for this the country this stands for.
    class CIsCoreTrigger : public CPureTest<CIsCoreTrigger, CIntTrigger>
    {
    public:
        void ReadValue(CToken value) override
        {
            // The base reads the value first, because the range test below depends on GetValue.
            CIntTrigger::ReadValue(value);
            const std::size_t iCount = GetProvinceList().size();
            // With a list of 1000 entries, 0 to 999 pass and -1 and 1000 are marked unknown. An
            // empty list skips the test, since every number would otherwise be refused. 0 must
            // pass, as it means the scope's province.
            if (iCount != 0 && (GetValue() < 0 || static_cast<std::size_t>(GetValue()) >= iCount))
                SetUnknown("province");
        }
        bool Evaluate(CEventScope& scope) const override
        {
            if (IsUnknown())
                return false;
            // The condition covers both `this` and 0, and the choice applies after the `||`. So a
            // value of 0 in a scope at province 7 asks about 7, and a value of 12 asks about 12.
            const int iProvince = IsThis() || GetValue() == 0 ? scope.GetProvince() : GetValue();
            // The scope's own province as the setter gave it, which FindProvince would find.
            const CProvince* pProvince = iProvince != 0 && iProvince == scope.GetProvince() ? scope.GetProvinceObject()
                                                                                           : CEventScope::FindProvince(iProvince);
            // A 0 and a `this` pick the same province but may pick different countries: 0 uses the
            // scope's current country, `this` the one that `this` stands for.
            const CCountryTag tag = IsThis() ? scope.GetCountryTag() : scope.GetCountry();
            return pProvince != nullptr && pProvince->IsCore(tag);
        }
        // This stands for the province's owner when the scope is its own root.
        bool ReadsProvinceValues() const override { return IsThis(); }
    };

    // Registers MakeTrigger for the class as the keyword's factory. bBlock marks a keyword whose
    // value is a block of further lines.
    template <typename TTrigger>
    void Add(CTriggerTable& table, std::uint32_t iKeyword, bool bBlock = false)
    {
        table.Register(iKeyword, &MakeTrigger<TTrigger>, bBlock);
    }
}

// Tries the block's lines on each neighbour in turn and stops at the first for which they hold.
// Without a province, or for one without a template, the answer is false, as adjacency is stored
// in the template.
bool CAnyNeighbourProvinceTrigger::Evaluate(CEventScope& scope) const
{
    const CProvince* pProvince = GetScopeProvince(scope);
    const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
    if (pTemplate == nullptr)
        return false;
    // The walk moves a copy, so the caller's scope keeps its own province for the tests that
    // follow.
    CEventScope neighbour(scope);
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        const std::int32_t iNeighbour = pTemplate->GetAdjacency(i)._iProvince;
        const CProvince* pNeighbour = CEventScope::FindProvince(iNeighbour);
        // Unowned neighbours are skipped before the lines are tried, so even a block that would
        // hold anywhere fails when no neighbour has an owner.
        if (pNeighbour == nullptr || !pNeighbour->GetOwnerTag().NamesCountry())
            continue;
        neighbour.SetProvince(iNeighbour);
        // The qualified call runs the inherited test of the lines; an unqualified one would
        // dispatch back to this override and recurse.
        if (CTriggerList::Evaluate(neighbour))
            return true;
    }
    return false;
}

// Must run before scripts that use these keywords are read, since the rows made here are what
// links a keyword to its class.
void RegisterProvinceTriggers(CTriggerTable& table)
{
    Add<CProvinceTruthTrigger<&HasPort>>(table, _KEYWORD_PORT_);
    Add<CProvinceTruthTrigger<&InEmpire>>(table, _KEYWORD_HRE_);
    Add<CProvinceTruthTrigger<&IsColony>>(table, _KEYWORD_IS_COLONY_);
    Add<CProvinceTruthTrigger<&IsSeat>>(table, _KEYWORD_COT_);
    Add<CProvinceAboveTrigger<&CitySize>>(table, _KEYWORD_CITYSIZE_);
    Add<CProvinceAboveTrigger<&NativeSize>>(table, _KEYWORD_NATIVE_SIZE_);
    Add<CProvinceAboveTrigger<&Ferocity>>(table, _KEYWORD_NATIVE_FEROCITY_);
    Add<CProvinceAboveTrigger<&Hostileness>>(table, _KEYWORD_NATIVE_HOSTILENESS_);
    Add<COwnedByTrigger>(table, _KEYWORD_OWNED_BY_);

    Add<CTradeGoodsTrigger>(table, _KEYWORD_TRADE_GOODS_);
    Add<CContinentTrigger>(table, _KEYWORD_CONTINENT_);
    Add<CHasBuildingTrigger>(table, _KEYWORD_HAS_BUILDING_);
    Add<CHasProvinceModifierTrigger>(table, _KEYWORD_HAS_PROVINCE_MODIFIER_);
    Add<CHasProvinceFlagTrigger>(table, _KEYWORD_HAS_PROVINCE_FLAG_);
    Add<CUnitsInProvinceTrigger>(table, _KEYWORD_UNITS_IN_PROVINCE_);
    // The template arguments choose the kind of unit and the category to match: category 0 in
    // armies here, category 5 in fleets in the next row.
    Add<CSubUnitsInProvinceTrigger<true, 0>>(table, _KEYWORD_INFANTRY_IN_PROVINCE_);
    Add<CSubUnitsInProvinceTrigger<false, 5>>(table, _KEYWORD_GALLEYS_IN_PROVINCE_);
    Add<CSomeUnitTrigger<&InBattle>>(table, _KEYWORD_UNIT_IN_BATTLE_);
    Add<CSomeUnitTrigger<&InSiege>>(table, _KEYWORD_UNIT_IN_SIEGE_);
    Add<CSomeUnitTrigger<&Led>>(table, _KEYWORD_UNIT_HAS_LEADER_);

    Add<CProvinceOfCountryTrigger<&Owns>>(table, _KEYWORD_OWNS_);
    Add<CProvinceOfCountryTrigger<&Controls>>(table, _KEYWORD_CONTROLS_);
    Add<CIsCoreTrigger>(table, _KEYWORD_IS_CORE_);
    Add<CProvinceOfCountryTrigger<&Discovered>>(table, _KEYWORD_HAS_DISCOVERED_);

    // The only row with the block flag, because this keyword holds further triggers and not a
    // single value.
    Add<CAnyNeighbourProvinceTrigger>(table, _KEYWORD_ANY_NEIGHBOR_PROVINCE_, true);
}
