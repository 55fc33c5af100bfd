#include "military/combat.h"

CCombat::~CCombat() = default;

void CCombat::RemoveUnit(CUnit*, bool) {}
