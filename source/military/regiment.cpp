#include "military/regiment.h"

CRegiment::CRegiment() = default;

CRegiment::~CRegiment() = default;
