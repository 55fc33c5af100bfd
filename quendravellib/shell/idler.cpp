/*
 * Supplies empty defaults for the optional hooks, so screens override only what they use.
 */
#include "shell/idler.h"

CIdler::~CIdler() = default;

void CIdler::PostInit() {}

void CIdler::Notify(std::int32_t) {}

void CIdler::Notify(std::int32_t, std::int32_t) {}

void CIdler::HandleInput(CInputEvent&) {}
