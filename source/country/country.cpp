// The country record: its making, reset and save block; the operations live in the files
// named for their concern (countryidentity, countryeconomy, countryforces, countryrelations,
// countrywar and countrypeople).
#include "country/country.h"
#include "foundation/prefetch.h"

#include "country/advisor.h"
#include "country/datestatement.h"
#include "country/empire.h"
#include "country/leader.h"
#include "country/loan.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetype.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/policysetting.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/timedmodifier.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/savevalue.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/countryhistoryentries.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/revolts.h"
#include "military/unit.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace
{
    // Rulers 37, leaders 38, advisors 39 (CPersonIds).
    std::uint16_t s_aiPersonIdTypes[CCountry::_PERSON_COUNT_] = {37, 38, 39};

    // The save keys of the unit type slots (infantry .. transport) and of the envoys
    // (colonists .. diplomats), in slot order.
    constexpr std::uint32_t UNIT_SLOT_KEYWORDS[CCountry::_UNIT_SLOT_COUNT_] = {
        _KEYWORD_INFANTRY_, _KEYWORD_CAVALRY_, _KEYWORD_ARTILLERY_, _KEYWORD_BIG_SHIP_, _KEYWORD_LIGHT_SHIP_,
        _KEYWORD_GALLEY_, _KEYWORD_TRANSPORT_};
    // The constructor gives entry i to envoy slot i, and both the save and the load take the key
    // from there, so the order must match the envoy indices.
    constexpr std::uint32_t ENVOY_KEYWORDS[CCountry::_ENVOY_COUNT_] = {
        _KEYWORD_COLONISTS_, _KEYWORD_MERCHANTS_, _KEYWORD_MISSIONARIES_, _KEYWORD_SPIES_, _KEYWORD_DIPLOMATS_};

    // Lets the country database build full records while it knows only CCountryEntry. The object
    // is a plain new, so whoever calls the factory takes it over.
    CCountryEntry* MakeCountry(const CCountryTag& tag)
    {
        return new CCountry(tag.GetText(), tag.GetIndex());
    }
}

void InstallCountryFactory()
{
    SetCountryFactory(&MakeCountry);
}

// Changes the table for all countries at once. A type of 0 turns that kind off: ReadPerson then
// drops its ids.
void CCountry::SetPersonIdType(EPerson ePerson, std::uint16_t iType)
{
    s_aiPersonIdTypes[ePerson] = iType;
}

// Sizes its tables from the databases, so policies, technologies, buildings, trade goods,
// religions and ideas must be loaded before a country is made. Culture, religion, government and
// technology group start on placeholder objects rather than null pointers; IsReal tells them
// apart.
CCountry::CCountry(const CString& sLetters, int iIndex)
    : _pAI(nullptr), _iLoanSize(0), _bLucky(false), _minimumDiplomats("minimum_diplomats"),
      _bConverting(false), _bAtWar(false), _iCancelledLoans(0), _neighbourBonus("neighbor_bonus"),
      _color(1.0f, 1.0f, 1.0f, 1.0f), _bHasColor(false), _tag(sLetters, iIndex),
      _pOwnHistoryBlock(nullptr), _pPrimaryCulture(GetNullCulture()), _pReligion(GetNullReligion()), _pRuler(nullptr),
      _pTechnology(nullptr), _pTechnologyGroup(GetNullTechnologyGroup()), _pGovernment(GetNullGovernment()),
      _iCapital(0), _pController(nullptr), _pGraphicalCulture(nullptr), _bVassal(false), _bSubject(false),
      _bJuniorPartner(false), _bElector(false), _iRebelProvinces(0), _iOwnCitiesHeld(0)
{
    for (int i = 0; i < _ENVOY_COUNT_; ++i)
        _aEnvoys.emplace_back(i, ENVOY_KEYWORDS[i]);
    for (std::int32_t& iCount : _aiStatistics)
        iCount = 0;
    for (CDataColor& color : _aColors)
        color = CDataColor(1.0f, 1.0f, 1.0f, 1.0f);

    CPolicyDatabase* pPolicies = GetPolicyDatabase();
    for (int i = 0; i < pPolicies->GetCount(); ++i)
    {
        // Setting i is made for policy i. HandleDefaultKey indexes this list by policy id, so a
        // policy's id has to equal its place in the database.
        CPolicySetting* pSetting = new CPolicySetting(pPolicies->Get(i));
        pSetting->SetValue(0);
        _apPolicySettings.push_back(pSetting);
    }
    // Reset, called at the end, works on this object and on the settings below, so they have to
    // exist by then.
    _pTechnology = new CTechnologyState(this);
    // Shares are saved as bare numbers without names, so the order treasury, stability, technology
    // tables matters to old saves. Six technology tables make eight settings, and Reset then gives
    // each 1/8 = 0.125.
    _apDistribution.push_back(std::make_unique<CTreasurySetting>(this));
    _apDistribution.push_back(std::make_unique<CStabilitySetting>(this));
    for (int i = 0; i < GetTechnologyDatabase()->GetTableCount(); ++i)
        _apDistribution.push_back(std::make_unique<CTechnologySetting>(this, GetTechnologyDatabase()->GetTable(i)));
    _aiBuildings.assign(static_cast<std::size_t>(GetBuildingDatabase()->GetCount()), 0);
    _aiBuildingsUnderConstruction.assign(static_cast<std::size_t>(GetBuildingDatabase()->GetCount()), 0);
    _aiTradeGoodProvinces.assign(static_cast<std::size_t>(GetTradeGoodsDatabase()->GetCount()), 0);
    const std::size_t iReligions = static_cast<std::size_t>(GetReligionDatabase()->GetReligionCount());
    _aiReligionProvinces.assign(iReligions, 0);
    _afTolerance.assign(iReligions, CFixedPoint(0));
    _apUnitTypes.assign(_UNIT_SLOT_COUNT_, GetNullUnitType());
    _apIdeaSlots.assign(static_cast<std::size_t>(GetIdeaDatabase()->GetIdeaCount()), GetNullIdea());
    // The history block is handed a bare pointer to the adapter, so the adapter is made first and
    // has to stay alive as long as the block uses it.
    _pHistoryTarget = std::make_unique<CCountryHistoryAdapter>(*this);
    _pHistory = std::make_unique<CCountryHistoryBlock>(_pHistoryTarget.get());
    Reset();
}

