#include "province/port.h"

CPort::CPort(CProvince* pProvince, int iSeaZone) : _pProvince(pProvince), _iSeaZone(iSeaZone) {}

CPort::~CPort() = default;
