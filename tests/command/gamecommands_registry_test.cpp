// The game's prototypes: one per class under its keyword, who may send each, what a clone
// carries, and every command through its text and binary forms.
#include "gamestate/smallworld.h"

#include "command/addplayercommand.h"
#include "command/dailytickcommand.h"
#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/leadertemplatecommand.h"
#include "command/loadgamecommand.h"
#include "command/moveordercommand.h"
#include "command/pausegamecommand.h"
#include "command/playerconnectedcommand.h"
#include "command/setcontrollercommand.h"
#include "command/setdifficultycommand.h"
#include "command/setrandomcommand.h"
#include "command/setarmyplanscommand.h"
#include "command/assignleadercommand.h"
#include "command/buildunitcommand.h"
#include "command/changeadvisorcommand.h"
#include "command/disbandregimentcommand.h"
#include "command/disbandunitcommand.h"
#include "command/cancelmovementcommand.h"
#include "command/changeinvestmentcommand.h"
#include "command/changepoliciescommand.h"
#include "command/createunitcommand.h"
#include "command/mergeunitscommand.h"
#include "command/sendmerchantcommand.h"
#include "command/transfersubunitcommand.h"
#include "command/doautosavecommand.h"
#include "command/sethistoricaldatecommand.h"
#include "command/tutorialeffectcommand.h"

#include "foundation/keywordregistry.h"
#include "country/advisor.h"
#include "database/unittype.h"
#include "military/navy.h"

#include <algorithm>
#include <regex>
#include <typeinfo>

namespace
{
    // One prototype as the registry should hold it. The first test compares the number, the
    // keyword, bKept and bClient with the prototype itself. The round-trip test uses bOwnKeysFirst
    // to choose where the tickstamp key must stand in the written block.
    struct SCommandRow
    {
        std::uint32_t iType;
        const char* pKeyword;
        bool bKept;         // replayed on machines that join later
        bool bClient;       // a host relays it from a client
        bool bOwnKeysFirst; // the unit orders write their own keys before the base keys
    };

    // Each number appears once, and the tests look rows up by number, so the ascending order is
    // only for reading. The flags are independent: daily_tick has none, loadgame is kept but not
    // taken from clients, chatmessage is taken but not kept, and pausegame is both. A new command
    // class needs a row here, or the count check in the first test fails.
    const SCommandRow g_aRows[] = {
        {197, "ordertype", false, false, false},
        {288, "debug", false, false, false},
        {332, "chatmessage", false, true, false},
        {368, "constructbuilding", false, true, false},
        {380, "selectbookmark", true, false, false},
        {381, "clearbookmark", true, false, false},
        {382, "loadgame", true, false, false},
        {383, "loadgamestart", true, false, false},
        {387, "resetgame", true, false, false},
        {388, "setdifficulty", true, false, false},
        {410, "conquercommand", false, false, false},
        {506, "take_bank_loan", false, true, false},
        {508, "cancel_loan", false, true, false},
        {509, "extend_loan", false, true, false},
        {510, "pay_loan", false, true, false},
        {521, "move_order", false, true, true},
        {536, "cancel_movement", false, true, true},
        {537, "go_bankrupt", false, true, false},
        {551, "create_leader", false, true, false},
        {558, "send_merchant", false, true, false},
        {567, "send_colonist", false, true, false},
        {568, "send_missionary", false, true, false},
        {581, "daily_tick", false, false, false},
        {586, "increase_game_speed", false, false, false},
        {587, "decrease_game_speed", false, false, false},
        {624, "take_wartaxes", false, true, false},
        {628, "change_advisor", false, true, false},
        {646, "change_maintenance", false, true, false},
        {647, "change_investment", false, true, false},
        {655, "buildunit", false, true, false},
        {657, "changetolerance", false, true, false},
        {659, "claimdefender", false, true, false},
        {660, "convert", false, true, false},
        {665, "changeidea", false, true, false},
        {666, "changepolicies", false, true, false},
        {670, "assault", false, true, true},
        {673, "changefog", false, true, false},
        {678, "diplomaticactioncommand", false, true, false},
        {716, "change_prefered_unit", false, true, false},
        {718, "convert_king", false, true, false},
        {776, "createvassal", false, true, false},
        {783, "select_event_option", false, true, false},
        {792, "send_spy", false, true, false},
        {834, "bribe_cardinal", false, true, false},
        {840, "disband_unit", false, true, true},
        {841, "disband_regiment", false, true, true},
        {842, "merge_units", false, true, true},
        {843, "reinforce", false, true, true},
        {844, "transfer_subunit", false, true, true},
        {845, "seize_colony", false, true, true},
        {846, "burn_colony", false, true, true},
        {847, "attack_natives", false, true, true},
        {849, "set_controller", true, true, false},
        {850, "clear_all_controllers", true, false, false},
        {852, "create_unit", false, true, false},
        {854, "sethistoricaldate", true, false, false},
        {855, "startgame", true, false, false},
        {856, "quit", true, false, false},
        {860, "rename_unit", false, true, true},
        {861, "rename_sub_unit", false, true, true},
        {865, "addplayer", true, true, false},
        {869, "playerconnected", true, true, false},
        {873, "setrandom", true, false, false},
        {874, "pausegame", true, true, false},
        {875, "assign_leader", false, true, false},
        {892, "create_succession_war", false, true, false},
        {932, "boost", false, true, false},
        {966, "doautosave", false, false, false},
        {974, "tutorial", false, false, false},
    };

