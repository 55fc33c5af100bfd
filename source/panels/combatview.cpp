/*
 * Shows one battle in its own window: two sides with leader, morale bar, troop counts and day
 * modifiers, plus regiment counters on land or ship lists at sea. The constructor builds the parts
 * once, and Update rewrites them each frame and may start a battle noise. The battle is held
 * weakly, so it is locked for each use and may end while the window stays open. Counters and
 * modifier boxes are kept by index in each side, and that index ties them to their place in the
 * line or to their modifier key.
 */
#include "panels/combatview.h"

#include <algorithm>
#include <cmath>

#include "country/country.h"
#include "country/leader.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "map/terrain.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "render/color.h"
#include "render/graphicsobject.h"
#include "shell/soundsystem.h"

namespace
{
    constexpr const char* LAND_BACKGROUND = "battle_background";
    constexpr const char* NAVAL_BACKGROUND = "battle_background_naval";
    // One frame in ten without a noise playing starts one: five of fifty draws.
    constexpr int NOISE_DRAWS = 50;
    constexpr int NOISE_VARIANTS = 5;
    // The troop slots: land categories cavalry, infantry, artillery; naval big ship .. transport.
    constexpr int LAND_SLOTS[3] = {1, 0, 2};
    constexpr int NAVAL_SLOTS[4] = {3, 4, 5, 6};

    bool IsNaval(const CCombat& battle) { return battle.GetKind() == CCombat::_KIND_NAVAL_; }

    // The callers count from 1: Slot(2, "_value") gives "unit_type_2_value".
    CString Slot(int i, const char* pSuffix = "") { return CString("unit_type_") + CString(i) + pSuffix; }

    void ShowFlag(CIcon* pIcon, const CCountryTag& tag)
    {
        if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
            pIcon->GetSprite()->SetOwner(tag.GetIndex());
    }

    void Tint(CIcon* pIcon, float fRed, float fGreen, float fBlue, float fAlpha)
    {
        if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
            pIcon->GetSprite()->SetColor(CColor(fRed, fGreen, fBlue, fAlpha), true);
    }

    // The bar's frame: truncated, 0 to 100.
    std::int32_t BarFrame(float fValue, float fScale)
    {
        // Written as a negated comparison so that a scale that is not a number also ends here,
        // before the division. A morale of 2.5 on a scale of 4 gives 62.5 and so frame 62.
        if (!(fScale > 0.0f))
            return 0;
        return std::clamp(static_cast<std::int32_t>(fValue * 100.0f / fScale), 0, 100);
    }

    void SetText(CWindow* pWindow, CPanelLookup& lookup, const char* pName, const CString& sText)
    {
        if (CTextBox* pBox = lookup.TextBox(pWindow, pName))
            pBox->SetText(sText);
    }

    CString CounterName(const CSubUnit* pRegiment)
    {
        // No regiment gives the name of a default id, so a counter whose regiment has gone does
        // not keep that regiment's name.
        const CId id = pRegiment != nullptr ? pRegiment->GetId() : CId();
        return CString("regiment.") + CString(static_cast<unsigned int>(id.GetType())) + "."
               + CString(static_cast<unsigned int>(id.GetNumber()));
    }
}

// ---- CShipUnitEntry

CShipUnitEntry::CShipUnitEntry(CProvincePanelHost& host) : CListEntry(host.GetGuiManager(), host.GetScene(), CString("ship_unit"))
{
}

CShipUnitEntry::~CShipUnitEntry() = default;

void CShipUnitEntry::SetShip(CSubUnit* pShip)
{
    // The id is kept beside the pointer because the row can outlast the ship; the tooltip finds
    // the ship again by it.
    _pShip = pShip;
    _ShipId = pShip != nullptr ? pShip->GetId() : CId();
    _ShipName = pShip != nullptr ? pShip->GetName() : CString();
}

