/*
 * Carries a save as one owned buffer from the constructor or the token reader to the current
 * screen. HandleToken accepts or refuses the bytes, IsValid then tells whether there is a save to
 * run with, and Execute hands over a duplicate.
 */
#include "command/loadgamecommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CLoadGameCommand::CLoadGameCommand() : CCommand(_TYPE_, false, 0, 0) {}

CLoadGameCommand::CLoadGameCommand(const CByteBuffer& game)
    : CCommand(_TYPE_, false, 0, 0), _pGame(std::make_unique<CByteBuffer>(game))
{
}

CLoadGameCommand::CLoadGameCommand(const CLoadGameCommand& other)
    : CCommand(other), _pGame(other._pGame != nullptr ? std::make_unique<CByteBuffer>(*other._pGame) : nullptr)
{
}

CLoadGameCommand::~CLoadGameCommand() = default;

void CLoadGameCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    if (_pGame != nullptr)
        writer.WriteData(_KEYWORD_GAME_, *_pGame);
}

void CLoadGameCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_GAME_)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    // Read into a fresh buffer, so a failed or oversized block leaves no partial bytes behind; it
    // also clears a save set by an earlier "game" key.
    auto pGame = std::make_unique<CByteBuffer>();
    if (reader.ReadData(*pGame, MAX_GAME_BYTES) && pGame->GetSize() <= MAX_GAME_BYTES)
        _pGame = std::move(pGame);
    else
        _pGame.reset();
}

void CLoadGameCommand::Execute()
{
    // The save is dereferenced untested, so IsValid must have held. The command keeps its own
    // buffer and can still be cloned or written afterwards.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->LoadGame(new CByteBuffer(*_pGame));
}

std::uint32_t CLoadGameCommand::GetType() const { return _TYPE_; }

bool CLoadGameCommand::IsLobbyCommand() const { return true; }

CCommand* CLoadGameCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CLoadGameCommand::IsValid() { return _pGame != nullptr && _pGame->GetSize() <= MAX_GAME_BYTES; }
