/*
 * Finds the tooltip for an element of the running game. The element's own name and type name are
 * held against an ordered table of rows, and the first row that passes hands the work to its
 * branch. Some branches are builders defined elsewhere, others forward to the host's windows, and
 * a few small ones are written here. When no row passes, a common builder tries a handful of fixed
 * names. The record is then anchored at the element, unless its row says that the branch has
 * placed it already.
 */
#include "outliner/ingametooltips.h"

#include <cstring>
#include <vector>

#include "country/country.h"
#include "foundation/idregistry.h"
#include "foundation/string.h"
#include "gamestate/gamestate.h"
#include "gui/guielement.h"
#include "gui/icon.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "outliner/frontendtooltips.h"
#include "outliner/outlinermembers.h"
#include "outliner/paneltooltips.h"
#include "outliner/tooltiphost.h"
#include "outliner/tooltipplacement.h"
#include "outliner/tooltiptext.h"
#include "outliner/valuetooltips.h"
#include "session/session.h"

namespace
{
    // The window sections, through the host.
    CTooltip MessageSettings(CTooltipHost& host, CGuiElement& element) { return host.GetMessageSettingsTooltip(element); }
    // Like its neighbours, a plain function with the signature of a row's branch, since the table
    // needs something it can call with a host and an element. The host's window code does the
    // work.
    CTooltip DiploMessages(CTooltipHost& host, CGuiElement& element) { return host.GetDiploMessageTooltip(element); }
    CTooltip Outliner(CTooltipHost& host, CGuiElement& element) { return host.GetOutlinerTooltip(element); }
    CTooltip CombatView(CTooltipHost& host, CGuiElement& element) { return host.GetCombatViewTooltip(element); }
    CTooltip ChatPlayer(CTooltipHost& host, CGuiElement& element) { return host.GetChatPlayerTooltip(element); }
    CTooltip HreView(CTooltipHost& host, CGuiElement& element) { return host.GetHreViewTooltip(element); }
    CTooltip PapacyView(CTooltipHost& host, CGuiElement& element) { return host.GetPapacyViewTooltip(element); }
    // The host takes a pointer here, unlike the other sections. The same branch serves several
    // tabs, and LeaderView below is another name for it.
    CTooltip DomesticTab(CTooltipHost& host, CGuiElement& element) { return host.GetDomesticTabTooltip(&element); }
    CTooltip AlertBar(CTooltipHost& host, CGuiElement& element) { return host.GetAlertTooltip(element); }
    CTooltip ProvincePanel(CTooltipHost& host, CGuiElement& element) { return host.GetProvincePanelTooltip(element); }

