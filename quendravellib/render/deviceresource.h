// CDeviceResource: an object that holds resources a device reset loses. It registers with
// the graphics object (RegisterDeviceResource) when it is made and unregisters when it goes;
// the graphics object calls OnLostDevice before the device is reset and OnResetDevice after
// a successful reset, in registration order.
#pragma once

class CDeviceResource
{
public:
    virtual ~CDeviceResource();
    // Release what the reset loses; nothing by default.
    virtual void OnLostDevice();
    // Rebuild it; nothing by default.
    virtual void OnResetDevice();
};
