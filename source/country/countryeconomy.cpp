// The country's economy: its modifier totals, research pricing, taxes, loans, bankruptcy and
// war taxes, and envoys.
#include "country/country.h"
#include "gamestate/gameidler.h"

#include "ai/aiplayer.h"

#include "command/cancelloancommand.h"
#include "command/changemaintenancecommand.h"
#include "command/extendloancommand.h"
#include "command/gobankruptcommand.h"
#include "command/payloancommand.h"
#include "command/takebankloancommand.h"
#include "command/takewartaxescommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/loan.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/provincemodifiers.h"
#include "foundation/keywords.h"
#include "database/technologystate.h"
#include "database/tradegoods.h"
#include "database/databasetext.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "military/revolts.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>
#include <functional>

// Works out a country's taxes, inflation and interest, moves its money, and runs its loans,
// bankruptcy and war taxes. Tax income is summed over land the country both owns and controls,
// with CHeldTax pricing one province at a time. Money moves through AddIncome and Spend, which
// book the ledger and reach the treasury by way of AddToTreasury, so the computer player hears of
// the change. The country owns the loans in _apLoans. HandleDueLoans and PostBankLoanOrBankruptcy
// post commands for their decisions, while PayLoan, CancelLoan, ExtendLoan, TakeBankLoan and
// Bankruptcy change the state directly.
CFixedPoint CCountry::GetModifierTotal(int iKind) const
{
    return _modifiers.GetModifier(iKind);
}

int CCountry::GetCurrentYear() const
{
    // Research is priced against the game's own date; a country outside a game (a tool's,
    // a test's) stands in the start year of the world.
    const CGameState* pState = PeekGameState();
    return pState != nullptr ? pState->GetDate().GetYear() : 1453;
}

// Takes in owned provinces even while another country controls them, and applies no tax factor.
// GetTotalBaseTax adds up the same two figures but leaves the occupied provinces out.
CFixedPoint CCountry::GetSummedTax() const
{
    const int iTaxIncome = FindModifierKindIndex(_KEYWORD_TAX_INCOME_);
    CFixedPoint fSum(0);
    for (int iId : _aiOwnedProvinces)
    {
        if (const CProvince* pProvince = FindProvince(iId))
            fSum += pProvince->GetBaseTax() + pProvince->GetModifiers().GetModifier(iTaxIncome);
    }
    return fSum;
}

namespace
{
    // A province's tax income as CProvince::CalcTaxIncome works it out, for the provinces of one
    // owner in turn: the kinds, the owner's capital group and each controller's totals are
    // looked up once for the walk, not again for every province (nothing changes them in it).
    class CHeldTax
    {
    public:
        // Without a game, an owner or a capital the group stays null, and a province that has a
        // group then counts as overseas in Of.
        explicit CHeldTax(const CCountryTag& owner)
            : _pState(PeekGameState()),
              _iLocalTax(FindModifierKindIndex(_KEYWORD_LOCAL_TAX_MODIFIER_)),
              _iTaxIncome(FindModifierKindIndex(_KEYWORD_TAX_INCOME_)),
              _iGlobalTax(FindModifierKindIndex(_KEYWORD_GLOBAL_TAX_MODIFIER_)),
              _iOverseas(FindModifierKindIndex(_KEYWORD_OVERSEAS_INCOME_))
        {
            const CCountry* pOwner = CountryAt(owner);
            const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
            _pCapitalGroup = pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
        }

