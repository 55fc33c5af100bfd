// The keyword ids of the country records' keys, looked up once by text (static keywords keep
// their fixed ids, any other text gets its dynamic id on the first call).
#pragma once

#include <cstdint>

struct SCountryKeywords
{
    std::uint32_t _iFirst, _iSecond, _iStartDate, _iEndDate, _iCancel, _iAmount, _iDuration;
    std::uint32_t _iValue, _iTradeRefusal, _iMilitaryAccess, _iLastWar, _iLastSendDiplomat;
    std::uint32_t _iAlliance, _iRoyalMarriage, _iUnion, _iVassal, _iTradeAgreement, _iGuarantee;
    std::uint32_t _iWarning, _iSubsidies, _iCasusBelli, _iYes;
    std::uint32_t _iHistory, _iColor, _iPrimaryCulture, _iAcceptedCulture, _iReligion, _iManpower;
    std::uint32_t _iMonarch, _iCapital, _iLeaderNames, _iMonarchNames, _iTechnology, _iTechnologyGroup;
    std::uint32_t _iGovernment, _iLedger, _iTreasury, _iCurrentIncome, _iStability, _iStabilityInvestment;
    std::uint32_t _iInflation, _iDistribution, _aiUnitSlots[7], _iArmy, _iNavy, _iLoan, _iCancelledLoans;
    std::uint32_t _iLastBankrupt, _iWartax, _iLastPolicyChange, _iLeader, _iAdvisor, _iPreviousMonarch;
    std::uint32_t _aiEnvoys[5], _iGraphicalCulture, _iLandMaintenance, _iNavalMaintenance;
    std::uint32_t _iWarExhaustion, _iArmyTradition, _iNavyTradition, _iBadboy, _iPrestige;
    std::uint32_t _iEstimatedMonthlyIncome, _iTolerance, _iConvert, _iLuck, _iElector;
    std::uint32_t _iHistoricalIdeas, _iHistoricalUnits, _iShipNames, _iModifier, _iFlags, _iLoanSize;
};

const SCountryKeywords& GetCountryKeywords();
