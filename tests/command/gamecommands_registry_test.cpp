// The game's prototypes: one per class under its keyword, who may send each, and what a clone
// carries.
#include "gamestate/smallworld.h"

#include "command/buildunitcommand.h"
#include "command/dailytickcommand.h"
#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/moveordercommand.h"
#include "command/setcontrollercommand.h"

using GameCommandRegistry = CSmallWorldTest;

TEST_F(GameCommandRegistry, EveryClassHasAPrototypeUnderItsKeywordAndOnlyPlayersOrdersComeFromClients)
{
    const struct { std::uint32_t iType; bool bClient; bool bKept; } aCases[] = {
        {521, true, false},    // move_order
        {581, false, false},   // daily_tick
        {586, false, false},   // increase_game_speed
        {587, false, false},   // decrease_game_speed
        {655, true, false},    // buildunit
        {849, true, true},     // set_controller: replayed on machines that join later
        {783, true, false},    // select_event_option: a human player's answer comes from a client
    };
    EXPECT_EQ(7u, CCommandRegistry::GetRegistry().GetCount());
    for (const auto& item : aCases)
    {
        CCommand* pPrototype = CCommandRegistry::GetRegistry().Find(item.iType);
        ASSERT_NE(nullptr, pPrototype) << item.iType;
        EXPECT_EQ(item.iType, pPrototype->GetType());
        EXPECT_EQ(item.iType, pPrototype->GetTypeField());
        EXPECT_EQ(item.bClient, pPrototype->MayClientSend()) << item.iType;
        // No order of the game may come targeted: the host alone would run it.
        EXPECT_FALSE(pPrototype->MayClientTarget()) << item.iType;
        EXPECT_EQ(item.bKept, pPrototype->IsLobbyCommand()) << item.iType;
        EXPECT_EQ(CCommand::_UNSTAMPED_, pPrototype->GetTickstamp());
        EXPECT_EQ(0u, pPrototype->GetIdentity());
    }
}

TEST_F(GameCommandRegistry, AClonesSessionNameIsEmptyWhateverNameIsPassedAndItsFieldsAreCopied)
{
    std::vector<std::unique_ptr<CCommand>> apCommands;
    apCommands.emplace_back(new CDailyTickCommand(77, 5));
    apCommands.emplace_back(new CIncreaseGameSpeedCommand());
    apCommands.emplace_back(new CDecreaseGameSpeedCommand());
    apCommands.emplace_back(new CMoveOrderCommand(nullptr, 3, true));
    apCommands.emplace_back(new CBuildUnitCommand(Tag("PIR"), nullptr, 2, CId(4712, 1), CId(4712, 2), 1));
    apCommands.emplace_back(new CSetControllerCommand(Tag("SWE"), Tag("DAN"), 4));
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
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

TEST_F(GameCommandRegistry, AReadCommandIsACloneNamedAfterTheReader)
{
    std::unique_ptr<CCommand> pRead = ReadText("daily_tick={\n value=3\n range=4\n identity=5\n}\n", "Host");
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(CString("Host"), pRead->GetSessionName());
    EXPECT_NE(CCommandRegistry::GetRegistry().Find(581), pRead.get());
    auto& tick = static_cast<CDailyTickCommand&>(*pRead);
    EXPECT_EQ(3, tick.GetSeed());
    EXPECT_EQ(4, tick.GetCount());
}
