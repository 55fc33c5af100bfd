// CReignHistory: what one reign of the player's country did, by kind of record, each kind in
// the order the records were added (date order, but for the wars, which follow the game's
// war lists). The national history (NationalHistory) maps every ruler's id number to one.
//
// Promises:
// - GetNarrative tells the reign as one text: at most 8 records of a kind (the last
//   government change only, the first imperial title only), each sentence trimmed and
//   followed by a blank, then the provinces won and lost; a reign whose sentences are all
//   empty gets the idle sentence (a regent's the regent sentence); the text always ends in
//   two blanks, a line feed, two blanks and a line feed;
// - the same reign told with the same ruler gives the same text: every choice of words
//   comes from generators seeded from the records and the ruler;
// - Prepare folds the policy changes into one per policy (the amounts summed, ascending
//   policy index) and leaves each province list sorted without repeats, a province that
//   stands in both lists taken out of both.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/list.h"
#include "foundation/string.h"
#include "nationalhistory/reignrecords.h"
#include "nationalhistory/warrecord.h"

class CReignHistory
{
public:
    // At most this many records of a kind are told.
    static constexpr std::size_t _MAX_TOLD_ = 8;

    void AddWar(const CString& sName, const CDate& start, const CDate& end, const std::vector<std::int32_t>& aiLost,
                const std::vector<std::int32_t>& aiGained, int iRelation);
    void AddReligionChange(const CString& sNew, const CString& sOld, const CDate& date);
    void AddGovernmentChange(const CString& sNew, const CString& sOld);
    void AddAcceptedCulture(const CString& sCulture);
    void AddRemovedCulture(const CString& sCulture);
    void AddEmperorChange(bool bEmperor, const CDate& date);
    void AddElectorChange(bool bElector, const CDate& date);
    void AddIdea(const CString& sIdea);
    void AddPolicyChange(int iPolicy, int iAmount);

    // The policy changes and the province lists made ready for the text (see above).
    void Prepare();
    // The reign's text. A regent is told without a title, by his name without its first and
    // last character. The ruler's id number chooses the idle sentence's form.
    CString GetNarrative(const CString& sName, const CString& sTitle, bool bFemale, bool bRegent,
                         std::uint32_t iRulerNumber);
    // The sentences of the provinces gained and lost, by _sRulerName and _bFemale.
    CString GetProvincesSentence() const;
    // The sentence of a reign without events.
    static CString GetIdleSentence(const CString& sName, bool bFemale, std::uint32_t iRulerNumber);
    // A regent's shown name: without its first and last character, empty under two.
    static CString GetRegentName(const CString& sName);

    std::vector<CWarRecord> _vWars;
    CList<std::int32_t> _lProvincesGained;
    CList<std::int32_t> _lProvincesLost;
    std::vector<CBuildingRecord> _vBuildings;
    std::vector<CReligionChangeRecord> _vReligionChanges;
    std::vector<CGovernmentChangeRecord> _vGovernmentChanges;
    std::vector<CCultureRemovedRecord> _vCulturesRemoved;
    std::vector<CCultureAcceptedRecord> _vCulturesAccepted;
    std::vector<CCapitalChangeRecord> _vCapitalChanges;
    std::vector<CElectorRecord> _vElectorChanges;
    std::vector<CEmperorRecord> _vEmperorChanges;
    std::vector<CPolicyChangeRecord> _vPolicyChanges;
    std::vector<CIdeaRecord> _vIdeas;
    bool _bFemale = false;
    CString _sRulerName;
    CString _sRulerTitle;
};

// The national history: every ruler's reign by the ruler's id number.
using CNationalHistory = std::map<std::uint32_t, CReignHistory>;

// Prepare for every reign, in ascending id number.
void PrepareNationalHistory(CNationalHistory& history);
