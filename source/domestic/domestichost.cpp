/*
 * Gives the map calls empty defaults, so a host without a map need not override them.
 */
#include "domestic/domestichost.h"

#include <algorithm>

CDomesticHost::~CDomesticHost() = default;

// 5 gives frame 2; 1 is held at 0, 12 at 6.
std::int32_t CDomesticHost::GetSkillFrame(std::int32_t iValue) { return std::clamp(iValue - 3, 0, 6); }

void CDomesticHost::ClearSelection() {}

void CDomesticHost::SelectProvince(CProvince*) {}

void CDomesticHost::CenterOnProvince(CProvince*) {}

void CDomesticHost::ShowProvince(CProvince*) {}

void CDomesticHost::ClosePeaceWindow() {}
