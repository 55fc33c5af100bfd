// CMusicPlayerBase: the interface through which the screens play music, one file at a time.
// A track is started with Play and then Run: Play starts the file, Run applies the stored
// volume level and sets the play state to playing, on which IsPlaying and HasFinished
// depend.
//
// Promises:
// - GetMusicPlayer never answers null: with nothing installed it installs a silent player;
// - one playlist and one play state (0 stopped, 1 playing, 2 paused) belong to the whole
//   program; every construction of a player sets the state to 0;
// - levels are hundredths of a decibel, -10000 (silence) to 0.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/filelist.h"
#include "foundation/string.h"

class CMusicPlayerBase
{
public:
    enum EPlayState
    {
        _STATE_STOPPED_ = 0,
        _STATE_PLAYING_ = 1,
        _STATE_PAUSED_ = 2
    };

    CMusicPlayerBase();
    virtual ~CMusicPlayerBase();

    // The playlist becomes a copy of the list, its cursor at 0.
    virtual void SetPlaylist(CFileList oList);
    // Starts the file from its beginning; false when it cannot be opened.
    virtual bool Play(const CString& sFile) = 0;
    virtual bool Run() = 0;
    virtual bool Stop() = 0;
    virtual bool TogglePause() = 0;
    // -10000 .. 0; a level outside is refused (false) and still stored.
    virtual bool SetVolumeLevel(std::int32_t iLevel) = 0;
    // The music volume, 0 to 1.
    virtual void SetVolume(float fVolume) = 0;
    virtual std::int32_t GetVolumeLevel() = 0;
    // -10000 (left only) .. 10000 (right only).
    virtual bool SetBalance(std::int32_t iBalance) = 0;
    virtual std::int32_t GetBalance() = 0;
    // True once when the playing track has come to its end.
    virtual bool HasFinished() = 0;
    // Advances the playlist's cursor (wrapping) and plays that entry.
    virtual void PlayNext() = 0;
    // Plays the playlist's first entry; the cursor stays.
    virtual void PlayFirst() = 0;
    virtual bool IsPlaying() = 0;

    static CFileList& GetPlaylist();
    static std::int32_t GetPlayState();

protected:
    static void SetPlayState(std::int32_t iState);
};

// The installed music player; a silent one is made and installed when there is none.
CMusicPlayerBase* GetMusicPlayer();
// Installs and owns a player, deleting an owned one that differs; null empties.
void SetMusicPlayer(CMusicPlayerBase* pPlayer);
