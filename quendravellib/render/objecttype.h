// CObjectType: the base of every graphics type that the interface description files
// (*.gfx) define: its name, its load type and whether its resources are loaded, and the
// reference count of the objects that draw with it. The graphics object owns the types in
// its registries, loads them by load type and tells them about a device reset.
//
// The keys read here are the ones every type has: name, loadType (FRONTEND 1, INGAME 2,
// anything else 0, compared exactly) and norefcount (the type holds its texture from Load to
// Unload instead of while objects use it). A type that does not make objects answers null from CreateInstance.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/persistent.h"
#include "foundation/string.h"
#include "render/matrix4.h"
#include "render/meshpart.h"
#include "render/point16value.h"

class CGraphics;
class CGraphicsObject;
class CRenderDevice;
class CTextureHandler;

class CObjectType : public CPersistent
{
public:
    enum ELoadType : std::uint32_t
    {
        _LOAD_ALWAYS_ = 0,
        _LOAD_FRONTEND_ = 1,
        _LOAD_INGAME_ = 2
    };

    CObjectType();
    ~CObjectType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Creates and releases the type's resources; the base only marks the type.
    virtual void Load(CGraphics* pGraphics);
    virtual void Unload(CGraphics* pGraphics);
    virtual void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                        std::uint16_t iFrame, std::int32_t iValue);
    virtual void UpdateType(float fTime, std::int32_t iValue);
    virtual void AddRef();
    // One reference less, the count never below 0; answers the decremented value (-1 when
    // the count was already 0).
    virtual std::int32_t Release();
    // Around a device reset: release and rebuild what the reset loses.
    virtual void OnLostDevice();
    virtual void OnResetDevice();
    // A new object of the type for a screen of the given size; null for types without one.
    virtual CGraphicsObject* CreateInstance(const CPoint16Value& screenSize);
    // A new 3D object of the type; null for types without one.
    virtual CGraphicsObject* CreateInstance();
    // The mesh parts a loaded type hands to the graphics object's list of loaded parts.
    virtual void RegisterResources(std::vector<CMeshPart*>& aLoadedParts);
    // The creators of the map text and arrow types; null for every other type.
    // A map text at the placement: the text in the packed ARGB colour, the size in world units.
    virtual CGraphicsObject* CreateMapText(CGraphics* pGraphics, const CMatrix4& placement, const CString& sText,
                                           std::uint32_t iColor, float fSize);
    virtual CGraphicsObject* CreateArrowObject(CGraphics* pGraphics, const CMatrix4& first, const CMatrix4& second);

    // Loads a type that is not loaded and whose load type is 0 or the given one; true when
    // it loaded now.
    bool LoadForMode(CGraphics* pGraphics, std::uint32_t iLoadType);
    // Unloads a loaded type whose load type is 0 or the given one; true when it did.
    bool UnloadForMode(CGraphics* pGraphics, std::uint32_t iLoadType);

    const CString& GetName() const;
    void SetName(const CString& sName);
    std::uint32_t GetLoadType() const;
    void SetLoadType(std::uint32_t iLoadType);
    bool IsLoaded() const;
    std::int32_t GetRefCount() const;
    bool IsNoRefCount() const;

protected:
    CString _Name;                       // key name
    std::vector<CString> _aStrings;      // the derived types' file names
    CTextureHandler* _pTextureHandler;   // set by the types that need it; not owned
    std::int32_t _RefCount;
    bool _NoRefCount;
    std::uint32_t _LoadType;             // key loadType
    bool _Loaded;
};

inline const CString& CObjectType::GetName() const { return _Name; }
inline void CObjectType::SetName(const CString& sName) { _Name = sName; }
inline std::uint32_t CObjectType::GetLoadType() const { return _LoadType; }
inline void CObjectType::SetLoadType(std::uint32_t iLoadType) { _LoadType = iLoadType; }
inline bool CObjectType::IsLoaded() const { return _Loaded; }
inline std::int32_t CObjectType::GetRefCount() const { return _RefCount; }
inline bool CObjectType::IsNoRefCount() const { return _NoRefCount; }
