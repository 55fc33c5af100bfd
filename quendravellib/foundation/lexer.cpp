#include "foundation/lexer.h"

#include "foundation/file.h"
#include "foundation/keywordindex.h"

CLexer::CLexer(CFile* pFile)
    : _pFile(pFile), _bOwnsFile(true), _iPeekResult(0), _bPeeked(false), _bStreamError(false)
{
    EnsureKeywordIndex();
}

CLexer::~CLexer()
{
    if (_bOwnsFile)
        delete _pFile;
}

const CToken& CLexer::PeekToken()
{
    if (!_bPeeked)
    {
        _iPeekResult = NextToken();
        _bPeeked = true;
        if (_iPeekResult == 0)
            _token.Set(_TOKEN_END_, CString());
    }
    return _token;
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

bool CLexer::TakePeeked(std::int32_t& iResult)
{
    if (!_bPeeked)
        return false;
    _bPeeked = false;
    iResult = _iPeekResult;
    return true;
}
