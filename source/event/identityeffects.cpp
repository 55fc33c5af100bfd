/*
 * Carries out and describes the script effects that change what a country or province is:
 * religion, culture, ideas, government, technology group, advisors, flags, elector seat, tag and
 * timed modifiers. Most keys are table rows made of a keyword, a function that changes the game
 * and one that gives the text, and the lookup structs turn script names into the database entries
 * these work on. The tag change and the modifiers have classes of their own.
 * RegisterIdentityEffects enters all of them in the effect table. An effect whose country or
 * province is not found changes nothing.
 */
#include "event/identityeffects.h"

#include "country/advisor.h"
#include "country/country.h"
#include "country/empire.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/culture.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "event/scriptvalues.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <ostream>

namespace
{
    // The pattern for the lookups below: TEntry is the type of the entry, Find the search by the
    // name in the script, Kind a word for the entry or null. A new lookup has to supply all three
    // to fit beside the others.
    struct SReligionLookup
    {
        using TEntry = CReligion;
        static CReligion* Find(const CString& sName) { return GetReligionDatabase()->Find(sName); }
        static const char* Kind() { return "religion"; }
    };

    struct SIdeaLookup
    {
        using TEntry = CIdea;
        static CIdea* Find(const CString& sName) { return GetIdeaDatabase()->Find(sName); }
        static const char* Kind() { return nullptr; }
    };

    struct SGovernmentLookup
    {
        using TEntry = CGovernment;
        static CGovernment* Find(const CString& sName) { return GetGovernmentDatabase()->Find(sName); }
        static const char* Kind() { return nullptr; }
    };

    struct STechnologyGroupLookup
    {
        using TEntry = CTechnologyGroup;
        // The groups are kept in the technology database, which has a search of its own for them.
        static CTechnologyGroup* Find(const CString& sName) { return GetTechnologyDatabase()->FindGroup(sName); }
        static const char* Kind() { return nullptr; }
    };

    // A misspelled type stands for any advisor.
    struct SAdvisorTypeLookup
    {
        using TEntry = CAdvisorType;
        static CAdvisorType* Find(const CString& sName)
        {
            // The null type stands in for a missing one, so ChooseAdvisor can ask IsValid without
            // testing the pointer first.
            CAdvisorType* pType = GetAdvisorTypeDatabase()->Find(sName);
            return pType != nullptr ? pType : GetNullAdvisorType();
        }
        static const char* Kind() { return nullptr; }
    };

    using CReligionEffect = CDatabaseEffect<SReligionLookup>;
    using CIdeaEffect = CDatabaseEffect<SIdeaLookup>;
    using CGovernmentEffect = CDatabaseEffect<SGovernmentLookup>;
    using CTechnologyGroupEffect = CDatabaseEffect<STechnologyGroupLookup>;
    using CAdvisorTypeEffect = CDatabaseEffect<SAdvisorTypeLookup>;

    // The key with one argument; the empty text when there is nothing to name.
    CString OneArgument(const char* pKey, const char* pArgument, const CText& value)
    {
        CText text = LookUpEffectText(pKey);
        text.SetArgument(pArgument, value);
        return EffectString(text);
    }

    // For a value that is to appear as written, such as a culture's tag; the overload above takes
    // one that was already looked up. The type of the argument alone picks between the two.
    CString OneArgument(const char* pKey, const char* pArgument, const CString& sPlain)
    {
        CText text = LookUpEffectText(pKey);
        text.SetArgument(pArgument, sPlain);
        return EffectString(text);
    }

    // --- religions ---

    void ChangeReligion(const CReligionEffect& effect, CEventScope& scope)
    {
        // Stops a null entry from being set as the religion of the country or province.
        if (effect.GetValue() == nullptr)
            return;
        // The province decides the target. With province 0 the country converts; with any other id
        // only that province does, even if the scope names a country too. An id that finds no
        // province changes nothing, as there is no falling back to the country.
        if (scope.GetProvince() == 0)
        {
            if (CCountry* pCountry = FindScopeCountry(scope))
                pCountry->SetReligion(effect.GetValue(), true);
        }
        else if (CProvince* pProvince = FindScopeProvince(scope))
            pProvince->SetReligion(effect.GetValue(), true);
    }

