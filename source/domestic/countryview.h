// CCountryView: the domestic panel's overview of the player's country (its name is
// "OVERVIEW"): government and ruler, primary culture, the diplomatic status lines, the state
// religion, the three figures (victory points, prestige ranking, reputation), the relations
// with every country the player knows, the emperor and curia shields, one icon per modifier on
// the country, and the vassal release: the vassals button swaps the overview for the list of
// countries the player's country can re-create, whose confirm dialog posts `createvassal`.
//
// Promises:
// - it writes no game state; the one order it leads to goes out from the dialog;
// - Update rewrites the three figures only when one changed, and rebuilds the whole tab only
//   when the number of modifiers changed;
// - a vassal agreed to stays pending (the button disabled, its tooltip "VASSALPENDING") until
//   the country exists or, when the order was refused, until its tick has passed: a pending
//   mark that could never clear would block the button for the rest of the game;
// - missing position types are logged once and the icons laid out from (0, 0).
// The window and the icons are the GUI manager's, the rows the lists'. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/countrytag.h"
#include "domestic/domesticview.h"
#include "foundation/date.h"
#include "gui/guiownerdelegate.h"

class CIcon;
class CStaticModifier;

// One modifier icon of the last Show: the icon (the window's), the modifier (not owned) and
// its expiry, DATE_BEGINNING for a triggered modifier.
struct CModifierIconRecord
{
    CIcon* _pIcon = nullptr;
    const CStaticModifier* _pModifier = nullptr;
    CDate _date;
    CString _sName;         // the icon's name among the window's added elements
};

// One country of the relation list: its tag and the player's relation value with it.
struct CRelationListItem
{
    CCountryTag _tag;
    float _fValue = 0.0f;
};

// The relation list's ordering: by value (highest first while _bOrder) or by localised name
// (reverse alphabetical while _bOrder).
struct CRelationOrder
{
    bool _bOrder = true;
    bool _bByName = false;

    // Whether the insertion walk passes a, an element already in the list, for the new b.
    bool operator()(const CRelationListItem& a, const CRelationListItem& b) const;
};

class CCountryView : public CDomesticView
{
public:
    using CCountryViewDelegate = CGuiOwnerDelegate<CCountryView>;

    // Ticks after the one it was posted on by which a vassal order has run on every machine.
    static constexpr std::uint32_t _PENDING_TICKS_ = 200;

    // The controller passes "domesticpanel_overview".
    CCountryView(const CString& sWindowType, CDomesticHost* pHost);
    ~CCountryView() override;

    void Show() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("OVERVIEW"); }

    void OnSortByNation();
    void OnSortByRelation();
    void OnVassalsButton();
    void OnBackButton();
    // The create-vassal dialog's agreement: pending from the session's current tick on.
    void SetPendingVassal(const CCountryTag& vassal);

    // The relation list's order for the items, each inserted as the list is built.
    static std::vector<CRelationListItem> Ordered(const std::vector<CRelationListItem>& aItems,
                                                  const CRelationOrder& order);
    // The first icon's x when n icons of step dx stand centred on x.
    static std::int32_t FirstIconX(std::int32_t iX, std::int32_t iStep, int iCount);

    const CCountryTag& GetPendingVassal() const { return _pendingVassal; }
    bool IsVassalPending() const { return _pendingVassal.NamesCountry(); }
    const std::vector<CModifierIconRecord>& GetModifierIcons() const { return _Records; }
    bool GetRelationOrder() const { return _bRelationOrder; }
    bool GetNationOrder() const { return _bNationOrder; }

private:
    void BuildStatusList();
    void WriteFigures();
    void BuildRelationList(const CRelationOrder& order);
    // The order inverted, the list built in it.
    void Resort(bool& bOrder, bool bByName);
    void PlaceModifierIcons();
    void RemoveModifierIcons();
    int CountModifiers() const;
    CWindow* VassalWindow() const;

    CCountryViewDelegate _SortByNationDelegate;
    CCountryViewDelegate _SortByRelationDelegate;
    CCountryViewDelegate _VassalsDelegate;
    CCountryViewDelegate _BackDelegate;
    bool _bRelationOrder = true;
    bool _bNationOrder = false;
    CCountryTag _pendingVassal;
    std::uint32_t _iPendingTick = 0;    // the session's tick when the vassal was agreed to
    float _fLastPrestige = 0.0f;
    int _iLastRank = 0;
    CString _sLastReputation;
    std::vector<CModifierIconRecord> _Records;
};
