// CCotView: the province panel's centre-of-trade page for the centre the panel's province
// trades through (the panel hands it the centre's seat): a shield per country with
// merchants there, in the row of its merchant count (one shield for 6 merchants, 4, 5, 6,
// 10 and 20 for 5 down to 1), embargoed countries greyed; the player's merchants on their
// way; the centre's value, the player's share, a merchant's cost and chance, the free
// places; a button that sends a merchant and one back to the main page.
//
// Promises:
// - it never writes game state: the send button posts one `send_merchant`, which every
//   machine tests again and executes;
// - every shield and way icon is made once; a country above 6 merchants or beyond its row's
//   shields gets none, which is logged once; a centre holds 20 merchant places here;
// - nothing is refreshed while the page is hidden; the free places' text is rewritten only
//   when the centre's merchant count changes.
// Main thread only.
#pragma once

#include <array>
#include <vector>

#include "database/countrytag.h"
#include "gui/guiownerdelegate.h"
#include "panels/panellookup.h"
#include "panels/provincesubview.h"

class CCenterOfTrade;
class CCountry;
class CIcon;

class CCotView : public CProvinceSubView
{
public:
    using CCotViewDelegate = CGuiOwnerDelegate<CCotView>;

    static constexpr int _ROWS_ = 6;
    static constexpr int _PLACES_ = 20;
    static constexpr int _SPACING_ = 23;
    static constexpr int _SPACING_TEN_ = 15;
    static constexpr int _SPACING_FIFTEEN_ = 10;
    static constexpr int _LISTED_PROVINCES_ = 25;
    static constexpr int _LISTED_PROVINCES_MANY_ = 20;

    // The window is the panel window's "marketplace".
    CCotView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CCotView() override;

    void Show() override;
    void Hide() override;
    // Keeps the seat and refreshes the centre while shown.
    void Update(CProvince* pProvince) override;
    void Refresh() override;
    CTooltip GetTooltip(CGuiElement* pElement) override;

    void OnBack();
    void OnSendMerchant();

    // Shields of row r hold 20 / (6 - r) countries, row 0 one.
    static int RowSize(int iRow);
    // The spacing of a row listing that many countries.
    static int SpacingFor(int iCountries);

    const std::array<std::vector<CIcon*>, _ROWS_>& GetShieldRows() const { return _aapShields; }
    const std::array<std::vector<CCountryTag>, _ROWS_>& GetRowCountries() const { return _aaCountries; }
    const std::vector<CIcon*>& GetEnRouteIcons() const { return _apEnRoute; }
    bool IsShownFlag() const { return _bShown; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    CCenterOfTrade* Center() const;
    void LayoutShieldRows();
    void RefreshCenter();
    void RefreshEnRoute();
    void WriteFreeSlots(int iTotal);
    void SetInstant(const char* pName, const CString& sText);
    bool IsEmbargoed(const CCountryTag& country) const;
    CString ProvinceList(const CCenterOfTrade& center) const;

    std::array<std::vector<CIcon*>, _ROWS_> _aapShields;     // the manager's
    std::array<std::vector<CCountryTag>, _ROWS_> _aaCountries;
    CCotViewDelegate _BackDelegate;
    CCotViewDelegate _SendDelegate;
    bool _bShown;
    int _iEnRouteCount;
    std::vector<CIcon*> _apEnRoute;                           // the manager's
    int _iCachedTotal;
    bool _bOverflowLogged;
    CPanelLookup _Lookup;
};