    CString DescribeReligion(const CReligionEffect& effect, CEventScope& scope)
    {
        if (effect.GetValue() == nullptr)
            return CString();
        const CText religion = LookUpEffectText(effect.GetValue()->GetName());
        // The same split as in ChangeReligion, so that the text speaks of the target that will
        // change. The province form needs WHERE as well as NEW.
        if (scope.GetProvince() == 0)
            return OneArgument("RELIGION_CHANGE", "NEW", religion);
        CText text = LookUpEffectText("RELIGION_CHANGE_PROV");
        text.SetArgument("NEW", religion);
        text.SetArgument("WHERE", LookUpEffectText(GetProvinceNameOf(scope.GetProvince())));
        return EffectString(text);
    }

    const SEffectRow<CReligionEffect> RELIGION_ROWS[] = {
        {_KEYWORD_RELIGION_, &ChangeReligion, &DescribeReligion},
        {_KEYWORD_ENABLE_RELIGION_,
         [](const CReligionEffect& effect, CEventScope&)
         {
             // Acts on the shared database entry and not on anything in the scope, so the result
             // does not depend on which country or province the script ran for.
             if (effect.GetValue() != nullptr)
                 effect.GetValue()->Enable();
         },
         [](const CReligionEffect& effect, CEventScope&)
         {
             return effect.GetValue() == nullptr
                        ? CString()
                        : OneArgument("RELIGION_ENABLED", "NEW", LookUpEffectText(effect.GetValue()->GetName()));
         }},
    };

    // --- cultures: named by their tag as written ---

    template <void (*pChange)(CCountry&, CCulture*)>
    void ChangeCulture(const CCultureEffect& effect, CEventScope& scope)
    {
        // pChange is a template argument, so each row's lambda makes a ChangeCulture of its own
        // with the plain signature that a row holds. Both null tests are made here, which is why
        // the lambdas can use their country without testing it.
        CCountry* pCountry = FindScopeCountry(scope);
        if (pCountry != nullptr && effect.GetValue() != nullptr)
            pChange(*pCountry, effect.GetValue());
    }

    template <const char* pKey, const char* pArgument>
    CString DescribeCulture(const CCultureEffect& effect, CEventScope&)
    {
        return effect.GetValue() == nullptr ? CString() : OneArgument(pKey, pArgument, effect.GetValue()->GetTag());
    }

    // These are arrays because a string literal cannot be a template argument, while an array with
    // static storage can. NEW and LOSE serve the idea rows further down as well.
    constexpr char CULTURE_CHANGE[] = "CULTURE_CHANGE";
    constexpr char ADD_ACCEPTED_CULTURE[] = "ADD_ACCEPTED_CULTURE";
    constexpr char REM_ACCEPTED_CULTURE[] = "REM_ACCEPTED_CULTURE";
    constexpr char NEW[] = "NEW";
    constexpr char LOSE[] = "LOSE";

    // Each row joins a key, its change and its text by hand. The compiler would accept the text
    // for adding beside the function for removing, so the three have to be kept in step.
    const SEffectRow<CCultureEffect> CULTURE_ROWS[] = {
        {_KEYWORD_PRIMARY_CULTURE_,
         &ChangeCulture<[](CCountry& country, CCulture* pCulture) { country.SetPrimaryCulture(pCulture, true); }>,
         &DescribeCulture<CULTURE_CHANGE, NEW>},
        {_KEYWORD_ADD_ACCEPTED_CULTURE_,
         &ChangeCulture<[](CCountry& country, CCulture* pCulture) { country.AddAcceptedCulture(pCulture, true); }>,
         &DescribeCulture<ADD_ACCEPTED_CULTURE, NEW>},
        {_KEYWORD_REMOVE_ACCEPTED_CULTURE_,
         &ChangeCulture<[](CCountry& country, CCulture* pCulture) { country.RemoveAcceptedCulture(pCulture, true); }>,
         &DescribeCulture<REM_ACCEPTED_CULTURE, LOSE>},
    };

    // --- ideas, government, technology group: entries named by their looked-up names ---

    template <typename TEffect, void (*pChange)(CCountry&, typename TEffect::TEntry*)>
    void ChangeEntry(const TEffect& effect, CEventScope& scope)
    {
        // Works like ChangeCulture, but takes the entry type from the effect class, so a lambda
        // written for another kind of entry does not compile.
        CCountry* pCountry = FindScopeCountry(scope);
        if (pCountry != nullptr && effect.GetValue() != nullptr)
            pChange(*pCountry, effect.GetValue());
    }