// Frees what Reset keeps: names, policy settings, relations and the technology state. Rulers,
// leaders and advisors are only linked and are not deleted here.
CCountry::~CCountry()
{
    ClearOwnedLists();
    for (CString* pName : _apLeaderNames)
        delete pName;
    for (CString* pName : _apShipNames)
        delete pName;
    for (CPolicySetting* pSetting : _apPolicySettings)
        delete pSetting;
    for (CRelation* pRelation : _apRelations)
        delete pRelation;
    delete _pTechnology;
}

// Shared by Reset and the destructor. Each list is emptied right after its objects are deleted, so
// a second call finds nothing to free twice.
void CCountry::ClearOwnedLists()
{
    for (CTimedModifier* pModifier : _apTimedModifiers)
        delete pModifier;
    _apTimedModifiers.clear();
    for (CLoan* pLoan : _apLoans)
        delete pLoan;
    _apLoans.clear();
    _messageValues.Clear();
    ClearPendingList();
}

// Puts the country back to the start of a game without rebuilding it. Policy settings, idea slots
// and unit slots are refilled in place, so their lists keep their length and order. The
// constructor ends here too, so a new country and a reset one start from the same values.
void CCountry::Reset()
{
    // The per-game state; the set-up members (names, colours, graphical culture, historical
    // ideas and units) stay.
    ClearOwnedLists();
    _pAI = nullptr;
    _pIdler = nullptr;
    _flags.Clear();
    _ledger.Reset();
    _fTreasury = _fCurrentIncome = _fInflation = _fStability = _fStabilityInvestment = CFixedPoint(0);
    _fPrestige = _fWarExhaustion = _fManpower = _fMaximumManpower = _fBlockadedPorts = CFixedPoint(0);
    _iBlockadeStamp = 0;
    _fEstimatedMonthlyIncome = _fArmyTradition = _fNavyTradition = _fBadboy = CFixedPoint(0);
    _fLandMaintenance = _fNavalMaintenance = CFixedPoint(1);
    _iLoanSize = 200;
    _iCancelledLoans = 0;
    _bLucky = _bConverting = _bAtWar = _bElector = false;
    _warTaxDate = _lastBankruptcy = _lastPolicyChange = _rulerSince = CDate("1.1.1");
    _apAcceptedCultures.clear();
    _apTriggeredModifiers.clear();
    _apColonists.clear();
    _modifiers.Clear();
    _pPrimaryCulture = GetNullCulture();
    _pReligion = GetNullReligion();
    _pTechnologyGroup = GetNullTechnologyGroup();
    _pGovernment = GetNullGovernment();
    _pRuler = nullptr;
    // These lists only point at people found through their ids, so they are cleared and nobody is
    // deleted. Ids still waiting for their ruler go too, or they would be carried into the next
    // game.
    _apPreviousRulers.clear();
    _aLoadedPreviousRulers.clear();
    _apLeaders.clear();
    _apAdvisors.clear();
    DeleteUnits();
    _aiOwnedProvinces.clear();
    _aiControlledProvinces.clear();
    _aiCores.clear();
    _apProvinceGroups.clear();
    ResetStatistics();
    // What the country filed or read is its own; records that others own are only linked.
    _pHistory->DeleteChildren();
    // It can point at one of the blocks just removed.
    _pOwnHistoryBlock = nullptr;
    std::fill(_apIdeaSlots.begin(), _apIdeaSlots.end(), GetNullIdea());
    // The file's unit types: a reset game starts with them as the first game did.
    std::fill(_apUnitTypes.begin(), _apUnitTypes.end(), GetNullUnitType());
    // Before KeepSetup has run, as in the constructor's call, the kept list is empty and the
    // placeholders stay. Both sizes bound the loop.
    for (std::size_t i = 0; i < _apSetupUnitTypes.size() && i < _apUnitTypes.size(); ++i)
        _apUnitTypes[i] = _apSetupUnitTypes[i];
    // No level reached, nothing invested, nothing granted.
    _pTechnology->ResetLevels();
    _pTechnology->ResetEffects();
    // An even share each.
    for (const std::unique_ptr<CDistributionSetting>& pSetting : _apDistribution)
        pSetting->SetValue(CFixedPoint(1) / CFixedPoint(static_cast<int>(_apDistribution.size())));
    std::fill(_afTolerance.begin(), _afTolerance.end(), CFixedPoint(0));
    for (CPolicySetting* pSetting : _apPolicySettings)
        pSetting->SetValue(0);
    for (CEnvoyCount& envoys : _aEnvoys)
        envoys.SetCount(CFixedPoint(0));
    _iCapital = 0;
    _bVassal = _bSubject = _bJuniorPartner = false;
    _overlord = CCountryTag();
    // The elector vote stays, like the set-up members.
    for (CRelation* pRelation : _apRelations)
        pRelation->Reset();
}

