/*
 * Empty bodies that leave the mouse and keyboard passed in unused.
 */
#include "shell/nullscreenstate.h"

void CNullScreenState::Update() {}

void CNullScreenState::Attach(CMouse*, CKeyboard*) {}

void CNullScreenState::Init() {}

void CNullScreenState::Exit() {}

void CNullScreenState::PostInit() {}