    template <typename TEffect, const char* pKey, const char* pArgument>
    CString DescribeEntry(const TEffect& effect, CEventScope&)
    {
        // The entry's name goes through a lookup here, whereas DescribeCulture shows the tag
        // unchanged.
        return effect.GetValue() == nullptr ? CString()
                                            : OneArgument(pKey, pArgument, LookUpEffectText(effect.GetValue()->GetName()));
    }

    constexpr char ADD_IDEA[] = "ADD_IDEA";
    constexpr char REM_IDEA[] = "REM_IDEA";
    constexpr char GOV_CHANGE[] = "GOV_CHANGE";
    constexpr char GOV[] = "GOV";
    constexpr char GROUP_CHANGE[] = "GROUP_CHANGE";
    constexpr char GROUP[] = "GROUP";

    const SEffectRow<CIdeaEffect> IDEA_ROWS[] = {
        {_KEYWORD_ADD_IDEA_, &ChangeEntry<CIdeaEffect, [](CCountry& country, CIdea* pIdea) { country.AddIdea(pIdea, true); }>,
         &DescribeEntry<CIdeaEffect, ADD_IDEA, NEW>},
        {_KEYWORD_REMOVE_IDEA_, &ChangeEntry<CIdeaEffect, [](CCountry& country, CIdea* pIdea) { country.RemoveIdea(pIdea); }>,
         &DescribeEntry<CIdeaEffect, REM_IDEA, LOSE>},
    };

    // GOV is the placeholder inside the GOV_CHANGE text; the template takes the text's key first
    // and the placeholder second.
    const SEffectRow<CGovernmentEffect> GOVERNMENT_ROWS[] = {
        {_KEYWORD_GOVERNMENT_,
         &ChangeEntry<CGovernmentEffect, [](CCountry& country, CGovernment* pGovernment) { country.SetGovernment(pGovernment, true); }>,
         &DescribeEntry<CGovernmentEffect, GOV_CHANGE, GOV>},
    };

    const SEffectRow<CTechnologyGroupEffect> TECHNOLOGY_GROUP_ROWS[] = {
        {_KEYWORD_TECHNOLOGY_GROUP_,
         &ChangeEntry<CTechnologyGroupEffect,
                      [](CCountry& country, CTechnologyGroup* pGroup) { country.SetTechnologyGroup(pGroup, true); }>,
         &DescribeEntry<CTechnologyGroupEffect, GROUP_CHANGE, GROUP>},
    };

    // --- remove_advisor ---

    // The advisor the effect takes: the first of its type, or, for a misspelled type, one at
    // random from the scope's generator. Null when there is none (nothing drawn then).
    CAdvisor* ChooseAdvisor(const CAdvisorTypeEffect& effect, CEventScope& scope, const CCountry& country)
    {
        const std::vector<CAdvisor*>& apAdvisors = country.GetAdvisors();
        const CAdvisorType* pType = effect.GetValue();
        // Types are compared by address, so the advisor and the effect must both point at the same
        // type object; an equal copy would not match.
        if (pType->IsValid())
        {
            for (CAdvisor* pAdvisor : apAdvisors)
                if (pAdvisor->GetType() == pType)
                    return pAdvisor;
            // A known type that no advisor has takes nobody. The random pick below is for the null
            // type only.
            return nullptr;
        }
        // Has to come before the draw: a remainder by a size of 0 is undefined, and returning here
        // leaves the generator where it was.
        if (apAdvisors.empty())
            return nullptr;
        const int iDrawn = scope.GetRandom().Next();
        // The remainder turns the draw into an index below the size: a draw of 41 with 3 advisors
        // gives 41 % 3 = 2, the third advisor. The cast is applied first, so the division is
        // unsigned and even a negative draw would give an index within the list.
        return apAdvisors[static_cast<std::size_t>(iDrawn) % apAdvisors.size()];
    }

