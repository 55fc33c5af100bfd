/*
 * Reads and writes the graphics settings, corrects them against what a hardware probe reports, and
 * matches a wanted resolution to the sizes the display lists. The constructor supplies defaults,
 * HandleToken overrides them from the file, and DetectHardware then lowers or resets what the
 * adapter cannot do, so WriteMembers afterwards saves the corrected values. BuildDisplayModeList
 * must run before ValidateResolution can find a match, and ChooseFirstRunDefaults relies on a flag
 * that only the detection sets. The multisample table is static and therefore shared by every
 * instance.
 */
#include "shell/graphicssettings.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "shell/hardwareprobe.h"
#include "shell/systemfactory.h"

namespace
{
constexpr std::uint64_t FALLBACK_VIDEO_MEMORY = 134217728;   // 128 MiB when the machine does not tell
constexpr std::uint32_t VERTEX_SHADER_3_0 = 0xFFFE0300;

// A macro and not a function, so that the file and line are those of the place that logs. The
// stream is a temporary that ends with the statement.
#define QEV_LOG(channel) CLogStream(__FILE__, __LINE__, channel)

bool Contains(const CString& sText, const char* pWord)
{
    return sText.Find(CString(pWord)) != CString::npos;
}
}

CGraphicsSettings::SMultisampleRecord CGraphicsSettings::_aMultisample[_MULTISAMPLE_RECORD_COUNT_];

// These values hold for every key the file leaves out. The size starts at the minimum that
// CheckResolutionMinimum enforces, and the detected members start at 0 or false until
// DetectHardware fills them.
CGraphicsSettings::CGraphicsSettings()
    : _iVideoMemory(0),
      _bHardwareTnL(false),
      _iMaxAnisotropy(0),
      _iVertexShaderVersion(0),
      _iPixelShaderVersion(0),
      _bInstancing(false),
      _bBuggyAti(false),
      _bSoftwareRenderer(false),
      _bVsync(true),
      _bDebugMonitor(false),
      _iAdapter(0),
      _size(1024, 768),
      _iRefreshRate(0),
      _bFullScreen(true),
      _iAnisotropicFiltering(0),
      _iMultisampling(2),
      _bShadows(false),
      _fGamma(50.0f)
{
    // Only the sample counts are written here: entry 0 is 2 samples, entry 14 is 16. The support
    // flags are left alone, so constructing another instance does not wipe what a detection has
    // found.
    for (int i = 0; i < _MULTISAMPLE_RECORD_COUNT_; ++i)
        _aMultisample[i]._iSamples = i + 2;
}

CGraphicsSettings::~CGraphicsSettings() = default;

void CGraphicsSettings::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteObject(_KEYWORD_SIZE_, _size);
    writer.WriteInt(_KEYWORD_REFRESHRATE_, _iRefreshRate);
    writer.WriteBool(_KEYWORD_FULLSCREEN_, _bFullScreen);
    writer.WriteBool(_KEYWORD_SHADOWS_, _bShadows);
    writer.WriteInt(_KEYWORD_MULTISAMPLING_, _iMultisampling);
    writer.WriteInt(_KEYWORD_ANISOTROPICFILTERING_, _iAnisotropicFiltering);
    writer.WriteFloat(_KEYWORD_GAMMA_, _fGamma);
    // An omitted key reads back as the constructor's default, so adapter 0 and vsync on need no
    // statement. A change of those defaults would change the meaning of files already written.
    if (_iAdapter != 0)
        writer.WriteInt(_KEYWORD_ADAPTER_, _iAdapter);
    if (!_bVsync)
        writer.WriteBool(_KEYWORD_VSYNC_, false);
    if (_bDebugMonitor && _iAdapter == 0)
        writer.WriteBool(_KEYWORD_DEBUGMONITOR_, true);
}