    // The keys of the command's own block, in written order (nested blocks, indented, left
    // out; the first key found is the command's keyword).
    std::vector<std::string> TopKeys(const std::string& sText)
    {
        // For a text that opens with daily_tick={ and then has the unindented keys tickstamp and
        // value, the matches are daily_tick, tickstamp, value, and the result is tickstamp, value.
        std::vector<std::string> asKeys;
        // The multiline flag lets the caret match at each line start rather than just at the start
        // of the text. An indented line fails because a space is not in the set, which is what
        // keeps nested keys out. Keys with digits or capitals would not be found either.
        const std::regex key("^([a-z_]+)=", std::regex::multiline);
        for (auto it = std::sregex_iterator(sText.begin(), sText.end(), key); it != std::sregex_iterator(); ++it)
            asKeys.push_back((*it)[1].str());
        // Erasing at the start of an empty vector is undefined, so a text without any key gives an
        // empty result, which the caller's size check then reports.
        if (!asKeys.empty())
            asKeys.erase(asKeys.begin());
        return asKeys;
    }

    // Googletest builds a new fixture for each test, so the unit pointers start null and the list
    // empty every time. Only the tests that call RaiseCommandUnits may use them.
    class GameCommandRegistry : public CSmallWorldTest
    {
    protected:
        // Two Swedish armies in 1, listed for a merge, a Danish navy in 2, and the armies'
        // plans (owned by the caller): the units the copy tests' orders name.
        CSetArmyPlansCommand* RaiseCommandUnits()
        {
            // The numbers in braces are one per subunit, so this army has two and the other units
            // one each. The copy tests take the head of the subunit list, which therefore must not
            // be empty.
            _pArmy = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
            _pOther = RaiseUnit<CArmy>("SWE", 1, {300});
            _pNavy = RaiseUnit<CNavy>("DAN", 2, {800});
            // The list grows with each call, so a second call within one test would list four
            // armies for the merge, two of them no longer reachable through the members.
            _apUnits.AddTail(_pArmy);
            _apUnits.AddTail(_pOther);
            auto* pPlans = new CSetArmyPlansCommand(Tag("SWE"));
            // One entry has non-zero numbers and true, the other zeros and false, so a copy that
            // drops an entry's values differs in the first and one that invents values differs in
            // the second.
            pPlans->AddEntry({_pArmy->GetId(), 2, 3, true});
            pPlans->AddEntry({_pOther->GetId(), 0, 0, false});
            return pPlans;
        }

        // Null until RaiseCommandUnits runs, as are the two pointers after it.
        CArmy* _pArmy = nullptr;
        CArmy* _pOther = nullptr;
        CNavy* _pNavy = nullptr;
        CList<CUnit*> _apUnits;
    };
}

TEST_F(GameCommandRegistry, EveryClassHasAPrototypeUnderItsKeywordWithItsSynchAndSenderRule)
{
    // The session's own writetochatbuffer is not the game's.
    EXPECT_EQ(std::size(g_aRows), CCommandRegistry::GetRegistry().GetCount());
    for (const SCommandRow& row : g_aRows)
    {
        CCommand* pPrototype = CCommandRegistry::GetRegistry().Find(row.iType);
        // This has to be an assertion that ends the test, because the lines after it use the
        // pointer.
        ASSERT_NE(nullptr, pPrototype) << row.pKeyword;
        EXPECT_EQ(row.iType, pPrototype->GetType());
        // The type can be asked for in two ways, and the copy tests compare this one between a
        // command and its copy, so both must give the registered number.
        EXPECT_EQ(row.iType, pPrototype->GetTypeField());
        // The way back from number to keyword, compared as characters and not as pointers.
        EXPECT_STREQ(row.pKeyword, CKeywordRegistry::FindText(row.iType));
        EXPECT_EQ(row.bClient, pPrototype->MayClientSend()) << row.pKeyword;
        // No order of the game may come targeted: the host alone would run it.
        EXPECT_FALSE(pPrototype->MayClientTarget()) << row.pKeyword;
        EXPECT_EQ(row.bKept, pPrototype->IsLobbyCommand()) << row.pKeyword;
        // Commands are made by cloning, and a clone carries the tickstamp and the identity of its
        // source. A prototype that had been stamped would hand its old values to the commands
        // cloned from it.
        EXPECT_EQ(CCommand::_UNSTAMPED_, pPrototype->GetTickstamp());
        EXPECT_EQ(0u, pPrototype->GetIdentity());
        EXPECT_FALSE(pPrototype->IsTargetAsynchronous());
    }
}

