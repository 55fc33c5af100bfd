/*
 * Fills the centre-of-trade page of the province panel: country shields in rows by number of
 * merchants, trade figures, merchants on their way, and a button that posts a send-merchant
 * command. The constructor makes the icons once; refreshes only move, show, hide and restyle them.
 * Update stores the province through which the other methods reach the centre, so Show counts the
 * places of whichever province the last Update gave. RefreshCenter does nothing until Show has set
 * _bShown. It fills _aaCountries in step with _aapShields, and both the row layout and the shield
 * tooltips depend on those matching indices.
 */
#include "panels/cotview.h"

#include <algorithm>

#include "command/sendmerchantcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "province/centeroftrade.h"
#include "province/province.h"

using namespace SubViewSupport;

namespace
{
    // GUI state number used two ways: set on the shield of an embargoed country, and compared with
    // the send button's state to choose its tooltip.
    constexpr std::uint32_t DISABLED = 3;
    // Index of the economy define that gives how many en-route icons the constructor makes.
    constexpr int DEFINE_MERCHANTS = 2;
    constexpr const char* SCOPE = "province_view";
}

// Row 0 gets one shield; row r gets shields for countries with _ROWS_ - r merchants. The icons
// start hidden, and a refresh shows those it needs.
CCotView::CCotView(CProvincePanel* pPanel, CWindow* pWindow)
    : CProvinceSubView(pPanel, pWindow),
      _BackDelegate(this, &CCotView::OnBack),
      _SendDelegate(this, &CCotView::OnSendMerchant),
      _bShown(false),
      _iEnRouteCount(0),
      _iCachedTotal(-1),
      _bOverflowLogged(false)
{
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "Back_Button"))
        pBack->AddListener(&_BackDelegate);
    if (CEngineButton* pSend = _Lookup.Button(_pWindow, "send_merchant_button"))
        pSend->AddListener(&_SendDelegate);
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    // Without a manager the shield rows stay empty, so RefreshCenter finds no room for any country
    // and skips them all. Past this point pHost is known to be non-null, which the lambda relies
    // on.
    if (pManager == nullptr)
        return;
    const auto make = [&](const char* pType, const CString& sName) -> CIcon* {
        CIcon* pIcon = pManager->CreateIcon(CString(pType), pHost->GetScene());
        if (pIcon == nullptr)
        {
            _Lookup.LogMissing(nullptr, CString(pType));
            return nullptr;
        }
        if (_pWindow != nullptr)
            _pWindow->AddElement(sName, pIcon);
        pIcon->SetOwnerName(CString(SCOPE));
        pIcon->Hide();
        return pIcon;
    };
    if (CIcon* pShield = make("MarketShield", CString("merchants_level_0_0")))
    {
        _aapShields[0].push_back(pShield);
        CIntPair position(0, 0);
        PositionOf(pManager, _Lookup, "merchants_level_0", position);
        pShield->SetPosition(position);
    }
    for (int iRow = 1; iRow < _ROWS_; ++iRow)
    {
        // Shields are named by merchant count, not by row: row 1 holds the countries with _ROWS_ -
        // 1 merchants, the last row those with one. An icon that can't be made leaves the row
        // shorter, which is why later code asks for the row's real size instead of RowSize.
        const int iMerchants = _ROWS_ - iRow;
        for (int i = 0; i < RowSize(iRow); ++i)
            if (CIcon* pShield = make("MarketShield", CString("merchants_") + CString(iMerchants) + "_" + CString(i)))
                _aapShields[static_cast<std::size_t>(iRow)].push_back(pShield);
    }
    // No country is listed yet, so this first layout uses the widest-case spacing for fewer than
    // ten countries; RefreshCenter lays the rows out again once it has counted them.
    LayoutShieldRows();
    CIntPair position(0, 0);
    CIntPair step(0, 0);
    PositionOf(pManager, _Lookup, "merchant_en_route_start", position);
    PositionOf(pManager, _Lookup, "merchant_en_route_offset", step);
    const CDefines* pDefines = GetDefines();
    const int iIcons = pDefines != nullptr ? pDefines->GetEconomy(DEFINE_MERCHANTS).ToInt() : 0;
    // Icon i ends up at the start position plus i times the step. The first failure ends the loop,
    // so the vector has no gaps and its size is the number of merchants that can be shown.
    for (int i = 0; i < iIcons; ++i)
    {
        CIcon* pIcon = make("merchant_en_route", CString("enroute_") + CString(i));
        if (pIcon == nullptr)
            break;
        pIcon->SetPosition(position);
        position += step;
        _apEnRoute.push_back(pIcon);
    }
}

