/*
 * Keeps the agreements in effect as a list of shared records, compared by identity and not by
 * content. AddRelation and RemoveRelation work on the record they are given, while RemoveExpired
 * goes by the end dates alone. Describe turns the list into sorted text, so that two states can be
 * compared.
 */
#include "history/diplomacyhistorytarget.h"

#include <algorithm>

#include "foundation/keywordregistry.h"
#include "history/historyagreement.h"

CDiplomacyHistoryTarget::CDiplomacyHistoryTarget() = default;
CDiplomacyHistoryTarget::~CDiplomacyHistoryTarget() = default;

void CDiplomacyHistoryTarget::AddRelation(const std::shared_ptr<CHistoryAgreement>& pAgreement)
{
    // Null and repeats are dropped, so a record is in the list at most once and one RemoveRelation
    // takes it out fully.
    if (pAgreement != nullptr && std::find(_aRelations.begin(), _aRelations.end(), pAgreement) == _aRelations.end())
        _aRelations.push_back(pAgreement);
}

void CDiplomacyHistoryTarget::RemoveRelation(const std::shared_ptr<CHistoryAgreement>& pAgreement)
{
    auto it = std::find(_aRelations.begin(), _aRelations.end(), pAgreement);
    if (it != _aRelations.end())
        _aRelations.erase(it);
}

void CDiplomacyHistoryTarget::RemoveExpired(const CDate& today)
{
    _aRelations.erase(std::remove_if(_aRelations.begin(), _aRelations.end(),
                                     [&today](const std::shared_ptr<CHistoryAgreement>& pAgreement) {
                                         // An end date with a year of 1 or less stands for no end
                                         // and never expires; an end date equal to today already
                                         // counts as expired.
                                         return pAgreement->GetEndDate().GetYear() > 1 && pAgreement->GetEndDate() <= today;
                                     }),
                      _aRelations.end());
}

CString CDiplomacyHistoryTarget::Describe() const
{
    // In a fixed order: which relations hold matters, not the order they came back in.
    std::vector<CString> aLines;
    for (const std::shared_ptr<CHistoryAgreement>& pAgreement : _aRelations)
    {
        const char* pKind = CKeywordRegistry::FindText(pAgreement->GetType());
        aLines.push_back(CString(pKind != nullptr ? pKind : "?") + " " + pAgreement->GetFirst() + " " + pAgreement->GetSecond()
                         + " " + pAgreement->GetStartDate().ToString() + "\n");
    }
    std::sort(aLines.begin(), aLines.end());
    CString sText;
    for (const CString& sLine : aLines)
        sText += sLine;
    return sText;
}