CTooltip CShipUnitEntry::GetTooltip()
{
    // The ship is looked up at each tooltip and the pointer left by SetShip is not followed, since
    // the ship may have gone since the row was made. A null id, an unknown one or an object of
    // another class gives an empty tooltip.
    _pShip = _ShipId.IsNull() ? nullptr : dynamic_cast<CSubUnit*>(FindIdObject(_ShipId));
    if (_pShip == nullptr)
        return CTooltip();
    CText delayed = SubViewSupport::Text("NAVY_COMBAT_TOOLTIP");
    delayed.SetArgument(CString("TYPE"), _pShip->GetUnitType()->GetName());
    // Rounded to the nearest percent, not cut: a strength of 0.756 is shown as 76%.
    const long iPercent = std::lround(_pShip->GetStrength().ToDouble() * 100.0);
    delayed.SetArgument(CString("STR"), CString(static_cast<int>(iPercent)) + "%");
    return CTooltip(_pShip->GetName(), SubViewSupport::Finished(delayed));
}

bool CShipUnitEntry::Holds(const CGuiElement* pElement) const
{
    CWindow* pWindow = GetWindow();
    // The null test on the element is needed for more than safety of form: a null element would
    // otherwise equal a child that was not found, and the row would claim it.
    if (pWindow == nullptr || pElement == nullptr)
        return false;
    return pElement == pWindow->FindInstantTextBox(CString("ship_name")) || pElement == pWindow->FindIcon(CString("navy_icon"));
}

// ---- CCombatView

CCombatView::CCombatView(CProvincePanelHost& host, const std::shared_ptr<CCombat>& pBattle)
    : _Host(host), _pCombat(pBattle), _Delegate(this, &CCombatView::OnClose)
{
    CGuiManager* pManager = _Host.GetGuiManager();
    // The type is asked for first, so a layout without it ends in the log entry below and
    // CreateWindow is not called.
    if (pManager != nullptr && pManager->FindType(CString("combat")) != nullptr)
        _pWindow = pManager->CreateWindow(CString("combat"), _Host.GetScene());
    if (_pWindow == nullptr)
    {
        _Lookup.LogMissing(nullptr, CString("combat"));
        return;
    }
    // Without a battle the window exists but is neither filled nor shown.
    if (pBattle == nullptr)
        return;
    const CCombat& battle = *pBattle;
    const bool bNaval = IsNaval(battle);
    // The terrain by its key, so the picture does not change with the language.
    if (!bNaval && battle.GetTerrain() != nullptr)
        for (const char* pIcon : {"combat_terrain1", "combat_terrain2"})
            if (CIcon* pTerrain = _Lookup.Icon(_pWindow, pIcon))
                pTerrain->SetSprite(CString("GFX_combatterrain_") + battle.GetTerrain()->GetTag());
    _Attacker._pWindow = _Lookup.Window(_pWindow, "attacker");
    _Defender._pWindow = _Lookup.Window(_pWindow, "defender");
    // The sides are built before the first Refresh, which fills the counters and boxes made here.
    // BuildSide locks the battle itself and relies on the side's window being set above.
    BuildSide(_Attacker, true);
    BuildSide(_Defender, false);
    // A window's owner name also reaches its children, so it is set after the sides are built and
    // before the refreshes. Those give the counters and ship rows names of their own, which a
    // later call here would overwrite.
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    if (CEngineButton* pClose = _Lookup.Button(_pWindow, "closebutton"))
        pClose->AddListener(&_Delegate);
    Refresh(battle);
    // The first fill also sets both ship counts, so the first Update does not build the lists
    // again unless a ship has come or gone.
    RefreshShipLists(battle);
    _pWindow->Show();
    // The parts of the other kind of battle are hidden after the window is shown, so they stay
    // hidden even if showing it shows its children.
    if (bNaval)
    {
        for (const char* pIcon : {"combat_bg", "combat_terrain1", "combat_terrain2"})
            if (CIcon* pHidden = _Lookup.Icon(_pWindow, pIcon))
                pHidden->Hide();
    }
    else
    {
        if (CWindow* pNaval = _Lookup.Window(_pWindow, "naval"))
            pNaval->Hide();
        if (CIcon* pBackground = _Lookup.Icon(_pWindow, "combat_naval_bg"))
            pBackground->Hide();
    }
    SetText(_pWindow, _Lookup, "label_battlename", battle.GetName());
    _Random.SeedRandomFromTime();
    StartBackground(battle);
}