    // The leader type icons, stability, the close buttons, manpower.
    constexpr STooltipRow::FBranch LeaderType = BuildLeaderTypeTooltip;
    // These constants give builders defined elsewhere a short name for the table. They are bound
    // at compile time, so the whole table can be constexpr.
    constexpr STooltipRow::FBranch Stability = BuildStabilityTooltip;
    constexpr STooltipRow::FBranch CloseButton = BuildCloseTooltip;
    constexpr STooltipRow::FBranch Manpower = BuildManpowerTooltip;
    // The treasury and the five envoy pools of the top bar.
    constexpr STooltipRow::FBranch TopBarResource = BuildTopBarResourceTooltip;
    // Religion, morale, the budget sliders, reputation, inflation and culture.
    constexpr STooltipRow::FBranch DomesticPanel = BuildDomesticPanelTooltip;
    // The unit panel's strength, attrition, leader and morale; the leader statistic icons.
    constexpr STooltipRow::FBranch UnitPanel = BuildUnitPanelTooltip;
    constexpr STooltipRow::FBranch LeaderStatistic = BuildLeaderStatisticTooltip;
    // The leaders tab's recruit buttons and tradition values.
    constexpr STooltipRow::FBranch LeaderRecruitment = BuildLeaderRecruitmentTooltip;
    // The event options and modifier icons, the panels' buttons.
    constexpr STooltipRow::FBranch EventOption = BuildEventOptionTooltip;
    constexpr STooltipRow::FBranch PanelButton = BuildPanelButtonTooltip;
    constexpr STooltipRow::FBranch ModifierIcon = BuildModifierIconTooltip;
    // The loan and war tax buttons.
    constexpr STooltipRow::FBranch LoanButton = BuildLoanButtonTooltip;
    // The leaders tab answers for its elements whichever tab is open.
    constexpr STooltipRow::FBranch LeaderView = DomesticTab;
    // The statistics ledger's column headers, named after their table and column: two texts
    // of keys made from the name; the embargo's first and the truce's keys are their own.
    CTooltip LedgerHeader(CTooltipHost&, CGuiElement& element)
    {
        // For COTLEDGER_COT_CHANCE the keys are COTLEDGER_COT_CHANCE_S for the immediate text and
        // COTLEDGER_COT_CHANCE_L for the delayed one.
        const CString& sName = element.GetOwnerName();
        CString sImmediate = sName + "_S";
        CString sDelayed = sName + "_L";
        if (sName == "HOSTILE_RELATIONLEDGER_EMBARGO_LEFT")
            sImmediate = sName + "_T";
        else if (sName == "HOSTILE_RELATIONLEDGER_TRUCE")
        {
            // Both defaults are replaced here, whereas the embargo's left column keeps its delayed
            // key ending in _L.
            sImmediate = "LEDGER_TRUCE_S";
            sDelayed = "LEDGER_TRUCE_L";
        }
        return CTooltip(TooltipString(sImmediate.CStr()), TooltipString(sDelayed.CStr()));
    }
    // The chapter buttons: their type name in capitals is the key.
    CTooltip LedgerPage(CTooltipHost&, CGuiElement& element)
    {
        // A copy, because ToUpper changes the string in place. "ledger_economics" becomes the key
        // LEDGER_ECONOMICS.
        CString sKey = element.GetTypeName();
        sKey.ToUpper();
        return CTooltip(TooltipString(sKey.CStr()), CString());
    }
    // A table's flag is a shield icon whose frame is the country's index; any other element
    // of that name, the null country or one past the countries says nothing, and nothing
    // below answers for it.
    CTooltip LedgerFlag(CTooltipHost&, CGuiElement& element)
    {
        const CGameState& state = GetGameState();
        // An element that is no icon gets -1 and fails the range test below with the rest. In a
        // game with 200 countries, frames 1 to 199 give a name, and 0 and 200 do not.
        const auto* pShield = dynamic_cast<const CIcon*>(&element);
        const std::int32_t iIndex = pShield != nullptr ? pShield->GetFrame() : -1;
        CTooltip tooltip;
        if (iIndex > 0 && iIndex < state.GetCountryCount())
            tooltip._sText = state.GetCountry(iIndex)->GetName();
        return tooltip;
    }
    // A regiment or ship of the unit panels; the open peace window; the menu buttons.
    constexpr STooltipRow::FBranch Subunit = BuildSubunitTooltip;
    // Reached through a row without any name, so the element can be anything that no row above has
    // claimed.
    CTooltip PeaceView(CTooltipHost& host, CGuiElement& element) { return host.GetPeaceViewTooltip(element); }
    constexpr STooltipRow::FBranch MenuButton = BuildMenuButtonTooltip;
    // The peace window takes every element left while it is shown.
    bool IsPeaceViewShown(CTooltipHost& host) { return host.IsPeaceViewShown(); }

    // The battle window names each regiment counter "regiment.<id type>.<id number>": the
    // regiment's own description; an empty place ("regiment.0.0") or any name that does not
    // parse to a living regiment gives none.
    CTooltip RegimentCounter(CTooltipHost&, CGuiElement& element)
    {
        // "regiment.7.82" splits into three parts, of which the second is the type and the third
        // the number. The first is not checked, because the row has already matched on the type
        // name "counter".
        const std::vector<CString> asParts = element.GetOwnerName().Split('.');
        CTooltip tooltip;
        // Guards the two indexed reads that follow; further parts after the third are ignored.
        if (asParts.size() < 3)
            return tooltip;
        const int iType = asParts[1].ToInt();
        const int iNumber = asParts[2].ToInt();
        // The range must be tested before the casts: a type of 70000 would wrap to 4464 in 16 bits
        // and could name another object, and a negative number would turn into a large positive
        // one.
        if (iType < 0 || iType > 0xFFFF || iNumber < 0)
            return tooltip;
        const CId id(static_cast<std::uint16_t>(iType), static_cast<std::uint32_t>(iNumber));
        // "regiment.0.0" ends here, before the registry is asked.
        if (id.IsNull())
            return tooltip;
        // The registry holds objects of many kinds. The cast lets through only a subunit, and a
        // null result stays null, so a regiment that is gone leaves the text empty.
        if (const auto* pRegiment = dynamic_cast<const CSubUnit*>(FindIdObject(id)))
            tooltip._sText = pRegiment->GetTooltip();
        return tooltip;
    }

