// The rows of the outliner's list. COutlinerEntry is what the outliner drives of every row:
// a list row (its window made from a window type and renamed "outliner", so that every part
// of it sends its tooltip to the outliner) that refreshes itself once a frame, tells its
// category, builds its tooltip and says which of its children it answers for.
//
// The categories, by id (the order the outliner lists them in after opening and the order of
// the configuration's rows): 0 the headers, 1 PROVINCES, 2 SIEGES, 3 COMBATS,
// 4 ARMY_RECRUITMENTS, 5 NAVY_RECRUITMENTS, 6 COLONISTS_ENROUTE, 7 BUILDING_CONSTRUCTIONS,
// 8 MISSIONARY_CONSTRUCTIONS, 9 COTS, 10 NAVAL_COMBAT, 11 ARMIES, 12 NAVIES, 13 COLONIES.
//
// Rows own nothing of the game: provinces are held directly (they live for the whole game),
// and a row rewrites a text only when what it shows changed. A row's click handler is its
// own member, registered with its button "outliner_standard"; only a click reaches the row.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listentry.h"
#include "military/unitref.h"
#include "outliner/outlinerhost.h"

class CGuiElement;

namespace OutlinerCategory
{
    enum : std::int32_t
    {
        _HEADERS_ = 0,
        _PROVINCES_ = 1,
        _SIEGES_ = 2,
        _COMBATS_ = 3,
        _ARMY_RECRUITMENTS_ = 4,
        _NAVY_RECRUITMENTS_ = 5,
        _COLONISTS_ENROUTE_ = 6,
        _BUILDING_CONSTRUCTIONS_ = 7,
        _MISSIONARY_CONSTRUCTIONS_ = 8,
        _COTS_ = 9,
        _NAVAL_COMBAT_ = 10,
        _ARMIES_ = 11,
        _NAVIES_ = 12,
        _COLONIES_ = 13,
        _COUNT_ = 14
    };
    // The value the setting holds while the outliner is open.
    constexpr std::int32_t _OPEN_MARK_ = 14;
}

class COutlinerEntry : public CListEntry
{
public:
    COutlinerEntry(COutlinerHost& host, const char* pWindowType);
    ~COutlinerEntry() override = default;

    virtual void Update() = 0;
    virtual std::int32_t GetCategory() const = 0;
    virtual CTooltip GetTooltip(CGuiElement& element) = 0;
    virtual bool OwnsWidget(const CGuiElement& element) const = 0;

protected:
    // The row window's child of the name and kind, compared by identity; false without one.
    bool IsTextBox(const CGuiElement& element, const char* pName) const;
    bool IsButton(const CGuiElement& element, const char* pName) const;
    bool IsIcon(const CGuiElement& element, const char* pName) const;
    // Sets the instant text box's text; nothing without it.
    void SetText(const char* pName, const CString& sText);

    COutlinerHost& _Host;
};

// A row with a click handler on its "outliner_standard" button; the handler leaves the
// button with the row.
template <typename TRow>
class COutlinerClickableEntry : public COutlinerEntry
{
public:
    COutlinerClickableEntry(COutlinerHost& host, const char* pWindowType, void (TRow::*pClick)())
        : COutlinerEntry(host, pWindowType), _ClickHandler(nullptr, pClick)
    {
    }
    ~COutlinerClickableEntry() override { Unlisten(); }

protected:
    // Called by the row's constructor once the row is whole.
    void Listen(TRow* pRow);

private:
    void Unlisten();

    CGuiOwnerDelegate<TRow> _ClickHandler;
    bool _bListening = false;
};

// The row that introduces a category in the list.
class COutlinerHeaderEntry : public COutlinerEntry
{
public:
    COutlinerHeaderEntry(COutlinerHost& host, std::int32_t iCategory);

    // The category's localised name; empty outside 1 to 13.
    static CString GetHeaderText(std::int32_t iCategory);
    std::int32_t GetHeaderCategory() const { return _iCategory; }

    void Update() override {}
    std::int32_t GetCategory() const override { return OutlinerCategory::_HEADERS_; }
    CTooltip GetTooltip(CGuiElement&) override { return CTooltip(); }
    bool OwnsWidget(const CGuiElement& element) const override;

private:
    std::int32_t _iCategory;
};

template <typename TRow>
void COutlinerClickableEntry<TRow>::Listen(TRow* pRow)
{
    _ClickHandler.SetOwner(pRow);
    CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton("outliner_standard") : nullptr;
    if (pButton == nullptr)
        return;
    pButton->AddListener(&_ClickHandler);
    _bListening = true;
}

