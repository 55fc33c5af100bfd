/*
 * Stores the province pointer without using it, and identifies the holder as a province's.
 */
#include "database/provincemodifiers.h"

CProvinceModifiers::CProvinceModifiers(CProvince* pProvince) : _pProvince(pProvince) {}

CProvinceModifiers::~CProvinceModifiers() = default;

bool CProvinceModifiers::IsProvinceModifiers() const
{
    return true;
}
