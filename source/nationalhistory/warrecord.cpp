/*
 * Tells one war as a sentence in two passes over the relation: the first switch picks the text
 * family and how many variants it has, the second fills the arguments that the drawn variant uses.
 * Both must be changed together when a relation or variant is added. One generator serves the
 * variant, the adjectives and the result phrase, so the order of the draws decides the wording.
 * The caller carries iLastVariant from war to war, which makes a sentence depend on the war told
 * before it.
 */
#include "nationalhistory/warrecord.h"

#include "country/country.h"
#include "foundation/random.h"
#include "nationalhistory/narrativetext.h"

namespace
{
    // The loop that keeps a variant from repeating ends long before this.
    constexpr int MAX_REDRAWS = 1000;
}

// The lost provinces come before the gained ones; both lists have the same type, so swapping them
// would compile and turn the weight's sign round. The relation is stored unchecked, and
// GetSentence deals with unknown values.
CWarRecord::CWarRecord(const CString& sName, const CDate& start, const CDate& end, const std::vector<std::int32_t>& aiLost,
                       const std::vector<std::int32_t>& aiGained, int iRelation)
    : _vProvincesLost(aiLost), _vProvincesGained(aiGained), _sName(sName), _dStart(start), _dEnd(end), _eRelation(iRelation)
{
}

int CWarRecord::GetWeight() const
{
    // Each size is cast before the subtraction because the sizes are unsigned: 1 gained and 3 lost
    // must give -2, not a huge number.
    return static_cast<int>(_vProvincesGained.size()) - static_cast<int>(_vProvincesLost.size());
}

