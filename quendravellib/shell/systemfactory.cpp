/*
 * Keeps the installed factory together with the global clock that belongs to it, and filters
 * folder listings by name. Installing replaces factory and clock as a pair, while GetSystemFactory
 * only fills an empty slot and makes no clock. The slot, the clock and the mouse kind are plain
 * statics without a lock.
 */
#include "shell/systemfactory.h"

#include "foundation/hostpath.h"

#include <new>

#include "shell/clock.h"
#include "shell/nullsystemfactory.h"

namespace
{
CSystemFactory* g_pInstalledFactory = nullptr;
}

CClock* CSystemFactory::_pGlobalClock = nullptr;
std::int32_t CSystemFactory::_iMouseKind = 0;

CSystemFactory::CSystemFactory() = default;

CSystemFactory::~CSystemFactory()
{
    // Only the installed factory owns the global clock; another one going must not take it.
    if (g_pInstalledFactory != this)
        return;
    g_pInstalledFactory = nullptr;
    delete _pGlobalClock;
    _pGlobalClock = nullptr;
}

double CSystemFactory::GetTime() const
{
    return _pGlobalClock != nullptr ? _pGlobalClock->Now() : 0.0;
}

bool CSystemFactory::HasSuffix(const CString& sName, const CString& sSuffix)
{
    const std::size_t iNameLength = sName.Length();
    const std::size_t iSuffixLength = sSuffix.Length();
    // Keeps the unsigned subtraction below from wrapping. For "a.txt" and ".txt" the comparison
    // starts at 5 - 4 = 1.
    if (iNameLength < iSuffixLength)
        return false;
    return sName.ToStdString().compare(iNameLength - iSuffixLength, iSuffixLength, sSuffix.ToStdString()) == 0;
}

std::vector<CString> CSystemFactory::ListFiles(const CString& sFolder, const CString& sSuffix)
{
    std::vector<CString> asResult;
    for (const CString& sName : CHostPath::ListForReading(sFolder, false))
    {
        if (HasSuffix(sName, sSuffix))
            asResult.push_back(sName);
    }
    return asResult;
}

std::vector<CString> CSystemFactory::ListFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                                    const CString& sSuffix)
{
    std::vector<CString> asResult;
    for (const CString& sName : ListFiles(sFolder, sSuffix))
    {
        // Each listed name is searched for in the whole of asNames, so the cost grows with the
        // product of both sizes.
        bool bListed = false;
        for (const CString& sOther : asNames)
            bListed = bListed || sOther == sName;
        if (!bListed)
            asResult.push_back(sName);
    }
    return asResult;
}

CClock* CSystemFactory::GetGlobalClock() { return _pGlobalClock; }

std::int32_t CSystemFactory::GetMouseKind() { return _iMouseKind; }

CSystemFactory* GetSystemFactory()
{
    // The nothrow form leaves null here when memory runs out, so callers still test the result.
    if (g_pInstalledFactory == nullptr)
        g_pInstalledFactory = new (std::nothrow) CNullSystemFactory();
    return g_pInstalledFactory;
}

void InstallSystemFactory(CSystemFactory* pFactory)
{
    // The replaced factory's destructor takes the old global clock with it.
    if (g_pInstalledFactory != pFactory)
        delete g_pInstalledFactory;
    // Stored after the delete, because the old factory's destructor empties the slot.
    g_pInstalledFactory = pFactory;
    // Matters when the current factory is installed again: its destructor has not run, so its old
    // clock is still here.
    delete CSystemFactory::_pGlobalClock;
    CSystemFactory::_pGlobalClock = nullptr;
    if (pFactory == nullptr)
        return;
    // The factory is already in the slot, so if CreateClock throws it stays installed without a
    // clock.
    CSystemFactory::_pGlobalClock = pFactory->CreateClock();
    if (CSystemFactory::_pGlobalClock != nullptr)
        CSystemFactory::_pGlobalClock->Start();
}

void DeleteSystemFactory()
{
    CSystemFactory* pFactory = g_pInstalledFactory;
    // The slot must still hold the factory here, since the destructor takes the clock only for the
    // installed one.
    delete pFactory;
    g_pInstalledFactory = nullptr;
    delete CSystemFactory::_pGlobalClock;
    CSystemFactory::_pGlobalClock = nullptr;
}

std::int32_t SetMouseKind(std::int32_t iKind)
{
    CSystemFactory::_iMouseKind = iKind;
    return iKind;
}
