#include "gamestate/gameidler.h"

CGameIdler::~CGameIdler() = default;

void CGameIdler::ShowEvent(const CEvent&, const CEventScope&) {}
