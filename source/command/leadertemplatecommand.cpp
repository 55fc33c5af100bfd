/*
 * Turns a leader template held in the command into a real leader of a country. The shared base
 * class reads, writes and copies the country and template; the two commands differ in where name
 * and skills come from and in what the leader costs. On execution each completes its own template
 * first, then copies it into a newly registered leader and adds that to the country, so the
 * template never enters the game itself.
 */
#include "command/leadertemplatecommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    // The tag is tested before the lookup, so a tag that names no country gives null.
    CCountry* FindCountry(const CCountryTag& tag) { return tag.NamesCountry() ? PeekCountry(tag) : nullptr; }

    // The ledger category of what leaders cost.
    constexpr int EXPENSE_LEADERS = 19;

    // A registered leader of the next leader id, a copy of the template.
    CLeader* NewLeaderLike(const CLeader& held)
    {
        CLeader* pLeader = new CLeader();
        // Ids are handed out in sequence, so this may run only while a command executes, in the
        // same order on every machine; an extra call on one machine would shift the later ids
        // there.
        pLeader->AssignNewId();
        pLeader->CopyFrom(held);
        return pLeader;
    }
}

CLeaderTemplateCommand::CLeaderTemplateCommand(std::uint32_t iType, const CCountryTag& country)
    : CCommand(iType, false, 0, 0), _country(country)
{
}

CLeaderTemplateCommand::CLeaderTemplateCommand(const CLeaderTemplateCommand& other)
    : CCommand(other), CCountryOrder(other), _country(other._country)
{
    // The template is copied by CopyFrom instead of in the initialiser list, so the new command's
    // leader is default-constructed and then takes over the template's contents.
    _leader.CopyFrom(other._leader);
}

void CLeaderTemplateCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteObject(_KEYWORD_LEADER_, _leader);
}

void CLeaderTemplateCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LEADER_:
        // Reads straight into the held template, so values it already had stay unless the block
        // sets them.
        reader.ReadObject(_leader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CLeaderTemplateCommand::IsLobbyCommand() const { return false; }

bool CLeaderTemplateCommand::MayClientSend() const { return true; }

CCountryTag CLeaderTemplateCommand::GetOrderingCountry() const { return _country; }

CCreateLeaderCommand::CCreateLeaderCommand() : CLeaderTemplateCommand(_TYPE_, CCountryTag()) {}

CCreateLeaderCommand::CCreateLeaderCommand(const CCountryTag& country, int iLeaderType)
    : CLeaderTemplateCommand(_TYPE_, country)
{
    // Only the type is fixed when the order is given; name and skills are filled in by Execute.
    GetTemplate().SetType(iLeaderType);
}

void CCreateLeaderCommand::Execute()
{
    CCountry* pCountry = FindCountry(GetCountry());
    if (pCountry == nullptr)
        return;
    CLeader& held = GetTemplate();
    const bool bLand = held.IsLandLeader();
    // General and admiral types draw on different traditions. The value is taken before the
    // reduction at the end, so the new leader profits from the full tradition.
    const CFixedPoint fTradition = bLand ? pCountry->GetArmyTradition() : pCountry->GetNavyTradition();
    // Name and skills come from the synchronised generator, alike on every machine.
    held.SetName(pCountry->PickLeaderName());
    // Tradition is scaled to percent: 0.4 becomes 40. The name is drawn before the skills, and
    // swapping the two would change what the generator yields for each.
    held.GenerateSkills(GetCountry(), fTradition * CFixedPoint(100));
    pCountry->AddLeader(NewLeaderLike(held), GetGameState().GetDate(), true);
    pCountry->UseEnvoy(CCountry::GetLeaderEnvoyKind(held.GetType()));
    pCountry->Spend(EXPENSE_LEADERS, GetLeaderCost(held.GetType(), GetCountry()));
    pCountry->UpdateStatistics();
    // The share that remains after the define's cut. With a define of 0.1, for example, a
    // tradition of 0.5 falls to 0.45. Only the tradition of the leader's own branch is reduced.
    const CFixedPoint fKept = CFixedPoint(1) - GetDefines()->GetMilitary(31);
    if (bLand)
        pCountry->SetArmyTradition(pCountry->GetArmyTradition() * fKept);
    else
        pCountry->SetNavyTradition(pCountry->GetNavyTradition() * fKept);
}

std::uint32_t CCreateLeaderCommand::GetType() const { return _TYPE_; }

CCommand* CCreateLeaderCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateLeaderCommand::IsValid()
{
    const int iType = GetLeader().GetType();
    const CCountry* pCountry = FindCountry(GetCountry());
    // The type can come from a read block, so its range is checked before it reaches
    // CanRecruitLeader.
    return pCountry != nullptr && iType >= CLeader::_TYPE_GENERAL_ && iType <= CLeader::_TYPE_EXPLORER_ &&
           pCountry->CanRecruitLeader(iType);
}

CConvertKingCommand::CConvertKingCommand() : CLeaderTemplateCommand(_TYPE_, CCountryTag()) {}

CConvertKingCommand::CConvertKingCommand(const CCountryTag& country) : CLeaderTemplateCommand(_TYPE_, country)
{
    GetTemplate().SetType(CLeader::_TYPE_GENERAL_);
    // Default construction and reading do not pass here; a command that was read has its name from
    // the leader block.
    const CCountry* pCountry = FindCountry(country);
    if (pCountry != nullptr && pCountry->GetMonarch() != nullptr)
        GetTemplate().SetName(pCountry->GetMonarch()->GetName());
}

void CConvertKingCommand::Execute()
{
    CCountry* pCountry = FindCountry(GetCountry());
    if (pCountry == nullptr)
        return;
    CMonarch* pRuler = pCountry->GetMonarch();
    // (0.5 x tradition + 0.5) x 100 / 9 x the ruler's military skill, in this order.
    CFixedPoint fTradition = CFixedPoint::FromRaw(500) * pCountry->GetArmyTradition();
    // With an army tradition of 0.5 the sum is 0.25 + 0.5 = 0.75, then 75, then about 8.33, and a
    // military skill of 3 makes about 25. Even with no tradition, half of the full factor remains.
    // The division rounds before the last multiplication, so reordering the steps could change the
    // result.
    fTradition += CFixedPoint::FromRaw(500);
    fTradition *= CFixedPoint(100);
    fTradition /= CFixedPoint(9);
    fTradition *= CFixedPoint(pRuler->GetMIL());
    CLeader& held = GetTemplate();
    held.GenerateSkills(GetCountry(), fTradition);
    CLeader* pLeader = NewLeaderLike(held);
    // Unlike recruiting, this uses no envoy, spends nothing and leaves the tradition as it is.
    pCountry->AddLeader(pLeader, GetGameState().GetDate(), false);
    // Links the ruler to the registered leader, not to the template, which lives only as long as
    // the command.
    pRuler->SetLeader(pLeader);
}

std::uint32_t CConvertKingCommand::GetType() const { return _TYPE_; }

CCommand* CConvertKingCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConvertKingCommand::IsValid()
{
    const CCountry* pCountry = FindCountry(GetCountry());
    // Execute uses the ruler without a null test, so it depends on this check having passed.
    return pCountry != nullptr && pCountry->CanRulerLead();
}
