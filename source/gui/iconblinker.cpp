/*
 * Hands each frame's update to the button blinker built on the icon.
 */
#include "gui/iconblinker.h"

#include "gui/icon.h"

CIconBlinker::CIconBlinker(CIcon* pIcon) : _pIcon(pIcon), _Blinker(pIcon) {}

CIconBlinker::~CIconBlinker() = default;

bool CIconBlinker::Update() { return _Blinker.Update(); }
