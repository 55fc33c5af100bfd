/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "country/agreementowner.h"

CAgreementOwner::~CAgreementOwner() = default;
