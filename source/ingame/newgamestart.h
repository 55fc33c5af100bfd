// CNewGameStart: starts a new game at the start date with one country for the local player
// and makes the in-game controller the next screen. It is what the front end's launch does
// for a single-player game; the program's stand-in screen and its start seam use it.
//
// The player and the country are set up by commands through the application's session
// ("addplayer", "set_controller"), as the front end's game set-up posts them. A tag that
// names no country of the game with provinces is refused: one Error line, a message box,
// and nothing changes.
#pragma once

#include "foundation/string.h"

class CQevApplication;
class CQevIdler;

class CNewGameStart
{
public:
    // The controller made and handed to the application as the next screen; null when the
    // tag was refused.
    static CQevIdler* Start(CQevApplication& application, const CString& sTag);
    // The local player and the country through the session's set-up commands; false (and
    // logged) when the tag is refused or the country did not go to this machine.
    static bool SetUpPlayer(CQevApplication& application, const CString& sTag);
    // The tag as the start seam gives it names a country that exists at the start date.
    static bool IsPlayableTag(const CString& sTag);
    // The first country of the country database that is playable; empty when none is.
    static CString GetDefaultTag();
};