        // Tax is (base tax + tax income) times the sum of the local, global and, outside the
        // capital's group, overseas modifiers. The factor has no built-in 1: base 5 and income 1
        // at local 0.3 and global 0.5 give 6 * 0.8 = 4.8. An overseas modifier of -0.9 would make
        // the factor -0.1, which is raised to 0, so a province never takes money away through its
        // factor.
        CFixedPoint Of(const CProvince& province)
        {
            const int iController = province.GetControllerTag().GetIndex();
            // Looks the controller's totals up again only when the controller differs from the
            // last province's. The flag is needed for the first call, because 0 is a country index
            // CountryAt accepts and cannot also mean "none yet".
            if (!_bController || iController != _iController)
            {
                const CCountry* pController = CountryAt(province.GetControllerTag());
                _fGlobalTax = pController != nullptr ? pController->GetModifierTotal(_iGlobalTax) : CFixedPoint(0);
                _fOverseas = pController != nullptr ? pController->GetModifierTotal(_iOverseas) : CFixedPoint(0);
                _iController = iController;
                _bController = true;
            }
            const CProvinceModifiers& modifiers = province.GetModifiers();
            CFixedPoint fFactor = modifiers.GetModifier(_iLocalTax) + _fGlobalTax;
            if (province.GetProvinceGroup() != _pCapitalGroup)
                fFactor += _fOverseas;
            fFactor = std::max(fFactor, CFixedPoint(0));
            return (province.GetBaseTax() + modifiers.GetModifier(_iTaxIncome)) * fFactor;
        }

    private:
        // As the province finds its countries: by the tag's index, none for "---" and "XXX".
        const CCountry* CountryAt(const CCountryTag& tag) const
        {
            if (_pState == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= _pState->GetCountryCount())
                return nullptr;
            return _pState->GetCountry(tag.GetIndex());
        }

        const CGameState* _pState;
        int _iLocalTax;
        int _iTaxIncome;
        int _iGlobalTax;
        int _iOverseas;
        const CProvinceGroup* _pCapitalGroup = nullptr;
        bool _bController = false;
        int _iController = 0;
        CFixedPoint _fGlobalTax;
        CFixedPoint _fOverseas;
    };
}

// Held means controlled and owned: the walk goes over the controlled provinces and drops those
// with another owner. The body lives in this source file, so code elsewhere goes through
// SumHeldProvinces, which wraps it in a std::function.
template <class FValue>
CFixedPoint CCountry::SumHeldProvincesInline(FValue&& value) const
{
    CFixedPoint fSum(0);
    for (int iId : _aiControlledProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == _tag.GetIndex())
            fSum += value(*pProvince);
    }
    return fSum;
}

// The lambda keeps tax by reference, so the controller totals cached for one province serve the
// next.
CFixedPoint CCountry::GetYearlyTaxIncome() const
{
    CHeldTax tax(_tag);
    return SumHeldProvincesInline([&tax](const CProvince& province) { return tax.Of(province); });
}

namespace
{
    // A dated state lasts through the day that lies the years and months after its date;
    // outside a game there is no today for it to last on.
    bool LastsUntilToday(CDate since, int iYears, int iMonths)
    {
        // The end day still counts. A state dated 10 March 1500 that lasts 5 years holds on 10
        // March 1505 and is over on 11 March.
        if (PeekGameState() == nullptr)
            return false;
        since.AddYears(iYears);
        since.AddMonths(iMonths);
        return !(since < GetGameDate());
    }
}

// Economy define 8 is read as whole years, while IsWarTaxActive reads define 9 as months.
bool CCountry::IsBankrupt() const
{
    return LastsUntilToday(_lastBankruptcy, GetDefines()->GetEconomy(8).ToInt(), 0);
}

bool CCountry::IsWarTaxActive() const
{
    return LastsUntilToday(_warTaxDate, 0, GetDefines()->GetEconomy(9).ToInt());
}

int CCountry::CountBankLoans() const
{
    return static_cast<int>(std::count_if(_apLoans.begin(), _apLoans.end(), [](const CLoan* pLoan) { return pLoan->IsBankLoan(); }));
}

CFixedPoint CCountry::SumHeldProvinces(const std::function<CFixedPoint(const CProvince&)>& value) const
{
    return SumHeldProvincesInline(value);
}

