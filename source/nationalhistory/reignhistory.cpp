/*
 * Stores what happened in one reign and tells it as a paragraph of localised sentences. The Add
 * methods only append records, Prepare merges policy changes and cancels provinces that were both
 * gained and lost, and GetNarrative turns the result into text section by section. GetNarrative
 * reads the lists as they stand, so the merging shows only if Prepare ran first. Sections built
 * with AppendFirst stop after _MAX_TOLD_ records.
 */
#include "nationalhistory/reignhistory.h"

#include <algorithm>

#include "country/country.h"
#include "foundation/random.h"
#include "nationalhistory/narrativetext.h"

namespace
{
    CString Pronoun(bool bFemale) { return GetNarrativeText(bFemale ? "bg_pl_her" : "bg_pl_his"); }

    // The sort serves two purposes: std::unique removes only neighbouring duplicates, and Prepare
    // runs binary searches on the result.
    std::vector<std::int32_t> SortedUnique(const CList<std::int32_t>& list)
    {
        std::vector<std::int32_t> aiIds(list.begin(), list.end());
        std::sort(aiIds.begin(), aiIds.end());
        aiIds.erase(std::unique(aiIds.begin(), aiIds.end()), aiIds.end());
        return aiIds;
    }

    // The text so far trimmed, then a blank: each sentence ends on one.
    void Append(CString& sText, const CString& sSentence)
    {
        // An empty sentence still leaves a lone blank in the text, which is why GetNarrative tests
        // with IsBlank and not for an empty string.
        sText += sSentence;
        sText = sText.Trim();
        sText += " ";
    }

    template <typename TRecord, typename FSentence>
    void AppendFirst(CString& sText, const std::vector<TRecord>& aRecords, FSentence sentence)
    {
        // std::min needs both arguments to be of one type, so _MAX_TOLD_ has to stay a
        // std::size_t.
        const std::size_t iCount = std::min(aRecords.size(), CReignHistory::_MAX_TOLD_);
        for (std::size_t i = 0; i < iCount; ++i)
            Append(sText, sentence(aRecords[i]));
    }

    bool IsBlank(const CString& sText)
    {
        const std::string& s = sText.ToStdString();
        return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
    }
}

void CReignHistory::AddWar(const CString& sName, const CDate& start, const CDate& end, const std::vector<std::int32_t>& aiLost,
                           const std::vector<std::int32_t>& aiGained, int iRelation)
{
    _vWars.emplace_back(sName, start, end, aiLost, aiGained, iRelation);
}

void CReignHistory::AddReligionChange(const CString& sNew, const CString& sOld, const CDate& date)
{
    _vReligionChanges.emplace_back(sNew, sOld, date);
}

void CReignHistory::AddGovernmentChange(const CString& sNew, const CString& sOld) { _vGovernmentChanges.emplace_back(sNew, sOld); }

void CReignHistory::AddAcceptedCulture(const CString& sCulture) { _vCulturesAccepted.emplace_back(sCulture); }

void CReignHistory::AddRemovedCulture(const CString& sCulture) { _vCulturesRemoved.emplace_back(sCulture); }

void CReignHistory::AddEmperorChange(bool bEmperor, const CDate& date) { _vEmperorChanges.emplace_back(bEmperor, date); }

void CReignHistory::AddElectorChange(bool bElector, const CDate& date) { _vElectorChanges.emplace_back(bElector, date); }

void CReignHistory::AddIdea(const CString& sIdea) { _vIdeas.emplace_back(sIdea); }

// The arguments change places here, because the record takes the amount first.
void CReignHistory::AddPolicyChange(int iPolicy, int iAmount) { _vPolicyChanges.emplace_back(iAmount, iPolicy); }

void CReignHistory::Prepare()
{
    // Adds up the amounts per policy, so 2 and -1 for policy 3 become one record of 1. The map
    // also puts the records in order of policy index. A policy whose amounts cancel keeps a record
    // of 0.
    std::map<std::int32_t, std::int32_t> sums;
    for (const CPolicyChangeRecord& change : _vPolicyChanges)
        sums[change._iPolicy] += change._iAmount;
    _vPolicyChanges.clear();
    for (const auto& [iPolicy, iAmount] : sums)
        AddPolicyChange(iPolicy, iAmount);

    // Both copies are taken before either list is cleared, as each is filtered against the other.
    // Gained 5, 7, 5 and lost 7, 9 become gained 5 and lost 9; province 7 is in both and so ends
    // up in neither.
    const std::vector<std::int32_t> aiGained = SortedUnique(_lProvincesGained);
    const std::vector<std::int32_t> aiLost = SortedUnique(_lProvincesLost);
    _lProvincesGained.Clear();
    _lProvincesLost.Clear();
    for (std::int32_t iId : aiGained)
        if (!std::binary_search(aiLost.begin(), aiLost.end(), iId))
            _lProvincesGained.AddTail(iId);
    for (std::int32_t iId : aiLost)
        if (!std::binary_search(aiGained.begin(), aiGained.end(), iId))
            _lProvincesLost.AddTail(iId);
}

