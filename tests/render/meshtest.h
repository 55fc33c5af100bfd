// What the model type tests share: reading a *.gfx text into the graphics object.
#pragma once

#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/graphics.h"

namespace meshtest
{
// The reader's errors.
inline CString ReadGfx(CGraphics& graphics, const std::string& sText)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
    reader.ReadObject(graphics);
    return reader.GetErrors();
}
}
