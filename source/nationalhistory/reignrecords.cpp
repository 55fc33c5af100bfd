/*
 * Turns the stored facts of a reign into single sentences: a record picks a text key, fills the
 * text's named arguments from its own fields and from the ruler's name or title handed in, and
 * returns the finished string. The religion and elector sentences also read the narrated country,
 * and the policy and building sentences their databases, at the moment of telling, so what those
 * say depends on the state at that time. Where the wording varies, a generator local to the call
 * makes the draws, and their number and order settle the words. An empty string means the record
 * has nothing to tell.
 */
#include "nationalhistory/reignrecords.h"

#include <cstdlib>

#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiongroup.h"
#include "foundation/random.h"
#include "nationalhistory/narrativetext.h"

CReignRecord::~CReignRecord() = default;

// ---- religion

CReligionChangeRecord::CReligionChangeRecord(const CString& sNewReligion, const CString& sOldReligion, const CDate& date)
    : _sOldReligion(sOldReligion), _sNewReligion(sNewReligion), _dDate(date)
{
}

// Two yes-or-no questions about the country's religion at the time of telling choose among four
// texts. Without a country or a religion both answers are no, which leads to bg_rel4.
CString CReligionChangeRecord::GetSentence(const CString& sName, const CString& sTitle) const
{
    const CCountry* pCountry = GetNarratedCountry();
    const CReligion* pReligion = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    // The group tested is that of the religion the country holds now, not that of the religion the
    // record names.
    const bool bChristian = pReligion != nullptr && pReligion->GetGroup() != nullptr
                            && pReligion->GetGroup()->GetTag() == CString("christian");
    // Compares localised names, as the record keeps no religion id. If a reign brought in religion
    // A and the country has since gone over to B, this is false for that record and true for the
    // later one that names B.
    const bool bStillHeld = pReligion != nullptr && pReligion->GetName() == _sNewReligion;
    const std::int32_t iYear = _dDate.GetYear();
    // The texts of the second and fourth sentence take the name in MONRACHTITLE and the
    // title in MONARCHNAME.
    if (bChristian && bStillHeld)
        return CNarrativeSentence("bg_rel1").Set("YEAR", iYear).Set("MONARCHNAME", sName).Set("RELIGION", _sNewReligion).GetString();
    if (bChristian)
        return CNarrativeSentence("bg_rel2")
            .Set("YEAR", iYear)
            .Set("MONRACHTITLE", sName)
            .Set("MONARCHNAME", sTitle)
            .Set("RELIGION", _sNewReligion)
            .GetString();
    // From here on the country is outside the Christian group, or has no religion to read.
    if (bStillHeld)
        return CNarrativeSentence("bg_rel3")
            .Set("MONARCHNAME", sName)
            .Set("MONRACHTITLE", sTitle)
            .Set("YEAR", iYear)
            .Set("RELIGION", _sNewReligion)
            .GetString();
    return CNarrativeSentence("bg_rel4")
        .Set("YEAR", iYear)
        .Set("MONRACHTITLE", sName)
        .Set("MONARCHNAME", sTitle)
        .Set("RELIGION", _sNewReligion)
        .GetString();
}

// ---- government

CGovernmentChangeRecord::CGovernmentChangeRecord(const CString& sNewGovernment, const CString& sOldGovernment)
    : _sNewGovernment(sNewGovernment), _sOldGovernment(sOldGovernment)
{
}

CString CGovernmentChangeRecord::GetSentence(const CString& sName, const CString&) const
{
    // A generator of its own, never seeded: its first draw is always the same.
    CRandom random;
    return CNarrativeSentence("bg_new_gov")
        .Set("GOVERNMENT", _sNewGovernment)
        .Set("MONARCHNAME", sName)
        .SetNumbered("ADJECTIVE2", "bg_da_1_", DrawVariant(random, 5))
        .GetString();
}

// ---- cultures

CCultureAcceptedRecord::CCultureAcceptedRecord(const CString& sCulture) : _sCulture(sCulture) {}

// Needs neither ruler nor generator: the culture's name is the sentence's only variable part.
CString CCultureAcceptedRecord::GetSentence() const
{
    return CNarrativeSentence("bg_new_culture").Set("CULTURE", _sCulture).GetString();
}

CCultureRemovedRecord::CCultureRemovedRecord(const CString& sCulture) : _sCulture(sCulture) {}

CString CCultureRemovedRecord::GetSentence() const
{
    return CNarrativeSentence("bg_lost_culture").Set("CULTURE", _sCulture).GetString();
}

// ---- capital

CCapitalChangeRecord::CCapitalChangeRecord(int iNewCapital, int iOldCapital)
    : _iNewCapital(iNewCapital), _iOldCapital(iOldCapital)
{
}

// Only the new capital is told. The record holds its province id, so the name is looked up on each
// call.
CString CCapitalChangeRecord::GetSentence(const CString& sName, const CString&) const
{
    return CNarrativeSentence("bg_move_capital")
        .Set("PROVINCE", GetProvinceName(_iNewCapital))
        .Set("MONARCHNAME", sName)
        .GetString();
}

// ---- the empire

CElectorRecord::CElectorRecord(bool bElector, const CDate& date) : _dDate(date), _bElector(bElector) {}

