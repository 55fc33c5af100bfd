#include "province/construction.h"

CConstruction::~CConstruction() = default;

void CConstruction::PostLoad() {}