template <typename TRow>
void COutlinerClickableEntry<TRow>::Unlisten()
{
    _ClickHandler.SetOwner(nullptr);
    CGuiManager* pManager = _Host.GetGuiManager();
    if (!_bListening || GetWindow() == nullptr || pManager == nullptr || !pManager->HasObject(GetWindow()))
        return;
    if (CEngineButton* pButton = GetWindow()->FindButton("outliner_standard"))
        pButton->RemoveListener(&_ClickHandler);
}

class CCombatSide;
class CProvince;
class CSiegeCombat;

// The texts the rows share.
// The country names in order, ", " between two and " AND " (localised) before the last.
CString FormatTagListFromList(const CList<CCountryTag>& tags);
// The value rounded to a whole number, halves away from zero (2.5 gives 3).
CString FormatNoDecimals(CFixedPoint fValue);
// A siege result (0 to 8) as a share of the eight steps: 0%, 13%, 25% .. 100%.
CString FormatSiegeProgress(std::int32_t iResult);
// The grade of a siege result: "CRBSIEGE1" below 1, 2 for 1 and 2, then 3, 4 and 5, and 6
// above 5.
const char* GetSiegeResultKey(std::int32_t iResult);
// The siege's name, its status text and breach when it has them, and its grade, a line each.
CString FormatSiegeSummary(const CSiegeCombat& siege);

// An owned province's row (PROVINCES) and a colony's (COLONIES): the name, a flag while
// another country holds it, and for a province the siege icon while it is besieged. A click
// moves the map there and leaves the selection. A hidden row is brought up to date when shown.
class COutlinerProvinceRow : public COutlinerClickableEntry<COutlinerProvinceRow>
{
public:
    COutlinerProvinceRow(COutlinerHost& host, CProvince* pProvince);

    // The list box shows a row through this.
    void Show() override;
    void Update() override;
    CTooltip GetTooltip(CGuiElement& element) override;
    bool OwnsWidget(const CGuiElement& element) const override;

    CProvince* GetProvince() const { return _pProvince; }
    // Culture, religion, manpower and income, a line each.
    CString GetSummary() const;

protected:
    virtual bool ShowsSiege() const = 0;

private:
    void OnClick();
    void RefreshOccupation();
    void RefreshSiegeIcon();

    CProvince* _pProvince;          // the game state's
    CCountryTag _Occupier;          // whose flag the marker last showed; kept after the occupation ends
};

class COutlinerProvinceEntry : public COutlinerProvinceRow
{
public:
    using COutlinerProvinceRow::COutlinerProvinceRow;
    std::int32_t GetCategory() const override { return OutlinerCategory::_PROVINCES_; }

protected:
    bool ShowsSiege() const override { return true; }
};

class COutlinerColonyEntry : public COutlinerProvinceRow
{
public:
    using COutlinerProvinceRow::COutlinerProvinceRow;
    std::int32_t GetCategory() const override { return OutlinerCategory::_COLONIES_; }

protected:
    bool ShowsSiege() const override { return false; }
};

// A province the player's units besiege (SIEGES): its name and the siege's progress. A click
// selects the player's first besieging unit. Made only where a siege runs.
class COutlinerSiegeEntry : public COutlinerClickableEntry<COutlinerSiegeEntry>
{
public:
    COutlinerSiegeEntry(COutlinerHost& host, CProvince* pProvince);

    void Update() override;
    std::int32_t GetCategory() const override { return OutlinerCategory::_SIEGES_; }
    // The siege summary, read anew; empty once the siege is over.
    CTooltip GetTooltip(CGuiElement& element) override;
    bool OwnsWidget(const CGuiElement& element) const override;

    CProvince* GetProvince() const { return _pProvince; }

private:
    void OnClick();

    CProvince* _pProvince;
    std::int32_t _iSiegeResult;     // as last shown
};

// A province where the player's units fight a battle (COMBATS for land, NAVAL_COMBAT for
// sea): its name and both sides' figures, the attacker first, the player's side green and the
// other red. Which side the player is on is fixed when the row is made. A click selects the
// player's first unit in the battle. Made only where a battle of the kind runs.
class COutlinerBattleRow : public COutlinerClickableEntry<COutlinerBattleRow>
{
public:
    COutlinerBattleRow(COutlinerHost& host, CProvince* pProvince);

    void Update() override;
    bool OwnsWidget(const CGuiElement& element) const override;

    CProvince* GetProvince() const { return _pProvince; }
    bool IsPlayerAttacker() const { return _bPlayerIsAttacker; }

protected:
    // Called by the derived constructor: the figures and the texts.
    void Fill();
    // A side's figure: thousands of men, or ships.
    virtual float GetFigure(const CCombatSide& side) const = 0;
    virtual CString FormatFigure(float fFigure) const = 0;
    // The attacking and defending sides' colour codes.
    const char* AttackerColour() const;
    const char* DefenderColour() const;

