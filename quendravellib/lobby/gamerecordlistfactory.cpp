/*
 * Hands out a new heap record per call and keeps no pointer to it.
 */
#include "lobby/gamerecordlistfactory.h"

#include "lobby/gamerecord.h"

CPersistent* CGameRecordListFactory::HandleToken(CPersistentReader&, std::uint32_t)
{
    return new CGameRecord();
}
