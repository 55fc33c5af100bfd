/*
 * Turns the key texts of a country record into numeric keyword ids once and hands out the finished
 * struct by reference, so that keys can be compared as integers. MakeKeywords fills the struct on
 * the first GetCountryKeywords call, and later calls return the same object. The keyword index has
 * to exist before the first text is looked up, which MakeKeywords sees to itself.
 */
#include "country/countrykeywords.h"

#include "foundation/keywordindex.h"

namespace
{
    // Fields are assigned by name, so the order here need not follow the struct's. A field added
    // to the struct needs its own assignment here, or it keeps the 0 of the value initialisation.
    SCountryKeywords MakeKeywords()
    {
        // Comes before the first AddKeyword, so the ids come from a built index whoever calls
        // first.
        EnsureKeywordIndexBuilt();
        SCountryKeywords k{};
        auto id = [](const char* pText) { return AddKeyword(CString(pText)); };
        k._iFirst = id("first"); k._iSecond = id("second"); k._iStartDate = id("start_date");
        k._iEndDate = id("end_date"); k._iCancel = id("cancel"); k._iAmount = id("amount");
        k._iDuration = id("duration"); k._iValue = id("value"); k._iTradeRefusal = id("trade_refusal");
        k._iMilitaryAccess = id("military_access"); k._iLastWar = id("last_war");
        k._iLastSendDiplomat = id("last_send_diplomat"); k._iAlliance = id("alliance");
        k._iRoyalMarriage = id("royal_marriage"); k._iUnion = id("union"); k._iVassal = id("vassal");
        k._iTradeAgreement = id("trade_agreement"); k._iGuarantee = id("guarantee");
        k._iWarning = id("warning"); k._iSubsidies = id("subsidies"); k._iCasusBelli = id("casus_belli");
        k._iYes = id("yes");
        k._iHistory = id("history"); k._iColor = id("color"); k._iPrimaryCulture = id("primary_culture");
        k._iAcceptedCulture = id("accepted_culture"); k._iReligion = id("religion");
        k._iManpower = id("manpower"); k._iMonarch = id("monarch"); k._iCapital = id("capital");
        k._iLeaderNames = id("leader_names"); k._iMonarchNames = id("monarch_names");
        k._iTechnology = id("technology"); k._iTechnologyGroup = id("technology_group");
        k._iGovernment = id("government"); k._iLedger = id("ledger"); k._iTreasury = id("treasury");
        k._iCurrentIncome = id("current_income"); k._iStability = id("stability");
        k._iStabilityInvestment = id("stability_investment"); k._iInflation = id("inflation");
        k._iDistribution = id("distribution");
        // The position in this list is the index in _aiUnitSlots: "artillery" lands in entry 2.
        // Reordering the texts changes which key a slot stands for.
        const char* apSlots[7] = {"infantry", "cavalry", "artillery", "big_ship", "light_ship", "galley", "transport"};
        for (int i = 0; i < 7; ++i)
            k._aiUnitSlots[i] = id(apSlots[i]);
        k._iArmy = id("army"); k._iNavy = id("navy"); k._iLoan = id("loan");
        k._iCancelledLoans = id("cancelled_loans"); k._iLastBankrupt = id("last_bankrupt");
        k._iWartax = id("wartax"); k._iLastPolicyChange = id("last_policy_change");
        k._iLeader = id("leader"); k._iAdvisor = id("advisor"); k._iPreviousMonarch = id("previous_monarch");
        // Position is the index here too: "spies" is entry 3. List, loop bound and _aiEnvoys must
        // agree on the length 5.
        const char* apEnvoys[5] = {"colonists", "merchants", "missionaries", "spies", "diplomats"};
        for (int i = 0; i < 5; ++i)
            k._aiEnvoys[i] = id(apEnvoys[i]);
        k._iGraphicalCulture = id("graphical_culture"); k._iLandMaintenance = id("land_maintenance");
        k._iNavalMaintenance = id("naval_maintenance"); k._iWarExhaustion = id("war_exhaustion");
        k._iArmyTradition = id("army_tradition"); k._iNavyTradition = id("navy_tradition");
        k._iBadboy = id("badboy"); k._iPrestige = id("prestige");
        k._iEstimatedMonthlyIncome = id("estimated_monthly_income"); k._iTolerance = id("tolerance");
        k._iConvert = id("convert"); k._iLuck = id("luck"); k._iElector = id("elector");
        k._iHistoricalIdeas = id("historical_ideas"); k._iHistoricalUnits = id("historical_units");
        k._iShipNames = id("ship_names"); k._iModifier = id("modifier"); k._iFlags = id("flags");
        k._iLoanSize = id("loan_size");
        return k;
    }
}

// The function-local static is initialised once, even if several threads make the first call
// together. The reference stays valid until static objects are destroyed at exit.
const SCountryKeywords& GetCountryKeywords()
{
    // Every text here is a keyword of the fixed table, so the ids never go stale.
    static SCountryKeywords s_keywords = MakeKeywords();
    return s_keywords;
}
