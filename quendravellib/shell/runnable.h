// CRunnable: an object a thread runs. Run is called once, without arguments, on the new
// thread; its result ends the thread.
#pragma once

class CRunnable
{
public:
    virtual ~CRunnable();
    virtual unsigned int Run() = 0;
};
