/*
 * Looks up the ids of the save keywords by text on the first request and hands the same table to
 * every later caller. It also turns a province id from a save into a pointer, checking the range
 * so that a bad id gives null instead of a read past the list.
 */
#include "military/unitkeywords.h"

#include "database/gamelogchannel.h"
#include "foundation/keywordindex.h"
#include "foundation/logstream.h"
#include "province/province.h"

#include <ostream>

namespace
{
    SUnitKeywords MakeKeywords()
    {
        // AddKeyword works on the index, so it is built before the first text is passed in.
        EnsureKeywordIndexBuilt();
        auto id = [](const char* pText) { return AddKeyword(CString(pText)); };
        SUnitKeywords k{};
        k._iName = id("name"); k._iHome = id("home"); k._iType = id("type"); k._iMorale = id("morale");
        k._iStrength = id("strength"); k._iMercenary = id("mercenary"); k._iYes = id("yes");
        k._iLeader = id("leader"); k._iPrevious = id("previous"); k._iMovementProgress = id("movement_progress");
        k._iArrowState = id("arrow_state"); k._iPath = id("path"); k._iLocation = id("location");
        k._iRetreat = id("retreat"); k._iRegiment = id("regiment"); k._iShip = id("ship");
        k._iInvasion = id("invasion"); k._iTarget = id("target"); k._iStagingProvince = id("staging_province");
        k._iArmy = id("army"); k._iAtSea = id("at_sea");
        return k;
    }
}

const SUnitKeywords& GetUnitKeywords()
{
    // Every text here is a keyword of the fixed table, so the ids never go stale.
    static const SUnitKeywords s_keywords = MakeKeywords();
    return s_keywords;
}

CProvince* FindSavedProvince(std::int32_t iId)
{
    if (iId == 0)
        return nullptr;
    const std::vector<CProvince*>& apProvinces = GetProvinceList();
    // The sign is tested before the cast to unsigned. With 100 entries, 99 passes and 100 is
    // refused.
    if (iId < 0 || static_cast<std::size_t>(iId) >= apProvinces.size())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province " << iId << " referenced but does not exist" << std::endl;
        return nullptr;
    }
    return apProvinces[static_cast<std::size_t>(iId)];
}
