// CCom: the program-wide object whose existence says that the component runtime the sound
// system and the music player ask for is started on the main thread. This platform has no
// such runtime: InitCom only records the start, which cannot fail here, so it never throws
// CComInitException (kept for its callers). GetCom makes the object once, however many ask;
// the clean-up at program exit runs once, and only when the object was made.
// Main thread only.
#pragma once

#include <cstdint>

class CCom
{
public:
    CCom() = default;
    CCom(const CCom&) = delete;
    CCom& operator=(const CCom&) = delete;
};

// The object, made (and the runtime's start recorded) by the first call.
CCom* GetCom();
// Records the start of the runtime on this thread.
void InitCom();
// The exit clean-up, registered when the object is made: the first call records the stop of
// the runtime and deletes the object; later calls do nothing.
void ReleaseComAtExit();
// How often the start and the stop were recorded.
std::int32_t GetComStartCount();
std::int32_t GetComStopCount();
