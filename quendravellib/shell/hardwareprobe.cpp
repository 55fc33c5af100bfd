/*
 * Gives the abstract probe an out-of-line virtual destructor for deletion through the base.
 */
#include "shell/hardwareprobe.h"

CHardwareProbe::~CHardwareProbe() = default;