CCombatView::~CCombatView()
{
    // Both backgrounds are tried, because the battle may already have ended and its kind can then
    // no longer be asked. They are faded out, which is the state StartBackground looks for when
    // the next window opens.
    CSoundSystem* pSounds = GetSoundSystem();
    for (const char* pName : {NAVAL_BACKGROUND, LAND_BACKGROUND})
    {
        const std::int32_t iId = pSounds->GetSoundId(CString(pName), false);
        if (iId >= 0 && pSounds->IsPlaying(iId))
            pSounds->FadeOut(iId);
    }
    if (_pWindow == nullptr)
        return;
    // The delegate is a member of this view, so it leaves the button before the window is closed
    // and the view is gone.
    if (CEngineButton* pClose = _pWindow->FindButton(CString("closebutton")))
        pClose->RemoveListener(&_Delegate);
    // The rows are ours; their windows go with them.
    for (bool bAttacker : {true, false})
        if (CListBox* pList = GetShipList(bAttacker))
            pList->DeleteAllRows();
    _pWindow->Close();
}

// The lock ends with this call, so the result is null once the battle has gone and otherwise lives
// only as long as the battle's owners keep it. Ask again for each use and do not store it.
const CCombat* CCombatView::GetSubject() const { return _pCombat.lock().get(); }

CListBox* CCombatView::GetShipList(bool bAttacker) const
{
    // The lists sit in the "naval" child window. Null is a normal answer here, and the callers
    // test for it.
    CWindow* pNaval = _pWindow != nullptr ? _pWindow->FindWindow(CString("naval")) : nullptr;
    return pNaval != nullptr ? dynamic_cast<CListBox*>(pNaval->FindListBox(CString(bAttacker ? "left_side" : "right_side")))
                             : nullptr;
}

void CCombatView::BuildSide(SSide& side, bool bAttacker)
{
    CGuiManager* pManager = _Host.GetGuiManager();
    const std::shared_ptr<CCombat> pBattle = _pCombat.lock();
    if (side._pWindow == nullptr || pManager == nullptr || pBattle == nullptr)
        return;
    if (!IsNaval(*pBattle))
    {
        // Only land battles have counters. Both positions must be found, or the side has none and
        // RefreshCounters passes over its null entries.
        CIntPair start;
        CIntPair step;
        if (SubViewSupport::PositionOf(pManager, _Lookup, bAttacker ? "counter_start" : "counter_start2", start)
            && SubViewSupport::PositionOf(pManager, _Lookup, bAttacker ? "counter_offset" : "counter_offset2", step))
        {
            for (int i = 0; i < _COUNTERS_; ++i)
            {
                // Sixteen bits, as the icon keeps them: a negative step comes as its wrap.
                const auto x = static_cast<std::int16_t>(start.x + i * step.x);
                // Only the back row uses the vertical step. With a start of (100, 40) and a step
                // of (20, 30), counter 2 stands at x 140, with the front at y 40 and the back at y
                // 70.
                const auto yFront = static_cast<std::int16_t>(start.y);
                const auto yBack = static_cast<std::int16_t>(start.y + step.y);
                for (bool bFront : {true, false})
                {
                    CIcon* pCounter = pManager->CreateIcon(CString("counter"), _Host.GetScene());
                    if (pCounter == nullptr)
                    {
                        _Lookup.LogMissing(nullptr, CString("counter"));
                        return;
                    }
                    pCounter->Show();
                    pCounter->SetPosition(CIntPair(x, bFront ? yFront : yBack));
                    // The counter becomes a child of the side's window, and the array keeps a
                    // pointer at the same index for the refreshes.
                    side._pWindow->AddElement(CString(bFront ? "front_" : "back_") + CString(i), pCounter);
                    (bFront ? side._apFront : side._apBack)[static_cast<std::size_t>(i)] = pCounter;
                }
            }
        }
    }
    // The index i stands for one modifier throughout: its key in MODIFIER_KEYS, its box in the
    // array and its icon's frame i + 1. A change to the order of the keys therefore moves the
    // pictures too.
    for (int i = 0; i < _MODIFIERS_; ++i)
    {
        CWindow* pBox = pManager->FindType(CString("combat_modifier")) != nullptr
                            ? pManager->CreateWindow(CString("combat_modifier"), _Host.GetScene())
                            : nullptr;
        if (pBox == nullptr)
        {
            _Lookup.LogMissing(nullptr, CString("combat_modifier"));
            return;
        }
        side._pWindow->AddElement(CString(MODIFIER_KEYS[i]), pBox);
        side._apModifiers[static_cast<std::size_t>(i)] = pBox;
        if (CIcon* pIcon = _Lookup.Icon(pBox, "modifier_icon"))
            pIcon->SetFrame(i + 1);
    }
}

