// CGameState: the one game state of the program run (see CGameStateBase), with the flags of
// the running game (loaded from a save, tutorial, screen notification), its set-up, and
// saving and loading.
//
// Save games live in the user folder's "save games", one text file per name plus ".qev",
// written through a temporary file renamed into place. A name from the player is a bare
// file name: one with a separator or ".." is refused. A load that fails part-way returns
// false and leaves the state reset with the loaded flag clear, never half a game.
#pragma once

#include "gamestate/gamestatebase.h"

class CGameState : public CGameStateBase
{
public:
    CGameState();
    ~CGameState() override;

    // Once, after the databases and the map: clears the screen and the flags, resets, and
    // takes the province and country lists.
    void Init();
    void ClearLoadedGame() { _bLoadedGame = false; }
    bool IsLoadedGame() const { return _bLoadedGame; }
    bool IsTutorial() const { return _bTutorial; }
    void SetTutorial(bool bValue) { _bTutorial = bValue; }
    int GetTutorialNumber() const { return _iTutorialNumber; }
    void SetTutorialNumber(int iNumber) { _iTutorialNumber = iNumber; }
    bool NotifiesScreen() const { return _bNotifyScreen; }
    void SetNotifyScreen(bool bValue) { _bNotifyScreen = bValue; }

    // Reads a save file (a path as the game writes it); false when it could not be read.
    bool LoadFile(const CString& sPath);
    // Resets the state and reads it from an open reader; false when the read failed, and
    // then the state is reset again and the loaded flag clear.
    bool LoadFromReader(CPersistentReader& reader);
    // Writes "save games\<name>.qev"; false for a refused name or a failed write.
    bool SaveGame(const CString& sName) const;
    // Reads "save games\<name>.qev"; false for a refused name or a failed read.
    bool LoadGame(const CString& sName);

    // A bare file name: not empty, no '/' or '\', no "..".
    static bool IsValidSaveName(const CString& sName);
    // "save games\<name>.qev"; empty for a refused name.
    static CString GetSavePath(const CString& sName);

private:
    bool _bLoadedGame;      // a save game has been read into the state
    bool _bTutorial;
    int _iTutorialNumber;   // the tutorial the in-game controller starts
    bool _bNotifyScreen;    // model changes call the screen's change notification
};

// The game state, made on first use; deleted at program exit.
CGameState& GetGameState();
// Null before the first GetGameState.
CGameState* PeekGameState();
