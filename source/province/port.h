// CPort: the harbour of a coastal land province, the sea zone it opens on and the ships
// lying in it. Owned by its province; the units are not owned.
#pragma once

#include "foundation/list.h"

class CProvince;
class CUnit;

class CPort
{
public:
    CPort(CProvince* pProvince, int iSeaZone);
    ~CPort();
    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;

    CProvince* GetProvince() const { return _pProvince; }
    int GetSeaZone() const { return _iSeaZone; }
    CList<CUnit*>& GetUnits() { return _units; }
    const CList<CUnit*>& GetUnits() const { return _units; }

private:
    CProvince* _pProvince;  // the owner of the port
    int _iSeaZone;          // a sea zone id of the map
    CList<CUnit*> _units;   // ships in the harbour; not owned
};