    CProvince* _pProvince;
    bool _bPlayerIsAttacker = false;
    float _fAttacker = 0.0f;
    float _fDefender = 0.0f;

private:
    void OnClick();
    void ShowFigures();
};

class COutlinerCombatEntry : public COutlinerBattleRow
{
public:
    COutlinerCombatEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_COMBATS_; }
    // Both sides' countries, leaders and men by kind, counted now.
    CTooltip GetTooltip(CGuiElement& element) override;

protected:
    float GetFigure(const CCombatSide& side) const override;
    CString FormatFigure(float fFigure) const override;
};

class COutlinerNavalCombatEntry : public COutlinerBattleRow
{
public:
    COutlinerNavalCombatEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_NAVAL_COMBAT_; }
    // The battle's name, the leaders and the ships as last counted.
    CTooltip GetTooltip(CGuiElement& element) override;

protected:
    float GetFigure(const CCombatSide& side) const override;
    CString FormatFigure(float fFigure) const override;
};

class CConstruction;
class CUnit;
class CUnitType;

// Whole days from today to the construction's end date (years of 365 days); negative once it
// is overdue.
std::int32_t GetDaysLeft(const CConstruction& construction);
// The days followed by "d": 12d.
CString FormatDaysLeft(std::int32_t iDays);
// A share of 0..1 as a percentage with two decimals, in single precision: 0.255 gives 25.50.
CString FormatPercentChance(CFixedPoint fChance);

// Work in one of the player's provinces (a regiment or ship raised, a colonist on the way, a
// building, a missionary): the province's or the building's name and the days left. The row
// keeps no pointer to the work, which the province deletes when it ends: every operation
// looks the first construction of the row's kind up again, and without one the row shows
// what it showed and says nothing. A click moves the map there and leaves the selection.
class COutlinerWorkRow : public COutlinerClickableEntry<COutlinerWorkRow>
{
public:
    // The row's kind: the construction's keyword, or 0 for any military construction. With
    // bShowsLast the refresh counts down to the last construction of the kind, not the first.
    COutlinerWorkRow(COutlinerHost& host, const char* pWindowType, CProvince* pProvince, std::uint32_t iKind,
                     bool bShowsLast = false);

    void Update() override;
    bool OwnsWidget(const CGuiElement& element) const override;

    CProvince* GetProvince() const { return _pProvince; }
    std::int32_t GetShownDays() const { return _nDaysLeft; }
    // The first construction of the row's kind in the province's list; null for none.
    CConstruction* FindConstruction() const;

protected:
    // Called by the derived constructor: the days, their text and the click.
    void Fill(const CString& sName);

    CProvince* _pProvince;          // the game state's
    std::int32_t _nDaysLeft = 0;    // as last shown

private:
    bool IsOwnKind(const CConstruction& construction) const;
    void OnClick();

    std::uint32_t _iKind;
    bool _bShowsLast;
};

// A province raising a regiment (ARMY_RECRUITMENTS) or a ship (NAVY_RECRUITMENTS), which
// follow the province's first military construction whatever it raises; the icon shows the
// unit's category, the tooltip its type and combat values.
class COutlinerRecruitmentRow : public COutlinerWorkRow
{
public:
    COutlinerRecruitmentRow(COutlinerHost& host, const char* pWindowType, CProvince* pProvince);

    bool OwnsWidget(const CGuiElement& element) const override;
    CTooltip GetTooltip(CGuiElement& element) override;

protected:
    // The heading's key and the value lines (key, value) of the type.
    virtual const char* GetHeadingKey() const = 0;
    virtual std::vector<std::pair<const char*, std::int32_t>> GetValueLines(const CUnitType& type) const = 0;
};

class COutlinerBuildArmyEntry : public COutlinerRecruitmentRow
{
public:
    COutlinerBuildArmyEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_ARMY_RECRUITMENTS_; }

protected:
    const char* GetHeadingKey() const override { return "OL_BUILD_ARMY"; }
    std::vector<std::pair<const char*, std::int32_t>> GetValueLines(const CUnitType& type) const override;
};

class COutlinerBuildNavyEntry : public COutlinerRecruitmentRow
{
public:
    COutlinerBuildNavyEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_NAVY_RECRUITMENTS_; }

protected:
    const char* GetHeadingKey() const override { return "OL_BUILD_NAVY"; }
    std::vector<std::pair<const char*, std::int32_t>> GetValueLines(const CUnitType& type) const override;
};

