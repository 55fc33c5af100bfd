/*
 * Defines the query's virtual destructor, letting implementations be destroyed through the
 * interface.
 */
#include "shell/heldkeyquery.h"

CHeldKeyQuery::~CHeldKeyQuery() = default;