void CCombatView::Update()
{
    // The lock keeps the battle alive for the whole block. Once the battle has gone nothing is
    // rewritten, and the window keeps its last contents until it is closed.
    if (const std::shared_ptr<CCombat> pBattle = _pCombat.lock(); pBattle != nullptr && _pWindow != nullptr)
    {
        Refresh(*pBattle);
        std::int32_t nAttacker = 0;
        std::int32_t nDefender = 0;
        for (const CUnit* pUnit : pBattle->GetAttacker().GetUnits())
            nAttacker += static_cast<std::int32_t>(pUnit->GetSubUnits().GetCount());
        for (const CUnit* pUnit : pBattle->GetDefender().GetUnits())
            nDefender += static_cast<std::int32_t>(pUnit->GetSubUnits().GetCount());
        // The rows are made anew only when a side's number of ships differs from the one
        // RefreshShipLists last counted; doing it every frame would delete and create every row
        // each time.
        if (IsNaval(*pBattle) && (nAttacker != _nAttackerShips || nDefender != _nDefenderShips))
            RefreshShipLists(*pBattle);
        PlayEventSound(*pBattle);
    }
    // The last thing of the update: the screen may drop this window as the selection clears.
    if (_bClosed)
        _Host.ClearSelection();
}

void CCombatView::Refresh(const CCombat& battle)
{
    SetText(_pWindow, _Lookup, "phase_name", battle.GetPhaseName());
    RefreshSide(battle, battle.GetAttacker(), _Attacker);
    RefreshSide(battle, battle.GetDefender(), _Defender);
}

void CCombatView::RefreshSide(const CCombat& battle, const CCombatSide& combatSide, SSide& side)
{
    CWindow* pSide = side._pWindow;
    if (pSide == nullptr)
        return;
    // The commander, else the first country.
    CCountryTag tag;
    const CLeader* pLeader = combatSide.GetLeader();
    // A leader counts only with a unit, since the flag comes from that unit's owner. With neither
    // a leader nor a country the tag stays at its default.
    if (pLeader != nullptr && pLeader->GetUnit() != nullptr)
    {
        tag = pLeader->GetUnit()->GetOwnerTag();
        if (CIcon* pIcon = _Lookup.Icon(pSide, "leader_icon"))
            pIcon->SetFrame(pLeader->GetType() + 1);
        SetText(pSide, _Lookup, "leader_name", pLeader->GetName());
    }
    else if (!combatSide.GetCountries().IsEmpty())
    {
        tag = *combatSide.GetCountries().begin();
        SetText(pSide, _Lookup, "leader_name", SubViewSupport::Localised("NO_COMMANDER"));
    }
    ShowFlag(_Lookup.Icon(pSide, "shield"), tag);
    SetText(pSide, _Lookup, "morale_label", SubViewSupport::Localised("MORALE"));
    // Both bars on one scale, unless a side's own morale is above it.
    const float fMorale = static_cast<float>(combatSide.GetUnits().GetAverageMorale().ToDouble());
    // Taking the larger value keeps the bar within its frames. With a highest morale of 4,
    // averages of 3 and 2 give frames 75 and 50, so the two sides can be compared by eye.
    const float fScale = std::max(GetMaxMorale(battle), fMorale);
    if (CIcon* pBar = _Lookup.Icon(pSide, "morale"))
        pBar->SetFrame(BarFrame(fMorale, fScale));
    // Ships counted in a naval battle, men in a land battle.
    if (IsNaval(battle))
    {
        // Slot i + 1 shows category NAVAL_SLOTS[i], whose picture is the category plus 1: slot 1
        // counts category 3 and shows frame 4.
        for (int i = 0; i < 4; ++i)
        {
            SetText(pSide, _Lookup, Slot(i + 1, "_value").CStr(),
                    CString(combatSide.GetUnits().CountSubUnitsOfCategory(NAVAL_SLOTS[i])));
            if (CIcon* pIcon = _Lookup.Icon(pSide, Slot(i + 1).CStr()))
            {
                pIcon->SetFrame(NAVAL_SLOTS[i] + 1);
                pIcon->Show();
            }
        }
        if (CTextBox* pValue = _Lookup.TextBox(pSide, "unit_type_4_value"))
            pValue->Show();
    }
    else
    {
        for (int i = 0; i < 3; ++i)
        {
            // The slots do not follow the category numbers on land: slot 1 shows category 1 with
            // frame 2, and slot 2 shows category 0 with frame 1. Icon and count must use the same
            // entry of LAND_SLOTS.
            if (CIcon* pIcon = _Lookup.Icon(pSide, Slot(i + 1).CStr()))
                pIcon->SetFrame(LAND_SLOTS[i] + 1);
            SetText(pSide, _Lookup, Slot(i + 1, "_value").CStr(), FormatMenCount(combatSide.GetUnits().GetTotal(LAND_SLOTS[i])));
        }
        // Land battles fill three slots, so the fourth icon and its number are hidden.
        if (CIcon* pIcon = _Lookup.Icon(pSide, "unit_type_4"))
            pIcon->Hide();
        if (CTextBox* pValue = _Lookup.TextBox(pSide, "unit_type_4_value"))
            pValue->Hide();
        RefreshCounters(combatSide, side);
    }
    RefreshModifiers(combatSide, side);
}