// Every row's prototype goes through both forms with its fields at their defaults; commands with
// filled fields have their own test below. Equality is judged by writing the result again and
// comparing the texts, so a field that the text leaves out is not covered here.
TEST_F(GameCommandRegistry, EveryCommandRoundTripsThroughTextAndBinaryInItsKeyOrder)
{
    for (const SCommandRow& row : g_aRows)
    {
        // The stamps are set on a clone because the prototype is shared through the registry and
        // must stay unstamped for the first test's checks to hold.
        std::unique_ptr<CCommand> pCommand(CCommandRegistry::GetRegistry().Find(row.iType)->Clone("X"));
        // Values other than the defaults, so that a reader that loses a stamp cannot pass by
        // leaving the default in place.
        pCommand->SetTickstamp(77);
        pCommand->SetIdentity(12);
        const std::string sText = TextOf(*pCommand);
        std::unique_ptr<CCommand> pFromText = ReadText(sText, "Peer");
        ASSERT_NE(nullptr, pFromText) << sText;
        EXPECT_EQ(row.iType, pFromText->GetType());
        // The name comes from whoever reads the text, not from the X passed to Clone above.
        EXPECT_EQ(CString("Peer"), pFromText->GetSessionName());
        EXPECT_EQ(sText, TextOf(*pFromText));
        std::unique_ptr<CCommand> pFromBinary = RoundTrip(*pCommand);
        ASSERT_NE(nullptr, pFromBinary) << row.pKeyword;
        EXPECT_EQ(sText, TextOf(*pFromBinary));

        const std::vector<std::string> asKeys = TopKeys(sText);
        // The subtraction of three from the end iterator below needs at least three keys; with
        // fewer it would step before the beginning.
        ASSERT_GE(asKeys.size(), 3u) << sText;
        const auto itStamp = std::find(asKeys.begin(), asKeys.end(), "tickstamp");
        ASSERT_NE(asKeys.end(), itStamp) << sText;
        // With five keys, a unit order must have tickstamp at index 2, after its own two keys and
        // followed by two more. Any other command must have it at index 0. With exactly three keys
        // both rules point to the same place.
        if (row.bOwnKeysFirst)
            EXPECT_EQ(asKeys.end() - 3, itStamp) << sText;
        else
            EXPECT_EQ(asKeys.begin(), itStamp) << sText;
    }
}

// Complements the table test, whose commands have only default fields. Here the constructors fill
// in names, tags, ids, dates and a whole save, and the text written before and after each trip
// must match.
TEST_F(GameCommandRegistry, CommandsWithFieldsReadBackTheSame)
{
    CByteBuffer save;
    // Fifteen is the length without the closing null: five for the key and its equals sign, eight
    // for the date and two for the quotes. The quotes belong to the save itself, so the written
    // form must carry them without ending the value early.
    save.Append("date=\"1492.1.1\"", 15);
    std::vector<std::unique_ptr<CCommand>> apCommands;
    apCommands.emplace_back(new CAddPlayerCommand("Ann", 3, true));
    apCommands.emplace_back(new CSetControllerCommand(Tag("SWE"), Tag("DAN"), 4));
    apCommands.emplace_back(new CPauseGameCommand("Ann", true));
    apCommands.emplace_back(new CPlayerConnectedCommand("Bo", 2, true, CId(51, 7)));
    apCommands.emplace_back(new CDoAutosaveCommand(true));
    apCommands.emplace_back(new CSetRandomCommand(4711, 5));
    apCommands.emplace_back(new CSetDifficultyCommand(4));
    apCommands.emplace_back(new CSetHistoricalDateCommand(CDate("1500.3.2")));
    apCommands.emplace_back(new CLoadGameCommand(save));
    apCommands.emplace_back(new CCreateLeaderCommand(Tag("SWE"), CLeader::_TYPE_EXPLORER_));
    apCommands.emplace_back(new CBuildUnitCommand(Tag("PIR"), nullptr, 2, CId(4712, 1), CId(4712, 2), 1));
    // The raw pointer is kept only to add the entries. The vector takes ownership a few lines
    // down, and nothing else deletes the object.
    auto* pPlans = new CSetArmyPlansCommand(Tag("SWE"));
    pPlans->AddEntry({CId(4712, 3), 5, 9, true});
    pPlans->AddEntry({CId(4712, 4), 0, 0, false});
    apCommands.emplace_back(pPlans);
    apCommands.emplace_back(new CTutorialEffectCommand("08_time.txt", 1, Tag("SWE")));
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
        const std::string sText = TextOf(*pCommand);
        std::unique_ptr<CCommand> pFromText = ReadText(sText);
        ASSERT_NE(nullptr, pFromText) << sText;
        EXPECT_EQ(sText, TextOf(*pFromText));
        std::unique_ptr<CCommand> pFromBinary = RoundTrip(*pCommand);
        ASSERT_NE(nullptr, pFromBinary) << sText;
        EXPECT_EQ(sText, TextOf(*pFromBinary));
    }
}