// Call it when the set-up files have filled the unit slots and before play or a save changes them:
// Reset copies back whatever was kept here, and a second call replaces it.
void CCountry::KeepSetup()
{
    _apSetupUnitTypes = _apUnitTypes;
}

// Pointers are compared, never followed or freed. Adding one twice has no effect, so
// RemoveGroupCluster needs to erase only one entry.
void CCountry::AddGroupCluster(void* pCluster)
{
    if (std::find(_apClusters.begin(), _apClusters.end(), pCluster) == _apClusters.end())
        _apClusters.push_back(pCluster);
}

bool CCountry::RemoveGroupCluster(void* pCluster)
{
    auto it = std::find(_apClusters.begin(), _apClusters.end(), pCluster);
    if (it == _apClusters.end())
        return false;
    _apClusters.erase(it);
    return true;
}

void CCountry::SetCountryColor(int iIndex, const CDataColor& color)
{
    // Other indices are ignored. Slot 0 is overwritten when the colour statement is read.
    if (iIndex >= 0 && iIndex < 3)
        _aColors[iIndex] = color;
}

CProvince* CCountry::FindProvince(int iId)
{
    CGameState* pState = PeekGameState();
    // 0 stands for no province and the count is an open end: with 1500 provinces, ids 1 to 1499
    // are found. Without a game state nothing is.
    if (pState == nullptr || iId <= 0 || iId >= pState->GetProvinceCount())
        return nullptr;
    return pState->GetProvince(iId);
}

// Fills a list by position from a block of bare numbers. The caller sizes the target first, and
// that size decides how many numbers are taken; entries the block does not reach keep the values
// they came with.
void CCountry::ReadNumbers(CPersistentReader& reader, std::vector<CFixedPoint>& afTarget)
{
    const CString sKey = reader.GetKey().GetText();
    std::size_t iCount = 0;
    if (reader.GetLexer().IsBinary())
    {
        // The count runs on past the end of the target so that the check below can report a block
        // that is too long; only the store is bounded.
        reader.ReadBareTokens([&afTarget, &iCount](const CToken& token) {
            if (iCount < afTarget.size())
                afTarget[iCount] = CPersistentReader::BinaryFixedPointValue(token);
            ++iCount;
        });
    }
    else
    {
        // Text numbers are taken as words first, so that one bad entry can be skipped with a log
        // line while the ones after it still land in their own places.
        std::vector<CString> asNumbers;
        ReadNameBlock(reader, asNumbers);
        iCount = asNumbers.size();
        for (std::size_t i = 0; i < asNumbers.size() && i < afTarget.size(); ++i)
        {
            // No number past the fixed point's range is read as another.
            const double fValue = asNumbers[i].ToDouble() * 1000.0;
            // The scale is thousandths: 0.125 becomes raw 125. The range is tested on the double,
            // since converting a number that is too large or not finite has no dependable result;
            // rounding keeps a product such as 142.9999 at 143.
            if (std::isfinite(fValue) && fValue >= -2147483647.0 && fValue <= 2147483647.0)
                afTarget[i] = CFixedPoint::FromRaw(static_cast<std::int32_t>(std::llround(fValue)));
            else
                LogSaveEntrySkipped(reader, sKey + " entry " + CString(static_cast<int>(i)) + " of " + asNumbers[i] +
                                                ", out of range");
        }
    }
    // A save lists one number an entry.
    if (iCount != afTarget.size())
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << reader.GetFileName() << " line " << reader.GetLineNumber() << ": " << sKey << " lists " << iCount
            << " numbers for " << afTarget.size() << " entries; "
            << (iCount > afTarget.size() ? "the rest are dropped" : "the others keep their values") << std::endl;
}

void CCountry::ReadDate(CPersistentReader& reader, CDate& date) { reader.ReadDate(date); }

