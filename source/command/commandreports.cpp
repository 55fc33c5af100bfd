/*
 * Tells whether a country is the local player's, collects its title values and dispatches
 * messages. These functions do not call each other: DispatchReport posts whatever it is given, so
 * the caller tests the tag first.
 */
#include "command/commandreports.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "shell/soundsystem.h"

bool IsLocalPlayersCountry(const CCountryTag& tag)
{
    return tag.GetIndex() != 0 && GetGameState().GetPlayerTag().GetIndex() == tag.GetIndex();
}

CList<CMessageValue> TitleValues(const CCountryTag& tag)
{
    // A tag without a country is never looked up and gives an empty list.
    const CCountry* pCountry = tag.NamesCountry() ? PeekCountry(tag) : nullptr;
    return pCountry != nullptr ? pCountry->GetMessageValues() : CList<CMessageValue>();
}

void DispatchReport(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                    CProvince* pProvince, const CCountryTag& target)
{
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    const CMessage message(pTypes->Find(pType), values, actor, pProvince, target, CString(), NULL_ID);
    pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
}

