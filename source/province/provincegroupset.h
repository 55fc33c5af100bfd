// CProvinceGroupSet: the coarser layer over the province groups that the computer player
// reads; after a rebuild every set holds exactly one group and is listed at the country that
// controls it.
#pragma once

#include <vector>

class CProvinceGroup;

class CProvinceGroupSet
{
public:
    std::vector<CProvinceGroup*> _apGroups;     // not owned
};