// Turns a saved id into a link to a person registered earlier. An unreadable id, a wrong type, an
// unregistered person or an invalid one is dropped without a log line; only a former ruler not yet
// registered is kept, as an id in _aLoadedPreviousRulers.
void CCountry::ReadPerson(CPersistentReader& reader, EPerson ePerson, std::uint32_t iKey)
{
    CId id;
    if (!reader.ReadId(id))
        return;
    // The block must name a registered person of the kind its key says.
    if (s_aiPersonIdTypes[ePerson] == 0 || id.GetType() != s_aiPersonIdTypes[ePerson])
        return;
    // A former ruler may be one that another country's history registers further on (a
    // ruler shared in a union); once one waits, the later ones wait behind it.
    if (iKey == _KEYWORD_PREVIOUS_MONARCH_ && (!_aLoadedPreviousRulers.empty() || FindIdObject(id) == nullptr))
    {
        _aLoadedPreviousRulers.push_back(id);
        return;
    }
    // May be null. dynamic_cast passes null on, so an unknown id and an object of another class
    // end in the same test.
    CIdObject* pObject = FindIdObject(id);
    if (iKey == _KEYWORD_MONARCH_ || iKey == _KEYWORD_PREVIOUS_MONARCH_)
    {
        CMonarch* pMonarch = dynamic_cast<CMonarch*>(pObject);
        if (pMonarch == nullptr || !pMonarch->IsValid())
            return;
        if (iKey == _KEYWORD_MONARCH_)
            SetMonarch(pMonarch);
        else
            AddPreviousMonarch(pMonarch);
    }
    else if (iKey == _KEYWORD_LEADER_)
    {
        CLeader* pLeader = dynamic_cast<CLeader*>(pObject);
        if (pLeader != nullptr && pLeader->IsValid())
            _apLeaders.push_back(pLeader);
    }
    else
    {
        // Listed only: the rebuilds that hiring brings run once the game is set up.
        CAdvisor* pAdvisor = dynamic_cast<CAdvisor*>(pObject);
        if (pAdvisor != nullptr && pAdvisor->IsValid())
            _apAdvisors.push_back(pAdvisor);
    }
}