// Each held province gives its tax income times its own direct tax share: 4.8 of tax at a share of
// 0.25 gives 1.2.
CFixedPoint CCountry::GetDirectTaxIncome() const
{
    const int iPercentage = FindModifierKindIndex(_KEYWORD_DIRECT_TAX_PERCENTAGE_);
    // Most provinces have no share: their tax income need not be worked out to give 0.
    CHeldTax tax(_tag);
    return SumHeldProvincesInline(
        [iPercentage, &tax](const CProvince& province)
        {
            const CFixedPoint fShare = province.GetModifiers().GetModifier(iPercentage);
            return fShare == CFixedPoint(0) ? CFixedPoint(0) : tax.Of(province) * fShare;
        });
}

// Feeds GetForceLimitBase, so land lost to an occupier lowers the land and naval force limits as
// well.
CFixedPoint CCountry::GetTotalBaseTax() const
{
    const int iTaxIncome = FindModifierKindIndex(_KEYWORD_TAX_INCOME_);
    return SumHeldProvinces([iTaxIncome](const CProvince& province)
                            { return province.GetBaseTax() + province.GetModifiers().GetModifier(iTaxIncome); });
}

// Takes signed amounts; Spend passes a negative one. Writing to _fTreasury directly would leave
// the computer player's own count behind.
void CCountry::AddToTreasury(CFixedPoint fAmount)
{
    _fTreasury += fAmount;
    // The computer player keeps its money in step with every change.
    if (_pAI != nullptr)
        _pAI->OnTreasuryChanged(static_cast<float>(fAmount.ToDouble()));
}

// Monthly categories collect in _fCurrentIncome and leave the treasury alone; the others reach the
// treasury at once. The ledger books both kinds.
void CCountry::AddIncome(int iCategory, CFixedPoint fAmount)
{
    if (CCountryLedger::IsMonthlyIncome(iCategory))
        _fCurrentIncome += fAmount;
    else
        AddToTreasury(fAmount);
    _ledger.AddIncome(iCategory, fAmount);
    PlayPlayerSound("moneyin");
}

// The ledger books the full price, even when part of it comes out of the current income or a
// computer country ends up paying less.
void CCountry::Spend(int iCategory, CFixedPoint fAmount)
{
    _ledger.AddExpense(iCategory, fAmount);
    // For these three categories the month's income covers what the treasury lacks. With 30 in the
    // treasury, 20 of current income and a price of 40, 10 comes from the income and 30 from the
    // treasury, leaving 0 and 10.
    if ((iCategory == 0 || iCategory == 1 || iCategory == 17) && fAmount > _fTreasury)
    {
        const CFixedPoint fFromIncome = std::min(fAmount - _fTreasury, _fCurrentIncome);
        fAmount -= fFromIncome;
        _fCurrentIncome -= fFromIncome;
    }
    const CGameState* pState = PeekGameState();
    // A computer country pays no more than it has. With treasury 30, income 20 and a price of 60
    // in one of those categories, 40 remains after the income is used: a computer country pays 30
    // and stands at 0, a player pays 40 and stands at -10.
    if (pState != nullptr && pState->IsComputerControlled(_tag) && fAmount > _fTreasury)
        fAmount = _fTreasury;
    AddToTreasury(-fAmount);
    PlayPlayerSound("moneyout");
}

// The treasury's share is the first distribution setting, so the order of _apDistribution matters.
CFixedPoint CCountry::GetTreasuryShare() const
{
    return _apDistribution.empty() ? CFixedPoint(0) : _apDistribution.front()->GetValue();
}

// Takes negative changes too, but inflation stops at 0.
void CCountry::AddInflation(CFixedPoint fDelta)
{
    _fInflation = std::max(_fInflation + fDelta, CFixedPoint(0));
}

// Only the part of gold's share above economy define 6 counts, scaled by define 7. If those were
// 0.1 and 0.5, 40 gold in a total of 100 would give (0.4 - 0.1) * 0.5 = 0.15.
CFixedPoint CCountry::GetGoldInflation() const
{
    const CFixedPoint fGold = _ledger.GetYearIncome(3);
    const CFixedPoint fTotal = _ledger.GetYearIncome(0) + _ledger.GetYearIncome(1) + fGold + _ledger.GetYearIncome(4);
    // A year without income has no share to work out, and the division below needs a total above
    // 0.
    if (!(fTotal > CFixedPoint(0)))
        return CFixedPoint(0);
    const CDefines* pDefines = GetDefines();
    const CFixedPoint fShare = fGold / fTotal - pDefines->GetEconomy(6);
    return fShare > CFixedPoint(0) ? pDefines->GetEconomy(7) * fShare : CFixedPoint(0);
}

