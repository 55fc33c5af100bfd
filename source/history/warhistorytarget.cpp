/*
 * Holds the state that war history entries change, and manages the history root those entries live
 * in. The sides are ordered lists without duplicates, where the position matters because an undone
 * departure has to return to it. Battles and succession are pointers into objects owned by the
 * history entries. Detaching and discarding work on two lists at once, the war's own root and the
 * global root, and keep them in step.
 */
#include "history/warhistorytarget.h"

#include <algorithm>

#include "history/historyrecord.h"
#include "history/warhistory.h"

namespace
{
// Keeps the order of arrival and ignores a value already present. Battles are compared by pointer,
// so two equal results in different objects both count.
template <typename T>
void AddOnce(std::vector<T>& aValues, const T& value)
{
    if (std::find(aValues.begin(), aValues.end(), value) == aValues.end())
        aValues.push_back(value);
}

template <typename T>
void RemoveOne(std::vector<T>& aValues, const T& value)
{
    auto it = std::find(aValues.begin(), aValues.end(), value);
    if (it != aValues.end())
        aValues.erase(it);
}

void InsertOnce(std::vector<CString>& aValues, const CString& sValue, int iPosition)
{
    if (std::find(aValues.begin(), aValues.end(), sValue) != aValues.end())
        return;
    // The position is held within the list: for three tags, -1 becomes 0, 1 stays 1, and 5 becomes
    // 3, which appends.
    const std::size_t iAt = iPosition < 0 ? 0 : std::min(static_cast<std::size_t>(iPosition), aValues.size());
    aValues.insert(aValues.begin() + static_cast<std::ptrdiff_t>(iAt), sValue);
}

int PositionOf(const std::vector<CString>& aValues, const CString& sValue)
{
    auto it = std::find(aValues.begin(), aValues.end(), sValue);
    return it != aValues.end() ? static_cast<int>(it - aValues.begin()) : -1;
}

// A space follows every tag, the last one too: "FRA ENG ".
CString Joined(const std::vector<CString>& aTags)
{
    CString sText;
    for (const CString& sTag : aTags)
        sText += sTag + " ";
    return sText;
}
}

CWarHistoryTarget::CWarHistoryTarget(CWarHistoryBlock* pGlobalRoot)
    : _pHistory(std::make_unique<CWarHistoryBlock>(this, pGlobalRoot)), _pGlobalRoot(pGlobalRoot)
{
}

// Defined here because the unique_ptr to the history root needs the complete CWarHistoryBlock.
CWarHistoryTarget::~CWarHistoryTarget() = default;

void CWarHistoryTarget::AddAttacker(const CString& sTag) { AddOnce(_aAttackers, sTag); }
void CWarHistoryTarget::RemoveAttacker(const CString& sTag) { RemoveOne(_aAttackers, sTag); }
void CWarHistoryTarget::AddDefender(const CString& sTag) { AddOnce(_aDefenders, sTag); }
void CWarHistoryTarget::RemoveDefender(const CString& sTag) { RemoveOne(_aDefenders, sTag); }
void CWarHistoryTarget::InsertAttacker(const CString& sTag, int iPosition) { InsertOnce(_aAttackers, sTag, iPosition); }
void CWarHistoryTarget::InsertDefender(const CString& sTag, int iPosition) { InsertOnce(_aDefenders, sTag, iPosition); }
int CWarHistoryTarget::FindAttacker(const CString& sTag) const { return PositionOf(_aAttackers, sTag); }
int CWarHistoryTarget::FindDefender(const CString& sTag) const { return PositionOf(_aDefenders, sTag); }
void CWarHistoryTarget::AddBattle(const CBattleResult* pBattle) { AddOnce(_aBattles, pBattle); }
void CWarHistoryTarget::RemoveBattle(const CBattleResult* pBattle) { RemoveOne(_aBattles, pBattle); }

CString CWarHistoryTarget::Describe() const
{
    // The sides come from the virtual getters, so a derived class that keeps its own sides is
    // described by those.
    return _sName + ": attackers " + Joined(GetAttackerTexts()) + " defenders " + Joined(GetDefenderTexts()) + " battles "
           + CString(static_cast<int>(_aBattles.size())) + (_pSuccession != nullptr ? " succession" : "") + "\n";
}

CDate CWarHistoryTarget::GetStartDate() const
{
    for (const CHistoryBlock* pChild : _pHistory->GetChildren())
    {
        if (pChild->GetDate().GetYear() > 1)
            return pChild->GetDate();
    }
    return CDate();
}

void CWarHistoryTarget::DetachFromGlobalRoot()
{
    if (_pGlobalRoot == nullptr)
        return;
    // The root keeps its global root for life; a fresh root without one takes the children.
    auto pDetached = std::make_unique<CWarHistoryBlock>(this, nullptr);
    // The children are copied out first because the loop below unlinks them from the very list it
    // would otherwise be walking.
    std::vector<CHistoryBlock*> apChildren;
    for (CHistoryBlock* pChild : _pHistory->GetChildren())
        apChildren.push_back(pChild);
    for (CHistoryBlock* pChild : apChildren)
    {
        _pHistory->UnlinkChild(pChild);
        _pGlobalRoot->UnlinkChild(pChild);
        // Each child brings its own date to the new root, set before AddEntry as when reading.
        pDetached->SetDate(pChild->GetDate());
        pDetached->AddEntry(pChild);
    }
    // The old root is empty by now, so destroying it unlinks nothing from the global root.
    _pHistory = std::move(pDetached);
    _pGlobalRoot = nullptr;
}

void CWarHistoryTarget::DiscardFutureHistory(const CDate& date)
{
    std::vector<CHistoryBlock*> apFuture;
    for (CHistoryBlock* pChild : _pHistory->GetChildren())
    {
        // An entry dated on the given day itself stays.
        if (date < pChild->GetDate())
            apFuture.push_back(pChild);
    }
    for (CHistoryBlock* pChild : apFuture)
    {
        _pHistory->UnlinkChild(pChild);
        if (_pGlobalRoot != nullptr)
            _pGlobalRoot->UnlinkChild(pChild);
        // Both lists must have let go of the child before it is deleted. It must not be applied
        // either, since the war's battles and succession point into their entries.
        delete pChild;
    }
}
