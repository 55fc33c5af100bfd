#include "render/animationcontroller.h"

CAnimationController::~CAnimationController() = default;