// Reads one statement. Fixed keys come first, then the unit slot and envoy keys from their tables,
// then HandleDefaultKey for names that come from the databases. Each branch has to consume its
// value, or the next value would be taken for a key. List statements add an entry each time the
// key appears, so a load into a used country needs Reset first.
void CCountry::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    CString sValue;
    auto readNumber = [&reader](CFixedPoint& fTarget) { reader.ReadFixedPoint(fTarget); };

    if (iKey == _KEYWORD_HISTORY_)
    {
        // Noted before the read because new blocks join the same list: a tail that was there
        // already must not become the block that takes today's entries.
        const CHistoryBlock* pTailBefore =
            _pHistory->HasChildren() ? _pHistory->GetChildren().GetTail()->GetValue() : nullptr;
        reader.ReadObject(*_pHistory);
        // The blocks of a save belong to the root; the last one read takes today's entries.
        CHistoryBlock* pTail = _pHistory->HasChildren() ? _pHistory->GetChildren().GetTail()->GetValue() : nullptr;
        if (pTail != pTailBefore && pTail != nullptr && pTail->HasChildren())
            _pOwnHistoryBlock = pTail;
    }
    else if (iKey == _KEYWORD_COLOR_)
    {
        _color.Read(reader);
        _aColors[0] = _color;
        _bHasColor = true;
    }
    else if (iKey == _KEYWORD_PRIMARY_CULTURE_ || iKey == _KEYWORD_ACCEPTED_CULTURE_)
    {
        reader.ReadString(sValue);
        CCulture* pCulture = GetCultureDatabase()->Find(sValue);
        // An unknown name leaves the culture as it was; the same rule holds for religion,
        // technology group, government and graphical culture below.
        if (IsReal(pCulture))
        {
            if (iKey == _KEYWORD_PRIMARY_CULTURE_)
                SetPrimaryCulture(pCulture);
            else
                AddAcceptedCulture(pCulture);
        }
    }
    else if (iKey == _KEYWORD_RELIGION_)
    {
        reader.ReadString(sValue);
        CReligion* pReligion = GetReligionDatabase()->Find(sValue);
        if (IsReal(pReligion))
            SetReligion(pReligion);
    }
    else if (iKey == _KEYWORD_MANPOWER_)
        ReadSaveFixedPoint(reader, _fManpower, CFixedPoint(0), HighestSaveFixedPoint());
    else if (iKey == _KEYWORD_MONARCH_) ReadPerson(reader, _PERSON_MONARCH_, iKey);
    else if (iKey == _KEYWORD_PREVIOUS_MONARCH_) ReadPerson(reader, _PERSON_MONARCH_, iKey);
    else if (iKey == _KEYWORD_LEADER_) ReadPerson(reader, _PERSON_LEADER_, iKey);
    else if (iKey == _KEYWORD_ADVISOR_) ReadPerson(reader, _PERSON_ADVISOR_, iKey);
    else if (iKey == _KEYWORD_CAPITAL_)
    {
        std::int32_t iCapital = 0;
        if (reader.ReadInt(iCapital))
        {
            // No capital (0) or a province of the game: SetCapital would take anything else
            // for none without a word.
            const CGameState* pState = PeekGameState();
            // With 1500 provinces, 1499 is taken, while 1500 and -1 are logged and skipped. While
            // the game state has no provinces yet, only negative numbers are refused.
            if (iCapital < 0 || (pState != nullptr && pState->GetProvinceCount() > 0 && iCapital >= pState->GetProvinceCount()))
                LogSaveValueOutOfRange(reader, "skipped");
            else
                SetCapital(iCapital);
        }
    }
    else if (iKey == _KEYWORD_LEADER_NAMES_ || iKey == _KEYWORD_SHIP_NAMES_)
    {
        // A second block adds to the first. The copies are owned by the country and live until its
        // destructor, as Reset leaves them alone.
        std::vector<CString> asNames;
        ReadNameBlock(reader, asNames);
        std::vector<CString*>& apTarget = iKey == _KEYWORD_LEADER_NAMES_ ? _apLeaderNames : _apShipNames;
        for (const CString& sName : asNames)
            apTarget.push_back(new CString(sName));
    }
    else if (iKey == _KEYWORD_MONARCH_NAMES_) reader.ReadObject(_rulerNames);
    else if (iKey == _KEYWORD_TECHNOLOGY_) reader.ReadObject(*_pTechnology);
    else if (iKey == _KEYWORD_TECHNOLOGY_GROUP_)
    {
        reader.ReadString(sValue);
        CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sValue);
        if (IsReal(pGroup))
            SetTechnologyGroup(pGroup);
    }
    else if (iKey == _KEYWORD_GOVERNMENT_)
    {
        reader.ReadString(sValue);
        CGovernment* pGovernment = GetGovernmentDatabase()->Find(sValue);
        if (IsReal(pGovernment))
            SetGovernment(pGovernment);
    }
    else if (iKey == _KEYWORD_TREASURY_)
        ReadSaveFixedPoint(reader, _fTreasury, LowestSaveFixedPoint(), HighestSaveFixedPoint());
    else if (iKey == _KEYWORD_CURRENT_INCOME_) readNumber(_fCurrentIncome);
    else if (iKey == _KEYWORD_STABILITY_) readNumber(_fStability);
    else if (iKey == _KEYWORD_STABILITY_INVESTMENT_) readNumber(_fStabilityInvestment);
    else if (iKey == _KEYWORD_INFLATION_) readNumber(_fInflation);
    else if (iKey == _KEYWORD_DISTRIBUTION_)
    {
        // Starts from the present shares, so a block with too few numbers leaves the remaining
        // shares as they were. The result is set in one call rather than number by number.
        std::vector<CFixedPoint> afShares = GetDistributionShares();
        ReadNumbers(reader, afShares);
        SetDistributionShares(afShares);
    }
    else if (iKey == _KEYWORD_TOLERANCE_) ReadNumbers(reader, _afTolerance);
    else if (iKey == _KEYWORD_CANCELLED_LOANS_) reader.ReadInt(_iCancelledLoans);
    else if (iKey == _KEYWORD_LAST_BANKRUPT_) ReadDate(reader, _lastBankruptcy);
    else if (iKey == _KEYWORD_WARTAX_) ReadDate(reader, _warTaxDate);
    else if (iKey == _KEYWORD_LAST_POLICY_CHANGE_) ReadDate(reader, _lastPolicyChange);
    else if (iKey == _KEYWORD_GRAPHICAL_CULTURE_)
    {
        reader.ReadString(sValue);
        CGraphicalCultureType* pType = GetGraphicalCultureTypeDatabase()->Find(sValue);
        if (IsReal(pType))
            _pGraphicalCulture = pType;
    }
    else if (iKey == _KEYWORD_LAND_MAINTENANCE_) readNumber(_fLandMaintenance);
    else if (iKey == _KEYWORD_NAVAL_MAINTENANCE_) readNumber(_fNavalMaintenance);
    else if (iKey == _KEYWORD_WAR_EXHAUSTION_) readNumber(_fWarExhaustion);
    else if (iKey == _KEYWORD_ARMY_TRADITION_) readNumber(_fArmyTradition);
    else if (iKey == _KEYWORD_NAVY_TRADITION_) readNumber(_fNavyTradition);
    else if (iKey == _KEYWORD_BADBOY_) readNumber(_fBadboy);
    else if (iKey == _KEYWORD_PRESTIGE_) readNumber(_fPrestige);
    else if (iKey == _KEYWORD_ESTIMATED_MONTHLY_INCOME_) readNumber(_fEstimatedMonthlyIncome);
    else if (iKey == _KEYWORD_CONVERT_) { if (IsYesValue(reader)) _bConverting = true; }
    else if (iKey == _KEYWORD_LUCK_) { if (IsYesValue(reader)) _bLucky = true; }
    else if (iKey == _KEYWORD_ELECTOR_)
    {
        // Only yes acts; any other value leaves an existing vote in place.
        if (IsYesValue(reader))
            AddToElectors();
    }
    else if (iKey == _KEYWORD_HISTORICAL_IDEAS_ || iKey == _KEYWORD_HISTORICAL_UNITS_)
    {
        std::vector<CString> asNames;
        ReadNameBlock(reader, asNames);
        for (const CString& sName : asNames)
        {
            if (iKey == _KEYWORD_HISTORICAL_IDEAS_)
            {
                CIdea* pIdea = GetIdeaDatabase()->Find(sName);
                if (IsReal(pIdea))
                    _apHistoricalIdeas.push_back(pIdea);
                else
                    CLogStream("country", __LINE__, _LOG_ERROR_) << "Unknown idea-type ==>'" << sName
                        << "'<== for historical ideas in country file " << reader.GetFileName() << std::endl;
            }
            else
            {
                CUnitType* pType = GetUnitTypeDatabase()->Find(sName);
                if (IsReal(pType))
                    _apHistoricalUnits.push_back(pType);
                else
                    CLogStream("country", __LINE__, _LOG_ERROR_) << "Unknown unit-type ==>'" << sName
                        << "'<== for historical units in country file " << reader.GetFileName() << std::endl;
            }
        }
    }
    else if (iKey == _KEYWORD_MODIFIER_)
    {
        // Listed before it is read, so the country owns it already and ClearOwnedLists will free
        // it however the read ends. Loans are handled the same way.
        CTimedModifier* pModifier = new CTimedModifier;
        _apTimedModifiers.push_back(pModifier);
        reader.ReadObject(*pModifier);
        // The saved game held it until the next rebuild, even when it had expired.
        pModifier->KeepThrough(GetGameDate());
    }
    else if (iKey == _KEYWORD_FLAGS_) reader.ReadObject(_flags);
    else if (iKey == _KEYWORD_LEDGER_) reader.ReadObject(_ledger);
    else if (iKey == _KEYWORD_LOAN_)
    {
        CLoan* pLoan = new CLoan;
        _apLoans.push_back(pLoan);
        reader.ReadObject(*pLoan);
    }
    else if (iKey == _KEYWORD_ARMY_ || iKey == _KEYWORD_NAVY_)
    {
        CUnit* pUnit = iKey == _KEYWORD_ARMY_ ? static_cast<CUnit*>(new CArmy) : static_cast<CUnit*>(new CNavy);
        // Before reading: a navy hands the owner on to the armies it carries.
        pUnit->SetOwnerTag(_tag);
        reader.ReadObject(*pUnit);
        // Listed only after reading, unlike modifiers and loans, because a unit that fails the
        // check must not enter the country's unit list.
        if (pUnit->CheckReadUnit())
            AddUnit(pUnit);
        else
            DiscardReadUnit(pUnit);
    }
    else if (iKey == _KEYWORD_LOAN_SIZE_)
        ReadSaveInt(reader, _iLoanSize, 1, std::numeric_limits<std::int32_t>::max());
    else
    {
        for (int i = 0; i < _UNIT_SLOT_COUNT_; ++i)
        {
            // The return matters: falling through would hand the key, its value already read, to
            // HandleDefaultKey and have it logged as unknown.
            if (iKey == UNIT_SLOT_KEYWORDS[i])
            {
                // An unknown name keeps the slot's type.
                reader.ReadString(sValue);
                CUnitType* pType = GetUnitTypeDatabase()->Find(sValue);
                if (pType)
                    _apUnitTypes[static_cast<std::size_t>(i)] = pType;
                return;
            }
        }
        for (CEnvoyCount& envoys : _aEnvoys)
        {
            if (iKey == envoys.GetKeyword())
            {
                CFixedPoint fCount;
                if (reader.ReadFixedPoint(fCount))
                    envoys.SetCount(fCount);
                return;
            }
        }
        // False means the value is still unread. Skipping it here puts the reader on the next key,
        // so one unknown statement costs only a log line.
        if (!HandleDefaultKey(reader))
        {
            CLogStream("country", reader.GetLineNumber(), _LOG_ERROR_) << "Unknown tag ==>'" << reader.GetKey().GetText()
                << "'<==  in country file " << reader.GetFileName() << " # " << reader.GetLineNumber() << std::endl;
            reader.SkipValue();
        }
    }
}

