#include "gamestate/gameidler.h"

CGameIdler::~CGameIdler() = default;