    // The five modifier names, wherever no earlier test has taken them.
    CTooltip CombatModifier(CTooltipHost&, CGuiElement& element)
    {
        // "dice" becomes COMBAT_DICE. The prefix is joined before the capitals are made, which
        // changes nothing in it.
        CString sKey = CString("COMBAT_") + element.GetTypeName();
        sKey.ToUpper();
        CTooltip tooltip;
        tooltip._sText = TooltipString(sKey.CStr());
        return tooltip;
    }

    // The open siege window's siege, while it is one.
    const CSiegeCombat* ShownSiege(CTooltipHost& host) { return dynamic_cast<const CSiegeCombat*>(host.GetSiegeWindowSubject()); }
    // Serves as the condition of the has_breach and siege_town rows. While no siege is shown,
    // those names do not match, and the search goes on to lower rows such as the peace window's.
    bool IsSiegeShown(CTooltipHost& host) { return ShownSiege(host) != nullptr; }

    // Needs neither parameter: the row's condition has already made sure that a siege is shown,
    // and the text is the same for each.
    CTooltip SiegeBreach(CTooltipHost&, CGuiElement&)
    {
        CTooltip tooltip;
        tooltip._sText = TooltipString("CRBBREACH");
        return tooltip;
    }

    // The siege's result graded in six steps.
    CTooltip SiegeTown(CTooltipHost& host, CGuiElement&)
    {
        // Looked up a second time, because a branch receives the host and the element but not what
        // the condition found. If it should be null, the key is the one for a counter of 0.
        const CSiegeCombat* pSiege = ShownSiege(host);
        CTooltip tooltip;
        tooltip._sText = TooltipString(GetSiegeResultKey(pSiege != nullptr ? pSiege->GetCounter() : 0));
        return tooltip;
    }

    // The helpers fill a row in the order test, literal, own name, condition, branch, placed. The
    // final true means that BuildInGameTooltip sets the position afterwards.
    constexpr STooltipRow Own(const char* pName, STooltipRow::FBranch pBranch)
    {
        return {ETooltipTest::_OWN_NAME_, pName, nullptr, nullptr, pBranch, true};
    }
    // Compares the type name, which many elements can share, where Own looks at the name returned
    // by GetOwnerName. The order of the rows settles which counts for an element that fits both.
    constexpr STooltipRow Type(const char* pName, STooltipRow::FBranch pBranch)
    {
        return {ETooltipTest::_TYPE_NAME_, pName, nullptr, nullptr, pBranch, true};
    }
    // A type name that only counts while the condition holds; else the chain goes on.
    constexpr STooltipRow TypeWhile(const char* pName, STooltipRow::FCondition pCondition, STooltipRow::FBranch pBranch)
    {
        // The condition is called only after the name has matched. If it fails, the row counts as
        // not matched, which differs from a branch that returns an empty record: that ends the
        // search.
        return {ETooltipTest::_TYPE_NAME_, pName, nullptr, pCondition, pBranch, true};
    }