// Clone has a name parameter, yet the result has no name at all: neither the source's nor the
// argument. Code that clones a command and needs a name must set it afterwards, as the read-back
// test below does.
TEST_F(GameCommandRegistry, AClonesSessionNameIsEmptyWhateverNameIsPassedAndItsFieldsAreCopied)
{
    CByteBuffer save;
    save.Append("abc", 3);
    std::vector<std::unique_ptr<CCommand>> apCommands;
    apCommands.emplace_back(new CDailyTickCommand(77, 5));
    apCommands.emplace_back(new CIncreaseGameSpeedCommand());
    apCommands.emplace_back(new CDecreaseGameSpeedCommand());
    apCommands.emplace_back(new CMoveOrderCommand(nullptr, 3, true));
    apCommands.emplace_back(new CBuildUnitCommand(Tag("PIR"), nullptr, 2, CId(4712, 1), CId(4712, 2), 1));
    apCommands.emplace_back(new CSetControllerCommand(Tag("SWE"), Tag("DAN"), 4));
    apCommands.emplace_back(new CLoadGameCommand(save));
    apCommands.emplace_back(new CCreateLeaderCommand(Tag("SWE"), CLeader::_TYPE_ADMIRAL_));
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
        // Source and argument get different non-empty names, so an empty name on the copy rules
        // out both.
        pCommand->SetSessionName("Original");
        pCommand->SetTickstamp(9);
        pCommand->SetIdentity(31);
        std::unique_ptr<CCommand> pCopy(pCommand->Clone("Ignored"));
        EXPECT_EQ(CString(), pCopy->GetSessionName()) << pCommand->GetType();
        EXPECT_EQ(9, pCopy->GetTickstamp());
        EXPECT_EQ(31u, pCopy->GetIdentity());
        EXPECT_EQ(TextOf(*pCommand), TextOf(*pCopy));
    }
}