// The buttons hold the addresses of this view's delegate members, so both must be detached before
// those members are destroyed.
CCotView::~CCotView()
{
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pBack = _pWindow->FindButton(CString("Back_Button")))
        pBack->RemoveListener(&_BackDelegate);
    if (CEngineButton* pSend = _pWindow->FindButton(CString("send_merchant_button")))
        pSend->RemoveListener(&_SendDelegate);
}

// The most countries that can each have the row's number of merchants: with 20 places, the row for
// 3 merchants needs 20 / 3 = 6 shields. Row 0 is fixed at one. iRow must stay below _ROWS_, or the
// divisor reaches zero.
int CCotView::RowSize(int iRow) { return iRow <= 0 ? 1 : _PLACES_ / (_ROWS_ - iRow); }

// Picks the step between shields by how full the row is: 9 countries use _SPACING_, 12 use
// _SPACING_TEN_, and 15 or more use _SPACING_FIFTEEN_.
int CCotView::SpacingFor(int iCountries)
{
    if (iCountries >= 15)
        return _SPACING_FIFTEEN_;
    if (iCountries >= 10)
        return _SPACING_TEN_;
    return _SPACING_;
}

CCenterOfTrade* CCotView::Center() const { return _pProvince != nullptr ? _pProvince->GetCenterOfTrade() : nullptr; }

// Starts at row 1 because row 0 has a single shield, placed by the constructor. A row whose start
// position isn't found keeps its old positions.
void CCotView::LayoutShieldRows()
{
    CGuiManager* pManager = ManagerOf(_pPanel);
    for (int iRow = 1; iRow < _ROWS_; ++iRow)
    {
        CIntPair start(0, 0);
        if (!PositionOf(pManager, _Lookup, ("merchants_level_" + std::to_string(iRow)).c_str(), start))
            continue;
        // Spacing follows the countries listed, not the shields made, so _aaCountries must be
        // filled before this runs.
        const int iSpacing = SpacingFor(static_cast<int>(_aaCountries[static_cast<std::size_t>(iRow)].size()));
        const std::vector<CIcon*>& apRow = _aapShields[static_cast<std::size_t>(iRow)];
        for (std::size_t i = 0; i < apRow.size(); ++i)
            apRow[i]->SetPosition(CIntPair(start.x + static_cast<int>(i) * iSpacing, start.y));
    }
}

// Leaves the shields hidden; the next Update or Refresh fills them. The cached total is set here
// so that RefreshCenter rewrites the free-slot text only when the level changes afterwards.
void CCotView::Show()
{
    CProvinceSubView::Show();
    for (const std::vector<CIcon*>& apRow : _aapShields)
        for (CIcon* pShield : apRow)
            pShield->Hide();
    const CCenterOfTrade* pCenter = Center();
    _iCachedTotal = pCenter != nullptr ? pCenter->GetLevel() : 0;
    WriteFreeSlots(_iCachedTotal);
    _bShown = true;
}

void CCotView::Hide()
{
    CProvinceSubView::Hide();
    for (const std::vector<CIcon*>& apRow : _aapShields)
        for (CIcon* pShield : apRow)
            pShield->Hide();
    _bShown = false;
}

// The province is stored even while the page is hidden, so a later Show finds its centre. The
// en-route icons are not touched here; only Refresh updates them.
void CCotView::Update(CProvince* pProvince)
{
    _pProvince = pProvince;
    RefreshCenter();
}

void CCotView::Refresh()
{
    RefreshCenter();
    RefreshEnRoute();
}

