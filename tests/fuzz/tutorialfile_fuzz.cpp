// Fuzz target of the tutorial files (from mods): the text is read as a tutorial. Checks,
// besides the sanitizers: no page declares more than ten windows and no slot past the count
// holds one. The pages are not
// entered: their effects and triggers need a game, and the event scripts have their own
// targets.
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "tutorial/tutorial.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static const bool s_bQuiet = [] {
        SetLogTarget(new CNullLogTarget());
        return true;
    }();
    (void)s_bQuiet;

    CByteBuffer input;
    if (iSize > 0)
        input.Append(pData, static_cast<std::uint32_t>(iSize));
    CTutorial tutorial;
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&input, false, CFile::_MODE_TEXT_)), CString("fuzz.txt"));
        tutorial.Read(reader);
    }
    for (int i = 0; i < tutorial.GetPageCount(); ++i)
    {
        const CTutorialPage& page = *tutorial.GetPage(i);
        if (page.GetWindowCount() < 0 || page.GetWindowCount() > CTutorialPage::MAX_WINDOWS)
            std::abort();
        for (int k = page.GetWindowCount(); k < CTutorialPage::MAX_WINDOWS; ++k)
            if (!page.GetWindowType(k).IsEmpty())
                std::abort();
    }
    return 0;
}