// Stores values as read, apart from the size; adapter, multisampling and anisotropy are brought
// into range later by DetectHardware, which needs the adapter count and capabilities for it.
void CGraphicsSettings::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    bool bDropped = false;
    std::int32_t iDropped = 0;
    switch (iKey)
    {
    case _KEYWORD_SIZE_:
        // Anything but a block would let the pair read the statements after it.
        if (reader.GetValue().GetKind() == _TOKEN_OPEN_BRACE_)
            reader.ReadObject(_size);
        else
            reader.ReportMalformed();
        // Runs after a malformed size too, where it finds the earlier value still in place and
        // normally changes nothing.
        CheckResolutionMinimum();
        break;
    case _KEYWORD_FULLSCREEN_:
        reader.ReadBool(_bFullScreen);
        break;
    case _KEYWORD_REFRESHRATE_:
        reader.ReadInt(_iRefreshRate);
        break;
    case _KEYWORD_SHADOWS_:
        reader.ReadBool(_bShadows);
        break;
    case _KEYWORD_GAMMA_:
        reader.ReadFloat(_fGamma);
        break;
    case _KEYWORD_VSYNC_:
        reader.ReadBool(_bVsync);
        break;
    case _KEYWORD_DEBUGMONITOR_:
        reader.ReadBool(_bDebugMonitor);
        break;
    case _KEYWORD_ADAPTER_:
        reader.ReadInt(_iAdapter);
        break;
    case _KEYWORD_MULTISAMPLING_:
        reader.ReadInt(_iMultisampling);
        break;
    case _KEYWORD_ANISOTROPICFILTERING_:
        reader.ReadInt(_iAnisotropicFiltering);
        break;
    // These keys are still accepted: their value must be read so that the reader moves past it,
    // but it goes to a local and is forgotten. WriteMembers does not write them, so they vanish at
    // the next save.
    case _KEYWORD_FIRSTRUN_:
    case _KEYWORD_ANTI_ALIAS_GEOMETRY_:
    case _KEYWORD_DYNAMIC_LIGHTS_:
        reader.ReadBool(bDropped);
        break;
    case _KEYWORD_USERANISOTROPY_:
        reader.ReadInt(iDropped);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// Width and height are raised separately, so the shape of the size may change: 800 x 900 becomes
// 1024 x 900.
void CGraphicsSettings::CheckResolutionMinimum()
{
    if (_size.x < 1024)
    {
        QEV_LOG(_LOG_QUENDRAVEL_ERROR_) << "Resolution width to low. Setting it to 1024." << std::endl;
        _size.x = 1024;
    }
    if (_size.y < 768)
    {
        QEV_LOG(_LOG_QUENDRAVEL_ERROR_) << "Resolution height to low. Setting it to 768." << std::endl;
        _size.y = 768;
    }
}

void CGraphicsSettings::DetectHardware()
{
    CSystemFactory* pFactory = GetSystemFactory();
    // The probe is owned here and deleted on return. Without a factory or a probe nothing is
    // detected and every setting stays as it was.
    std::unique_ptr<CHardwareProbe> pProbe(pFactory != nullptr ? pFactory->CreateHardwareProbe() : nullptr);
    if (pProbe == nullptr)
        return;
    DetectHardware(*pProbe);
}

// The order matters: the adapter is corrected before it is used for the multisample checks and the
// test device, and the capabilities are copied out before the probe is closed. May be run again,
// as the results of an earlier run are cleared or overwritten.
void CGraphicsSettings::DetectHardware(CHardwareProbe& probe)
{
    // A second detection must not see what the first one found.
    for (int i = 0; i < _MULTISAMPLE_RECORD_COUNT_; ++i)
    {
        _aMultisample[i]._iSamples = i + 2;
        _aMultisample[i]._bSupported = false;
        _aMultisample[i]._iMaxQuality = 0;
    }
    // The code below sets these only when a test device is made, so a later run that fails to make
    // one would otherwise keep the old answers.
    _bBuggyAti = false;
    _bInstancing = false;
    _bSoftwareRenderer = false;

    std::uint64_t iBytes = 0;
    if (!probe.QueryVideoMemory(iBytes))
        iBytes = FALLBACK_VIDEO_MEMORY;
    // Divides by a million, not by 1048576, so the 128 MiB fallback is reported as 134.
    _iVideoMemory = static_cast<std::int32_t>(iBytes / 1000000);

    probe.Open();

    const std::int32_t iAdapterCount = probe.GetAdapterCount();
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Graphic Adapters: " << std::endl;
    for (std::int32_t i = 0; i < iAdapterCount; ++i)
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "\t" << i << ": " << probe.GetAdapterDescription(i) << std::endl;

    // With an adapter count of 0 even index 0 fails this test; the message is then logged and the
    // index stays 0.
    if (_iAdapter >= iAdapterCount || _iAdapter < 0)
    {
        QEV_LOG(_LOG_KERNEL_RELEASE_)
            << "Error in settings.txt. \"adapter\" has an invalid value. Setting it to 0." << std::endl;
        _iAdapter = 0;
    }
    // The debug monitor setting wins over the adapter setting, but _iAdapter itself is not
    // changed, so the file keeps its value.
    const std::int32_t iUsedAdapter = _bDebugMonitor ? 1 : _iAdapter;

    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Checking for multi-sampling support:" << std::endl;
    std::int32_t iHighestSupported = 0;
    // A setting inside 2 to 16 that fails its check drops to 2; one above 16 never equals n and is
    // left to the clamp after the loop. With only 2 and 4 supported, a setting of 8 becomes 2,
    // while 20 becomes 4.
    for (std::int32_t n = 2; n <= 16; ++n)
    {
        std::uint32_t iQualityLevels = 0;
        if (probe.CheckMultisample(iUsedAdapter, n, !_bFullScreen, iQualityLevels))
        {
            SMultisampleRecord& record = _aMultisample[n - 2];
            record._bSupported = true;
            // Turns a number of levels into the highest level index. The test for 0 keeps the
            // unsigned subtraction from wrapping to 0xFFFFFFFF.
            record._iMaxQuality = iQualityLevels > 0 ? iQualityLevels - 1 : 0;
            iHighestSupported = n;
            QEV_LOG(_LOG_KERNEL_RELEASE_) << "\t" << n << " samples supported." << std::endl;
        }
        else if (_iMultisampling == n)
        {
            QEV_LOG(_LOG_KERNEL_RELEASE_)
                << "\t" << n << " samples NOT supported, yet set as option. Changing to 2 samples." << std::endl;
            _iMultisampling = 2;
        }
    }
    // Also catches the case where nothing is supported: the highest count is then 0, and a setting
    // of 2 falls to 0.
    if (_iMultisampling > iHighestSupported)
        _iMultisampling = iHighestSupported;

    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Using Adapter [" << iUsedAdapter << "]:" << std::endl;
    // Declared outside the branch because the code after Close reads it even when no device could
    // be made; it then still has its initial values.
    CHardwareProbe::SCaps caps;
    if (probe.CreateTestDevice(iUsedAdapter))
    {
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Succeeded to create a device." << std::endl;
        caps = probe.GetCaps();
        CHardwareProbe::SIdentity identity;
        if (iAdapterCount > 0)
            identity = probe.GetAdapterIdentity(0);

        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Graphics device: " << identity._sDescription << std::endl;
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Graphics driver: " << identity._sDriver << std::endl;
        QEV_LOG(_LOG_KERNEL_RELEASE_) << " Driver version: " << (identity._iDriverVersionLow & 0xFFFFu) << std::endl;
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "\n\n\nDumping all gfx info:\n"
                                      << "DeviceIdentifier:\t" << identity._sDeviceIdentifier << "\n"
                                      << "VendorId:\t" << identity._iVendorId << "\n"
                                      << "DeviceId:\t" << identity._iDeviceId << "\n"
                                      << "SubSysId:\t" << identity._iSubSysId << "\n"
                                      << "Revision:\t" << identity._iRevision << "\n"
                                      << "DriverVersion.HighPart:\t" << identity._iDriverVersionHigh << "\n"
                                      << "DriverVersion.LowPart:\t" << identity._iDriverVersionLow << "\n"
                                      << "\n\n"
                                      << std::endl;

        _bSoftwareRenderer = identity._bSoftware;
        const CString& sDescription = identity._sDescription;
        // All three parts must be present: "Radeon X1600 Series" matches, while a name without
        // "X1" does not.
        if (Contains(sDescription, "Radeon") && Contains(sDescription, "X1")
            && (Contains(sDescription, "Series") || Contains(sDescription, "Mobility")))
        {
            _bBuggyAti = true;
            QEV_LOG(_LOG_KERNEL_RELEASE_) << "Buggy ATI set to true.\n" << std::endl;
        }

        // Compares the raw version, whose upper half is 0xFFFE; the masking further down comes
        // later and must not be moved before this test. Below version 3.0 the special format alone
        // is enough.
        if (caps._iVertexShaderVersion >= VERTEX_SHADER_3_0 || probe.SupportsInstancingFormat())
        {
            _bInstancing = true;
            QEV_LOG(_LOG_KERNEL_RELEASE_) << "Instancing supported.\n" << std::endl;
        }
    }
    else
    {
        // The detected values stay 0; program entry stops on the pixel shader version.
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Failed to create a device." << std::endl;
        if (iAdapterCount > 1)
            QEV_LOG(_LOG_KERNEL_RELEASE_) << "This might be because you have more than one screen/graphics card.\n"
                                             "You could try to write adapter=1 in the settings.txt file."
                                          << std::endl;
    }
    probe.Close();

    _bHardwareTnL = caps._bHardwareTnL;
    _iMaxAnisotropy = static_cast<std::int32_t>(caps._iMaxAnisotropy);
    // Keeps the setting between 0 and the detected maximum: 16 on a device that allows 8 becomes
    // 8, and without a test device it becomes 0. The lowered value is what a later save writes.
    if (_iAnisotropicFiltering > _iMaxAnisotropy)
        _iAnisotropicFiltering = _iMaxAnisotropy;
    if (_iAnisotropicFiltering < 0)
        _iAnisotropicFiltering = 0;
    // Drops the upper half, which marks the shader type: 0xFFFE0300 becomes 0x0300, logged below
    // as 3.0.
    _iVertexShaderVersion = static_cast<std::int32_t>(caps._iVertexShaderVersion & 0xFFFFu);
    _iPixelShaderVersion = static_cast<std::int32_t>(caps._iPixelShaderVersion & 0xFFFFu);

    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Video memory amount: " << _iVideoMemory << "MB" << std::endl;
    if (_bHardwareTnL)
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Support for T&L found." << std::endl;
    else
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "No support for T&L! T&L needed for this game to run..." << std::endl;

    QEV_LOG(_LOG_KERNEL_RELEASE_) << "MaxSimultaneousTextures: " << caps._iMaxSimultaneousTextures << std::endl;
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "MaxVertexBlendMatrices: " << caps._iMaxVertexBlendMatrices << std::endl;
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "MaxVertexBlendMatrixIndex: " << caps._iMaxVertexBlendMatrixIndex << std::endl;
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "MaxSimultaneousTextures: " << caps._iMaxSimultaneousTextures << std::endl;
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "MaxTextureBlendStages: " << caps._iMaxTextureBlendStages << std::endl;

    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Support for Anisotropic filtering " << (_iMaxAnisotropy == 0 ? " not " : "")
                                  << "found." << std::endl;
    if (_iMaxAnisotropy > 0)
    {
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "\tMax Anisotropic filtering: " << _iMaxAnisotropy << std::endl;
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "\tAnisotropic filtering set to: " << _iAnisotropicFiltering << std::endl;
    }

    // Versions count only together with hardware T&L. Zeroing them makes such a device look the
    // same to callers as one that could not be created, and skips the two version messages below.
    if (!_bHardwareTnL)
    {
        _iVertexShaderVersion = 0;
        _iPixelShaderVersion = 0;
    }
    if (_iVertexShaderVersion != 0)
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Vertex Shader version: " << ((_iVertexShaderVersion >> 8) & 0xFF) << "."
                                      << (_iVertexShaderVersion & 0xFF) << std::endl;
    if (_iPixelShaderVersion != 0)
        QEV_LOG(_LOG_KERNEL_RELEASE_) << "Pixel Shader version: " << ((_iPixelShaderVersion >> 8) & 0xFF) << "."
                                      << (_iPixelShaderVersion & 0xFF) << std::endl;
}

void CGraphicsSettings::ChooseFirstRunDefaults()
{
    // The renderer flag is false until DetectHardware has run, so an earlier call does nothing. A
    // setting already at 0 returns as well, which avoids a pointless message.
    if (!_bSoftwareRenderer || _iMultisampling == 0)
        return;
    _iMultisampling = 0;
    QEV_LOG(_LOG_KERNEL_RELEASE_) << "Software renderer: multisampling set to 0 (multisampling=2 in the graphics "
                                     "block of settings.txt turns it on)."
                                  << std::endl;
}

// Replaces the old list and groups the modes by size, in order of first appearance. 1280 x 1024 at
// 60 and at 75 gives one record with the rates 60 and 75; 800 x 600 is dropped. A rate listed
// twice for a size is kept twice.
void CGraphicsSettings::BuildDisplayModeList(const std::vector<SAdapterMode>& aModes)
{
    _aDisplayModes.clear();
    for (const SAdapterMode& mode : aModes)
    {
        if (mode._iRefreshRate < 60 || mode._iWidth < 1024 || mode._iHeight < 768)
            continue;
        bool bFound = false;
        for (SDisplayMode& record : _aDisplayModes)
        {
            if (record._iWidth == mode._iWidth && record._iHeight == mode._iHeight)
            {
                record._aiRefreshRates.push_back(mode._iRefreshRate);
                bFound = true;
                break;
            }
        }
        if (!bFound)
        {
            SDisplayMode record;
            record._iWidth = mode._iWidth;
            record._iHeight = mode._iHeight;
            record._aiRefreshRates.push_back(mode._iRefreshRate);
            _aDisplayModes.push_back(record);
        }
    }
}

// Picks the listed rate nearest to the setting. A setting of 0 asks for the adapter's default and
// must stay 0.
void CGraphicsSettings::AdjustRefreshRate(const SDisplayMode& mode)
{
    if (_iRefreshRate == 0 || mode._aiRefreshRates.empty())
        return;
    std::int32_t iBest = mode._aiRefreshRates.front();
    for (const std::int32_t iRate : mode._aiRefreshRates)
    {
        // The strict comparison lets the earlier rate win a tie: with 75 and 85 listed, a setting
        // of 80 becomes 75.
        if (std::abs(iRate - _iRefreshRate) < std::abs(iBest - _iRefreshRate))
            iBest = iRate;
    }
    _iRefreshRate = iBest;
}

// Tries an exact match, then the same height with the nearest width, then the same width with the
// nearest height. The result is only returned: _size is not changed, although _iRefreshRate may
// be.
CIntPair CGraphicsSettings::ValidateResolution(const CIntPair& requested)
{
    const std::int32_t w = requested.x;
    const std::int32_t h = requested.y;
    for (const SDisplayMode& mode : _aDisplayModes)
    {
        if (mode._iWidth == w && mode._iHeight == h)
        {
            AdjustRefreshRate(mode);
            return CIntPair(w, h);
        }
    }
    // Points into _aDisplayModes, which stays valid because nothing here changes the list. For
    // 1680 x 1200 with 1600 x 1200 and 1920 x 1200 listed, the distances are 80 and 240, so 1600 x
    // 1200 is chosen.
    const SDisplayMode* pBest = nullptr;
    for (const SDisplayMode& mode : _aDisplayModes)
    {
        if (mode._iHeight == h && (pBest == nullptr || std::abs(mode._iWidth - w) < std::abs(pBest->_iWidth - w)))
            pBest = &mode;
    }
    // Width is matched only when no mode has the wanted height: 1280 x 960 can then become 1280 x
    // 1024.
    if (pBest == nullptr)
    {
        for (const SDisplayMode& mode : _aDisplayModes)
        {
            if (mode._iWidth == w && (pBest == nullptr || std::abs(mode._iHeight - h) < std::abs(pBest->_iHeight - h)))
                pBest = &mode;
        }
    }
    if (pBest != nullptr)
    {
        AdjustRefreshRate(*pBest);
        return CIntPair(pBest->_iWidth, pBest->_iHeight);
    }
    QEV_LOG(_LOG_QUENDRAVEL_ERROR_) << "The resolution \"" << w << "x" << h
                                    << "\" (or something similar) isn't supported by your screen. Please change "
                                       "resolution in settings.txt."
                                    << std::endl;
    // Nothing matched in either dimension, or the list is empty. The caller gets its own request
    // back and the refresh rate is untouched, so a returned size is no proof that the display can
    // show it.
    return CIntPair(w, h);
}

std::int32_t CGraphicsSettings::GetMultisampleType() const
{
    // The range is tested before the record is fetched, because the lookup clamps: a setting of 0
    // would be judged by the record of 2 samples. Before a detection no record is marked
    // supported, so the result is 0.
    if (_iMultisampling >= 2 && _iMultisampling <= 16 && GetMultisampleRecord()._bSupported)
        return _iMultisampling;
    return 0;
}

const CGraphicsSettings::SMultisampleRecord& CGraphicsSettings::GetMultisampleRecord() const
{
    return GetMultisampleRecord(_iMultisampling);
}

const CGraphicsSettings::SMultisampleRecord& CGraphicsSettings::GetMultisampleRecord(std::int32_t iSamples)
{
    // The setting comes from a file: a count above 16 has no record.
    if (iSamples < 2)
        iSamples = 2;
    if (iSamples > 16)
        iSamples = 16;
    // After the clamp the index lies between 0 and 14, the bounds of the table.
    return _aMultisample[iSamples - 2];
}
