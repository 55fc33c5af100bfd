// CConstruction: a building, unit or colonist in progress in a province. Nothing is built
// yet; the game state calls its post-load step for every construction of a loaded game.
#pragma once

class CConstruction
{
public:
    virtual ~CConstruction();

    // Reconnects what the save named by id once every block is read.
    virtual void PostLoad();
};
