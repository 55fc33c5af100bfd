/*
 * Construction, destruction and Reset all leave the object without any contents.
 */
#include "gamestate/diplomacy.h"

CDiplomacy::CDiplomacy() = default;

CDiplomacy::~CDiplomacy() = default;

void CDiplomacy::Reset() {}
