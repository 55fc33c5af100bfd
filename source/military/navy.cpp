/*
 * Implements a navy as a unit with a list of armies on board. The link runs both ways, from the
 * list to the army and from the army's transport pointer to the navy, and LoadArmy and UnloadArmy
 * change both ends together. Loading a save goes through the same LoadArmy, after the army has
 * passed its checks.
 */
#include "military/navy.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/army.h"
#include "foundation/keywords.h"

#include <cstdio>
#include <ostream>

CNavy::CNavy() : CUnit(false), _iMonthsAtSea(0) {}

CNavy::~CNavy()
{
    // The armies live on after the navy, so their pointers to it have to be cleared.
    for (CArmy* pArmy : _transportedArmies)
        pArmy->SetTransport(nullptr);
    _transportedArmies.Clear();
}

void CNavy::LoadArmy(CArmy* pArmy)
{
    if (pArmy == nullptr)
        return;
    // The other navy must let go before the pointer is overwritten, or it would still list the
    // army.
    if (pArmy->GetTransport() != nullptr && pArmy->GetTransport() != this)
        pArmy->GetTransport()->UnloadArmy(pArmy);
    pArmy->SetTransport(this);
    if (_transportedArmies.Find(pArmy) == nullptr)
        _transportedArmies.AddTail(pArmy);
}

bool CNavy::CanCarry(const CArmy* pArmy) const
{
    if (pArmy == nullptr || pArmy->GetOwnerTag().GetIndex() != GetOwnerTag().GetIndex())
        return false;
    int iAboard = 0;
    for (const CArmy* pCarried : _transportedArmies)
        iAboard += pCarried->GetNumSubUnits();
    // With 5 transports and 3 regiments aboard, an army of 2 fits and one of 3 does not. LoadArmy
    // does not test this itself.
    return iAboard + pArmy->GetNumSubUnits() <= GetNumTransports();
}

CString CNavy::GetSizeText() const
{
    char acText[16];
    std::snprintf(acText, sizeof(acText), "%d", GetNumSubUnits());
    return CString(acText);
}

void CNavy::UnloadArmy(CArmy* pArmy)
{
    if (pArmy == nullptr)
        return;
    // An army whose transport is another navy keeps that link.
    if (pArmy->GetTransport() == this)
        pArmy->SetTransport(nullptr);
    _transportedArmies.Remove(_transportedArmies.Find(pArmy));
}

void CNavy::WriteMembers(CPersistentWriter& writer) const
{
    CUnit::WriteMembers(writer);
    for (const CArmy* pArmy : _transportedArmies)
        writer.WriteObject(_KEYWORD_ARMY_, *pArmy);
    writer.WriteInt(_KEYWORD_AT_SEA_, _iMonthsAtSea);
}

void CNavy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_AT_SEA_)
        reader.ReadInt(_iMonthsAtSea);
    else if (iKey == _KEYWORD_ARMY_)
        ReadCarriedArmy(reader);
    else
        CUnit::HandleToken(reader, iKey);
}

void CNavy::ReadCarriedArmy(CPersistentReader& reader)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        reader.SkipValue();
        return;
    }
    CArmy* pArmy = new CArmy();
    // The navy's own owner must be known by now; the army gets it before its block is read.
    pArmy->SetOwnerTag(GetOwnerTag());
    reader.ReadObject(*pArmy);
    const CCountryDatabase* pDatabase = GetCountryDatabase();
    const int iIndex = GetOwnerTag().GetIndex();
    // Index 0 is not accepted as an owner, and the upper bound guards the database lookup.
    CCountry* pOwner = pDatabase != nullptr && iIndex > 0 && iIndex < pDatabase->GetCount()
        ? pDatabase->GetCountry(GetOwnerTag()) : nullptr;
    if (pOwner == nullptr)
    {
        // Nobody would own it: it would outlive the game.
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Army " << pArmy->GetId().GetNumber() << " aboard a navy of " << GetOwnerTag().GetText()
            << " dropped: no country owns it" << std::endl;
        DiscardReadUnit(pArmy);
        return;
    }
    // Both rejections come before LoadArmy, so a discarded army is never on the navy's list.
    if (!pArmy->CheckReadUnit())
    {
        DiscardReadUnit(pArmy);
        return;
    }
    LoadArmy(pArmy);
    pOwner->AddUnit(pArmy);
}
