#include "military/army.h"

#include "military/navy.h"

CArmy::CArmy() : _pTransport(nullptr) {}

CArmy::~CArmy()
{
    // The game state unloads an army before deleting it; this keeps a navy from pointing at
    // a destroyed army on any other path.
    if (_pTransport != nullptr)
        _pTransport->UnloadArmy(this);
}
