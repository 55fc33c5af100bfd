/*
 * Gives the accessors neutral defaults: reads return an empty text, 0 or false and writes do
 * nothing, so a derived target overrides just those for which it keeps values.
 */
#include "history/historytarget.h"

CHistoryTarget::~CHistoryTarget() = default;

CString CHistoryTarget::GetText(std::uint32_t) const
{
    return CString();
}

void CHistoryTarget::SetText(std::uint32_t, const CString&) {}

int CHistoryTarget::GetInteger(std::uint32_t) const
{
    return 0;
}

void CHistoryTarget::SetInteger(std::uint32_t, int) {}

void CHistoryTarget::AddToList(std::uint32_t, const CString&) {}

void CHistoryTarget::RemoveFromList(std::uint32_t, const CString&) {}

bool CHistoryTarget::HasThing(const CString&) const
{
    return false;
}

void CHistoryTarget::AddThing(const CString&) {}

void CHistoryTarget::RemoveThing(const CString&) {}
