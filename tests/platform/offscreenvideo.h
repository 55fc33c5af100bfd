// Test helper: SDL video on the offscreen driver for the life of a test, so that tests of the
// display layer need no display. A driver the caller chose (SDL_VIDEODRIVER) stays.
#pragma once

#include <stdlib.h>

#include <string>

#include <SDL2/SDL.h>

class COffscreenVideo
{
public:
    COffscreenVideo() = default;
    ~COffscreenVideo() { Stop(); }
    COffscreenVideo(const COffscreenVideo&) = delete;
    COffscreenVideo& operator=(const COffscreenVideo&) = delete;

    // False where SDL cannot start video here; the reason is then SDL's.
    bool Start(std::string& sReason)
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            sReason = SDL_GetError();
            return false;
        }
        _bStarted = true;
        return true;
    }

    void Stop()
    {
        if (_bStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _bStarted = false;
    }

private:
    bool _bStarted = false;   // this helper started video and stops it
};
