/*
 * Defines the shared counters for person and unit ids, which start at 1 and return there on Reset.
 */
#include "gamestate/personids.h"

std::int32_t CPersonIds::_iMonarch = 1;
std::int32_t CPersonIds::_iCardinal = 1;
std::int32_t CPersonIds::_iLeader = 1;
std::int32_t CPersonIds::_iAdvisor = 1;
std::int32_t CPersonIds::_iRebel = 1;
std::int32_t CPersonIds::_iUnit = 1;

void CPersonIds::Reset()
{
    _iMonarch = 1;
    _iCardinal = 1;
    _iLeader = 1;
    _iAdvisor = 1;
    _iRebel = 1;
    _iUnit = 1;
}
