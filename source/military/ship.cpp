#include "military/ship.h"

CShip::CShip() = default;

CShip::~CShip() = default;