    // The chain. Its order is the behaviour: a row wins over every row below it.
    constexpr STooltipRow ROWS[] = {
        Own("message_setting_item", MessageSettings),
        Type("leader_type", LeaderType),
        Type("leader_types", LeaderType),
        Own("diplo_message", DiploMessages),
        Own("outliner", Outliner),
        Type("icon_stability", Stability),
        Type("closebutton", CloseButton),
        Type("remove_unit_from_selection_button", CloseButton),
        Own("navy_option", CombatView),
        Own("combat_view", CombatView),
        // The chat list places its shields' records itself.
        {ETooltipTest::_TYPE_AND_OWN_NAME_, "shield", "chatplayer", nullptr, ChatPlayer, false},
        Own("hre_window", HreView),
        Own("papacy_window", PapacyView),
        Own("court_view", DomesticTab),
        Own("country_overview", DomesticTab),
        Own("religion_view", DomesticTab),
        Own("policy_view", DomesticTab),
        Own("military_view", DomesticTab),
        Own("alert_scope", AlertBar),
        Type("icon_manpower", Manpower),

        Type("icon_gold", TopBarResource),
        Type("icon_missionary", TopBarResource),
        Type("icon_spy", TopBarResource),
        Type("icon_diplomat", TopBarResource),
        Type("icon_settler", TopBarResource),
        Type("icon_merchant", TopBarResource),

        Type("overview_religion_icon", DomesticPanel),
        Type("domestic_military_morale_value", DomesticPanel),
        Type("domestic_military_morale_value_naval", DomesticPanel),
        // The budget sliders: the own name then picks the slider's entry.
        Type("domesticpanel_slider_progress", DomesticPanel),
        Type("actual_slider", DomesticPanel),
        Type("ds_TrackButton", DomesticPanel),
        Type("ds_SliderButton", DomesticPanel),
        Type("ds_downButton", DomesticPanel),
        Type("ds_upButton", DomesticPanel),

        Own("province_view", ProvincePanel),
        Own("diplomacy_view", ProvincePanel),
        Own("colony_view", ProvincePanel),
        Own("spy_view", ProvincePanel),
        Type("unitstrength", UnitPanel),
        Type("unitattrition", UnitPanel),
        Type("unitleader", UnitPanel),
        Type("unit_morale", UnitPanel),

        Type("domestictext_reputation", DomesticPanel),
        Type("domestictext_inflation", DomesticPanel),
        Type("domestictext_inflation_value", DomesticPanel),
        Type("label_reputation", DomesticPanel),
        Type("domestictext_culture", DomesticPanel),

        Type("leader_maneuever", LeaderStatistic),
        Type("leader_siege", LeaderStatistic),
        Type("leader_fire", LeaderStatistic),
        Type("leader_shock", LeaderStatistic),

        Type("button_makerulergeneral", LeaderRecruitment),
        Type("button_recruit_explorer", LeaderRecruitment),
        Type("button_recruit_davadirezoze", LeaderRecruitment),
        Type("button_recruit_admiral", LeaderRecruitment),
        Type("button_recruit_general", LeaderRecruitment),
        Type("navaltradition_value", LeaderRecruitment),
        Type("landtradition_value", LeaderRecruitment),

        Type("counter", RegimentCounter),
        {ETooltipTest::_TYPE_NAME_PREFIX_, "EventOptionButton", nullptr, nullptr, EventOption, true},
        Type("boost_button", PanelButton),
        Type("disbandbutton", PanelButton),
        Type("newunitbutton", PanelButton),
        Type("mergebutton", PanelButton),
        Type("reinforcebutton", PanelButton),
        Type("reorganizebutton", PanelButton),
        Type("transferbutton", PanelButton),
        Type("dice", CombatModifier),
        Type("shock", CombatModifier),
        Type("fire", CombatModifier),
        Type("terrain", CombatModifier),
        Type("crossing", CombatModifier),
        Type("modifier_icon", ModifierIcon),
        Type("province_modifier", ModifierIcon),
        Type("mapmode_1", PanelButton),
        Type("mapmode_2", PanelButton),
        Type("mapmode_3", PanelButton),
        Type("mapmode_4", PanelButton),
        Type("mapmode_5", PanelButton),
        Type("mapmode_6", PanelButton),
        Type("zoom_in", PanelButton),
        Type("zoom_out", PanelButton),
        TypeWhile("has_breach", IsSiegeShown, SiegeBreach),
        TypeWhile("siege_town", IsSiegeShown, SiegeTown),

        Type("button_take_loan", LoanButton),
        Type("button_raise_war_taxes", LoanButton),
        Own("leader_view", LeaderView),

        Own("LEDGER_NATION_STATISTICS_SHILEDS", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_O-SHOCK", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_D-SHOCK", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_O-FIRE", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_D-FIRE", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_O-MORALE", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_D-MORALE", LedgerHeader),
        Own("ARMY_REGIMENTSLEDGER_MANUEVER", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_TEMPLE", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_WORKSHOP", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_REGIMENTAL_CAMP", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_SHIPYARD", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_CONSTABLE", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_COURTHOUSE", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_MARKETPLACE", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_TAX_ASSESSOR", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_WAR_COLLEGE", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_ADMIRALTY", LedgerHeader),
        Own("BUILDINGSLEDGER_BUILDINGS_CUSTOMS_HOUSE", LedgerHeader),
        Own("HOSTILE_RELATIONLEDGER_CB_LEFT", LedgerHeader),
        Own("HOSTILE_RELATIONLEDGER_CB_RIGHT", LedgerHeader),
        Own("HOSTILE_RELATIONLEDGER_EMBARGO_LEFT", LedgerHeader),
        Own("HOSTILE_RELATIONLEDGER_EMBARGO_RIGHT", LedgerHeader),
        Own("COTLEDGER_COT_NUMBER_MERCHANTS", LedgerHeader),
        Own("COTLEDGER_COT_PLACEMENT_COST", LedgerHeader),
        Own("COTLEDGER_COT_CHANCE", LedgerHeader),
        Own("COTLEDGER_COT_MERCHANT_ENROUTE", LedgerHeader),
        Own("HOSTILE_RELATIONLEDGER_TRUCE", LedgerHeader),
        Type("ledger_national_stastistics", LedgerPage),
        Type("ledger_national_comparison", LedgerPage),
        Type("ledger_economics", LedgerPage),
        Type("ledger_military_statistics", LedgerPage),
        Type("ledger_relations", LedgerPage),
        Own("ledger_flags", LedgerFlag),

        Type("subunit_entry", Subunit),
        Type("band_regiment", Subunit),
        Type("band_mercenary_regiment", Subunit),
        {ETooltipTest::_WHILE_, nullptr, nullptr, IsPeaceViewShown, PeaceView, true},
        Type("button_home", MenuButton),
        Type("button_goto", MenuButton),
        Type("ledger_button", MenuButton),
        Type("menu_button", MenuButton),
    };

