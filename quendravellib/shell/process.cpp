/*
 * Gives CProcess an out-of-line virtual destructor, so deletion through the base pointer reaches
 * the derived class.
 */
#include "shell/process.h"

CProcess::~CProcess() = default;
