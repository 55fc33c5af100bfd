#include "panels/provincepanelhost.h"

CProvincePanelHost::~CProvincePanelHost() = default;