// The local reduction is averaged over the controlled provinces: a local total of 2 over 10
// provinces adds 0.2. Conquest therefore thins it out, and a country that controls nothing skips
// the division.
CFixedPoint CCountry::GetInflationReduction() const
{
    CFixedPoint fReduction = GetModifier(_KEYWORD_INFLATION_REDUCTION_);
    if (!_aiControlledProvinces.empty())
        fReduction += GetModifier(_KEYWORD_INFLATION_REDUCTION_LOCAL_)
                      / CFixedPoint(static_cast<int>(_aiControlledProvinces.size()));
    return fReduction;
}

CString CCountry::GetInflationEffectText() const
{
    return _inflationModifier.GetEffectText();
}

// The base is 10 percent: a modifier of -3 gives 7, unless economy define 10 sets a higher floor.
// The fraction is lost in the conversion to int.
int CCountry::GetLoanInterest() const
{
    const CFixedPoint fInterest = std::max(CFixedPoint(10) + GetModifier(_KEYWORD_INTEREST_), GetDefines()->GetEconomy(10));
    return fInterest.ToInt();
}

int CCountry::GetMaxLoans() const
{
    // The monthly cost of one loan of the loan size: its interest at 10 percent and its
    // repayment over five years.
    const CFixedPoint fCost = (CFixedPoint(_iLoanSize) * CFixedPoint::FromRaw(100)) / CFixedPoint(12) + CFixedPoint(_iLoanSize / 60);
    // Counts how many loans the estimated income could carry and allows one more. A loan size of
    // 200 costs 200 * 0.1 / 12 + 3, about 4.67 a month, so an income of 10 gives 2.14, cut to 2,
    // and 3 loans. A negative income still allows 1.
    CFixedPoint fRatio = _fEstimatedMonthlyIncome / fCost;
    if (fRatio < CFixedPoint(0))
        fRatio = CFixedPoint(0);
    return std::max(fRatio.ToInt() + 1, 1);
}

// The loans are deleted without payment, news or casus belli. erase returns the next position, so
// the iterator moves on by itself only when a loan stays.
void CCountry::RemoveLoansFrom(const CCountryTag& lender)
{
    for (auto it = _apLoans.begin(); it != _apLoans.end();)
    {
        if ((*it)->GetLender().GetIndex() != lender.GetIndex())
        {
            ++it;
            continue;
        }
        delete *it;
        it = _apLoans.erase(it);
    }
}

// Carries out the bankruptcy without testing whether it is due; PostBankLoanOrBankruptcy makes
// that choice before it posts the command.
void CCountry::Bankruptcy()
{
    _lastBankruptcy = GetGameDate();
    ReduceStability(CFixedPoint(3));
    _pTechnology->ScaleInvestments(CFixedPoint::FromRaw(500));
    _fInflation += CFixedPoint(5);
    // One point for each loan, so this has to come before the list is cleared. With 4 loans
    // inflation rises by 5 + 4 = 9.
    _fInflation += CFixedPoint(static_cast<int>(_apLoans.size()));
    for (CLoan* pLoan : _apLoans)
        delete pLoan;
    _apLoans.clear();
    for (CUnit* pUnit : _units)
    {
        // A unit in battle keeps its mercenaries.
        if (pUnit->IsInBattle())
            continue;
        // The mercenaries are gathered first, because removing them while walking the unit's own
        // list would change that list under the loop.
        std::vector<CSubUnit*> apMercenaries;
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            if (pSubUnit->IsMercenary())
                apMercenaries.push_back(pSubUnit);
        }
        for (CSubUnit* pSubUnit : apMercenaries)
        {
            pUnit->RemoveSubUnit(pSubUnit);
            delete pSubUnit;
        }
    }
    // The advisors go back to the pool; a copy, since the list empties as they go.
    const std::vector<CAdvisor*> apAdvisors = _apAdvisors;
    _apAdvisors.clear();
    if (CGameState* pState = PeekGameState())
    {
        for (CAdvisor* pAdvisor : apAdvisors)
            pState->GetAdvisorPool().AddAdvisor(pAdvisor);
    }
    // Brings the treasury to exactly 0, whether it was in debt or not, and tells the computer
    // player the difference.
    AddToTreasury(-_fTreasury);
    GetRevolts().UpdateCountry(*this, 0);
    PostNewsMessage("BANKRUPT", "BANKRUPT_OTHER", true);
    // Comes after the stability loss and the advisors' departure, and before the manpower maximum,
    // which draws on the modifiers through GetYearlyManpower.
    UpdateModifiers();
    UpdateMaxManpower();
}