CString CReignHistory::GetRegentName(const CString& sName)
{
    // A name of fewer than two characters leaves nothing to cut, so the result is empty.
    return sName.Length() < 2 ? CString() : sName.SubString(1, sName.Length() - 1);
}

CString CReignHistory::GetNarrative(const CString& sName, const CString& sTitle, bool bFemale, bool bRegent,
                                    std::uint32_t iRulerNumber)
{
    const CString sShownName = bRegent ? GetRegentName(sName) : sName;
    const CString sShownTitle = bRegent ? CString() : sTitle;
    // These members must be set before GetProvincesSentence runs, because it takes the name and
    // the gender from them and not from parameters.
    _sRulerName = sShownName;
    _bFemale = bFemale;
    _sRulerTitle = sShownTitle;

    CString sText;
    // Declared outside the lambda, so one variable serves the whole row of wars.
    int iLastVariant = 0;
    AppendFirst(sText, _vWars, [&](const CWarRecord& war) { return war.GetSentence(sShownName, sShownTitle, iLastVariant); });
    AppendFirst(sText, _vBuildings, [&](const CBuildingRecord& record) { return record.GetSentence(sShownName, sShownTitle); });
    AppendFirst(sText, _vReligionChanges,
                [&](const CReligionChangeRecord& record) { return record.GetSentence(sShownName, sShownTitle); });
    // Only the last government change is told, while further down the emperor section tells only
    // its first record.
    if (!_vGovernmentChanges.empty())
        Append(sText, _vGovernmentChanges.back().GetSentence(sShownName, sShownTitle));
    AppendFirst(sText, _vCulturesAccepted, [](const CCultureAcceptedRecord& record) { return record.GetSentence(); });
    AppendFirst(sText, _vCulturesRemoved, [](const CCultureRemovedRecord& record) { return record.GetSentence(); });
    AppendFirst(sText, _vCapitalChanges,
                [&](const CCapitalChangeRecord& record) { return record.GetSentence(sShownName, sShownTitle); });
    AppendFirst(sText, _vElectorChanges, [&](const CElectorRecord& record) { return record.GetSentence(sShownName, sShownTitle); });
    if (!_vEmperorChanges.empty())
        Append(sText, _vEmperorChanges.front().GetSentence(sShownName, sShownTitle));
    AppendFirst(sText, _vPolicyChanges,
                [&](const CPolicyChangeRecord& record) { return record.GetSentence(sShownName, sShownTitle); });
    sText += GetProvincesSentence();

    // A reign with nothing to tell gets a filler: a fixed text for a regent, otherwise a sentence
    // with drawn adjectives.
    if (IsBlank(sText))
        sText += bRegent ? GetNarrativeText("bg_regent") : GetIdleSentence(sShownName, bFemale, iRulerNumber);
    sText += "  \n  \n";
    return sText;
}

CString CReignHistory::GetProvincesSentence() const
{
    CString sText;
    if (!_lProvincesGained.IsEmpty())
        sText += CNarrativeSentence("bg_pl_2")
                     .Set("MONARCHNAME", _sRulerName)
                     .Set("PROVINCE", FormatProvinceList(_lProvincesGained))
                     .Set("GAINED", GetNarrativeText("bg_pl_gained"))
                     .GetString();
    if (!_lProvincesLost.IsEmpty())
        sText += CNarrativeSentence("bg_pl_1")
                     .Set("PRONOUN", Pronoun(_bFemale))
                     .Set("PROVINCE", FormatProvinceList(_lProvincesLost))
                     .Set("GAINED", GetNarrativeText("bg_pl_lost"))
                     .GetString();
    return sText;
}

CString CReignHistory::GetIdleSentence(const CString& sName, bool bFemale, std::uint32_t iRulerNumber)
{
    CRandom random;
    // The seed is the name's length, so the adjectives are the same on each call, and names of
    // equal length draw the same numbers.
    random.Seed(static_cast<std::uint32_t>(sName.Length()));
    // The form is the ruler's own, so one game always tells a quiet reign alike.
    CRandom form;
    form.Seed(iRulerNumber);
    if (form.Next() % 2 == 1)
        return CNarrativeSentence("bg_idle_1")
            .Set("MONARCHNAME", sName)
            .SetNumbered("ADJECTIVE1", "bg_idle_afj_1_", DrawVariant(random, 5))
            .GetString();
    // The order of the calls matters: both adjectives draw from one generator, the first draw
    // filling ADJECTIVE2 and the second ADJECTIVE3.
    return CNarrativeSentence("bg_idle_2")
        .Set("MONARCHNAME", sName)
        .SetNumbered("ADJECTIVE2", "bg_idle_afj_2_", DrawVariant(random, 5))
        .SetNumbered("ADJECTIVE3", "bg_idle_afj_3_", DrawVariant(random, 5))
        .Set("PRONOUN2", Pronoun(bFemale))
        .GetString();
}

void PrepareNationalHistory(CNationalHistory& history)
{
    // Each reign is handled on its own, so a province gained under one ruler and lost under the
    // next stays in both records.
    for (auto& [iNumber, reign] : history)
        reign.Prepare();
}
