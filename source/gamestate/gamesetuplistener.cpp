/*
 * Finds the listener by fixed id, then cross-casts, as the interface has no base class.
 */
#include "gamestate/gamesetuplistener.h"

#include "foundation/idobject.h"
#include "foundation/idregistry.h"

CGameSetupListener::~CGameSetupListener() = default;

CGameSetupListener* CGameSetupListener::Find()
{
    return dynamic_cast<CGameSetupListener*>(FindIdObject(GetFixedId()));
}
