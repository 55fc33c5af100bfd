/*
 * Destruction adds nothing of its own, and the PostLoad step is empty.
 */
#include "gamestate/construction.h"

CConstruction::~CConstruction() = default;

void CConstruction::PostLoad() {}
