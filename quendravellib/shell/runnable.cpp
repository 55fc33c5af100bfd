/*
 * Gives CRunnable an out-of-line virtual destructor, so deletion through the base pointer reaches
 * the derived class.
 */
#include "shell/runnable.h"

CRunnable::~CRunnable() = default;
