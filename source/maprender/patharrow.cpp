/*
 * Turns a path into a list of segments, puts them in the scene and spreads one running progress
 * over them. BuildSegments fills the list that showing, hiding and progress then walk, and the
 * destructor takes the segments out of the scene and deletes them.
 */
#include "maprender/patharrow.h"

#include <algorithm>

#include "maprender/arrowsegment.h"
#include "render/scene.h"

CPathArrow::CPathArrow(CArrowType* pType, CGraphics* pGraphics, CScene* pScene, std::int32_t iFirstSpan)
    : _iProgress(0), _pGraphics(pGraphics), _pScene(pScene), _iFirstSpan(iFirstSpan), _pType(pType)
{
}

CPathArrow::~CPathArrow()
{
    HideAll();
    for (CArrowSegment* pSegment : _apSegments)
    {
        // Removal comes before the delete, or the scene would be left with a pointer to a freed
        // segment.
        if (_pScene != nullptr)
            _pScene->RemoveObject(pSegment);
        delete pSegment;
    }
}

float CPathArrow::GetHeight(float, float) const { return 0.0f; }

void CPathArrow::BuildSegments(const std::vector<SPathPiece>& aPath, const std::vector<CVector3>& aSteps)
{
    const std::size_t iPairs = std::min(aPath.size(), aSteps.size());
    for (std::size_t i = 0; i < iPairs; ++i)
    {
        // An empty piece makes no segment, so progress counts the segments made, not the steps.
        if (aPath[i].empty())
            continue;
        // The lambda calls the virtual GetHeight, which reaches a derived override only once the
        // derived constructor's body runs.
        CArrowSegment* pSegment =
            new CArrowSegment(_pType, _pGraphics, aPath[i], _pScene, _iFirstSpan,
                              [this](float fX, float fZ) { return GetHeight(fX, fZ); }, aSteps[i], _apSegments.empty());
        if (_pScene != nullptr)
            _pScene->AddObject(pSegment);
        _apSegments.push_back(pSegment);
    }
    // The last segment is known only after the loop, as trailing pieces may be empty.
    if (!_apSegments.empty())
        _apSegments.back()->BuildHead();
    ShareProgress();
}

std::int32_t CPathArrow::CarriedProgress(std::int32_t iStored)
{
    // 250 becomes 50 and 100 becomes 0; a negative value passes unchanged.
    while (iStored > 99)
        iStored -= 100;
    return iStored;
}

void CPathArrow::AddProgress(std::int32_t iDelta)
{
    _iProgress += iDelta;
    ShareProgress();
}

void CPathArrow::ShareProgress()
{
    // A progress of 250 over three segments gives 100, 100 and 50. The total itself is not
    // clamped.
    for (std::size_t k = 0; k < _apSegments.size(); ++k)
        _apSegments[k]->SetProgress(std::clamp(_iProgress - 100 * static_cast<std::int32_t>(k), 0, 100));
}

void CPathArrow::ShowAll()
{
    for (CArrowSegment* pSegment : _apSegments)
        pSegment->Show();
}

void CPathArrow::HideAll()
{
    for (CArrowSegment* pSegment : _apSegments)
        pSegment->Hide();
}

CArrowSegment* CPathArrow::HideFirstShown()
{
    CArrowSegment* pHidden = nullptr;
    for (CArrowSegment* pSegment : _apSegments)
    {
        if (!pSegment->IsVisible())
            continue;
        if (pHidden == nullptr)
        {
            pSegment->Hide();
            pHidden = pSegment;
            continue;
        }
        // A later shown segment is hidden and shown again, so its scene notices the change.
        pSegment->Hide();
        pSegment->Show();
        break;
    }
    return pHidden;
}