CString CElectorRecord::GetSentence(const CString&, const CString&) const
{
    // A reign whose only record is a lost seat therefore still counts as one with empty sentences
    // and gets the idle sentence.
    if (!_bElector)
        return CString();
    const CCountry* pCountry = GetNarratedCountry();
    // The country's name is read now and not kept in the record; with no country the argument is
    // filled with an empty string.
    return CNarrativeSentence("bg_elector")
        .Set("YEAR", _dDate.GetYear())
        .Set("COUNTRY", pCountry != nullptr ? pCountry->GetName() : CString())
        .GetString();
}

CEmperorRecord::CEmperorRecord(bool bEmperor, const CDate& date) : _dDate(date), _bEmperor(bEmperor) {}

CString CEmperorRecord::GetSentence(const CString& sName, const CString& sTitle) const
{
    return CNarrativeSentence("bg_emperor")
        .Set("YEAR", _dDate.GetYear())
        .Set("MONARCHNAME", sName)
        .Set("MONRACHTITLE", sTitle)
        .GetString();
}

// ---- policies

CPolicyChangeRecord::CPolicyChangeRecord(int iAmount, int iPolicy) : _iAmount(iAmount), _iPolicy(iPolicy) {}

CString CPolicyChangeRecord::GetSentence(const CString& sName, const CString& sTitle) const
{
    CRandom random;
    // The sum is taken unsigned, so a negative amount wraps round instead of overflowing: a name
    // of 5 characters, policy 2 and amount -3 give seed 4. Policy 1 with amount -2 gives 4 as well
    // and so draws the same variant number.
    random.Seed(static_cast<std::uint32_t>(sName.Length()) + static_cast<std::uint32_t>(_iPolicy)
                + static_cast<std::uint32_t>(_iAmount));
    const int iMagnitude = std::abs(_iAmount);
    // The size of the change picks the group of adjectives, whatever its direction: 0 and 1 take
    // the first, 2 and 3 the second, 4 and more the third. The draw below then picks one of three
    // within the group.
    const char* pPrefix = iMagnitude <= 1 ? "bg_slider_1_" : iMagnitude <= 3 ? "bg_slider_2_" : "bg_slider_3_";
    const CPolicyDatabase* pPolicies = GetPolicyDatabase();
    // Index 0 is a valid policy here, unlike in the building sentence below. An index outside the
    // database leaves the pointer null and the slider's name empty, but the sentence is still
    // told.
    const CPolicy* pPolicy =
        _iPolicy >= 0 && _iPolicy < pPolicies->GetCount() ? pPolicies->Get(_iPolicy) : nullptr;
    CString sSlider;
    // The sign gives the direction: -2 names the left end of the slider, +2 the right end, and 0
    // falls to the right as well.
    if (pPolicy != nullptr)
        sSlider = _iAmount < 0 ? pPolicy->GetLeftName() : pPolicy->GetRightName();
    return CNarrativeSentence("bg_slider_1")
        .Set("MONARCHTITLE", sTitle)
        .Set("MONARCHNAME", sName)
        .SetNumbered("ADJECTIVE", pPrefix, DrawVariant(random, 3))
        .Set("SLIDERNAME", sSlider)
        .GetString();
}

// ---- ideas

CIdeaRecord::CIdeaRecord(const CString& sIdea) : _sIdea(sIdea) {}

// ---- buildings

CBuildingRecord::CBuildingRecord(int iBuilding, int iProvince) : _iBuilding(iBuilding), _iProvince(iProvince) {}

CString CBuildingRecord::GetSentence(const CString& sName, const CString& sTitle) const
{
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    // Index 0 is refused along with negative and too large ones, so it never reaches the database.
    const CBuilding* pBuilding =
        _iBuilding > 0 && _iBuilding < pBuildings->GetCount() ? pBuildings->Get(_iBuilding) : nullptr;
    if (pBuilding == nullptr || !pBuilding->IsOnMap())
        return CString();
    CRandom random;
    // The ruler plays no part in the seed, so the same building in the same province gets the same
    // form and adjectives under any name. Building 3 in province 40 and building 4 in province 39
    // both seed 43 and draw alike.
    random.Seed(static_cast<std::uint32_t>(_iBuilding) + static_cast<std::uint32_t>(_iProvince));
    // This draw must stay ahead of the two adjective draws, which continue the same sequence. An
    // odd number selects the first form, an even one the second.
    const bool bFirst = random.Next() % 2 == 1;
    CNarrativeSentence sentence(bFirst ? "bg_sbuilding_1" : "bg_sbuilding_2");
    sentence.Set("MONARCHNAME", sName).Set("MONARCHTITLE", sTitle);
    // Each form has its own argument names and its own adjective groups, so the pair filled here
    // has to follow the key chosen above. The chained calls draw from left to right, the
    // descriptive adjective first.
    if (bFirst)
        sentence.SetNumbered("DESCRIPTIVEADJECTIVE", "bg_da_1_", DrawVariant(random, 5))
            .SetNumbered("CONSTRUCTIONADJECTIVE", "bg_ca_1_", DrawVariant(random, 5));
    else
        sentence.SetNumbered("DESCRIPTIVEAJECTIVE2", "bg_da_2_", DrawVariant(random, 5))
            .SetNumbered("CONSTRUCTIONADJECTIVE2", "bg_ca_2_", DrawVariant(random, 5));
    return sentence.Set("SBUILDINGNAME", pBuilding->GetName()).Set("PROVINCE", GetProvinceName(_iProvince)).GetString();
}