// A province a colonist is on the way to (COLONISTS_ENROUTE). It follows the province's
// first colony construction, whoever sent it; the tooltip is the player's chance there, the
// town's size and its natives.
class COutlinerBuildColonyEntry : public COutlinerWorkRow
{
public:
    COutlinerBuildColonyEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_COLONISTS_ENROUTE_; }
    CTooltip GetTooltip(CGuiElement& element) override;
};

// A building under construction (BUILDING_CONSTRUCTIONS), named after the building; the
// tooltip is the province, the end date and the days left. With several buildings at once
// the row counts down to the last of them (so does the mission row).
class COutlinerBuildingEntry : public COutlinerWorkRow
{
public:
    COutlinerBuildingEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_BUILDING_CONSTRUCTIONS_; }
    CTooltip GetTooltip(CGuiElement& element) override;
};

// A missionary at work (MISSIONARY_CONSTRUCTIONS); the tooltip is the player's chance to
// convert the province.
class COutlinerMissionEntry : public COutlinerWorkRow
{
public:
    COutlinerMissionEntry(COutlinerHost& host, CProvince* pProvince);
    std::int32_t GetCategory() const override { return OutlinerCategory::_MISSIONARY_CONSTRUCTIONS_; }
    CTooltip GetTooltip(CGuiElement& element) override;
};

// A centre of trade the player keeps merchants in or sends them to (COTS), by its seat: the
// merchants kept, with those on the way as (+n). A click moves the map there, selects the
// province unless it is selected (closing the side windows first) and shows its panel.
class COutlinerCotEntry : public COutlinerClickableEntry<COutlinerCotEntry>
{
public:
    COutlinerCotEntry(COutlinerHost& host, CProvince* pProvince);

    void Update() override;
    std::int32_t GetCategory() const override { return OutlinerCategory::_COTS_; }
    // The centre's value, the player's merchants and share, and the first arrival.
    CTooltip GetTooltip(CGuiElement& element) override;
    bool OwnsWidget(const CGuiElement& element) const override;

    CProvince* GetProvince() const { return _pProvince; }
    // "3", or "3(+1)" with one on the way.
    static CString FormatMerchants(std::int32_t iKept, std::int32_t iEnRoute);

private:
    void OnClick();

    CProvince* _pProvince;
    std::int32_t _nMerchants = 0;   // as last shown
    std::int32_t _nEnRoute = 0;
};

// One of the player's armies (ARMIES) or navies (NAVIES): its name, its size and, while it
// moves, the movement icon. The unit is held by id and looked up anew in every operation, so
// a unit destroyed between two frames leaves the row inert (no refresh, no click, no
// tooltip) until the outliner drops it. A click makes it the only selected object and moves
// the map to it.
class COutlinerUnitRow : public COutlinerClickableEntry<COutlinerUnitRow>
{
public:
    COutlinerUnitRow(COutlinerHost& host, CUnit* pUnit);

    // The list box shows a row through this: the movement icon is set from the unit.
    void Show() override;
    // The unit while it exists; null once it is gone.
    CUnit* GetUnit() const;

protected:
    // Called by the derived constructor: the name, the size and the click.
    void Fill();
    // The name when it changed.
    void RefreshName(const CUnit& unit);
    void ShowMovement(const CUnit& unit);
    // "KEY" with COMMANDER and PROV, and the move's line while the unit moves.
    CString FormatUnitText(const CUnit& unit, const char* pKey, const char* pMoveKey) const;
    virtual CString FormatSize(const CUnit& unit) = 0;

private:
    void OnClick();

    CUnitRef _UnitRef;
    CString _sName;                 // as last shown
};

class COutlinerArmyEntry : public COutlinerUnitRow
{
public:
    COutlinerArmyEntry(COutlinerHost& host, CUnit* pUnit);

    void Update() override;
    std::int32_t GetCategory() const override { return OutlinerCategory::_ARMIES_; }
    // Over the movement icon the next province of the march, else the army's text.
    CTooltip GetTooltip(CGuiElement& element) override;
    bool OwnsWidget(const CGuiElement& element) const override;

protected:
    CString FormatSize(const CUnit& unit) override;

private:
    float _fStrength = 0.0f;        // as last shown, in thousands of men
};

// The navy's movement icon changes only when the list shows the row, and the row does not
// answer for it.
class COutlinerNavyEntry : public COutlinerUnitRow
{
public:
    COutlinerNavyEntry(COutlinerHost& host, CUnit* pUnit);

    void Update() override;
    std::int32_t GetCategory() const override { return OutlinerCategory::_NAVIES_; }
    CTooltip GetTooltip(CGuiElement& element) override;
    bool OwnsWidget(const CGuiElement& element) const override;

protected:
    CString FormatSize(const CUnit& unit) override;

private:
    std::int32_t _nShips = 0;       // as last shown
};