// A local host hands on a command that says its clone is a copy without the name, in place of
// that clone: the claim must hold for every field, written or not, of each class making it.
TEST_F(GameCommandRegistry, ACommandThatClonesAsACopyEqualsItsCloneButForTheName)
{
    // A class that starts to answer true to ClonesAsCopy must be added here, and an instance of it
    // to the commands below, since the second half only covers what is built there.
    const std::vector<std::uint32_t> aClaimed = {
        CMoveOrderCommand::_TYPE_,       CCancelMovementCommand::_TYPE_,   CDailyTickCommand::_TYPE_,
        CBuildUnitCommand::_TYPE_,       CChangeAdvisorCommand::_TYPE_,    CCreateUnitCommand::_TYPE_,
        CAssignLeaderCommand::_TYPE_,    CTransferSubunitCommand::_TYPE_,  CMergeUnitsCommand::_TYPE_,
        CSetArmyPlansCommand::_TYPE_,    CChangeInvestmentCommand::_TYPE_, CChangePoliciesCommand::_TYPE_,
        CSendMerchantCommand::_TYPE_,    CDisbandUnitCommand::_TYPE_,      CDisbandRegimentCommand::_TYPE_};
    std::vector<std::uint32_t> aClaiming;
    // The question goes to the prototypes, so a class counts as claiming by what its default
    // instance answers.
    CCommandRegistry::GetRegistry().ForEach([&](const CCommand* pPrototype) {
        if (pPrototype->ClonesAsCopy())
            aClaiming.push_back(pPrototype->GetType());
    });
    std::vector<std::uint32_t> aExpected = aClaimed;
    // Both lists are sorted because neither the order written above nor the registry's walking
    // order matters, only the set of types.
    std::sort(aExpected.begin(), aExpected.end());
    std::sort(aClaiming.begin(), aClaiming.end());
    EXPECT_EQ(aExpected, aClaiming);

    CSetArmyPlansCommand* pPlans = RaiseCommandUnits();
    // Declared before the vector of commands, so it is destroyed after them and the assign order
    // refers to a living leader throughout.
    CLeader leader;
    leader.Register(CId(38, 903), CString());
    std::vector<std::unique_ptr<CCommand>> apCommands;
    apCommands.emplace_back(new CMoveOrderCommand(_pArmy, 3, true));
    apCommands.emplace_back(new CMoveOrderCommand(_pNavy, 2, false));
    apCommands.emplace_back(new CCancelMovementCommand(_pNavy));
    apCommands.emplace_back(new CDailyTickCommand(-17, 123456));
    apCommands.emplace_back(new CBuildUnitCommand(Tag("PIR"), nullptr, 2, CId(4712, 1), CId(4712, 2), 1));
    apCommands.emplace_back(new CChangeAdvisorCommand(Tag("SWE"), nullptr, 3));
    apCommands.emplace_back(new CCreateUnitCommand(Tag("DAN"), CId(4712, 901), 2, true, false));
    apCommands.emplace_back(new CAssignLeaderCommand(_pArmy, &leader));
    apCommands.emplace_back(new CAssignLeaderCommand(_pOther, nullptr));
    apCommands.emplace_back(new CTransferSubunitCommand(_pOther->GetId(), _pArmy->GetSubUnits().GetHead()->GetValue(), true));
    apCommands.emplace_back(new CMergeUnitsCommand(_apUnits));
    apCommands.emplace_back(pPlans);
    // A negative raw value and the largest 32-bit one, so a copy that lost the sign or the upper
    // bits would show.
    apCommands.emplace_back(new CChangeInvestmentCommand(Tag("SWE"), {CFixedPoint::FromRaw(-7), CFixedPoint::FromRaw(2147483647)}));
    apCommands.emplace_back(new CChangePoliciesCommand(Tag("SWE"), {-5, 0, 2147483647}));
    apCommands.emplace_back(new CSendMerchantCommand(Tag("DAN"), 2));
    apCommands.emplace_back(new CDisbandUnitCommand(_pOther));
    apCommands.emplace_back(new CDisbandRegimentCommand(_pArmy->GetSubUnits().GetHead()->GetValue()));
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
        SCOPED_TRACE(TextOf(*pCommand));
        // Asked again of the instance, because the loop below is only meaningful for a command
        // that makes the claim with these very fields.
        ASSERT_TRUE(pCommand->ClonesAsCopy());
        // The base fields are moved off their defaults before cloning; a clone that forgot to copy
        // one would otherwise look equal. The identity 4000000000 is above 2147483647, so it also
        // fails to survive a signed 32-bit field unchanged.
        pCommand->SetSessionName("Posted");
        pCommand->SetTickstamp(65534);
        pCommand->SetIdentity(4000000000u);
        pCommand->SetTargetAsynchronous(true);
        pCommand->SetSenderAddress(7);
        pCommand->SetSenderPort(9);
        pCommand->SetTaken(true);
        const std::unique_ptr<CCommand> pClone(pCommand->Clone("Session"));
        // Through the dereferenced pointers typeid gives the dynamic class. A subclass without its
        // own Clone would return its parent's type and could still write the same text.
        EXPECT_EQ(typeid(*pCommand), typeid(*pClone));
        EXPECT_EQ(CString(), pClone->GetSessionName());
        // The text covers the fields that are written; the accessors below are compared one by one
        // so that the result does not depend on the text showing them.
        EXPECT_EQ(TextOf(*pCommand), TextOf(*pClone));
        EXPECT_EQ(pCommand->GetTypeField(), pClone->GetTypeField());
        EXPECT_EQ(pCommand->GetSenderAddress(), pClone->GetSenderAddress());
        EXPECT_EQ(pCommand->GetSenderPort(), pClone->GetSenderPort());
        EXPECT_EQ(pCommand->IsTaken(), pClone->IsTaken());
        EXPECT_EQ(pCommand->IsValid(), pClone->IsValid());
    }
}