bool CCountry::CanRaiseWarTaxes() const
{
    return IsAtWar() && !IsWarTaxActive();
}

// Sets the date again on each call and adds a point of war exhaustion, so the caller must ask
// CanRaiseWarTaxes first.
void CCountry::RaiseWarTaxes()
{
    _warTaxDate = GetGameDate();
    _fWarExhaustion += CFixedPoint(1);
    PostNewsMessage("WARTAX", "WARTAX_OTHER", false);
}

std::vector<CFixedPoint> CCountry::GetDistributionShares() const
{
    std::vector<CFixedPoint> afShares;
    for (const std::unique_ptr<CDistributionSetting>& pSetting : _apDistribution)
        afShares.push_back(pSetting->GetValue());
    return afShares;
}

// Matches by position and stops at the shorter list: surplus shares are ignored, and settings
// without a share keep their value.
void CCountry::SetDistributionShares(const std::vector<CFixedPoint>& afShares)
{
    for (std::size_t i = 0; i < afShares.size() && i < _apDistribution.size(); ++i)
        _apDistribution[i]->SetValue(afShares[i]);
}

// Goes by control alone, so occupied land pays its occupier, whereas the tax sums also ask for
// ownership. The yearly figures are booked as twelfths.
void CCountry::AddProductionIncome()
{
    const CFixedPoint fMonths(12);
    for (int iProvince : _aiControlledProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        // Goods-less land produces nothing.
        if (pProvince == nullptr || pProvince->GetTradeGoods() == nullptr)
            continue;
        const bool bGold = pProvince->GetTradeGoods()->IsGold();
        AddIncome(bGold ? CCountryLedger::_INCOME_GOLD_ : CCountryLedger::_INCOME_PRODUCTION_, pProvince->CalcProductionIncome() / fMonths);
        AddIncome(CCountryLedger::_INCOME_MANUFACTORY_, pProvince->GetManufactoryBonus() / fMonths);
    }
}

// ---- loans in play: taking, paying, cancelling, extending, falling due, and the month's
// bank loan or bankruptcy on the authority

namespace
{
    constexpr int BANK_LOAN_MONTHS = 60;
    constexpr int EXTENSION_YEARS = 5;
    constexpr int EXTENSION_INTEREST = 3;

    // Posted on the game's session; without one (no running game) the command is dropped.
    void PostOrder(CCommand* pCommand)
    {
        // Takes over the command: either the session receives it or it is deleted here, so callers
        // must not touch it afterwards.
        if (CGameState* pState = PeekGameState())
            pState->PostToScreenSession(pCommand);
        else
            delete pCommand;
    }

    // Rebels, natives and pirates never borrow nor go bankrupt.
    bool IsPseudoCountry(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }
}

// From here on the list owns the loan. A null or a loan already listed is ignored; a second entry
// would be deleted twice in Bankruptcy.
void CCountry::AddLoan(CLoan* pLoan)
{
    if (pLoan == nullptr || std::find(_apLoans.begin(), _apLoans.end(), pLoan) != _apLoans.end())
        return;
    _apLoans.push_back(pLoan);
}