void CCotView::WriteFreeSlots(int iTotal)
{
    CText text = Text("COT_FREE_SLOT");
    // With 20 places and a total of 14, the text gets 6. Without a centre Show passes 0, so every
    // place counts as free.
    text.SetArgument(CString("NUM"), _PLACES_ - iTotal);
    if (CTextBox* pBox = _Lookup.TextBox(_pWindow, "free_slots"))
        pBox->SetText(Finished(text));
}

void CCotView::SetInstant(const char* pName, const CString& sText)
{
    if (CInstantTextBox* pBox = _Lookup.InstantTextBox(_pWindow, pName))
        pBox->SetText(sText);
}

// Reads the relation that the owner of the centre's seat province holds towards the country, not
// the reverse. If the centre, seat, owner or relation is missing, or the tag's index is 0, the
// answer is no embargo.
bool CCotView::IsEmbargoed(const CCountryTag& country) const
{
    const CCenterOfTrade* pCenter = Center();
    const CProvince* pSeat = pCenter != nullptr ? pCenter->GetProvince() : nullptr;
    const CCountry* pSeatOwner = pSeat != nullptr ? CountryOf(pSeat->GetOwnerTag()) : nullptr;
    const CRelation* pRelation = pSeatOwner != nullptr && country.GetIndex() > 0 ? pSeatOwner->GetRelation(country) : nullptr;
    return pRelation != nullptr && pRelation->IsTradeRefused();
}

void CCotView::RefreshCenter()
{
    if (!_bShown)
        return;
    const CCenterOfTrade* pCenter = Center();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    if (CEngineButton* pSend = _Lookup.Button(_pWindow, "send_merchant_button"))
    {
        if (pCenter != nullptr && pPlayer != nullptr && pPlayer->CanSendMerchant(*pCenter))
            pSend->Enable();
        else
            pSend->Disable();
    }
    // Cleared before the centre is tested, so a province without one shows no shields and leaves
    // no country behind for a tooltip to find.
    for (std::size_t r = 0; r < _ROWS_; ++r)
    {
        _aaCountries[r].clear();
        for (CIcon* pShield : _aapShields[r])
            pShield->Hide();
    }
    if (pCenter == nullptr)
        return;
    // Counts the countries met so far at each level from 1 to _ROWS_; the extra element lets the
    // level itself be the index, and element 0 stays unused.
    std::array<int, _ROWS_ + 1> aiCounters{};
    for (const std::unique_ptr<CCotMerchants>& pEntry : pCenter->GetMerchantList())
    {
        const int iLevel = pEntry->GetLevel();
        if (iLevel < 1)
            continue;
        // More merchants means a lower row: a level of _ROWS_ gives row 0, a level of 1 the last
        // row. The clamp keeps the index from going negative for higher levels, which the test
        // below then rejects.
        const std::size_t iRow = static_cast<std::size_t>(_ROWS_ - std::min(iLevel, _ROWS_));
        const int k = iLevel <= _ROWS_ ? aiCounters[static_cast<std::size_t>(iLevel)]++ : 0;
        // The rows hold what a centre of 20 places can: anything beyond gets no shield.
        if (iLevel > _ROWS_ || k >= static_cast<int>(_aapShields[iRow].size()))
        {
            if (!_bOverflowLogged)
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                    << "The centre of trade's page has no shield for " << pEntry->GetTag().GetLetters() << " with "
                    << iLevel << " merchants." << std::endl;
            // Set once and never reset, so a view logs at most one such country, however many
            // refreshes meet it.
            _bOverflowLogged = true;
            continue;
        }
        // k rises with each country of the level and nothing is added once the row is full, so
        // this entry lands at index k, the same as its shield.
        _aaCountries[iRow].push_back(pEntry->GetTag());
        CIcon* pShield = _aapShields[iRow][static_cast<std::size_t>(k)];
        pShield->SetFrame(pEntry->GetTag().GetIndex());
        pShield->Show();
        pShield->SetState(IsEmbargoed(pEntry->GetTag()) ? DISABLED : 0);
    }
    LayoutShieldRows();
    const CCotMerchants* pOurs = pPlayer != nullptr ? pCenter->GetMerchants(pPlayer->GetTag()) : nullptr;
    SetInstant("totalvalueoftrade_value", CString(pCenter->GetValue(), 2));
    SetInstant("valueofourtrade_value", CString(pOurs != nullptr ? pOurs->GetShare() : CFixedPoint(0), 2));
    SetInstant("merchant_cost", CString(pPlayer != nullptr ? pPlayer->GetMerchantCost(*pCenter) : CFixedPoint(0), 2));
    SetInstant("merchant_successchance",
               CString(pPlayer != nullptr ? pPlayer->GetMerchantPlacementChance(*pCenter) : CFixedPoint(0), 2) + "%");
    // Show wrote the text for the cached level, so it is redone only when the level differs, for
    // instance after Update has switched to another province.
    if (pCenter->GetLevel() != _iCachedTotal)
    {
        _iCachedTotal = pCenter->GetLevel();
        WriteFreeSlots(_iCachedTotal);
    }
}

