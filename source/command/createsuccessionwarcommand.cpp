/*
 * Starts a war between two countries and draws a third into it on the attacking side. The three
 * tags travel as text and are resolved to countries only when the command is tested or executed.
 * IsValid looks at the two opponents, and Execute lets DeclareWar decide first, because the rest
 * works on the war that call leaves in their relation.
 */
#include "command/createsuccessionwarcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomacysupport.h"
#include "military/war.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CCreateSuccessionWarCommand::CCreateSuccessionWarCommand() : CCommand(_TYPE_, false, 0, 0) {}

CCreateSuccessionWarCommand::CCreateSuccessionWarCommand(const CCountryTag& target, const CCountryTag& first,
                                                         const CCountryTag& second)
    : CCommand(_TYPE_, false, 0, 0), _target(target), _first(first), _second(second)
{
}

void CCreateSuccessionWarCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_TARGET_, _target);
    WriteCountryTag(writer, _KEYWORD_FIRST_, _first);
    WriteCountryTag(writer, _KEYWORD_SECOND_, _second);
}

void CCreateSuccessionWarCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TARGET_:
        _target = ReadCountryTag(reader);
        break;
    case _KEYWORD_FIRST_:
        _first = ReadCountryTag(reader);
        break;
    case _KEYWORD_SECOND_:
        _second = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CCreateSuccessionWarCommand::Execute()
{
    // When the declaration is refused, nothing after it happens: no ally joins, no alliance ends
    // and no message is posted.
    if (!DeclareWar(_first, _second))
        return;
    CCountry* pFirst = PeekCountry(_first);
    CWar* pWar = pFirst->GetRelation(_second)->GetWar();
    CCountry* pTarget = PeekCountry(_target);
    // The war is already declared at this point. Returning here skips the target's part and the
    // report but does not take the declaration back.
    if (pWar == nullptr || pTarget == nullptr)
        return;
    pWar->AddAttacker(_target, true, false);
    pWar->SetSuccessionTarget(_target);
    // Naming waits until the war has its extra attacker and its succession target.
    pWar->CreateName(true, false);
    // The target now fights against _second, so an alliance between those two cannot stay.
    DiplomacySupport::EndAlliance(_target, _second);

    CList<CMessageValue> values = DiplomacySupport::LocalTitleValues();
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_MARS"));
    values.AddTail(CMessageValue::Plain("FIRST", _first.GetName()));
    values.AddTail(CMessageValue::Plain("SECOND", _second.GetName()));
    values.AddTail(CMessageValue::Plain("TARGET", _target.GetAdjective()));
    values.AddTail(CMessageValue::Plain("NATION", _target.GetName()));
    // The one step that depends on the local player. It stays behind all changes to the game, so
    // machines differ only in whether they show the message.
    if (DiplomacySupport::LocalPlayerSees(_target))
        DiplomacySupport::Post("SUCCESSIONWAR", values, _target, CCountryTag(), nullptr);
}

std::uint32_t CCreateSuccessionWarCommand::GetType() const { return _TYPE_; }

bool CCreateSuccessionWarCommand::IsLobbyCommand() const { return false; }

CCommand* CCreateSuccessionWarCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateSuccessionWarCommand::IsValid()
{
    const CGameState& state = GetGameState();
    // Indexes are bounded before GetCountry uses them. The null tests further down likewise stand
    // before Exists and IsAtWarWith, as && stops at the first false.
    if (!_first.NamesCountry() || !_second.NamesCountry() || _first.GetIndex() >= state.GetCountryCount() ||
        _second.GetIndex() >= state.GetCountryCount())
        return false;
    const CCountry* pFirst = state.GetCountry(_first.GetIndex());
    const CCountry* pSecond = state.GetCountry(_second.GetIndex());
    return pFirst != nullptr && pSecond != nullptr && pFirst->Exists() && pSecond->Exists() &&
           !pFirst->IsAtWarWith(_second);
}

bool CCreateSuccessionWarCommand::MayClientSend() const { return true; }

// The order belongs to the contested country, not to _first, although _first is the one that
// declares the war.
CCountryTag CCreateSuccessionWarCommand::GetOrderingCountry() const { return _target; }