    // The whole name, exactly.
    bool Is(const CString& sName, const char* pLiteral)
    {
        // Comparing lengths first keeps memcmp within both strings and rules out partial matches:
        // "counter" does not match "counter_2". Upper and lower case are distinct.
        const std::size_t iLength = std::strlen(pLiteral);
        return sName.Length() == iLength && std::memcmp(sName.CStr(), pLiteral, iLength) == 0;
    }

    // Decides one row without building anything, so the search can be run on its own just to learn
    // which row applies.
    bool Passes(const STooltipRow& row, CTooltipHost& host, const CString& sOwnName, const CString& sTypeName)
    {
        switch (row._eTest)
        {
        case ETooltipTest::_OWN_NAME_:
            return Is(sOwnName, row._pLiteral);
        case ETooltipTest::_TYPE_NAME_:
            // The short circuit keeps the condition from running for other names; most rows have
            // none and pass on the name alone.
            return Is(sTypeName, row._pLiteral) && (row._pCondition == nullptr || row._pCondition(host));
        case ETooltipTest::_TYPE_NAME_PREFIX_:
            // The length test must come first, or memcmp could read past the end of a short name.
            // "EventOptionButton2" passes, and so does the bare prefix.
            return sTypeName.Length() >= std::strlen(row._pLiteral)
                   && std::memcmp(sTypeName.CStr(), row._pLiteral, std::strlen(row._pLiteral)) == 0;
        case ETooltipTest::_TYPE_AND_OWN_NAME_:
            return Is(sTypeName, row._pLiteral) && Is(sOwnName, row._pOwnName);
        case ETooltipTest::_WHILE_:
            // No name is compared and the condition isn't tested for null, so a row of this kind
            // must have one. While it holds, the row takes every element that gets this far, and
            // rows below it are out of reach.
            return row._pCondition(host);
        }
        // Reached only by a test value that none of the cases handles.
        return false;
    }