// Tries names that the databases define: policies, then ideas, then country tags. The order
// decides for a three-letter name known to more than one of them. True means the key was handled;
// false leaves the value to the caller.
bool CCountry::HandleDefaultKey(CPersistentReader& reader)
{
    const CString& sKey = reader.GetKey().GetText();
    if (CPolicy* pPolicy = GetPolicyDatabase()->Find(sKey))
    {
        std::int32_t iValue = 0;
        if (reader.ReadInt(iValue))
            _apPolicySettings[static_cast<std::size_t>(pPolicy->GetId())]->SetValue(iValue);
        return true;
    }
    CIdea* pIdea = GetIdeaDatabase()->Find(sKey);
    if (IsReal(pIdea))
    {
        // WriteMembers saves an idea as its name with yes, so the name alone says that it is held
        // and the value is passed over.
        AddIdea(pIdea);
        reader.SkipValue();
        return true;
    }
    if (sKey.Length() == 3)
    {
        const CCountryTag tag = GetCountryDatabase()->FindTag(sKey);
        CRelation* pRelation = GetRelation(tag.GetIndex());
        // Three letters without a country or a relation record behind them are left unread and
        // reported as unknown by HandleToken.
        if (tag.NamesCountry() && pRelation)
        {
            reader.ReadObject(*pRelation);
            return true;
        }
    }
    return false;
}

// Settles what depends on the block as a whole. A missing graphical culture can be known only at
// its end, and the technology state is recalculated once instead of after each statement.
void CCountry::PostRead()
{
    if (!_pGraphicalCulture)
    {
        _pGraphicalCulture = GetGraphicalCultureTypeDatabase()->Find("dozirori");
        CLogStream("country", __LINE__, _LOG_ERROR_) << "No gfxculturetype set for " << _tag.GetText() << std::endl;
    }
    _pTechnology->Recalculate();
}

