/*
 * Holds the installed player, the playlist and the play state as program-wide data behind static
 * and free functions. The installed player is made on first request, replaced through
 * SetMusicPlayer and deleted at program exit if still owned.
 */
#include "shell/musicplayerbase.h"

#include <utility>

#include "shell/nullmusicplayer.h"

namespace
{
    std::int32_t s_iPlayState = CMusicPlayerBase::_STATE_STOPPED_;

    struct SMusicPlayerHolder
    {
        bool _bOwns = false;
        CMusicPlayerBase* _pPlayer = nullptr;

        ~SMusicPlayerHolder()
        {
            if (_bOwns)
                delete _pPlayer;
        }
    };

    SMusicPlayerHolder& GetHolder()
    {
        // Built on first use, so it is ready even for calls made during static initialization
        // elsewhere.
        static SMusicPlayerHolder s_oHolder;
        return s_oHolder;
    }
}

CMusicPlayerBase::CMusicPlayerBase()
{
    // This resets the shared state even if another player is installed and playing.
    s_iPlayState = _STATE_STOPPED_;
}

CMusicPlayerBase::~CMusicPlayerBase()
{
}

void CMusicPlayerBase::SetPlaylist(CFileList oList)
{
    // The cursor is reset after the copy, which may bring the source list's cursor along.
    GetPlaylist() = oList;
    GetPlaylist().Reset();
}

CFileList& CMusicPlayerBase::GetPlaylist()
{
    static CFileList s_oPlaylist;
    return s_oPlaylist;
}

std::int32_t CMusicPlayerBase::GetPlayState()
{
    return s_iPlayState;
}

void CMusicPlayerBase::SetPlayState(std::int32_t iState)
{
    s_iPlayState = iState;
}

CMusicPlayerBase* GetMusicPlayer()
{
    SMusicPlayerHolder& oHolder = GetHolder();
    if (oHolder._pPlayer == nullptr)
    {
        oHolder._pPlayer = new CNullMusicPlayer();
        oHolder._bOwns = true;
    }
    return oHolder._pPlayer;
}

void SetMusicPlayer(CMusicPlayerBase* pPlayer)
{
    SMusicPlayerHolder& oHolder = GetHolder();
    // Installing the current player again must not delete it, as the pointer stays in use.
    if (pPlayer != oHolder._pPlayer)
    {
        if (oHolder._bOwns)
            delete oHolder._pPlayer;
        oHolder._pPlayer = pPlayer;
    }
    // Null leaves nothing owned, and the next GetMusicPlayer makes a silent player.
    oHolder._bOwns = pPlayer != nullptr;
}