CString CWarRecord::GetSentence(const CString& sName, const CString& sTitle, int& iLastVariant) const
{
    // Counts changes of calendar year, not elapsed time: December 1500 to January 1501 is 1,
    // January to December 1500 is 0.
    const int iYears = _dEnd.GetYear() - _dStart.GetYear();
    // Only the counts are compared, so a war that won two provinces and lost two others is
    // unchanged.
    const bool bChanged = _vProvincesGained.size() != _vProvincesLost.size();
    const char* pFamily = nullptr;
    int iVariants = 0;
    switch (_eRelation)
    {
    case _WAR_WITHIN_REIGN_:
    case _WAR_INHERITED_:
        pFamily = "bg_war_1_";
        // The third variant, which gives the start date and the length in years, is left out of
        // the draw when the war began and ended in the same calendar year.
        iVariants = iYears > 0 ? 3 : 2;
        break;
    case _WAR_OUTLASTED_REIGN_:
        pFamily = "bg_war_3_";
        iVariants = 2;
        break;
    case _WAR_STARTED_AS_DEFENDER_:
        pFamily = "bg_war_5_";
        iVariants = 3;
        break;
    case _WAR_STARTED_AS_ATTACKER_:
        pFamily = "bg_war_A_";
        iVariants = 3;
        break;
    default:
        return CString();
    }

    // The stored value's low half (its bias ends in 32 set bits) plus the name's length.
    CRandom random;
    random.Seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(_dStart.GetStoredValue()) & 0xFFFFFFFFu)
                + static_cast<std::uint32_t>(sName.Length()));
    int iVariant = DrawVariant(random, iVariants);
    // Variant numbers are compared even across families, so a 2 from bg_war_1_ also rules out a 2
    // from bg_war_3_. Every family has at least two variants, so another number exists; should the
    // limit be reached, the repeat stands. Redraws advance the generator and so also change the
    // adjectives drawn later.
    for (int i = 0; iVariant == iLastVariant && i < MAX_REDRAWS; ++i)
        iVariant = DrawVariant(random, iVariants);
    iLastVariant = iVariant;

    // Family and number join into the key: "bg_war_1_" and 2 make "bg_war_1_2".
    CNarrativeSentence sentence(CString(pFamily) + CString(iVariant));
    const std::int32_t iStartYear = _dStart.GetYear();
    // Only exactly 1 takes the singular; 0 takes the plural.
    const char* pYears = iYears == 1 ? "bg_year" : "bg_years";
    // Each result phrase draws only for a war that changed the balance of provinces.
    auto result = [&](const char* pName, const char* pPrefix, const char* pUnchanged) {
        if (bChanged)
            sentence.SetNumbered(pName, pPrefix, DrawVariant(random, 2));
        else
            sentence.Set(pName, GetNarrativeText(pUnchanged));
    };
    const CCountry* pCountry = GetNarratedCountry();
    switch (_eRelation)
    {
    case _WAR_WITHIN_REIGN_:
    case _WAR_INHERITED_:
        if (iVariant == 1)
        {
            sentence.SetNumbered("WARADJECTIVE1", "bg_time_", DrawVariant(random, 7))
                .Set("WARNAME", _sName)
                .Set("NUMBEROF", CString(iYears))
                .Set("YEARS", GetNarrativeText(pYears));
            result("RESULT1", "bg_result1_", "bg_result1_4");
        }
        else if (iVariant == 2)
        {
            // WARADJECTIVE2 is drawn before WARADJECTIVE1 and the result phrase last; reordering
            // the calls would change the words.
            sentence.Set("MONARCHTITLE", sTitle)
                .Set("MONARCHNAME", sName)
                .SetNumbered("WARADJECTIVE2", "bg_part_1_", DrawVariant(random, 7))
                .SetNumbered("WARADJECTIVE1", "bg_time_", DrawVariant(random, 7))
                .Set("WARNAME", _sName);
            result("RESULT2", "bg_result2_", "bg_result2_4");
        }
        else
        {
            result("RESULT3", "bg_result3_", "bg_result3_4");
            sentence.Set("WARNAME", _sName)
                .Set("STARTYEAR", _dStart.ToLocalizedString())
                .Set("NUMBEROF", iYears)
                .Set("YEARS", GetNarrativeText(pYears));
        }
        break;
    case _WAR_OUTLASTED_REIGN_:
        // The two variants take the ruler's name under different argument names. Nothing more is
        // drawn for this family.
        sentence.Set(iVariant == 1 ? "MOANRCHNAME" : "MONARCHNAME", sName).Set("WARNAME", _sName);
        break;
    case _WAR_STARTED_AS_DEFENDER_:
        if (iVariant == 1)
            sentence.Set("YEAR", iStartYear)
                .SetNumbered("ADJECTIVE1", "bg_war_5_adj_1_", DrawVariant(random, 4))
                .SetNumbered("ADJECTIVE2", "bg_war_5_adj_2_", DrawVariant(random, 4));
        else if (iVariant == 2)
            sentence.Set("COUNTRY", pCountry != nullptr ? pCountry->GetName() : CString())
                .Set("YEAR", iStartYear)
                .SetNumbered("ADJECTIVE2", "bg_war_5_adj_2_", DrawVariant(random, 4))
                .Set("WARNAME", _sName);
        else
            sentence.Set("MORNACHNAME", sName)
                .SetNumbered("ADJECTIVE1", "bg_war_5_adj_1_", DrawVariant(random, 4))
                .SetNumbered("ADJECITVE2", "bg_war_5_adj_2_", DrawVariant(random, 4))
                .Set("WARNAME", _sName);
        break;
    // Means _WAR_STARTED_AS_ATTACKER_ alone, since the first switch has already returned for
    // values outside the enumeration.
    default:
        if (iVariant == 1)
            sentence.Set("MONRACHNAME", sName)
                .Set("WARNAME", _sName)
                .SetNumbered("ADJECTIVE1", "bg_war_A_adj_1_", DrawVariant(random, 4))
                .SetNumbered("ADJECTIVE2", "bg_war_A_adj_2_", DrawVariant(random, 4));
        else if (iVariant == 2)
            sentence.Set("MONARCHNAME", sName)
                .Set("WARNAME", _sName)
                .SetNumbered("ADJECTIVE2", "bg_war_A_adj_2_", DrawVariant(random, 4))
                .SetNumbered("ADJECTIVE3", "bg_war_A_adj_3_", DrawVariant(random, 4));
        else
            sentence.SetNumbered("AJECTIVE1", "bg_war_A_adj_1_", DrawVariant(random, 4))
                .SetNumbered("ADJECTIVE2", "bg_war_A_adj_2_", DrawVariant(random, 4))
                .Set("WARNAME", _sName)
                .Set("YEAR", iStartYear);
        break;
    }
    return sentence.GetString();
}