// Ties the two earlier rules together: the reader finds the prototype by keyword, works on a new
// object and puts its own name on it. The key value fills the seed and the key range fills the
// count.
TEST_F(GameCommandRegistry, AReadCommandIsACloneNamedAfterTheReader)
{
    std::unique_ptr<CCommand> pRead = ReadText("daily_tick={\n value=3\n range=4\n identity=5\n}\n", "Host");
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(CString("Host"), pRead->GetSessionName());
    // If the reader filled the prototype itself, the 3 and 4 would leak into every later daily
    // tick.
    EXPECT_NE(CCommandRegistry::GetRegistry().Find(581), pRead.get());
    auto& tick = static_cast<CDailyTickCommand&>(*pRead);
    EXPECT_EQ(3, tick.GetSeed());
    EXPECT_EQ(4, tick.GetCount());
}

// A local host copies a command that claims to read back unchanged: the copy must be the
// command its bytes read back as, in every field written and in those the bytes do not carry.
TEST_F(GameCommandRegistry, ACommandThatReadsBackUnchangedEqualsItsReadBackCopy)
{
    CSetArmyPlansCommand* pPlans = RaiseCommandUnits();
    CLeader leader;
    leader.Register(CId(38, 901), CString());
    std::vector<std::unique_ptr<CCommand>> apCommands;
    apCommands.emplace_back(new CAssignLeaderCommand(_pArmy, &leader));
    apCommands.emplace_back(new CAssignLeaderCommand(_pOther, nullptr));
    apCommands.emplace_back(new CMoveOrderCommand(_pArmy, 3, true));
    apCommands.emplace_back(new CMoveOrderCommand(_pNavy, 2, false));
    apCommands.emplace_back(new CCancelMovementCommand(_pNavy));
    apCommands.emplace_back(new CMergeUnitsCommand(_apUnits));
    apCommands.emplace_back(new CTransferSubunitCommand(_pOther->GetId(), _pArmy->GetSubUnits().GetHead()->GetValue(), true));
    apCommands.emplace_back(new CTransferSubunitCommand(CId(4712, 900), _pNavy->GetSubUnits().GetHead()->GetValue(), false));
    apCommands.emplace_back(pPlans);
    // No entries at all: an empty list must read back as empty, as with the empty investment and
    // policy lists below.
    apCommands.emplace_back(new CSetArmyPlansCommand(Tag("DAN")));
    apCommands.emplace_back(new CCreateUnitCommand(Tag("DAN"), CId(4712, 901), 2, true, false));
    apCommands.emplace_back(new CCreateUnitCommand(Tag("SWE"), CId(4712, 902), 1, false, true));
    apCommands.emplace_back(new CDailyTickCommand(-17, 123456));
    apCommands.emplace_back(new CChangeInvestmentCommand(
        Tag("SWE"), {CFixedPoint::FromRaw(0), CFixedPoint::FromRaw(1000), CFixedPoint::FromRaw(-7), CFixedPoint::FromRaw(2147483647)}));
    apCommands.emplace_back(new CChangeInvestmentCommand(Tag("DAN"), {}));
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    apCommands.emplace_back(new CChangePoliciesCommand(Tag("SWE"), {-5, 0, 5, -2147483647 - 1, 2147483647}));
    apCommands.emplace_back(new CChangePoliciesCommand(Tag("DAN"), {}));
    apCommands.emplace_back(new CSendMerchantCommand(Tag("DAN"), 2));
    apCommands.emplace_back(new CSendMerchantCommand(Tag("SWE"), -3));
    CAdvisor advisor;
    // The reference travels as an id, so the advisor needs one before an order is built on it.
    advisor.AssignNewId();
    apCommands.emplace_back(new CChangeAdvisorCommand(Tag("SWE"), &advisor, 0));
    apCommands.emplace_back(new CChangeAdvisorCommand(Tag("DAN"), &advisor, 2147483647));
    apCommands.emplace_back(new CChangeAdvisorCommand(Tag("SWE"), nullptr, -2147483647 - 1));
    apCommands.emplace_back(new CChangeAdvisorCommand(CCountryTag(), nullptr, 1));
    // The types are added to the database because a build order writes its type by name, and the
    // reader must find this same object under that name.
    const CUnitType* pFoot = AddUnitType("western_medieval_infantry", 1);
    const CUnitType* pShip = AddUnitType("carrack", 2);
    apCommands.emplace_back(new CBuildUnitCommand(Tag("SWE"), pFoot, 1, CId(4712, 5), CId(4712, 6), -1));
    // The id takes the largest 16-bit and 32-bit numbers, 65535 and 4294967295, next to a null id,
    // so narrowing shows in the one and an invented value in the other.
    apCommands.emplace_back(new CBuildUnitCommand(Tag("DAN"), pShip, 2147483647, CId(65535, 4294967295u), CId(), 3));
    apCommands.emplace_back(new CBuildUnitCommand(Tag("SWE"), pFoot, -2147483647 - 1, CId(), CId(1, 0), 2147483647));
    apCommands.emplace_back(new CBuildUnitCommand(CCountryTag(), nullptr, 0, CId(4712, 7), CId(4712, 7), 0));
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
        SCOPED_TRACE(TextOf(*pCommand));
        pCommand->SetTickstamp(65534);
        pCommand->SetIdentity(4000000000u);
        pCommand->SetTargetAsynchronous(true);
        // Asked after the stamps are set, so large stamps must not change the answer.
        ASSERT_TRUE(pCommand->ReadsBackUnchanged());
        std::unique_ptr<CCommand> pRead = RoundTrip(*pCommand);
        ASSERT_NE(nullptr, pRead);
        std::unique_ptr<CCommand> pCopy(pCommand->Clone("Session"));
        // RoundTrip reads under the name Session, while a clone comes without a name; without this
        // line the name comparison below would fail.
        pCopy->SetSessionName("Session");
        EXPECT_EQ(TextOf(*pRead), TextOf(*pCopy));
        EXPECT_EQ(TextOf(*pCommand), TextOf(*pCopy));
        EXPECT_EQ(pRead->GetSessionName(), pCopy->GetSessionName());
        EXPECT_EQ(pRead->GetTypeField(), pCopy->GetTypeField());
        EXPECT_EQ(pRead->GetSenderAddress(), pCopy->GetSenderAddress());
        EXPECT_EQ(pRead->GetSenderPort(), pCopy->GetSenderPort());
        EXPECT_EQ(pRead->IsTaken(), pCopy->IsTaken());
        EXPECT_EQ(pRead->IsValid(), pCopy->IsValid());
        // What the text shows by name or leaves out, by the fields themselves.
        if (const auto* pBuild = dynamic_cast<const CBuildUnitCommand*>(pRead.get()))
        {
            const auto& posted = static_cast<const CBuildUnitCommand&>(*pCommand);
            EXPECT_EQ(posted.GetCountry(), pBuild->GetCountry());
            EXPECT_EQ(posted.GetUnitType(), pBuild->GetUnitType());
            EXPECT_EQ(posted.GetProvince(), pBuild->GetProvince());
            EXPECT_EQ(posted.GetUnitId(), pBuild->GetUnitId());
            EXPECT_EQ(posted.GetRegimentId(), pBuild->GetRegimentId());
            EXPECT_EQ(posted.GetMercenary(), pBuild->GetMercenary());
        }
        if (const auto* pChange = dynamic_cast<const CChangeAdvisorCommand*>(pRead.get()))
        {
            const auto& posted = static_cast<const CChangeAdvisorCommand&>(*pCommand);
            EXPECT_EQ(posted.GetCountry(), pChange->GetCountry());
            EXPECT_EQ(posted.GetIndex(), pChange->GetIndex());
            EXPECT_EQ(posted.GetAdvisor().GetId(), pChange->GetAdvisor().GetId());
            // Get resolves the id to an object, so this also shows that the id read back leads to
            // the same advisor, or to null when none was given.
            EXPECT_EQ(posted.GetAdvisor().Get(), pChange->GetAdvisor().Get());
        }
    }
}

