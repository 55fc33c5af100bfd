// The battle window ("combat"): CCombatView shows one land or naval battle that selected units
// of the player fight in: the battle's name and phase, both sides (commander, flag, morale
// bar, troop totals, the day's modifiers as a row of boxes), a land battle's regiments as two
// rows of tinted counters per side and its terrain, a naval battle's ships as two lists of
// CShipUnitEntry rows; and it sounds like a battle.
//
// Promises:
// - it writes no game state and posts no command; the close button only asks the screen to
//   clear the map selection at the end of the next Update, and the screen drops the window
//   once that Update has returned;
// - it holds the battle weakly: once the battle is gone nothing reads it, Update refreshes
//   nothing and every tooltip is empty; a ship row finds its ship again by id;
// - everything shown is rewritten at each Update except the ship lists, rebuilt only when a
//   side's number of ships changes;
// - the battle noises are chosen with the window's own generator, seeded from the clock,
//   never the synchronised one; at most one of them plays at a time;
// - every element carries the owner word "combat_view" (the ship rows "navy_option"), the
//   counters a regiment's "regiment.<id type>.<id number>" ("regiment.0.0" for none);
// - a day modifier with a key that names no box is logged once and skipped.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>

#include "foundation/id.h"
#include "foundation/random.h"
#include "foundation/string.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CCombat;
class CCombatSide;
class CGuiElement;
class CIcon;
class CListBox;
class CProvincePanelHost;
class CSubUnit;
class CWindow;

// One ship of a naval battle's list, from the template "ship_unit": its name in "ship_name"
// and its type's number as the frame of "navy_icon".
class CShipUnitEntry : public CListEntry
{
public:
    explicit CShipUnitEntry(CProvincePanelHost& host);
    ~CShipUnitEntry() override;

    // Keeps the ship, its id and a copy of its name.
    void SetShip(CSubUnit* pShip);
    // The ship found again by id: its name, and its type and strength after the delay; empty
    // once no object has the id.
    CTooltip GetTooltip();
    // The row's name or icon is the element.
    bool Holds(const CGuiElement* pElement) const;

    const CId& GetShipId() const { return _ShipId; }
    const CString& GetShipName() const { return _ShipName; }

private:
    CSubUnit* _pShip = nullptr;     // found again by id before it is read
    CId _ShipId;
    CString _ShipName;
};

class CCombatView : public CBattleWindow
{
public:
    static constexpr const char* OWNER_NAME = "combat_view";
    static constexpr const char* SHIP_OWNER_NAME = "navy_option";
    static constexpr int _COUNTERS_ = 30;
    static constexpr int _MODIFIERS_ = 5;
    // The modifier boxes, in the order of their frames 1 to 5.
    static constexpr const char* MODIFIER_KEYS[_MODIFIERS_] = {"dice", "shock", "fire", "terrain", "crossing"};

    CCombatView(CProvincePanelHost& host, const std::shared_ptr<CCombat>& pBattle);
    ~CCombatView() override;
    CCombatView(const CCombatView&) = delete;
    CCombatView& operator=(const CCombatView&) = delete;

    const CCombat* GetSubject() const override;
    CWindow* GetWindow() const override { return _pWindow; }
    void Update() override;
    void OnClose() { _bClosed = true; }

    // The tooltip of an element of the window or of a ship row.
    CTooltip GetTooltip(const CGuiElement& element);
    // The morale that fills a bar: the best land (naval) morale of the countries of both
    // sides, at least 1.0.
    float GetMaxMorale(const CCombat& battle) const;

    // The window's own generator, for a test to seed.
    CRandom& GetRandom() { return _Random; }
    // The id of the last battle noise started; -1 before the first.
    std::int32_t GetEventSound() const { return _nEventSound; }
    std::int32_t GetAttackerShips() const { return _nAttackerShips; }
    std::int32_t GetDefenderShips() const { return _nDefenderShips; }
    CListBox* GetShipList(bool bAttacker) const;
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    struct SSide
    {
        CWindow* _pWindow = nullptr;
        std::array<CIcon*, _COUNTERS_> _apFront{};
        std::array<CIcon*, _COUNTERS_> _apBack{};
        std::array<CWindow*, _MODIFIERS_> _apModifiers{};
    };

    void BuildSide(SSide& side, bool bAttacker);
    void Refresh(const CCombat& battle);
    void RefreshSide(const CCombat& battle, const CCombatSide& combatSide, SSide& side);
    void RefreshCounters(const CCombatSide& combatSide, SSide& side);
    void RefreshModifiers(const CCombatSide& combatSide, SSide& side);
    void RefreshShipLists(const CCombat& battle);
    void StartBackground(const CCombat& battle);
    void PlayEventSound(const CCombat& battle);

    CProvincePanelHost& _Host;
    CWindow* _pWindow = nullptr;                // the GUI manager's; closed by the destructor
    std::weak_ptr<CCombat> _pCombat;
    std::int32_t _nAttackerShips = 0;
    std::int32_t _nDefenderShips = 0;
    CRandom _Random;
    std::int32_t _nEventSound = -1;
    CGuiOwnerDelegate<CCombatView> _Delegate;
    bool _bClosed = false;
    SSide _Attacker;
    SSide _Defender;
    CPanelLookup _Lookup;
    std::set<CString> _asUnknownModifiers;     // keys already logged
};
