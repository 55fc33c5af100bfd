/*
 * Gives the abstract thread class its out-of-line virtual destructor.
 */
#include "shell/thread.h"

CThread::~CThread() = default;