    // The speed is the host's to change: a multiplayer client is told so.
    bool IsMultiplayerClient(CTooltipHost& host)
    {
        // A single-player game is answered before the session is looked at, so it doesn't matter
        // there whether one exists.
        if (!host.IsMultiplayer())
            return false;
        const CSession* pSession = host.GetSession();
        // A multiplayer game without a session counts as a client, since nothing shows that this
        // machine has authority over the speed.
        return pSession == nullptr || !pSession->HasAuthority();
    }
}

// Hands out the table itself, not a copy. It is constant and lives as long as the program, so the
// pointer may be kept but must not be freed.
const STooltipRow* GetInGameTooltipRows(std::size_t& iCount)
{
    // Derived from the array, so the count follows when rows are added or removed.
    iCount = sizeof(ROWS) / sizeof(ROWS[0]);
    return ROWS;
}

// Returns the first row that passes, in table order, or null. The pointer refers into the static
// table, so it stays valid after the element is gone.
const STooltipRow* FindInGameTooltipRow(CTooltipHost& host, CGuiElement& element)
{
    // Both names are read once before the loop rather than for each of the many rows. This one is
    // a reference into the element, which therefore has to stay alive during the search.
    const CString& sOwnName = element.GetOwnerName();
    const CString sTypeName = element.GetTypeName();
    for (const STooltipRow& row : ROWS)
        if (Passes(row, host, sOwnName, sTypeName))
            return &row;
    return nullptr;
}

// Search, build, place, in that order. Placement needs the finished record as well as the
// element's position and the height of the screen.
CTooltip BuildInGameTooltip(CTooltipHost& host, CGuiElement& element)
{
    const STooltipRow* pRow = FindInGameTooltipRow(host, element);
    // The common builder is asked only when no row matched. A branch that returns an empty record
    // does not fall back to it.
    const CTooltip tooltip = pRow != nullptr ? pRow->_pBranch(host, element) : BuildCommonTooltip(host, element);
    // A cleared flag means that the branch has set the position itself, as for the chat list's
    // shields; placing it again would overwrite that. Records of the common builder have no row
    // and are always placed here.
    if (pRow != nullptr && !pRow->_bPlaced)
        return tooltip;
    return PlaceTooltip(tooltip, host.GetElementPosition(element), host.GetScreenHeight());
}

// Answers for elements that no row claims. The speed buttons and the difficulty are tested first
// and return at once; the rest is a lookup by exact type name, and an unknown name gives an empty
// record.
CTooltip BuildCommonTooltip(CTooltipHost& host, CGuiElement& element)
{
    // (type name, key), first match.
    static const struct
    {
        // Compared without regard to the owner, so an icon of this type gets the same text in
        // whichever window it stands.
        const char* _pType;
        const char* _pKey;
    } FIXED[] = {{"hre_button", "M_HRE_BUTTON"}, {"vatican_button", "M_VATICAN_BUTTON"}, {"maneuver_icon", "MANEUEVER"},
                 {"siege_icon", "SIEGE"},        {"fire_icon", "FIRE"},                {"shock_icon", "SHOCK"}};
    const CString sType = element.GetTypeName();
    CTooltip tooltip;
    // Both speed buttons return here even when there is nothing to say: the text is filled for a
    // multiplayer client and stays empty for everyone else.
    if (sType == "button_speedup" || sType == "button_speeddown")
    {
        if (IsMultiplayerClient(host))
            tooltip._sText = TooltipString("ONLY_HOST_SPEED");
        return tooltip;
    }
    if (sType == "difficulty_value")
    {
        // Shares its wording with the front end's settings menu; only the source of the level
        // differs, as the in-game host supplies it. The range check lies in the called function,
        // so a level outside 0 to 4 gives an empty text.
        tooltip._sText = DifficultyTooltipText(host.GetSettingsMenuDifficulty());
        return tooltip;
    }
    for (const auto& fixed : FIXED)
        if (sType == fixed._pType)
        {
            // The key is looked up when the tooltip is built, not when the table is set up, so the
            // table holds keys and no finished texts.
            tooltip._sText = TooltipString(fixed._pKey);
            break;
        }
    return tooltip;
}
