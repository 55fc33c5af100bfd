// Where the country stands with every other: twenty lists of countries, one line each.
#include "country/country.h"

#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/list.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "shell/qevsettings.h"

#include <array>

namespace
{
    // Own is this country's record towards the other, theirs the other's towards this one.
    using CStatusTest = bool (*)(const CRelation& own, const CRelation& theirs, const CDate& today);

    // Pairs the text key of a line with the test that decides whether a country belongs on it. The
    // test is a plain function pointer, so its lambda may capture nothing and gets the two
    // relations and the date as arguments.
    struct SStatus
    {
        const char* _pKey;
        CStatusTest _test;
    };

    // The order here is the order of the lines in the result. The size is written out: an entry
    // added without raising it does not compile, while one removed without lowering it leaves a
    // null test that the loop would call. Tests leave unused parameters unnamed so that they share
    // one signature.
    const std::array<SStatus, 20> STATUSES = {{
        {"ATWARWITH", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsAtWar(); }},
        {"TRUCEWITH", [](const CRelation& own, const CRelation&, const CDate& today) { return own.HasTruce(today); }},
        {"ALLIEDWITH", [](const CRelation& own, const CRelation&, const CDate&) { return own.HasAlliance(); }},
        {"LEADUNIONS", [](const CRelation& own, const CRelation&, const CDate&) { return own.LeadsUnion(); }},
        {"INUNION", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsInUnion(); }},
        {"ROYALMARRIAGE", [](const CRelation& own, const CRelation&, const CDate&) { return own.HasRoyalMarriage(); }},
        {"LEADVASSAL", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsOverlord(); }},
        {"AMVASSAL", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsVassal(); }},
        {"HASCBON", [](const CRelation& own, const CRelation&, const CDate&) { return own.HasCasusBelli(); }},
        {"GUARANTEED", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsGuaranteed(); }},
        {"GUARANTING", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsGuaranteeing(); }},
        {"WARNED", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsWarned(); }},
        {"WARNING", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsWarning(); }},
        {"PAYSUB", [](const CRelation& own, const CRelation&, const CDate&) { return own.PaysSubsidies(); }},
        {"GETSUB", [](const CRelation& own, const CRelation&, const CDate&) { return own.GetsSubsidies(); }},
        {"CD_AGREEMENTS", [](const CRelation& own, const CRelation&, const CDate&) { return own.HasTradeAgreement(); }},
        {"CD_ISEMBARGOED", [](const CRelation&, const CRelation& theirs, const CDate&) { return theirs.IsTradeRefused(); }},
        {"CD_ISEMBARGOING", [](const CRelation& own, const CRelation&, const CDate&) { return own.IsTradeRefused(); }},
        {"CD_GIVESACCESS", [](const CRelation&, const CRelation& theirs, const CDate&) { return theirs.GivesMilitaryAccess(); }},
        {"CD_HASACCESS", [](const CRelation& own, const CRelation&, const CDate&) { return own.GivesMilitaryAccess(); }},
    }};
}

// Each line, the last one too, ends in a newline; with no relations to report the text is empty.
CString CCountry::GetDiplomaticStatusText() const
{
    CString sText;
    for (const CString& sLine : FormatDiplomaticStatus())
        sText += sLine + "\n";
    return sText;
}

// Works in two passes: the first sorts the countries into one list per status, the second turns
// the lists into text. The passes are separate because a line needs its complete list of names
// before it can be formatted.
std::vector<CString> CCountry::FormatDiplomaticStatus() const
{
    // Runs parallel to STATUSES: the same index links a test, its list and its key.
    std::array<CList<CCountryTag>, STATUSES.size()> lists;
    const CGameState& state = GetGameState();
    // Read once, so truces with different countries are measured against the same day.
    const CDate today = GetGameDate();
    CCountryDatabase* pDatabase = GetCountryDatabase();
    // The own index is visited like any other.
    for (int i = 0; i < state.GetCountryCount() && i < pDatabase->GetCount(); ++i)
    {
        const CCountry* pOther = pDatabase->Get(i);
        const CRelation* pOwn = GetRelation(i);
        const CRelation* pTheirs = pOther != nullptr ? pOther->GetRelation(_tag.GetIndex()) : nullptr;
        // The tests take references, so both relation records must be known to exist before the
        // inner loop. Countries that do not exist are left out even if a record towards them
        // remains.
        if (pOther == nullptr || !pOther->Exists() || pOwn == nullptr || pTheirs == nullptr)
            continue;
        for (std::size_t iStatus = 0; iStatus < STATUSES.size(); ++iStatus)
        {
            // No test ends the loop, so an ally who also shares a royal marriage appears on both
            // lines.
            if (STATUSES[iStatus]._test(*pOwn, *pTheirs, today))
                lists[iStatus].AddTail(pDatabase->GetTag(i));
        }
    }
    std::vector<CString> asLines;
    for (std::size_t iStatus = 0; iStatus < STATUSES.size(); ++iStatus)
    {
        // A status without countries gives no line, so the result can hold fewer lines than the
        // table, and a line's position does not tell its status.
        if (lists[iStatus].IsEmpty())
            continue;
        CText text = CTextRequest(__FILE__, __LINE__).GetText(STATUSES[iStatus]._pKey);
        // The joined names go in as they are: looked up as a key they would be added to the
        // texts as missing and the line would show the key.
        text.SetArgument("LIST", FormatCountryList(lists[iStatus]));
        asLines.push_back(text.GetString(GetQevSettings().GetLanguage()));
    }
    return asLines;
}