void CCombatView::RefreshCounters(const CCombatSide& combatSide, SSide& side)
{
    // Only a land side has a front and a back line; any other side leaves the counters untouched.
    const auto* pLand = dynamic_cast<const CLandCombatSide*>(&combatSide);
    if (pLand == nullptr)
        return;
    for (bool bFront : {true, false})
    {
        for (int i = 0; i < _COUNTERS_; ++i)
        {
            CIcon* pCounter = (bFront ? side._apFront : side._apBack)[static_cast<std::size_t>(i)];
            if (pCounter == nullptr)
                continue;
            const CSubUnit* pRegiment = bFront ? pLand->GetFront(i) : pLand->GetBack(i);
            if (pRegiment == nullptr)
            {
                // An empty place stays visible as a faint white counter, so the line keeps its
                // shape, and it takes the name of no regiment.
                Tint(pCounter, 1.0f, 1.0f, 1.0f, 0.2f);
                pCounter->SetOwnerName(CounterName(nullptr));
                continue;
            }
            const CUnit* pUnit = pRegiment->GetUnit();
            const CCountry* pOwner = pUnit != nullptr ? SubViewSupport::CountryOf(pUnit->GetOwnerTag()) : nullptr;
            // Strength fades the counter but never below 0.2 while it is not negative: full
            // strength gives 1.0, half gives 0.6. A regiment close to nothing is therefore as
            // faint as an empty place but keeps its owner's colour.
            const float fAlpha = 0.2f + 0.8f * static_cast<float>(pRegiment->GetStrength().ToDouble());
            if (pOwner != nullptr)
                Tint(pCounter, pOwner->GetColor().GetRed(), pOwner->GetColor().GetGreen(), pOwner->GetColor().GetBlue(), fAlpha);
            else
                Tint(pCounter, 1.0f, 1.0f, 1.0f, fAlpha);
            pCounter->SetFrame(pRegiment->GetUnitType()->GetCategory() + 1);
            pCounter->SetOwnerName(CounterName(pRegiment));
        }
    }
}