// Only unlinks the loan. The caller then owns it and has to delete it, as PayLoan and CancelLoan
// do.
bool CCountry::RemoveLoan(CLoan* pLoan)
{
    const auto it = std::find(_apLoans.begin(), _apLoans.end(), pLoan);
    if (it == _apLoans.end())
        return false;
    _apLoans.erase(it);
    return true;
}

// Compares the pointer without following it, so a loan that has already been deleted can still be
// asked about.
bool CCountry::OwnsLoan(const CLoan* pLoan) const
{
    return std::find(_apLoans.begin(), _apLoans.end(), pLoan) != _apLoans.end();
}

// Has no limit check of its own: CanTakeLoan is asked before the command is posted. The interest
// is fixed at today's rate, and the default lender tag stands for no country.
void CCountry::TakeBankLoan(const CId& id)
{
    CLoan* pLoan = new CLoan(CCountryTag(), id, GetLoanInterest(), _iLoanSize, BANK_LOAN_MONTHS);
    AddLoan(pLoan);
    AddIncome(CCountryLedger::_INCOME_LOAN_, CFixedPoint(pLoan->GetAmount()));
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("VALUE", CString(pLoan->GetAmount())));
    PostPlayerMessage("BANKLOAN", values, CCountryTag(), nullptr);
}

void CCountry::PostLoanNews(const char* pType, const CLoan& loan, bool bSum) const
{
    const CGameState* pState = PeekGameState();
    CCountry* pPlayer = pState != nullptr ? PeekCountry(pState->GetPlayerTag()) : nullptr;
    const CCountryTag& lender = loan.GetLender();
    const bool bDebtor = IsPlayerCountry();
    if (pPlayer == nullptr || (!bDebtor && !pPlayer->IsPlayerCountry()))
        return;
    // News goes to the player as debtor or as lender. The lender gets the message type with OTHER
    // at its end, such as REPAIDLOANOTHER; loans between two other countries pass silently.
    if (!bDebtor && pState->GetPlayerTag().GetIndex() != lender.GetIndex())
        return;
    // The player's own standard values open the list, whichever side the player is on.
    CList<CMessageValue> values = pPlayer->GetMessageValues();
    values.AddTail(CMessageValue("DEBTOR", _tag.GetName()));
    values.AddTail(CMessageValue("CREDITOR", lender.GetName()));
    values.AddTail(CMessageValue("MESSENGER", GetDatabaseText("MESSAGE_HEAD_CHAN", __FILE__, __LINE__)));
    if (bSum)
        values.AddTail(CMessageValue("SUM", CString(loan.GetAmount())));
    const CString sType = CString(pType) + (bDebtor ? "" : "OTHER");
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    pTypes->Dispatch(CMessage(pTypes->Find(sType), values, _tag, nullptr, lender, CString(), CId()), pTypes,
                     &CMessageTypeDatabase::JumpToMessage);
}

// Repays the full amount whatever the treasury holds, as Spend lets a player go into debt. The
// news reads the loan, so it is deleted last.
bool CCountry::PayLoan(CLoan* pLoan)
{
    // Only a loan of this country's own list: the list owns it, and deletes it once.
    if (!RemoveLoan(pLoan))
        return false;
    const CFixedPoint fAmount(pLoan->GetAmount());
    Spend(CCountryLedger::_EXPENSE_LOAN_, fAmount);
    if (!pLoan->IsBankLoan())
    {
        if (CCountry* pLender = PeekCountry(pLoan->GetLender()))
            pLender->AddIncome(CCountryLedger::_INCOME_LOAN_, fAmount);
    }
    PostLoanNews("REPAIDLOAN", *pLoan, true);
    delete pLoan;
    return true;
}

