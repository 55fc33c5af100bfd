// The ledger's pages of relations: the advisors of the world, the player's friendly and
// hostile relations, and the wars going on. Rows are keyed by the name they show.
#include "ledger/statisticsledger.h"

#include <set>
#include <string>

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/advisortype.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "gamestate/gamestate.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgertabledata.h"
#include "military/war.h"
#include "province/province.h"

namespace
{
    using ledgerpages::Localised;

    CLedgerCell Text(const CString& sText) { return CLedgerCell(sText, CString(), true); }
    // A relation's mark: the same blank text in every such cell, the icon when it holds.
    CLedgerCell Mark(const char* pIcon) { return CLedgerCell(CString(" "), CString(pIcon != nullptr ? pIcon : ""), true); }
    // Null stands for a mark that does not hold, and Mark turns it into an empty icon name.
    // Callers can therefore nest the choice: an overlord gives FRIENDLY, a vassal LESSER, neither
    // gives null.
    const char* If(bool bHolds, const char* pIcon) { return bHolds ? pIcon : nullptr; }

    constexpr const char* FRIENDLY = "ledger_friendly_relations";
    // Used when only the second of two linked states holds, as IsVassal without IsOverlord; where
    // both hold, FRIENDLY wins because it is tested first.
    constexpr const char* LESSER = "ledger_friendly_relations_lesser";
    constexpr const char* HOSTILE = "ledger_hostile_marker";

    // Countries in ascending index, from 1; index 0 is left out here as in the ledger's other
    // country loops. The pointers belong to the game state and are used only while a page is
    // built.
    std::vector<const CCountry*> ExistingCountries()
    {
        const CGameState& state = GetGameState();
        std::vector<const CCountry*> apCountries;
        for (int i = 1; i < state.GetCountryCount(); ++i)
            if (state.GetCountry(i)->Exists())
                apCountries.push_back(state.GetCountry(i));
        return apCountries;
    }

    std::vector<std::int32_t> Indexes(const CList<CCountryTag>& tags)
    {
        std::vector<std::int32_t> aiIndexes;
        for (const CCountryTag& tag : tags)
            aiIndexes.push_back(tag.GetIndex());
        return aiIndexes;
    }
}

