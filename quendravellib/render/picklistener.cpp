/*
 * Supplies the default area test, which contains no point until a widget overrides it.
 */
#include "render/picklistener.h"

CPickListener::~CPickListener() = default;

bool CPickListener::ContainsPoint(const CVector2&) const { return false; }
