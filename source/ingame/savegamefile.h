// Save files of the running game: the rules for the name a save is written under, and the
// writing. A typed name comes from the player: it is trimmed and given the ".qev" extension,
// and it names a file of the "save games" folder only, by the rule every save name follows
// (CGameState::IsValidSaveFileName: a separator, ':', "..", a leading dot, a control
// character or a name past MAX_BYTES is refused), so a name typed here can be sent to the
// other machines of a network game. A proposed name is the player's country and the date,
// which the same rules always admit. Files are written whole: under a
// temporary name in the same folder, renamed over the old file once every byte is out, so a
// failed write leaves the old file as it was.
#pragma once

#include <cstddef>

#include "foundation/string.h"
#include "gamestate/gamestate.h"

class CByteBuffer;
class CDate;

namespace savegamefile
{
// The folder of every save, as the game writes paths.
constexpr const char* FOLDER = "save games";
constexpr const char* EXTENSION = CGameState::SAVE_EXTENSION;
// The longest file name, the extension included.
constexpr std::size_t MAX_BYTES = CGameState::MAX_SAVE_FILE_BYTES;

enum class EVerdict
{
    _EMPTY_,     // nothing left after trimming: nothing happens
    _REFUSED_,   // shown to the player and not written
    _ACCEPTED_
};

struct SResult
{
    EVerdict _eVerdict;
    CString _sFileName;   // with its extension; set for a refused name too (for the message)
};

// Leading and trailing blanks, tabs and line breaks go; a name that does not end in ".qev"
// after a first character gets it appended (game.QEV becomes game.QEV.qev).
SResult FromTyped(const CString& sTyped);
// The file name is one file of the save folder and within the bound.
bool IsAllowed(const CString& sFileName);
// "save games\" and the file name.
CString PathOf(const CString& sFileName);
// The country's name with every blank as "_", then year_month_day counted from 1; "mp_"
// before it in a multiplayer game.
CString Propose(const CString& sCountryName, const CDate& date, bool bMultiplayer);

// The game state into the file (a path as the game writes it). Throws CFileException when
// the file cannot be opened or not every byte reached the disc.
void Write(const CString& sPath);
// A whole file as it is on disc. Throws CFileException when it cannot be read.
void Read(const CString& sPath, CByteBuffer& bytes);
// The bytes as the whole file. Throws CFileException when they were not all written.
void WriteBytes(const CString& sPath, const CByteBuffer& bytes);
}
