#include "panels/unitwindowhost.h"

CUnitWindowHost::~CUnitWindowHost() = default;
