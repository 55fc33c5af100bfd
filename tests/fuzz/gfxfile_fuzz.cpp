// Fuzz target of the interface description files (*.gfx, which mods supply): the whole
// type factory of the game's graphics object (the engine's types and the game's shields,
// flags, markers, province types and bitmap font) reads the input into it over the null
// render device, with an atlas of two flags; then every type is loaded and drawn once at its
// own size and for a few frames; the scene types make their objects, arrows and map labels
// (animated objects and effects among them), the game's flag and projection types their
// flags and markers, the light types their lights.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "gui/qevgraphics.h"
#include "maprender/projection.h"
#include "maprender/wavingflag.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/lighttype.h"
#include "render/materialparameters.h"
#include "render/nullrenderdevice.h"
#include "render/objecttype.h"
#include "render/rendersystem.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    // One graphics object for the run; every input's types and objects go after it.
    static CQevGraphics& graphics = *[] {
        // Animation caches of the types read go to a folder of the run's own.
        setenv("QEV_USER_DIR", (std::filesystem::temp_directory_path() / ("qev-fuzz-gfx-" + std::to_string(::getpid()))).c_str(), 1);
        InstallSystemFactory(new CNullSystemFactory());
        SetLogTarget(new CNullLogTarget());
        static CGraphicsSettings s_settings;
        s_settings.SetResolution(CIntPair(640, 480));
        CQevGraphics* pGraphics = new CQevGraphics(nullptr, &s_settings, new CNullRenderSystem());
        pGraphics->GetFlagAtlas().Build({nullptr, nullptr, nullptr}, *pGraphics->GetDevice());
        return pGraphics;
    }();
    CByteBuffer buffer;
    buffer.Append(pData, static_cast<std::uint32_t>(iSize));
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "fuzz.gfx");
        reader.ReadObject(graphics);
    }
    graphics.LoadAllTypes();
    CMatrix4 world;
    for (const auto& entry : graphics.GetSpriteTypes())
    {
        CGraphicsObject* pObject = entry.second->CreateInstance(CPoint16Value{640, 480});
        for (std::uint16_t iFrame = 0; iFrame < 3; ++iFrame)
        {
            if (pObject != nullptr)
            {
                pObject->Show();
                pObject->Render(&graphics, graphics.GetDevice(), &world, 0.5f, iFrame, 0);
                pObject->HitTest(3, 4, &world, 0, 0, 1, nullptr, 0);
            }
            entry.second->Render(&graphics, graphics.GetDevice(), &world, 0.5f, iFrame, 0);
        }
        delete pObject;
    }
    // The scene types: their objects drawn, picked and given parameters; arrows between a
    // few points; the lights with their shadow cameras.
    const CMatrix4 aEnds[3] = {CMatrix4(), CMatrix4::Translation(1.5f, 0.2f, -0.7f), CMatrix4::Translation(0.01f, 0, 0)};
    for (const auto& entry : graphics.GetObjectTypes())
    {
        CGraphicsObject* pObject = entry.second->CreateInstance();
        if (pObject != nullptr)
        {
            CMaterialParameters parameters;
            parameters["tex0"] = "gfx/none.tga";
            pObject->ApplyMaterial(parameters);
            pObject->Render(&graphics, graphics.GetDevice(), &world, 0.5f, 0, 0);
            pObject->HitTest(3, 4, &world, 0, 0, 1, nullptr, 0);
            pObject->SetWorldMatrix(aEnds[1]);
            delete pObject;
        }
        for (const CMatrix4& end : aEnds)
        {
            CGraphicsObject* pArrow = entry.second->CreateArrowObject(&graphics, aEnds[0], end);
            if (pArrow != nullptr)
                pArrow->Render(&graphics, graphics.GetDevice(), &world, 0.5f, 0, 0);
            delete pArrow;
        }
        CGraphicsObject* pLabel = entry.second->CreateMapText(&graphics, aEnds[1], "Label of a map text", 0xFFC08040u, 1.5f);
        if (pLabel != nullptr)
            pLabel->Render(&graphics, graphics.GetDevice(), &world, 0.5f, 0, 0);
        delete pLabel;
    }
    // The game's objects by type name: a waving flag of a flag type, a marker of a projection
    // type (other names make none).
    for (const auto& entry : graphics.GetObjectTypes())
    {
        CGraphicsObject* apMade[2] = {graphics.CreateWavingFlag(nullptr, entry.first, CCountryTag("SWE", 1)),
                                      graphics.CreateProjection(entry.first, nullptr, nullptr)};
        for (CGraphicsObject* pObject : apMade)
        {
            if (pObject == nullptr)
                continue;
            pObject->Advance(0.5f);
            pObject->Render(&graphics, graphics.GetDevice(), &world, 0.5f, 0, 0);
            delete pObject;
        }
    }
    for (const auto& entry : graphics.GetLightTypes())
    {
        CLight* pLight = entry.second->CreateLight();
        pLight->UpdateShadowProjection(nullptr, CVector3(1, 0, 1), 0.5f);
        delete pLight;
    }
    graphics.ReleaseAllTypesAndObjects();
    return 0;
}