    const SEffectRow<CAdvisorTypeEffect> ADVISOR_ROWS[] = {
        {_KEYWORD_REMOVE_ADVISOR_,
         [](const CAdvisorTypeEffect& effect, CEventScope& scope)
         {
             CCountry* pCountry = FindScopeCountry(scope);
             CAdvisor* pAdvisor = pCountry != nullptr ? ChooseAdvisor(effect, scope, *pCountry) : nullptr;
             if (pAdvisor == nullptr)
                 return;
             pCountry->RemoveAdvisor(pAdvisor);
             // The advisor is used once more after leaving the country's list, so RemoveAdvisor
             // must not delete it. The tag passed is the scope's own country.
             pAdvisor->OnDeath(scope.GetCountry());
         },
         [](const CAdvisorTypeEffect& effect, CEventScope& scope)
         {
             const CCountry* pCountry = FindScopeCountry(scope);
             // Describing chooses just as executing does, including the draw for an unknown type.
             // Text and effect therefore name the same advisor only if the list is unchanged and
             // the scope's generator starts from the same state both times, which ResetRandom can
             // restore.
             const CAdvisor* pAdvisor = pCountry != nullptr ? ChooseAdvisor(effect, scope, *pCountry) : nullptr;
             if (pAdvisor == nullptr)
                 return CString();
             CText text = LookUpEffectText("ADVISOR_DEAD");
             text.SetArgument("TYPE", LookUpEffectText(pAdvisor->GetType()->GetName()));
             text.SetArgument("WHO", LookUpEffectText(pAdvisor->GetName()));
             return EffectString(text);
         }},
    };

    // --- flags: they describe nothing ---

    CString NoText(const CFlagEffect&, CEventScope&)
    {
        // Gives each flag row a text function to point to, so that the rows have the same shape as
        // all others.
        return CString();
    }

    // The country keys look only for the scope's country and the province keys only for its
    // province; neither falls back on the other. In a scope without the wanted object the flag is
    // neither set nor cleared.
    const SEffectRow<CFlagEffect> FLAG_ROWS[] = {
        {_KEYWORD_SET_COUNTRY_FLAG_,
         [](const CFlagEffect& effect, CEventScope& scope)
         {
             if (CCountry* pCountry = FindScopeCountry(scope))
                 pCountry->GetFlags().SetFlag(effect.GetValue());
         },
         &NoText},
        {_KEYWORD_CLR_COUNTRY_FLAG_,
         [](const CFlagEffect& effect, CEventScope& scope)
         {
             if (CCountry* pCountry = FindScopeCountry(scope))
                 pCountry->GetFlags().ClearFlag(effect.GetValue());
         },
         &NoText},
        {_KEYWORD_SET_PROVINCE_FLAG_,
         [](const CFlagEffect& effect, CEventScope& scope)
         {
             if (CProvince* pProvince = FindScopeProvince(scope))
                 pProvince->GetFlags().SetFlag(effect.GetValue());
         },
         &NoText},
        {_KEYWORD_CLR_PROVINCE_FLAG_,
         [](const CFlagEffect& effect, CEventScope& scope)
         {
             if (CProvince* pProvince = FindScopeProvince(scope))
                 pProvince->GetFlags().ClearFlag(effect.GetValue());
         },
         &NoText},
    };

    // --- elector ---

    const SEffectRow<CBoolEffect> ELECTOR_ROWS[] = {
        {_KEYWORD_ELECTOR_,
         [](const CBoolEffect& effect, CEventScope& scope)
         {
             // The empire is given the tag and not the country object, so this test is what keeps
             // a tag without a country from reaching the list of electors.
             if (FindScopeCountry(scope) == nullptr)
                 return;
             CEmpire& empire = GetGameState().GetEmpire();
             if (effect.GetValue())
                 empire.AddElector(scope.GetCountry(), true);
             else
                 empire.RemoveElector(scope.GetCountry(), true);
         },
         [](const CBoolEffect& effect, CEventScope&)
         { return EffectString(LookUpEffectText(effect.GetValue() ? "BECOME_ELECTOR" : "LOSE_ELECTOR")); }},
    };

    // --- change_tag ---

    // A tag the country database does not know is refused: the country would pass to the
    // null tag.
    class CChangeTagEffect : public CEffectList
    {
    public:
        // An unknown tag is reported once, at reading, and stays in _tag as one that names no
        // country. Execute and GetHeaderText test for that and do nothing.
        void ReadValue(CToken value) override
        {
            _tag = ReadScriptCountry(value);
            if (!_tag.NamesCountry())
                ReportUnknown("country", value.GetText());
        }

        void Execute(CEventScope& scope) const override
        {
            // Two things must hold: the new tag names a country and the scope's own country is
            // found. ChangeTag takes the old tag first, then the new one.
            if (_tag.NamesCountry() && FindScopeCountry(scope) != nullptr)
                GetGameState().ChangeTag(scope.GetCountry(), _tag);
        }

