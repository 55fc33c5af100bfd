/*
 * Builds messages for the player of this machine and hands them to the message type database.
 * PostCountryNews chooses one of two type names by testing the player against the country, then
 * PostCommandMessage finds the type by name and dispatches. The tests read the player's tag from
 * the game state at each call, keeping no copy.
 */
#include "command/commandmessages.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/id.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"

CList<CMessageValue> LocalPlayerTitleValues()
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    const CCountry* pCountry = player.NamesCountry() ? PeekCountry(player) : nullptr;
    return pCountry != nullptr ? pCountry->GetMessageValues() : CList<CMessageValue>();
}

bool IsLocalPlayer(const CCountryTag& tag)
{
    // Without the first test a null tag would match a machine whose player has no country, as 0 ==
    // 0.
    return tag.GetIndex() != 0 && GetGameState().GetPlayerTag().GetIndex() == tag.GetIndex();
}

bool LocalPlayerKnowsCapitalOf(const CCountryTag& tag)
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    if (!player.NamesCountry() || !tag.NamesCountry())
        return false;
    const CProvince* pCapital = GetGameState().GetCapitalProvince(tag);
    return pCapital != nullptr && pCapital->IsDiscoveredBy(player);
}

void PostCommandMessage(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                        CProvince* pProvince, const CCountryTag& target, bool bJump)
{
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    const CMessage message(pTypes->Find(CString(pType)), values, actor, pProvince, target, CString(), CId());
    if (bJump)
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    else
        pTypes->Dispatch<CMessageTypeDatabase>(message, nullptr, nullptr);
}

void PostCountryNews(const char* pOwnType, const char* pOtherType, const CList<CMessageValue>& values,
                     const CCountryTag& country, bool bJump)
{
    // The own country is tested first, so one call posts at most one message, and a country whose
    // capital is undiscovered posts none.
    if (IsLocalPlayer(country))
        PostCommandMessage(pOwnType, values, country, nullptr, CCountryTag(), bJump);
    else if (LocalPlayerKnowsCapitalOf(country))
        PostCommandMessage(pOtherType, values, country, nullptr, CCountryTag(), bJump);
}
