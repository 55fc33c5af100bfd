/*
 * Sets up the scope's two fields, which callers then read and change through the inline accessors.
 */
#include "database/eventscope.h"

CEventScope::CEventScope() : _sCountryTag("---"), _iProvince(0) {}

CEventScope::CEventScope(const CString& sCountryTag, int iProvince) : _sCountryTag(sCountryTag), _iProvince(iProvince) {}
