/*
 * Holds the one installed target behind a lock and builds the text of a log line. New messages
 * fetch their target through GetLogTarget, which fills an empty holder, and SetLogTarget swaps it.
 * Targets that write lines use FormatLine, which gets the channel's name from the registry.
 */
#include "foundation/logtarget.h"

#include <mutex>

#include "foundation/logchannel.h"
#include "foundation/logchannelregistry.h"
#include "foundation/nulllogtarget.h"

namespace
{
    // Constant-initialised, so it is usable before and during every other static's
    // construction; it deletes what it owns once, at exit.
    struct STargetHolder
    {
        CLogTarget* _pTarget;
        bool _bOwned;

        ~STargetHolder()
        {
            if (_bOwned)
                delete _pTarget;
            _pTarget = nullptr;
            _bOwned = false;
        }
    };

    constinit STargetHolder s_Holder = { nullptr, false };

    // std::mutex is constant-initialised too.
    std::mutex s_HolderLock;
}

CLogTarget::~CLogTarget() = default;

CString CLogTarget::ShortFileName(const CString& sSourceFile)
{
    const std::string& sPath = sSourceFile.ToStdString();
    const std::size_t iCut = sPath.find_last_of("\\/");
    if (iCut == std::string::npos)
        return sSourceFile;
    return CString(sPath.substr(iCut + 1));
}

bool CLogTarget::FormatLine(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText,
                            CString& sLine)
{
    const CString sWhere = ShortFileName(sSourceFile) + ":" + CString(iLine) + "]: ";
    const CLogChannel* pChannel = GetLogChannelRegistry().Find(iChannel);
    if (pChannel == nullptr)
    {
        sLine = "UNKNOWN CATEGORY: " + CString(static_cast<unsigned int>(iChannel)) + "  [" + sWhere + sText;
        return false;
    }
    sLine = pChannel->GetName() + "[" + sWhere + sText;
    return true;
}

CLogTarget* GetLogTarget()
{
    std::lock_guard<std::mutex> guard(s_HolderLock);
    // Check and creation share one lock, so two threads logging first can't each make a target.
    if (s_Holder._pTarget == nullptr)
    {
        s_Holder._pTarget = new CNullLogTarget();
        s_Holder._bOwned = true;
    }
    return s_Holder._pTarget;
}

void SetLogTarget(CLogTarget* pTarget)
{
    CLogTarget* pOld = nullptr;
    {
        std::lock_guard<std::mutex> guard(s_HolderLock);
        // Installing the current target again must not delete it, so only a different, owned one
        // is marked for deletion.
        if (s_Holder._bOwned && s_Holder._pTarget != pTarget)
            pOld = s_Holder._pTarget;
        s_Holder._pTarget = pTarget;
        // Null leaves nothing to own; the next GetLogTarget then makes a fresh null target.
        s_Holder._bOwned = pTarget != nullptr;
    }
    // Outside the lock: a target's destructor may log.
    delete pOld;
}