void CCombatView::RefreshModifiers(const CCombatSide& combatSide, SSide& side)
{
    // All boxes are hidden first and only those of today's modifiers shown again, so one that no
    // longer applies disappears without being looked for.
    for (CWindow* pBox : side._apModifiers)
        if (pBox != nullptr)
            pBox->Hide();
    CIntPair start;
    CIntPair step;
    CGuiManager* pManager = _Host.GetGuiManager();
    if (!SubViewSupport::PositionOf(pManager, _Lookup, "modifier_start", start)
        || !SubViewSupport::PositionOf(pManager, _Lookup, "modifier_offset", step))
        return;
    // Moves on only when a box is placed, so the boxes stand without gaps in the order of the
    // battle's list. With a start of 10 and a step of 24 they stand at 10, 34 and 58, and an
    // unknown key in between takes no place.
    std::int32_t iX = start.x;
    for (const SDayModifier& modifier : combatSide.GetDayModifiers())
    {
        // The distance of the found key from the start of MODIFIER_KEYS is the index of its box,
        // as BuildSide laid them out.
        const auto* pKey = std::find_if(std::begin(MODIFIER_KEYS), std::end(MODIFIER_KEYS),
                                        [&modifier](const char* p) { return modifier._sKey == p; });
        CWindow* pBox = pKey != std::end(MODIFIER_KEYS) ? side._apModifiers[static_cast<std::size_t>(pKey - MODIFIER_KEYS)] : nullptr;
        if (pBox == nullptr)
        {
            // A key without a box is the battle's mistake: told once, and left out.
            if (_asUnknownModifiers.insert(modifier._sKey).second)
                _Lookup.LogMissing(side._pWindow, modifier._sKey);
            continue;
        }
        SetText(pBox, _Lookup, "modifier_value", CString(static_cast<int>(modifier._iValue)));
        pBox->SetPosition(static_cast<std::int16_t>(iX), static_cast<std::int16_t>(start.y));
        pBox->Show();
        iX += step.x;
    }
}

float CCombatView::GetMaxMorale(const CCombat& battle) const
{
    // The highest national morale among the countries of both sides, naval or land by the kind of
    // battle. It starts at 1, so the scale is never zero and two weak sides do not fill their
    // bars.
    float fMaximum = 1.0f;
    const bool bNaval = IsNaval(battle);
    for (const CCombatSide* pSide : {&battle.GetAttacker(), &battle.GetDefender()})
    {
        for (const CCountryTag& tag : pSide->GetCountries())
        {
            const CCountry* pCountry = SubViewSupport::CountryOf(tag);
            if (pCountry == nullptr)
                continue;
            const CFixedPoint fMorale = bNaval ? pCountry->GetNavalMorale() : pCountry->GetLandMorale();
            // Compared in thousandths, as the game keeps morale.
            const auto iRaw = static_cast<std::int32_t>(std::floor((static_cast<double>(fMaximum) + 0.0005) * 1000.0));
            // The half thousandth added before the cut makes up for the float lying just under its
            // value: 2.345 held as 2.3449999 still gives 2345, not 2344. Without it a country
            // could seem to exceed a maximum equal to its own morale.
            if (fMorale > CFixedPoint::FromRaw(iRaw))
                fMaximum = static_cast<float>(fMorale.ToDouble());
        }
    }
    return fMaximum;
}

void CCombatView::RefreshShipLists(const CCombat& battle)
{
    // The counts start from zero here and are added up below, which makes them the numbers Update
    // compares against.
    _nAttackerShips = 0;
    _nDefenderShips = 0;
    for (bool bAttacker : {true, false})
    {
        CListBox* pList = GetShipList(bAttacker);
        if (pList != nullptr)
            pList->DeleteAllRows();
        std::int32_t& nShips = bAttacker ? _nAttackerShips : _nDefenderShips;
        for (CUnit* pUnit : (bAttacker ? battle.GetAttacker() : battle.GetDefender()).GetUnits())
        {
            // Counted even when the list box is missing. Otherwise the count would stay zero and
            // Update would call this again on every frame.
            nShips += static_cast<std::int32_t>(pUnit->GetSubUnits().GetCount());
            if (pList == nullptr)
                continue;
            for (CSubUnit* pShip : pUnit->GetSubUnits())
            {
                auto* pRow = new CShipUnitEntry(_Host);
                pRow->SetShip(pShip);
                if (CWindow* pRowWindow = pRow->GetWindow())
                {
                    if (CInstantTextBox* pName = pRowWindow->FindInstantTextBox(CString("ship_name")))
                        pName->SetText(pShip->GetName());
                    if (CIcon* pIcon = pRowWindow->FindIcon(CString("navy_icon")))
                        pIcon->SetFrame(pShip->GetUnitType()->GetIndex());
                    // The row takes its own owner name in place of the one the combat window gives
                    // its children.
                    pRowWindow->SetOwnerName(CString(SHIP_OWNER_NAME));
                }
                pList->AddRow(pRow, true);
            }
        }
    }
}