// A tag holds letters and an index, but the letters are what the reader goes by. A clone would
// keep the odd pair while a reader would build another one, so two machines could hold different
// countries for one order. Each command here that carries such a tag must therefore refuse the
// shortcut.
TEST_F(GameCommandRegistry, ACountryWhoseLettersReadBackAsAnotherTagIsNotCopied)
{
    // The first tag has the letters of SWE with the index of DAN, so it reads back as the real SWE
    // tag, which is not equal to it. The second pairs the letters QQQ with index 2.
    const CCountryTag aTags[] = {CCountryTag("SWE", Tag("DAN").GetIndex()), CCountryTag("QQQ", 2)};
    for (const CCountryTag& tag : aTags)
    {
        SCOPED_TRACE(tag.GetText().ToStdString());
        const CSetArmyPlansCommand plans(tag);
        EXPECT_FALSE(plans.ReadsBackUnchanged());
        const CCreateUnitCommand create(tag, CId(4712, 903), 1, false, false);
        EXPECT_FALSE(create.ReadsBackUnchanged());
        EXPECT_FALSE(CChangeInvestmentCommand(tag, {CFixedPoint::FromRaw(500)}).ReadsBackUnchanged());
        EXPECT_FALSE(CChangePoliciesCommand(tag, {1}).ReadsBackUnchanged());
        EXPECT_FALSE(CSendMerchantCommand(tag, 1).ReadsBackUnchanged());
        EXPECT_FALSE(CChangeAdvisorCommand(tag, nullptr, 0).ReadsBackUnchanged());
        EXPECT_FALSE(CBuildUnitCommand(tag, nullptr, 1, CId(4712, 8), CId(4712, 9), -1).ReadsBackUnchanged());
    }
    // The control case: the same class with a proper tag answers true, so the refusals above come
    // from the tag alone.
    EXPECT_TRUE(CSetArmyPlansCommand(Tag("SWE")).ReadsBackUnchanged());
    // The null tag reads back as itself.
    EXPECT_TRUE(CSetArmyPlansCommand(CCountryTag()).ReadsBackUnchanged());
}

