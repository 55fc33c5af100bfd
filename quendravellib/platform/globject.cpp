/*
 * Registers each GL object with its device and lets its GL names be freed once, either by the
 * object's own destruction or by the device's.
 */
#include "platform/globject.h"

#include "platform/glrenderdevice.h"

CGlObject::CGlObject(CGlRenderDevice* pDevice) : _pDevice(pDevice), _bFreed(false)
{
    if (_pDevice != nullptr)
        _pDevice->Track(this);
}

CGlObject::~CGlObject()
{
    if (_pDevice != nullptr)
        _pDevice->Untrack(this);
}

void CGlObject::Orphan()
{
    ReleaseGl();
    _pDevice = nullptr;
}

void CGlObject::ReleaseGl()
{
    if (_bFreed || _pDevice == nullptr)
        return;
    _bFreed = true;
    if (_pDevice->MakeCurrent())
        FreeGl();
}
