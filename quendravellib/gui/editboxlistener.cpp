/*
 * Does nothing by default, so a listener overrides only what it needs.
 */
#include "gui/editboxlistener.h"

CEditBoxListener::~CEditBoxListener() = default;

void CEditBoxListener::OnTextChanged(CEditBox&) {}

void CEditBoxListener::OnEnter(CEditBox&) {}
