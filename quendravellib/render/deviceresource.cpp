/*
 * Gives the reset hooks empty bodies, so derived classes override selectively.
 */
#include "render/deviceresource.h"

CDeviceResource::~CDeviceResource() = default;

void CDeviceResource::OnLostDevice() {}

void CDeviceResource::OnResetDevice() {}
