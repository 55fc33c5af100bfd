// Fuzz target of the interface description files (*.gfx, which mods supply): the whole
// type factory reads the input into a graphics object over the null render device, then
// every type is loaded and drawn once at its own size and for a few frames.
#include <cstddef>
#include <cstdint>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/graphics.h"
#include "render/nullrenderdevice.h"
#include "render/objecttype.h"
#include "render/rendersystem.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    // One graphics object for the run; every input's types and objects go after it.
    static CGraphics& graphics = *[] {
        InstallSystemFactory(new CNullSystemFactory());
        SetLogTarget(new CNullLogTarget());
        static CGraphicsSettings s_settings;
        s_settings.SetResolution(CIntPair(640, 480));
        return new CGraphics(nullptr, &s_settings, new CNullRenderSystem());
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
    graphics.ReleaseAllTypesAndObjects();
    return 0;
}
