/*
 * Carries a whole bookmark by value and hands it to whatever screen is current at execution. A
 * received command starts from the default constructor and gets its bookmark through HandleToken,
 * which mirrors WriteMembers.
 */
#include "command/selectbookmarkcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CSelectBookmarkCommand::CSelectBookmarkCommand() : CCommand(_TYPE_, false, 0, 0) {}

CSelectBookmarkCommand::CSelectBookmarkCommand(const CBookmark& bookmark)
    : CCommand(_TYPE_, false, 0, 0), _bookmark(bookmark)
{
}

void CSelectBookmarkCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_BOOKMARK_, _bookmark);
}

void CSelectBookmarkCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Keys other than the bookmark's must go on to the base class, or its own fields would not be
    // read.
    if (iKey == _KEYWORD_BOOKMARK_)
        reader.ReadObject(_bookmark);
    else
        CCommand::HandleToken(reader, iKey);
}

void CSelectBookmarkCommand::Execute()
{
    // With no screen the command has no effect, though IsValid still accepts it.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->SelectBookmark(_bookmark);
}

std::uint32_t CSelectBookmarkCommand::GetType() const { return _TYPE_; }

bool CSelectBookmarkCommand::IsLobbyCommand() const { return true; }

CCommand* CSelectBookmarkCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSelectBookmarkCommand::IsValid() { return true; }
