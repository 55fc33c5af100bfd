// CEffect: an effect made by a render device from an effect description: techniques of
// passes, each pass a set of render states and a program of the back end. Parameters are
// set by name into the effect's table (its own, or one shared with other effects) and read
// by the programs when a pass begins. The older calling form of the screens is kept:
// SetTechnique, Begin (the pass count), Pass (i) for each pass, End.
//
// Begin saves the render states the technique's passes set and End restores them, unless
// Begin is given _DONT_SAVE_STATE_. Pass outside Begin and End, or with an index beyond the
// technique's passes, is refused. Technique handles are indices; -1 is none.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "render/deviceobject.h"
#include "render/devicetypes.h"
#include "render/effectdescription.h"

class CDeviceTexture;
class CEffectParameters;
class CRenderDevice;

class CEffect : public CDeviceObject
{
public:
    enum
    {
        _DONT_SAVE_STATE_ = 1
    };

    // -1 when no technique has that name.
    std::int32_t GetTechniqueByName(const CString& sName) const;
    // The first valid technique after the given one (-1: from the start); -1 when none.
    std::int32_t FindNextValidTechnique(std::int32_t iAfter) const;
    // Whether the back end can run the technique.
    bool ValidateTechnique(std::int32_t iTechnique) const;
    // False (and the current technique kept) for an index that names none.
    bool SetTechnique(std::int32_t iTechnique);
    std::int32_t GetTechnique() const;
    std::int32_t GetTechniqueCount() const;
    const CString& GetTechniqueName(std::int32_t iTechnique) const;

    EDeviceResult Begin(std::uint32_t* pPasses, std::uint32_t iFlags);
    EDeviceResult Pass(std::uint32_t iPass);
    EDeviceResult End();
    bool IsActive() const;

    void SetMatrix(const CString& sName, const CMatrix4& matrix);
    void SetVector(const CString& sName, const CVector4& vector);
    void SetFloat(const CString& sName, float fValue);
    void SetInt(const CString& sName, std::int32_t iValue);
    void SetBool(const CString& sName, bool bValue);
    void SetTexture(const CString& sName, CDeviceTexture* pTexture);
    // Whether the effect's programs read a parameter of that name.
    bool HasParameter(const CString& sName) const;
    CEffectParameters& GetParameters();
    const CEffectDescription& GetDescription() const;

    // Around a device reset; the back end keeps nothing the reset loses unless it says so.
    virtual void OnLostDevice();
    virtual void OnResetDevice();

protected:
    // The description is copied; a null table gives the effect a table of its own.
    CEffect(CRenderDevice& device, const CEffectDescription& description, CEffectParameters* pSharedParameters);
    ~CEffect() override;

    // Whether the back end can run the technique (its programs were made).
    virtual bool IsTechniqueValid(std::int32_t iTechnique) const;
    // The program of a pass becomes current; its states are already set.
    virtual void BindPass(std::int32_t iTechnique, std::uint32_t iPass) = 0;
    // The fixed-function drawing comes back.
    virtual void UnbindPasses() = 0;

    CRenderDevice& GetDevice() const;

private:
    CRenderDevice& _device;                 // not owned; outlives its effects
    CEffectDescription _description;
    CEffectParameters* _pParameters;        // owned when _bOwnsParameters
    bool _bOwnsParameters;
    std::int32_t _iTechnique;               // current, -1 none
    bool _bActive;                          // between Begin and End
    bool _bRestoreStates;
    std::vector<std::pair<ERenderState, std::uint32_t>> _aSavedStates;   // for End
};

inline std::int32_t CEffect::GetTechnique() const { return _iTechnique; }
inline bool CEffect::IsActive() const { return _bActive; }
inline CEffectParameters& CEffect::GetParameters() { return *_pParameters; }
inline const CEffectDescription& CEffect::GetDescription() const { return _description; }
inline CRenderDevice& CEffect::GetDevice() const { return _device; }