bool CCountry::CancelLoan(CLoan* pLoan)
{
    if (!OwnsLoan(pLoan))
        return false;
    PostLoanNews("CANCELLOAN", *pLoan, false);
    // A lending country gains a casus belli against this one; a bank has no country to receive it.
    if (CCountry* pLender = pLoan->IsBankLoan() ? nullptr : PeekCountry(pLoan->GetLender()))
        pLender->AddCasusBelli(_tag);
    RemoveLoan(pLoan);
    IncCancelledLoans();
    delete pLoan;
    return true;
}

// A loan due in 1460 at 8 percent becomes due in 1465 at 11 percent. Repeated extensions add up,
// without a limit here.
bool CCountry::ExtendLoan(CLoan* pLoan)
{
    if (!OwnsLoan(pLoan))
        return false;
    CDate expiry = pLoan->GetExpiryDate();
    expiry.AddYears(EXTENSION_YEARS);
    pLoan->SetExpiryDate(expiry);
    pLoan->SetInterest(pLoan->GetInterest() + EXTENSION_INTEREST);
    return true;
}

void CCountry::PostTakeBankLoan() const
{
    PostOrder(new CTakeBankLoanCommand(_tag));
}

void CCountry::PostPayLoan(CLoan* pLoan) const
{
    PostOrder(new CPayLoanCommand(_tag, pLoan));
}

void CCountry::PostCancelLoan(CLoan* pLoan) const
{
    PostOrder(new CCancelLoanCommand(_tag, pLoan));
}

void CCountry::PostExtendLoan(CLoan* pLoan) const
{
    PostOrder(new CExtendLoanCommand(_tag, pLoan));
}

void CCountry::PostTakeWartaxes() const
{
    PostOrder(new CTakeWartaxesCommand(_tag));
}

void CCountry::PostChangeMaintenance(CFixedPoint fLand, CFixedPoint fNaval) const
{
    PostOrder(new CChangeMaintenanceCommand(_tag, fLand, fNaval));
}

// Meant to run once for each game day: a due date that is stepped over is not noticed later, since
// the comparison is for equality.
void CCountry::HandleDueLoans()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || _apLoans.empty())
        return;
    const CDate today = pState->GetDate();
    // A copy: a bank loan leaves the list on the way.
    const std::vector<CLoan*> apLoans = _apLoans;
    for (CLoan* pLoan : apLoans)
    {
        // Only on the exact day: the whole date value, not the day alone.
        if (pLoan->GetExpiryDate() != today)
            continue;
        if (IsPlayerCountry())
        {
            // The player answers in a repay dialog; nothing else happens to the loan today.
            if (CGameIdler* pScreen = pState->GetScreen())
                pScreen->OnPlayerLoanDue(pLoan, _tag, today);
            continue;
        }
        if (!pState->IsComputerControlled(_tag))
            continue;
        if (pLoan->IsBankLoan())
        {
            // The bank forgives a computer player its loan: no payment, no expense.
            RemoveLoan(pLoan);
            delete pLoan;
            continue;
        }
        // The decision travels as a command, made only where the session holds authority.
        if (!pState->HasAuthority())
            continue;
        // Pays only from a comfortable margin. For a loan of 200 the treasury must be above 400;
        // at exactly 400 the loan is cancelled.
        if (_fTreasury > CFixedPoint(2) * CFixedPoint(pLoan->GetAmount()))
            PostPayLoan(pLoan);
        else
            PostCancelLoan(pLoan);
    }
}

// Only posts the order, and only with authority. A debt in month 0 is left for a later call.
void CCountry::PostBankLoanOrBankruptcy() const
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || !pState->HasAuthority() || !Exists())
        return;
    // The flag's earlier value is put back at the end, so a caller that had already set it keeps
    // it.
    const bool bSynced = GetSyncedUpdateFlag();
    SetSyncedUpdateFlag(true);
    if (_fTreasury < CFixedPoint(0) && !IsPseudoCountry(_tag) && pState->GetDate().GetMonth() != 0)
    {
        if (CanTakeLoan())
            PostTakeBankLoan();
        else
            PostOrder(new CGoBankruptCommand(_tag));
    }
    SetSyncedUpdateFlag(bSynced);
}