CTooltip CCombatView::GetTooltip(const CGuiElement& element)
{
    const CString sType = element.GetTypeName();
    if (sType == "navy_icon" || sType == "ship_name")
    {
        // The rows share their child types, so the name only tells that some ship row is meant;
        // Holds finds which one by comparing the elements themselves.
        for (bool bAttacker : {true, false})
            if (CListBox* pList = GetShipList(bAttacker))
                for (CListEntry* pRow : pList->GetRows())
                    if (auto* pShipRow = dynamic_cast<CShipUnitEntry*>(pRow); pShipRow != nullptr && pShipRow->Holds(&element))
                        return pShipRow->GetTooltip();
        return CTooltip();
    }
    if (sType != "modifier_icon")
        return CTooltip();
    const std::shared_ptr<CCombat> pBattle = _pCombat.lock();
    if (pBattle == nullptr)
        return CTooltip();
    for (bool bAttacker : {true, false})
    {
        const SSide& side = bAttacker ? _Attacker : _Defender;
        for (int i = 0; i < _MODIFIERS_; ++i)
        {
            CWindow* pBox = side._apModifiers[static_cast<std::size_t>(i)];
            // Each box has a "modifier_icon", so the element is compared by address. The index of
            // the box that holds it then gives the key.
            if (pBox == nullptr || pBox->FindIcon(CString("modifier_icon")) != &element)
                continue;
            const CCombatSide& combatSide = bAttacker ? pBattle->GetAttacker() : pBattle->GetDefender();
            for (const SDayModifier& modifier : combatSide.GetDayModifiers())
            {
                if (modifier._sKey != MODIFIER_KEYS[i])
                    continue;
                // The short text uses the key as it stands and the delayed one the key in capitals
                // behind "COMBAT_", so a new modifier needs both texts.
                CString sDelayed = CString("COMBAT_") + MODIFIER_KEYS[i];
                sDelayed.ToUpper();
                return CTooltip(SubViewSupport::Localised(MODIFIER_KEYS[i]) + " " + CString(static_cast<int>(modifier._iValue)),
                                SubViewSupport::Localised(sDelayed.CStr()));
            }
            // The box belongs to a modifier that is no longer in today's list, so there is no
            // value to tell.
            return CTooltip();
        }
    }
    return CTooltip();
}

void CCombatView::StartBackground(const CCombat& battle)
{
    CSoundSystem* pSounds = GetSoundSystem();
    const std::int32_t iId = pSounds->GetSoundId(CString(IsNaval(battle) ? NAVAL_BACKGROUND : LAND_BACKGROUND), true);
    if (iId < 0)
        return;
    // One fading out from a window just closed starts again from its beginning.
    if (pSounds->IsFading(iId) || !pSounds->IsPlaying(iId))
        pSounds->Play(iId, 1);
}

void CCombatView::PlayEventSound(const CCombat& battle)
{
    CSoundSystem* pSounds = GetSoundSystem();
    // One noise at a time: nothing is drawn while the last one still plays. An id of -1 means that
    // there is none to wait for.
    if (_nEventSound != -1 && pSounds->IsPlaying(_nEventSound))
        return;
    // One draw decides both whether there is a noise and which: 3 in a naval battle plays
    // "battle_event_cannon_3", while 7 stays silent. Raising NOISE_VARIANTS therefore makes noises
    // more frequent as well as more varied.
    const int n = _Random.Next() % NOISE_DRAWS + 1;
    if (n > NOISE_VARIANTS)
        return;
    // Ships fire cannon in every phase; on land phase 1 has swords and any other phase muskets.
    const char* pKind = IsNaval(battle) ? "cannon_" : battle.GetPhase() == 1 ? "swordhit_" : "musket_";
    _nEventSound = pSounds->GetSoundId(CString("battle_event_") + pKind + CString(n), false);
    if (_nEventSound != -1)
        pSounds->Play(_nEventSound);
}