        CString GetHeaderText(CEventScope&) const override
        {
            return _tag.NamesCountry() ? OneArgument("TAG_CHANGE", "NEW", _tag.GetName()) : CString();
        }

    private:
        CCountryTag _tag;
    };

    CEffectList* MakeChangeTag()
    {
        return new CChangeTagEffect();
    }

    // One class serves both modifier keys: false makes the country form, true in the next function
    // the province form. Each call returns a new object, which the caller has to take over.
    CEffectList* MakeCountryModifier()
    {
        return new CTimedModifierEffect(false);
    }

    CEffectList* MakeProvinceModifier()
    {
        return new CTimedModifierEffect(true);
    }
}

void CTimedModifierEffect::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Each key sets a member of its own, so name and duration may come in either order.
    if (iKey == _KEYWORD_NAME_)
    {
        const CString& sName = reader.GetValue().GetText();
        _pModifier = GetStaticModifierDatabase()->Find(sName);
        // The pointer stays null after an unknown name, which turns Execute and GetHeaderText into
        // no-ops; reading goes on with the rest of the block.
        if (_pModifier == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown modifier-type '" << sName << "'." << std::endl;
    }
    else if (iKey == _KEYWORD_DURATION_)
        _iDuration = ReadScriptInteger(reader.GetValue());
    else
        reader.SkipValue();
}

void CTimedModifierEffect::Execute(CEventScope& scope) const
{
    if (_pModifier == nullptr)
        return;
    // The form is fixed when the effect is made and not taken from the scope: a country modifier
    // goes to the country even if the scope has a province. The target receives the modifier's
    // tag, not the pointer.
    if (!_bProvince)
    {
        if (CCountry* pCountry = FindScopeCountry(scope))
            pCountry->AddTimedModifier(_pModifier->GetTag(), _iDuration);
    }
    else if (CProvince* pProvince = FindScopeProvince(scope))
        pProvince->AddTimedModifier(_pModifier->GetTag(), _iDuration);
}

CString CTimedModifierEffect::GetHeaderText(CEventScope& scope) const
{
    if (_pModifier == nullptr)
        return CString();
    CText text = LookUpEffectText("MODIFIER_ADDED");
    // Follows the same flag as Execute, so the text names the kind of target that gets the
    // modifier. A province's name is looked up, a country's is inserted as it is.
    if (_bProvince)
        text.SetArgument("WHERE", LookUpEffectText(GetProvinceNameOf(scope.GetProvince())));
    else
        text.SetArgument("WHERE", scope.GetCountry().GetName());
    text.SetArgument("WHAT", LookUpEffectText(_pModifier->GetName()));
    // The duration is turned into text and looked up like a key, as the argument is passed as a
    // text object.
    text.SetArgument("LONG", LookUpEffectText(CString(_iDuration)));
    text.SetArgument("EFFECT", LookUpEffectText(_pModifier->GetEffectText()));
    return EffectString(text);
}

void RegisterIdentityEffects(CEffectTable& table)
{
    // A row table has an effect only through its line here. A new effect class needs a table and a
    // line of its own, and the class named must be the one its rows are written for.
    RegisterKeywordRows<CReligionEffect, RELIGION_ROWS>(table);
    RegisterKeywordRows<CCultureEffect, CULTURE_ROWS>(table);
    RegisterKeywordRows<CIdeaEffect, IDEA_ROWS>(table);
    RegisterKeywordRows<CGovernmentEffect, GOVERNMENT_ROWS>(table);
    RegisterKeywordRows<CTechnologyGroupEffect, TECHNOLOGY_GROUP_ROWS>(table);
    RegisterKeywordRows<CAdvisorTypeEffect, ADVISOR_ROWS>(table);
    RegisterKeywordRows<CFlagEffect, FLAG_ROWS>(table);
    RegisterKeywordRows<CBoolEffect, ELECTOR_ROWS>(table);
    // These three are entered with a function that makes the object, since they are classes of
    // their own and not rows: change_tag reads a single value, the two modifier keys read name and
    // duration.
    table.Register(_KEYWORD_CHANGE_TAG_, &MakeChangeTag, false);
    table.Register(_KEYWORD_ADD_COUNTRY_MODIFIER_, &MakeCountryModifier, true);
    table.Register(_KEYWORD_ADD_PROVINCE_MODIFIER_, &MakeProvinceModifier, true);
}