// Reads the player's own records alone: a country is listed when the player's relation to it
// reports something friendly, and each mark comes from that same relation. The row key is the
// country's name, so a nameless country is skipped and, of two with one name, the later index
// replaces the earlier.
void CStatisticsLedger::BuildFriendlyRelationsPage()
{
    const bool bHeader = SetHeader("LEDGER_FRIENDLY_RELATION");
    std::vector<CString> asHeaders;
    // Military access makes a row but has no column of its own.
    for (const char* pKey : {"LEDGER_COUNTRY", "LEDGER_ALLIANCE", "LEDGER_RM", "LEDGER_VASSAL", "LEDGER_UNION",
                             "LEDGER_TRADE_AGREEMENT", "LEDGER_GUARANTEE"})
        asHeaders.push_back(Localised(pKey));
    // Owned by the ledger. ShowPage runs ClosePage, which deletes the previous data, before it
    // calls a builder, so the pointer can be overwritten here.
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString("friendly_relations"));
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (const CCountry* pCountry : ExistingCountries())
        {
            const CRelation* pRelation = pPlayer->GetRelation(pCountry->GetTag());
            if (pRelation == nullptr || !pRelation->HasFriendlyRelation() || pCountry->GetName().IsEmpty())
                continue;
            const CRelation& r = *pRelation;
            // The cells must stay in the order of the headers, since a cell belongs to a column
            // only by its position.
            const CLedgerRow row = {
                CLedgerCell(pCountry->GetName(), pCountry->GetTag().GetIndex(), true),
                Mark(If(r.HasAlliance(), FRIENDLY)),
                Mark(If(r.HasRoyalMarriage(), FRIENDLY)),
                Mark(r.IsOverlord() ? FRIENDLY : If(r.IsVassal(), LESSER)),
                Mark(r.LeadsUnion() ? FRIENDLY : If(r.IsInUnion(), LESSER)),
                Mark(If(r.HasTradeAgreement(), FRIENDLY)),
                Mark(r.IsGuaranteeing() ? FRIENDLY : If(r.IsGuaranteed(), LESSER))};
            _pTableData->AddRow(pCountry->GetName(), row, true);
        }
    // The header's own text finds the country column, and an empty text falls back to column 0,
    // which is the same one.
    _pTableData->SortBy(asHeaders[0], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    ledgerpages::AddColumns({0, 150, 225, 275, 345, 415, 535, 620}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Needs both records, the player's of the country and the country's of the player, because the
// left and right icons show the same state from either side. A country is listed when either
// record is hostile or when the other side's holds a truce today.
void CStatisticsLedger::BuildHostileRelationsPage()
{
    const bool bHeader = SetHeader("LEDGER_HOSTILE_RELATION");
    std::vector<CLedgerColumnSpec> aSpecs = {{Localised("LEDGER_COUNTRY"), false}};
    for (const char* pIcon : {"ledger_CB_left", "ledger_CB_right", "ledger_Embargo_left", "ledger_Embargo_right", "ledger_truce"})
        aSpecs.push_back({CString(pIcon), true});
    _pTableData = new CLedgerTableData(aSpecs);
    _pTableData->SetName(CString("Hostile_relation"));
    const CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (const CCountry* pCountry : ExistingCountries())
        {
            const CRelation* pOurs = pPlayer->GetRelation(pCountry->GetTag());
            const CRelation* pTheirs = pCountry->GetRelation(pPlayer->GetTag());
            if (pOurs == nullptr || pTheirs == nullptr || pCountry->GetName().IsEmpty())
                continue;
            const bool bHostile = pOurs->HasHostileRelation() || pTheirs->HasHostileRelation();
            // Only the other side's record of a truce lists a country by itself.
            if (!bHostile && !pTheirs->HasTruce(today))
                continue;
            // The hostile flag also masks the first four marks: a country listed for its truce
            // alone shows only the last mark, whatever else the records answer. A hostile country
            // with a truce can show both kinds.
            const CLedgerRow row = {CLedgerCell(pCountry->GetName(), pCountry->GetTag().GetIndex(), true),
                                    Mark(If(bHostile && pOurs->HasCasusBelli(), HOSTILE)),
                                    Mark(If(bHostile && pTheirs->HasCasusBelli(), HOSTILE)),
                                    Mark(If(bHostile && pOurs->IsTradeRefused(), HOSTILE)),
                                    Mark(If(bHostile && pTheirs->IsTradeRefused(), HOSTILE)),
                                    Mark(If(pTheirs->HasTruce(today), HOSTILE))};
            _pTableData->AddRow(pCountry->GetName(), row, true);
        }
    _pTableData->SortBy(aSpecs[0].sText, true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    ledgerpages::AddColumns({0, 150, 250, 325, 400, 475, 500}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Walks all ordered pairs of existing countries, so a war of two countries against three can be
// met up to 12 times (6 pairs, both ways). The work grows with the square of the country count.
void CStatisticsLedger::BuildCurrentWarsPage()
{
    const bool bHeader = SetHeader("LEDGER_CURRENT_WARS");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_WAR", "LEDGER_ATTACKER", "LEDGER_DEFENDER", "LEDGER_SCORE"})
        asHeaders.push_back(Localised(pKey));
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString("Current_wars"));
    // A war is met from both sides and from every pair of its members: listed once, by name.
    std::set<std::string> listed;
    const std::vector<const CCountry*> apCountries = ExistingCountries();
    for (const CCountry* pA : apCountries)
        for (const CCountry* pB : apCountries)
        {
            const CRelation* pRelation = pA->GetRelation(pB->GetTag());
            const CWar* pWar = pRelation != nullptr ? pRelation->GetWar() : nullptr;
            // insert reports false in second for a name already met. The null test comes first, so
            // a pair without a war adds nothing. Wars that share a name become a single row, that
            // of the first one met.
            if (pWar == nullptr || !listed.insert(pWar->GetName().ToStdString()).second)
                continue;
            const CLedgerRow row = {Text(pWar->GetName()), CLedgerCell(Indexes(pWar->GetAttackers())),
                                    CLedgerCell(Indexes(pWar->GetDefenders())),
                                    CLedgerCell(pWar->CalcBattleScore(), CString(), true)};
            _pTableData->AddRow(pWar->GetName(), row, true);
        }
    // If no header reads "War", FindColumn answers 0, which is the war's name. The key is kept all
    // the same, and Refresh passes it back later.
    _pTableData->SortBy(CString("War"), true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The war's name takes the room the longest names the game makes need.
    ledgerpages::AddColumns({0, 350, 530, 710, 760}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Pool advisors go in first and hired ones second. That order matters because rows are keyed by
// name and the later one stays; reversed, a pool entry would hide the employer of a hired
// namesake.
void CStatisticsLedger::BuildAdvisorsPage()
{
    const bool bHeader = SetHeader("LEDGER_ADVISORS");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_NAME", "LEDGER_EMPLOYER", "LEDGER_HOME", "LEDGER_TECH_GROUP", "LEDGER_SKILL", "LEDGER_TYPE"})
        asHeaders.push_back(Localised(pKey));
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString("advisors"));
    // The employer is a country index, and -1 stands for none. The technology group is passed in
    // because pool advisors take theirs from the position of their pool group and hired ones from
    // their country.
    auto add = [this](const CAdvisor& advisor, std::int32_t iEmployer, const CTechnologyGroup* pGroup)
    {
        // A location that names no province shows no home.
        const CProvince* pHome = ledgerpages::FindProvince(advisor.GetLocation());
        const CLedgerRow row = {Text(advisor.GetName()),
                                CLedgerCell(CString(), iEmployer, true),
                                Text(pHome != nullptr ? pHome->GetName() : CString()),
                                Text(pGroup != nullptr ? pGroup->GetName() : CString()),
                                Text(CString(advisor.GetSkill())),
                                Text(advisor.GetType() != nullptr ? advisor.GetType()->GetName() : CString())};
        // A hired advisor replaces a pool one of the same name.
        _pTableData->AddRow(advisor.GetName(), row, true);
    };
    // The pool keeps a group per technology group, and one at least.
    CAdvisorPool& pool = GetGameState().GetAdvisorPool();
    const CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
    // The index g is used for both lists. A pool group past the end of the technology groups still
    // lists its advisors, with an empty group name: with 3 technology groups, g = 3 gives null.
    for (int g = 0; g < pool.GetGroupCount(); ++g)
        if (const CAdvisorPoolGroup* pGroup = pool.GetGroup(g))
            for (const CAdvisor* pAdvisor : pGroup->GetAdvisors())
                add(*pAdvisor, -1,
                    pTechnology != nullptr && g < pTechnology->GetGroupCount() ? pTechnology->GetGroup(g) : nullptr);
    for (const CCountry* pCountry : ExistingCountries())
        for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
            add(*pAdvisor, pCountry->GetTag().GetIndex(), pCountry->GetTechnologyGroup());
    _pTableData->SortBy(asHeaders[0], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // Wider than the plain table's: the longest names, homes, groups and kinds on one line.
    ledgerpages::AddColumns({0, 205, 280, 390, 530, 575, 700}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}