// Tests the window's own visibility, where RefreshCenter tests _bShown. The count is kept for the
// label's tooltip and may exceed the icons made; the surplus then shows only as a number.
void CCotView::RefreshEnRoute()
{
    if (_pWindow == nullptr || !_pWindow->IsShown())
        return;
    const CCenterOfTrade* pCenter = Center();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    const CCotMerchants* pOurs = pCenter != nullptr && pPlayer != nullptr ? pCenter->GetMerchants(pPlayer->GetTag()) : nullptr;
    _iEnRouteCount = pOurs != nullptr ? pOurs->GetEnRouteCount() : 0;
    for (std::size_t i = 0; i < _apEnRoute.size(); ++i)
    {
        if (static_cast<int>(i) < _iEnRouteCount)
            _apEnRoute[i]->Show();
        else
            _apEnRoute[i]->Hide();
    }
    if (CInstantTextBox* pLabel = _Lookup.InstantTextBox(_pWindow, "merchantsenroute_label"))
    {
        if (_iEnRouteCount >= 1)
            pLabel->Show();
        else
            pLabel->Hide();
    }
}

void CCotView::OnBack()
{
    if (_pPanel != nullptr)
        _pPanel->ReturnToProvinceView();
}

// Tests the same conditions as the button's state again, since the centre or the player's means
// may have changed since the last refresh. The command names the centre by the id of its seat
// province.
void CCotView::OnSendMerchant()
{
    const CCenterOfTrade* pCenter = Center();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    if (pCenter == nullptr || pCenter->GetProvince() == nullptr || pPlayer == nullptr || !pPlayer->CanSendMerchant(*pCenter))
        return;
    Post(_pPanel, new CSendMerchantCommand(PlayerOf(_pPanel), pCenter->GetProvince()->GetId()));
}

CString CCotView::ProvinceList(const CCenterOfTrade& center) const
{
    std::vector<const CProvince*> apSorted(center.GetProvinces().begin(), center.GetProvinces().end());
    // Largest first; equal values keep the centre's order.
    std::stable_sort(apSorted.begin(), apSorted.end(),
                     [](const CProvince* pLeft, const CProvince* pRight) { return pLeft->GetTradeValue() > pRight->GetTradeValue(); });
    // A list shorter than _LISTED_PROVINCES_ is shown whole. From that size on the other limit
    // applies, and the provinces past it are summed into one closing line.
    const std::size_t iLimit = apSorted.size() >= _LISTED_PROVINCES_ ? _LISTED_PROVINCES_MANY_ : _LISTED_PROVINCES_;
    CString sList;
    CFixedPoint fRest(0);
    int iRest = 0;
    for (std::size_t i = 0; i < apSorted.size(); ++i)
    {
        const CFixedPoint fValue = apSorted[i]->GetTradeValue();
        if (i < iLimit)
            sList += CString(fValue, 1) + "\xA4 " + apSorted[i]->GetName() + "\n";
        else
        {
            fRest += fValue;
            ++iRest;
        }
    }
    // The closing line depends on the summed value, not on the number left over, so provinces
    // worth nothing in total are dropped without a line.
    if (fRest > CFixedPoint(0))
        sList += CString(fRest, 1) + "\xA4 - #" + CString(iRest) + " " + Localised("OTHERS_IN_COT") + "\n";
    return sList;
}

