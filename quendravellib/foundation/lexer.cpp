/*
 * Holds the part of token reading that does not depend on the input's format: the source, one
 * token of read-ahead and the error flag. PeekToken goes through ReadAhead to the derived class's
 * NextToken, and the result is kept until TakePeeked hands it out.
 */
#include "foundation/lexer.h"

#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/scriptfile.h"

#include <ostream>

CLexer::CLexer(CFile* pFile)
    : _pFile(pFile), _pMemoryFile(dynamic_cast<CMemoryFile*>(pFile)), _pScriptFile(dynamic_cast<CScriptFile*>(pFile)),
      _bOwnsFile(true), _iPeekResult(0), _bPeeked(false), _bStreamError(false)
{
    EnsureKeywordIndex();
}

CLexer::~CLexer()
{
    if (_bOwnsFile)
        delete _pFile;
}

void CLexer::ReadAhead()
{
    // Runs while _bPeeked is still false, so a TakePeeked call inside NextToken finds nothing and
    // cannot hand out an old result.
    _iPeekResult = NextToken();
    _bPeeked = true;
    if (_iPeekResult == 0)
        ShowEnd();
}

void CLexer::ShowEnd()
{
    _token.Set(_TOKEN_END_, CString());
}

void CLexer::RefuseSource(const char* pReason)
{
    // Set before the quiet test, so HasStreamError also reports the failure of a quiet lexer.
    _bStreamError = true;
    if (_bQuiet)
        return;
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Error: " << pReason << " in file: \"" << GetFileName() << "\"." << std::endl;
}

bool CLexer::IsUnicodeDiscFile() const
{
    return _pMemoryFile == nullptr && _pScriptFile == nullptr && _pFile->IsUnicode();
}

std::int32_t CLexer::GetLineNumber() const
{
    return _pFile ? _pFile->GetLine() : 0;
}

CString CLexer::GetFileName() const
{
    return _pFile ? _pFile->GetName() : CString();
}

void CLexer::EnsureKeywordIndex()
{
    EnsureKeywordIndexBuilt();
}
