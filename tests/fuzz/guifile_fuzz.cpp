// Fuzz target of the reader of interface description files (*.gui, from mods): the text is
// read into a GUI manager twice, as two files, and resolved. Checks, besides the sanitizers:
// every type the registry walks is found under its own name, the walk is in ascending name
// order, and every child name a window type lists has its child type.
#include "foundation/languagesetting.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "gui/guimanager.h"
#include "gui/guitype.h"
#include "gui/windowtype.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
    void ReadOnce(CGuiManager& manager, CByteBuffer& buffer, const char* pFile)
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString(pFile));
        manager.ReadFile(reader);
    }

    int CompareNames(const CString& sLeft, const CString& sRight)
    {
        const std::size_t iLength = sLeft.Length() < sRight.Length() ? sLeft.Length() : sRight.Length();
        for (std::size_t i = 0; i < iLength; ++i)
        {
            if (const int iOrder = CNameMap<CGuiType>::Compare(sLeft.GetAt(i), sRight.GetAt(i)))
                return iOrder;
        }
        return static_cast<int>(sLeft.Length()) - static_cast<int>(sRight.Length());
    }

    struct SCheck
    {
        const CGuiTypeMap* _pRegistry;
        CString _sPrevious;
        bool _bFirst;
    };

    void CheckWindow(const CWindowType& window)
    {
        for (int iKind = 0; iKind < CWindowType::_CHILD_KIND_COUNT_; ++iKind)
        {
            for (const CString& sName : window.GetChildNames(static_cast<CWindowType::EChildKind>(iKind)))
            {
                if (window.GetChildType(sName) == nullptr)
                    std::abort();
            }
        }
    }

    void CheckType(CGuiType* pType, void* pArgument)
    {
        SCheck& check = *static_cast<SCheck*>(pArgument);
        if (check._pRegistry->Find(pType->GetName()) != pType)
            std::abort();
        if (!check._bFirst && CompareNames(check._sPrevious, pType->GetName()) >= 0)
            std::abort();
        check._bFirst = false;
        check._sPrevious = pType->GetName();
        if (const CWindowType* pWindow = dynamic_cast<const CWindowType*>(pType))
        {
            CheckWindow(*pWindow);
            SCheck children{&pWindow->GetChildren(), CString(), true};
            pWindow->GetChildren().Walk(&CheckType, &children);
        }
    }
}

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
    CLanguageSetting language;
    CGuiManager manager(nullptr, language);
    // Twice: the second file replaces what the first defined.
    ReadOnce(manager, input, "interface/fuzz.gui");
    ReadOnce(manager, input, "mod/fuzz/interface/fuzz.gui");
    manager.ResolveTypes();
    SCheck check{&manager.GetTypes(), CString(), true};
    manager.GetTypes().Walk(&CheckType, &check);
    return 0;
}