// The answer depends on the state of the world and not just on the order's fields, so it has to be
// asked when the copy is made and cannot be remembered from earlier.
TEST_F(GameCommandRegistry, AnAdvisorWhoIsGoneIsNotWrittenSoTheHireIsNotCopied)
{
    auto pAdvisor = std::make_unique<CAdvisor>();
    pAdvisor->AssignNewId();
    const CChangeAdvisorCommand order(Tag("SWE"), pAdvisor.get(), 1);
    EXPECT_TRUE(order.ReadsBackUnchanged());
    // The order is const and untouched; only the advisor it refers to is destroyed, and that alone
    // turns the answer from true to false.
    pAdvisor.reset();
    EXPECT_FALSE(order.ReadsBackUnchanged());
    const std::unique_ptr<CCommand> pRead = RoundTrip(order);
    ASSERT_NE(nullptr, pRead);
    // The reader ends up with a null id, whereas a clone would still carry the old one. This is
    // the difference the refusal guards against.
    EXPECT_TRUE(static_cast<const CChangeAdvisorCommand&>(*pRead).GetAdvisor().GetId().IsNull());
}

// The type travels by its name: a type the database does not hold under it reads back as
// another or none.
TEST_F(GameCommandRegistry, AUnitTypeWhoseNameFindsAnotherIsNotCopied)
{
    // The only one of the three types that the database holds, and so the one its name leads to.
    CUnitType* pFoot = AddUnitType("western_medieval_infantry", 1);
    // Equal in name and number to the type above but a separate object: the lookup by name finds
    // the other one. The next type has a name that leads to nothing.
    const CUnitType stray("western_medieval_infantry", 1);
    const CUnitType unknown("no_such_type", 3);
    EXPECT_TRUE(CBuildUnitCommand(Tag("SWE"), pFoot, 1, CId(4712, 10), CId(4712, 11), -1).ReadsBackUnchanged());
    for (const CUnitType* pType : {&stray, &unknown})
    {
        SCOPED_TRACE(pType->GetTag().ToStdString());
        const CBuildUnitCommand order(Tag("SWE"), pType, 1, CId(4712, 10), CId(4712, 11), -1);
        EXPECT_FALSE(order.ReadsBackUnchanged());
        const std::unique_ptr<CCommand> pRead = RoundTrip(order);
        ASSERT_NE(nullptr, pRead);
        // Compared by address, which covers both cases: the stray type comes back as a different
        // object and the unknown one not as itself.
        EXPECT_NE(pType, static_cast<const CBuildUnitCommand&>(*pRead).GetUnitType());
    }
}

// The same rule as for the advisor, for an order that names a unit as well: the army is still
// there, but the missing leader alone is enough to refuse the copy.
TEST_F(GameCommandRegistry, ALeaderWhoIsGoneIsNotWrittenSoItsOrderIsNotCopied)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    auto pLeader = std::make_unique<CLeader>();
    pLeader->Register(CId(38, 902), CString());
    // Built while the leader lives, so the first check shows that the order could be copied before
    // the leader went.
    const CAssignLeaderCommand order(pArmy, pLeader.get());
    EXPECT_TRUE(order.ReadsBackUnchanged());
    pLeader.reset();
    EXPECT_FALSE(order.ReadsBackUnchanged());
    const std::unique_ptr<CCommand> pRead = RoundTrip(order);
    ASSERT_NE(nullptr, pRead);
    // What is read back is an order without a leader, the same form that a null leader gives.
    EXPECT_TRUE(static_cast<const CAssignLeaderCommand&>(*pRead).GetLeader().GetId().IsNull());
}
