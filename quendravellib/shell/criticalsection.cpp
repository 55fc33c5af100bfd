/*
 * Gives the abstract lock its virtual destructor, with nothing to release.
 */
#include "shell/criticalsection.h"

CCriticalSection::~CCriticalSection() = default;
