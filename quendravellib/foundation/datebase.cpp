/*
 * Starts a date at the bias, which reads back as raw 0, and supplies neutral text methods for
 * derived classes to override.
 */
#include "foundation/datebase.h"

CDateBase::CDateBase() : _iStored(DATE_BIAS) {}

CString CDateBase::GetAsText(const CString&) const
{
    return CString();
}

void CDateBase::SetFromText(const CString&) {}