// Elements are told apart by type name. Shields and en-route icons share theirs with their
// siblings, so the exact one is then found by comparing pointers. Without a centre or a player
// country every tooltip is empty.
CTooltip CCotView::GetTooltip(CGuiElement* pElement)
{
    const CCenterOfTrade* pCenter = Center();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    if (pElement == nullptr || pCenter == nullptr || pPlayer == nullptr)
        return CTooltip();
    const CString sName = pElement->GetTypeName();
    if (sName == "MarketShield")
    {
        for (std::size_t r = 0; r < _ROWS_; ++r)
            for (std::size_t i = 0; i < _aapShields[r].size(); ++i)
            {
                if (static_cast<CGuiElement*>(_aapShields[r][i]) != pElement)
                    continue;
                // A shield past the listed countries stands for nobody in the current refresh.
                if (i >= _aaCountries[r].size())
                    return CTooltip();
                const CCountryTag& tag = _aaCountries[r][i];
                if (IsEmbargoed(tag))
                    return CTooltip(tag.GetName(), Localised("COTEMBARGO"));
                const CCotMerchants* pEntry = pCenter->GetMerchants(tag);
                CText share = Text("MERCHANT_SHIELD");
                share.SetArgument(CString("AMOUNT"),
                                  Number(Printed("%.2f", pEntry != nullptr ? static_cast<float>(pEntry->GetShare().ToDouble()) : 0.0f)));
                CString sDelayed = Finished(share);
                const CCountry* pOther = CountryOf(tag);
                // The chance to compete is given only for other countries, never for the player's
                // own shield.
                if (tag.GetIndex() != pPlayer->GetTag().GetIndex() && pOther != nullptr)
                {
                    CText compete = Text("COMPETE_MERCHANT");
                    compete.SetArgument(CString("CHANCE"), Number(CString(pPlayer->GetMerchantCompeteChance(*pCenter, *pOther), 2)));
                    sDelayed += "\n" + Finished(compete);
                }
                return CTooltip(tag.GetName(), sDelayed);
            }
        return CTooltip();
    }
    if (sName == "send_merchant_button")
    {
        const CEngineButton* pSend = _pWindow != nullptr ? _pWindow->FindButton(sName) : nullptr;
        // A disabled button explains why no merchant can be sent; an enabled one gives the cost.
        if (pSend != nullptr && pSend->GetState() == DISABLED)
            return CTooltip(pPlayer->GetSendMerchantText(*pCenter), CString());
        CText cost = Text("SEND_MERCHANT_COST");
        cost.SetArgument(CString("AMOUNT"), CString(pPlayer->GetMerchantCost(*pCenter), 2));
        return CTooltip(Localised("SEND_MERCHANT"), Finished(cost));
    }
    if (sName == "icon_enroute_merchant")
    {
        CText text = Text("MERCHANT_ENROUTE");
        text.SetArgument(CString("AMOUNT"), Number(CString(_iEnRouteCount)));
        return CTooltip(Finished(text), CString());
    }
    if (sName == "Back_Button")
        return CTooltip(Localised("MERCHANT_BACK"), CString());
    if (sName == "merchant_en_route")
    {
        const CCotMerchants* pOurs = pCenter->GetMerchants(pPlayer->GetTag());
        if (pOurs == nullptr)
            return CTooltip();
        // Pairs the icons with the merchants by position: the third icon tells the arrival of the
        // third merchant in the list. An icon with no merchant at its index falls through to the
        // empty tooltip.
        std::size_t i = 0;
        for (const CCotEnRoute* pMerchant : pOurs->GetEnRoute())
        {
            if (i >= _apEnRoute.size())
                break;
            if (static_cast<CGuiElement*>(_apEnRoute[i]) == pElement)
            {
                CText text = Text("MERCHANT_ARRIVE");
                text.SetArgument(CString("DATE"), pMerchant->GetArrival().ToLocalizedString());
                return CTooltip(Finished(text), CString());
            }
            ++i;
        }
        return CTooltip();
    }
    if (sName == "totalvalueoftrade_value")
        return CTooltip(ProvinceList(*pCenter), CString());
    return CTooltip();
}
