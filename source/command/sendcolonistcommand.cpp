#include "command/sendcolonistcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

CSendColonistCommand::CSendColonistCommand() : CEnvoyOrderCommand(_TYPE_, CCountryTag(), 0) {}

CSendColonistCommand::CSendColonistCommand(const CCountryTag& country, std::int32_t iLocation)
    : CEnvoyOrderCommand(_TYPE_, country, iLocation)
{
}

void CSendColonistCommand::Execute()
{
    // Money and colonists were the poster's to check; the order goes out as sent.
    CCountry* pCountry = FindSender();
    if (pCountry != nullptr)
        pCountry->SendColonist(*GetGameState().GetProvince(_iLocation));
    // The colony's province is seen at once, not only from the next day.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->UpdateFogOfWar();
}

std::uint32_t CSendColonistCommand::GetType() const { return _TYPE_; }

CCommand* CSendColonistCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendColonistCommand::IsValid()
{
    // The sender is a real country and the location a province of the game.
    const CCountry* pCountry = FindSender();
    if (pCountry == nullptr)
        return false;
    const CProvince& province = *GetGameState().GetProvince(_iLocation);
    if (province.HasNonMilitaryConstruction())
        return false;
    const CCountryTag& owner = province.GetOwnerTag();
    return !owner.NamesCountry() || owner.GetIndex() == GetCountry().GetIndex();
}