// Writes the block ReadNumbers takes back. No names go with the numbers, so the order and length
// of the list are part of the save format.
void CCountry::WriteNumbers(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CFixedPoint>& afValues) const
{
    writer.WriteKey(iKey);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    for (const CFixedPoint& fValue : afValues)
    {
        if (writer.IsBinary())
            writer.WriteFixedPointValue(fValue);
        else
        {
            char acText[64];
            // 0.125 becomes "0.125000 ", which reads back as raw 125. The trailing space parts it
            // from the next number, and 64 bytes are ample for a fixed point's range.
            std::snprintf(acText, sizeof(acText), "%f ", fValue.ToDouble());
            writer.WriteToken(CToken(_TOKEN_STRING_, CString(acText)));
        }
    }
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

namespace
{
    // The first two lines of each object: its type and its id.
    template <typename T>
    void PrefetchObjects(const std::vector<T*>& apObjects)
    {
        for (const T* pObject : apObjects)
            PrefetchBytes(pObject, 128);
    }
}

// HandleToken applies the statements in the order they are written here, so moving one can change
// what a load finds ready. Placeholders are left out, and a load into a reset country then keeps
// the placeholder Reset put there.
void CCountry::WriteMembers(CPersistentWriter& writer) const
{
    // Its tables, and the objects of its own whose ids it writes, come while the statements
    // before them are written.
    _ledger.PrefetchWrite();
    // Hints for speed alone: the bytes written are the same without them.
    PrefetchObjects(_apAdvisors);
    PrefetchObjects(_apLeaders);
    PrefetchObjects(_apPreviousRulers);
    PrefetchObjects(_apLoans);
    // Ahead of the person ids below: ReadPerson links only people already registered, and reading
    // a history registers rulers.
    if (HasHistory())
        writer.WriteObject(_KEYWORD_HISTORY_, *_pHistory);
    writer.WriteObject(_KEYWORD_FLAGS_, _flags);
    writer.WriteInt(_KEYWORD_CAPITAL_, _iCapital);
    if (IsReal(_pPrimaryCulture))
        writer.WriteKeyword(_KEYWORD_PRIMARY_CULTURE_, _pPrimaryCulture->GetKeyword());
    for (CCulture* pCulture : _apAcceptedCultures)
        writer.WriteKeyword(_KEYWORD_ACCEPTED_CULTURE_, pCulture->GetKeyword());
    if (IsReal(_pReligion))
        writer.WriteKeyword(_KEYWORD_RELIGION_, _pReligion->GetKeyword());
    if (IsReal(_pTechnologyGroup))
        writer.WriteKeyword(_KEYWORD_TECHNOLOGY_GROUP_, _pTechnologyGroup->GetKeyword());
    writer.WriteObject(_KEYWORD_TECHNOLOGY_, *_pTechnology);
    // A load only turns these on, so a cleared flag is simply not written.
    if (_bLucky)
        writer.WriteKeyword(_KEYWORD_LUCK_, _KEYWORD_YES_);
    if (_bConverting)
        writer.WriteKeyword(_KEYWORD_CONVERT_, _KEYWORD_YES_);
    if (IsElector())
        writer.WriteKeyword(_KEYWORD_ELECTOR_, _KEYWORD_YES_);
    writer.WriteFixedPoint(_KEYWORD_PRESTIGE_, _fPrestige);
    writer.WriteFixedPoint(_KEYWORD_STABILITY_, _fStability);
    writer.WriteFixedPoint(_KEYWORD_STABILITY_INVESTMENT_, _fStabilityInvestment);
    writer.WriteFixedPoint(_KEYWORD_TREASURY_, _fTreasury);
    writer.WriteFixedPoint(_KEYWORD_CURRENT_INCOME_, _fCurrentIncome);
    writer.WriteFixedPoint(_KEYWORD_ESTIMATED_MONTHLY_INCOME_, _fEstimatedMonthlyIncome);
    writer.WriteFixedPoint(_KEYWORD_INFLATION_, _fInflation);
    WriteDateStatement(writer, _KEYWORD_LAST_BANKRUPT_, _lastBankruptcy);
    WriteDateStatement(writer, _KEYWORD_WARTAX_, _warTaxDate);
    writer.WriteFixedPoint(_KEYWORD_WAR_EXHAUSTION_, _fWarExhaustion);
    writer.WriteFixedPoint(_KEYWORD_LAND_MAINTENANCE_, _fLandMaintenance);
    writer.WriteFixedPoint(_KEYWORD_NAVAL_MAINTENANCE_, _fNavalMaintenance);
    writer.WriteFixedPoint(_KEYWORD_ARMY_TRADITION_, _fArmyTradition);
    writer.WriteFixedPoint(_KEYWORD_NAVY_TRADITION_, _fNavyTradition);
    if (!_apDistribution.empty())
        WriteNumbers(writer, _KEYWORD_DISTRIBUTION_, GetDistributionShares());
    if (!_afTolerance.empty())
        WriteNumbers(writer, _KEYWORD_TOLERANCE_, _afTolerance);
    writer.WriteObject(_KEYWORD_LEDGER_, _ledger);
    writer.WriteInt(_KEYWORD_CANCELLED_LOANS_, _iCancelledLoans);
    writer.WriteInt(_KEYWORD_LOAN_SIZE_, _iLoanSize);
    for (const CLoan* pLoan : _apLoans)
        writer.WriteObject(_KEYWORD_LOAN_, *pLoan);
    writer.WriteFixedPoint(_KEYWORD_BADBOY_, _fBadboy);
    // Each idea held is written under its own name, which HandleDefaultKey looks up again; free
    // slots hold the placeholder and are passed over.
    for (CIdea* pIdea : _apIdeaSlots)
    {
        if (IsReal(pIdea))
            writer.WriteKeyword(pIdea->GetKeyword(), _KEYWORD_YES_);
    }
    for (CIdObject* pAdvisor : _apAdvisors)
        writer.WriteId(_KEYWORD_ADVISOR_, pAdvisor->GetId());
    if (IsReal(_pGovernment))
        writer.WriteKeyword(_KEYWORD_GOVERNMENT_, _pGovernment->GetKeyword());
    for (const CEnvoyCount& envoys : _aEnvoys)
        writer.WriteFixedPoint(envoys.GetKeyword(), envoys.GetCount());
    WriteDateStatement(writer, _KEYWORD_LAST_POLICY_CHANGE_, _lastPolicyChange);
    // Also keyed by name: HandleDefaultKey finds the policy by it, unlike the distribution and
    // tolerance numbers above, which go by position.
    for (CPolicySetting* pSetting : _apPolicySettings)
        writer.WriteInt(pSetting->GetPolicy()->GetKeyword(), pSetting->GetValue());
    for (CTimedModifier* pModifier : _apTimedModifiers)
        writer.WriteObject(_KEYWORD_MODIFIER_, *pModifier);
    writer.WriteFixedPoint(_KEYWORD_MANPOWER_, _fManpower);
    for (int i = 0; i < _UNIT_SLOT_COUNT_; ++i)
    {
        CUnitType* pType = _apUnitTypes[static_cast<std::size_t>(i)];
        if (IsReal(pType))
            writer.WriteString(UNIT_SLOT_KEYWORDS[i], pType->GetTag());
    }
    for (auto it = _units.begin(); it != _units.end(); ++it)
    {
        const CUnit* pUnit = *it;
        // The next unit's object asked for while this one is written.
        const auto* pNext = it.GetNode()->GetNext();
        // A node marked as removed can still hang in the list; its unit is not touched. The last
        // unit has no next node.
        if (pNext != nullptr && !pNext->IsRemoved())
            pNext->GetValue()->PrefetchWrite();
        // A carried army is written inside its navy's block.
        if (pUnit->IsArmy())
        {
            if (!static_cast<const CArmy*>(pUnit)->IsTransported())
                writer.WriteObject(_KEYWORD_ARMY_, *pUnit);
        }
        else
        {
            writer.WriteObject(_KEYWORD_NAVY_, *pUnit);
        }
    }
    CCountryDatabase* pDatabase = PeekCountryDatabase();
    // Each relation is an object of its own: asked for a few ahead of its write, the texts
    // of its dates when it came.
    constexpr std::size_t RELATIONS_AHEAD = 4;
    const std::size_t iRelations = _apRelations.size();
    // Primes the window: objects 0 to 7, then the dates of 0 to 3. The dates follow later because
    // their texts are reached through the relation object itself.
    for (std::size_t i = 0; i < 2 * RELATIONS_AHEAD && i < iRelations; ++i)
        _apRelations[i]->PrefetchWrite();
    for (std::size_t i = 0; i < RELATIONS_AHEAD && i < iRelations; ++i)
        _apRelations[i]->PrefetchWriteDates();
    for (std::size_t i = 0; i < iRelations; ++i)
    {
        // At i = 0 this asks for object 8 and the dates of 4, whose object was asked for in the
        // priming. With 10 relations the object requests end after i = 1.
        if (i + 2 * RELATIONS_AHEAD < iRelations)
            _apRelations[i + 2 * RELATIONS_AHEAD]->PrefetchWrite();
        if (i + RELATIONS_AHEAD < iRelations)
            _apRelations[i + RELATIONS_AHEAD]->PrefetchWriteDates();
        const CRelation* pRelation = _apRelations[i];
        const CCountryTag other = pRelation->GetTargetTag();
        // Relations are saved only towards countries that exist now, and index 0 is no country.
        // Without a country database none is written.
        if (!pDatabase || other.GetIndex() <= 0 || other.GetIndex() >= pDatabase->GetCount())
            continue;
        // The other country's letters are the key; HandleDefaultKey tells a relation by a length
        // of three.
        if (pDatabase->Get(other.GetIndex())->Exists())
            writer.WriteNamedObject(other.GetLetters(), std::strlen(other.GetLetters()), *pRelation);
    }
    for (CIdObject* pLeader : _apLeaders)
        writer.WriteId(_KEYWORD_LEADER_, pLeader->GetId());
    // Only real rulers: the placeholder has no id a load could resolve.
    if (GetMonarch()->IsValid())
        writer.WriteId(_KEYWORD_MONARCH_, GetMonarch()->GetId());
    // List order is kept on a load: once one former ruler has to wait for registration, ReadPerson
    // lets those after him wait too.
    for (CMonarch* pPrevious : _apPreviousRulers)
    {
        if (pPrevious->IsValid())
            writer.WriteId(_KEYWORD_PREVIOUS_MONARCH_, pPrevious->GetId());
    }
}
