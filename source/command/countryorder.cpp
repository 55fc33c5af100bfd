/*
 * Defines the virtual destructor, so deleting through a CCountryOrder pointer works.
 */
#include "command/countryorder.h"

CCountryOrder::~CCountryOrder() = default;
