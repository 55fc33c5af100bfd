// CGlObject: what every GL object of the render device shares: its device, which it tells
// when it comes and goes, and whether the device is still there (a device that goes first
// cuts its objects loose, and they then free nothing in GL).
#pragma once

class CGlRenderDevice;

class CGlObject
{
public:
    explicit CGlObject(CGlRenderDevice* pDevice);
    virtual ~CGlObject();
    CGlObject(const CGlObject&) = delete;
    CGlObject& operator=(const CGlObject&) = delete;

    // The device goes: nothing of GL is touched from now on.
    void Orphan();
    bool IsOrphan() const;

protected:
    CGlRenderDevice* GetGlDevice() const;
    // Called at most once, while the device is there: free the GL names.
    virtual void FreeGl() = 0;
    // The derived destructor's first step.
    void ReleaseGl();

private:
    CGlRenderDevice* _pDevice;   // null once orphaned
    bool _bFreed;
};

inline bool CGlObject::IsOrphan() const { return _pDevice == nullptr; }
inline CGlRenderDevice* CGlObject::GetGlDevice() const { return _pDevice; }
