// CAnimationFrame: one frame of a vertex-morph animation: the whole vertex set of the model
// (nine floats a vertex: position x, y, z, an unused value, normal x, y, z, u, v), the
// triangle list's indices and count, and the named locator matrices of the frame (points
// where other objects are attached), ordered by their names' bytes.
//
// The text form's keys: noOfTriangles, noOfVertices, stance, indices and vertices (blocks
// of bare values), locatorname (names the matrix that follows) and locatormatrix (a block
// whose first 16 values are the matrix, rows in order; one of a name replaces the earlier),
// and zyva, a block read into the same frame (at most _MAX_ZYVA_DEPTH_ deep). The values come from mods: a matrix of fewer
// than 16 values is dropped with a logged line; an index outside 0..65535 or a value that
// is no number marks the frame faulty, and the animation refuses such a frame.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/persistent.h"
#include "foundation/string.h"
#include "render/matrix4.h"

class CAnimationFrame : public CPersistent
{
public:
    using CLocators = std::map<CString, CMatrix4>;
    static constexpr std::int32_t _MAX_ZYVA_DEPTH_ = 8;

    CAnimationFrame();
    ~CAnimationFrame() override;

    // noOfTriangles, noOfVertices, stance, then indices and vertices when they hold values.
    void Write(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const std::vector<std::uint16_t>& GetIndices() const;
    void SetIndices(const std::vector<std::uint16_t>& aIndices);
    const std::vector<float>& GetVertices() const;
    void SetVertices(const std::vector<float>& aVertices);
    std::int32_t GetNoOfTriangles() const;
    void SetNoOfTriangles(std::int32_t iCount);
    const CLocators& GetLocators() const;
    void SetLocators(const CLocators& locators);
    // The vertex values / 9, rounded down.
    std::int32_t GetVertexCount() const;
    std::int32_t GetNoOfVertices() const;
    std::int32_t GetStance() const;

    // A value of the frame could not be taken as written (see above); the reason.
    bool IsFaulty() const;
    const CString& GetFault() const;

private:
    void MarkFaulty(const CString& sFault);

    CString _sLocatorName;              // the name of the next locatormatrix
    std::vector<std::uint16_t> _aIndices;
    std::int32_t _iNoOfTriangles;
    std::int32_t _iNoOfVertices;        // as written; kept
    std::vector<float> _aVertices;
    std::int32_t _iStance;              // kept
    CLocators _locators;
    CString _sFault;                    // the first fault; empty for none
    std::int32_t _iZyvaDepth;           // zyva blocks open while reading
};

inline const std::vector<std::uint16_t>& CAnimationFrame::GetIndices() const { return _aIndices; }
inline void CAnimationFrame::SetIndices(const std::vector<std::uint16_t>& aIndices) { _aIndices = aIndices; }
inline const std::vector<float>& CAnimationFrame::GetVertices() const { return _aVertices; }
inline void CAnimationFrame::SetVertices(const std::vector<float>& aVertices) { _aVertices = aVertices; }
inline std::int32_t CAnimationFrame::GetNoOfTriangles() const { return _iNoOfTriangles; }
inline void CAnimationFrame::SetNoOfTriangles(std::int32_t iCount) { _iNoOfTriangles = iCount; }
inline const CAnimationFrame::CLocators& CAnimationFrame::GetLocators() const { return _locators; }
inline void CAnimationFrame::SetLocators(const CLocators& locators) { _locators = locators; }
inline std::int32_t CAnimationFrame::GetVertexCount() const { return static_cast<std::int32_t>(_aVertices.size() / 9); }
inline std::int32_t CAnimationFrame::GetNoOfVertices() const { return _iNoOfVertices; }
inline std::int32_t CAnimationFrame::GetStance() const { return _iStance; }
inline bool CAnimationFrame::IsFaulty() const { return !_sFault.IsEmpty(); }
inline const CString& CAnimationFrame::GetFault() const { return _sFault; }
