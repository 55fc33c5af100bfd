/*
 * Plays one technique of an effect on a device. Begin records the render states that the
 * technique's passes will change, Pass applies one pass's states and has the derived class bind
 * its program, and End unbinds and puts the recorded states back. _bActive ties the three
 * together: Pass and End are refused without a successful Begin. Set calls go straight to the
 * parameter table, so effects given the same table share their values.
 */
#include "render/effect.h"

#include <algorithm>

#include "render/effectparameters.h"
#include "render/renderdevice.h"

// A table passed in stays the caller's and must outlive the effect. The first technique is current
// from the start; with no techniques the index is -1 and Begin refuses.
CEffect::CEffect(CRenderDevice& device, const CEffectDescription& description, CEffectParameters* pSharedParameters)
    : _device(device),
      _description(description),
      _pParameters(pSharedParameters != nullptr ? pSharedParameters : new CEffectParameters()),
      _bOwnsParameters(pSharedParameters == nullptr),
      _iTechnique(description.GetTechniques().empty() ? -1 : 0),
      _bActive(false),
      _bRestoreStates(false)
{
}

CEffect::~CEffect()
{
    // A shared table may still serve other effects, so only the one made by the constructor is
    // deleted.
    if (_bOwnsParameters)
        delete _pParameters;
}

std::int32_t CEffect::GetTechniqueByName(const CString& sName) const
{
    const auto& aTechniques = _description.GetTechniques();
    // Parse does not refuse duplicate names; the lowest index wins.
    for (std::size_t i = 0; i < aTechniques.size(); ++i)
        if (aTechniques[i]._sName == sName)
            return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t CEffect::FindNextValidTechnique(std::int32_t iAfter) const
{
    const std::int32_t iCount = GetTechniqueCount();
    // Passing each result back in walks the valid techniques: -1 starts the search at 0, and 0
    // starts it at 1.
    for (std::int32_t i = iAfter < 0 ? 0 : iAfter + 1; i < iCount; ++i)
        if (IsTechniqueValid(i))
            return i;
    return -1;
}

bool CEffect::ValidateTechnique(std::int32_t iTechnique) const { return IsTechniqueValid(iTechnique); }

bool CEffect::SetTechnique(std::int32_t iTechnique)
{
    if (iTechnique < 0 || iTechnique >= GetTechniqueCount())
        return false;
    _iTechnique = iTechnique;
    return true;
}

std::int32_t CEffect::GetTechniqueCount() const { return static_cast<std::int32_t>(_description.GetTechniques().size()); }

const CString& CEffect::GetTechniqueName(std::int32_t iTechnique) const
{
    if (iTechnique < 0 || iTechnique >= GetTechniqueCount())
        return CString::GetDefaultStaticObject();
    return _description.GetTechniques()[static_cast<std::size_t>(iTechnique)]._sName;
}

EDeviceResult CEffect::Begin(std::uint32_t* pPasses, std::uint32_t iFlags)
{
    // A second Begin before End is refused, since it would replace the saved states with those a
    // pass has already set.
    if (_bActive || _iTechnique < 0 || !IsTechniqueValid(_iTechnique))
        return _DEVICE_INVALID_CALL_;
    const CEffectDescription::STechnique& technique = _description.GetTechniques()[static_cast<std::size_t>(_iTechnique)];
    _bActive = true;
    _bRestoreStates = (iFlags & _DONT_SAVE_STATE_) == 0;
    _aSavedStates.clear();
    if (_bRestoreStates)
    {
        for (const CEffectDescription::SPass& pass : technique._aPasses)
            for (const auto& state : pass._aStates)
            {
                // Several passes may set the same state. One entry is enough, because no pass has
                // run yet and the value is still the caller's.
                const bool bSaved = std::any_of(_aSavedStates.begin(), _aSavedStates.end(),
                                                [&](const auto& saved) { return saved.first == state.first; });
                if (!bSaved)
                    _aSavedStates.emplace_back(state.first, _device.GetRenderState(state.first));
            }
    }
    if (pPasses != nullptr)
        *pPasses = static_cast<std::uint32_t>(technique._aPasses.size());
    return _DEVICE_OK_;
}

EDeviceResult CEffect::Pass(std::uint32_t iPass)
{
    if (!_bActive)
        return _DEVICE_INVALID_CALL_;
    const CEffectDescription::STechnique& technique = _description.GetTechniques()[static_cast<std::size_t>(_iTechnique)];
    if (iPass >= technique._aPasses.size())
        return _DEVICE_INVALID_CALL_;
    for (const auto& state : technique._aPasses[iPass]._aStates)
        _device.SetRenderState(state.first, state.second);
    // Binding comes last because BindPass expects the pass's states to be set already.
    BindPass(_iTechnique, iPass);
    return _DEVICE_OK_;
}

EDeviceResult CEffect::End()
{
    if (!_bActive)
        return _DEVICE_INVALID_CALL_;
    _bActive = false;
    UnbindPasses();
    // After Begin with _DONT_SAVE_STATE_ nothing was recorded, and the states of the last pass
    // stay on the device.
    if (_bRestoreStates)
        for (const auto& state : _aSavedStates)
            _device.SetRenderState(state.first, state.second);
    _aSavedStates.clear();
    return _DEVICE_OK_;
}

void CEffect::SetMatrix(const CString& sName, const CMatrix4& matrix) { _pParameters->SetMatrix(sName, matrix); }
void CEffect::SetVector(const CString& sName, const CVector4& vector) { _pParameters->SetVector(sName, vector); }
void CEffect::SetFloat(const CString& sName, float fValue) { _pParameters->SetFloat(sName, fValue); }
void CEffect::SetInt(const CString& sName, std::int32_t iValue) { _pParameters->SetInt(sName, iValue); }
void CEffect::SetBool(const CString& sName, bool bValue) { _pParameters->SetBool(sName, bValue); }
void CEffect::SetTexture(const CString& sName, CDeviceTexture* pTexture) { _pParameters->SetTexture(sName, pTexture); }

bool CEffect::HasParameter(const CString& sName) const { return _description.DeclaresUniform(sName); }

void CEffect::OnLostDevice() {}

void CEffect::OnResetDevice() {}

// Checks the index range alone. Begin, ValidateTechnique and FindNextValidTechnique call it
// virtually, so an override narrows all three.
bool CEffect::IsTechniqueValid(std::int32_t iTechnique) const { return iTechnique >= 0 && iTechnique < GetTechniqueCount(); }
