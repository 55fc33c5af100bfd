/*
 * Runs a CRunnable on a std::thread that sets its own nice value first. Start translates the
 * stored setting and launches the thread, which records its system id, applies the priority and
 * calls Run; Wait joins it, and the destructor goes through Wait.
 */
#include "platform/stdthread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

#include "foundation/exception.h"
#include "shell/runnable.h"

namespace
{
    int PriorityOfSetting(int iSetting)
    {
        if (iSetting == 1)
            return CStdThread::_PRIORITY_NORMAL_;
        if (iSetting == 2)
            return CStdThread::_PRIORITY_ABOVE_NORMAL_;
        return CStdThread::_PRIORITY_BELOW_NORMAL_;
    }
}

CStdThread::CStdThread()
    : _CreatorId(std::this_thread::get_id()), _pRunnable(nullptr), _iPriority(0),
      _iAppliedPriority(_PRIORITY_NORMAL_), _iSystemId(0), _bRunning(false)
{
}

CStdThread::~CStdThread()
{
    Wait();
}

void CStdThread::Start()
{
    // A thread that has ended but was not joined is still joinable, so Start does nothing then
    // either.
    if (_Thread.joinable())
        return;
    const int iPriority = PriorityOfSetting(_iPriority);
    // Set before the launch; set afterwards, it could overwrite the false of a thread that had
    // already finished.
    _bRunning = true;
    try
    {
        _Thread = std::thread([this, iPriority]() {
            // Must precede ApplyPriority, which uses this id as its target.
            _iSystemId = gettid();
            ApplyPriority(iPriority);
            Run();
            _bRunning = false;
        });
    }
    catch (const std::system_error&)
    {
        _bRunning = false;
        throw CThreadException(__LINE__, __FILE__, "Thread Creation failed!");
    }
}

void CStdThread::SetRunnable(CRunnable* pRunnable)
{
    _pRunnable = pRunnable;
}

void CStdThread::Wait()
{
    // A thread joining itself would deadlock, so a call from the thread itself returns at once.
    if (_Thread.joinable() && _Thread.get_id() != std::this_thread::get_id())
        _Thread.join();
}

void CStdThread::SetPriority(int iPriority)
{
    _iPriority = iPriority;
    if (_bRunning && _iSystemId.load() != 0)
        ApplyPriority(iPriority);
}

bool CStdThread::IsRunning()
{
    return _bRunning;
}

unsigned int CStdThread::Run()
{
    // Called directly on the creating thread, this returns 0 without running the runnable.
    if (std::this_thread::get_id() == _CreatorId)
        return 0;
    if (_pRunnable != nullptr)
        _pRunnable->Run();
    return 1;
}

void CStdThread::ApplyPriority(int iPriority)
{
    _iAppliedPriority = iPriority;
    // A higher priority is a lower nice value; the system may refuse, which changes nothing.
    errno = 0;
    const int iProcessNice = getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(_iSystemId.load()), iProcessNice - iPriority);
}
